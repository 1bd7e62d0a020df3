/*
 * Database tests of text conversion between QString and the Shift-JIS bytes the server stores. The
 * stored bytes are read back through a cast to OCTETS and compared with Cp932::encode. Each test
 * works on the fixture's fresh database and its default transaction tr, which queries built
 * without a transaction use. The tests cover round trips, every encodable character, characters
 * the column's set refuses, characters outside CP932 that the client refuses, and CHAR padding.
 */
#include "FbTestFixture.h"

#include "platform/Cp932Codec.h"
#include "platform/DbError.h"

namespace {

class FbText : public FbTest {};

TEST_F(FbText, ShiftJisRoundTripsByteForByte) {
    // The cases mix full-width symbols, half-width katakana, full-width alphanumerics, plain ASCII
    // and the empty string. The first case is the wave dash checked after the loop.
    const char* cases[] = {"～－∥", "株式会社テスト　本店", "ｶﾌﾞｼｷｶﾞｲｼｬ", "ＡＢＣ１２３", "abc", "", "表示・ソ"};
    tr.startTransaction();
    FbQuery insert(&db);
    // The same :NAME appears twice, so one setString fills both the VARCHAR and the text BLOB.
    insert.setSql("INSERT INTO T (ID, NAME, MEMO) VALUES (:ID, :NAME, :NAME)");
    FbQuery select(&db);
    // The OCTETS cast returns the stored bytes without conversion, which lets them be compared
    // with the client-side encoding.
    select.setSql("SELECT NAME, MEMO, CAST(NAME AS VARCHAR(80) CHARACTER SET OCTETS) AS RAW FROM T WHERE ID = :ID");
    int id = 0;
    for (const char* c : cases) {
        const QString text = QString::fromUtf8(c);
        insert.paramByName("ID").setInteger(++id);
        insert.paramByName("NAME").setString(text);
        insert.execSQL();
        // Lower-case "id" finds the ID parameter, just as "memo" finds the MEMO field, so names
        // match regardless of case.
        select.paramByName("id").setInteger(id);
        select.open();
        ASSERT_FALSE(select.eof()) << c;
        EXPECT_EQ(select.fieldByName("NAME").asString(), text) << c;
        EXPECT_EQ(select.fieldByName("memo").asString(), text) << c;
        EXPECT_EQ(select.fieldByName("RAW").asBytes(), Cp932::encode(text)) << c;
    }
    // The wave dash is stored as 0x8160, not as a look-alike of another code page.
    select.paramByName("ID").setInteger(1);
    // Reopening the same prepared select with ID 1 rereads the first case.
    select.open();
    EXPECT_EQ(select.fieldByName("RAW").asBytes().left(2), QByteArray("\x81\x60"));
    tr.commit();
}

TEST_F(FbText, EveryCharacterOfTheCharacterSetKeepsItsBytes) {
    // Every single-byte character and every CP932 character in the lead-byte
    // ranges of JIS X 0208 (0x81–0x84, 0x88–0x9F, 0xE0–0xEA).
    QByteArray all;
    // Printable ASCII first, then the single-byte half-width katakana range.
    for (int b = 0x20; b <= 0x7E; ++b) all.append(char(b));
    for (int b = 0xA1; b <= 0xDF; ++b) all.append(char(b));
    for (int lead = 0x81; lead <= 0xEA; ++lead) {
        // Skips the lead bytes that fall between the listed ranges.
        if ((lead > 0x84 && lead < 0x88) || (lead > 0x9F && lead < 0xE0)) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            // 0x7F is not a trail byte, so that pair is left out.
            if (trail == 0x7F) continue;
            const char pair[2] = {char(lead), char(trail)};
            // A pair is kept only if it decodes without the replacement character and encodes
            // back, so unassigned codes inside the ranges never enter the text.
            if (Cp932::canEncode(Cp932::decodeLenient(QByteArray(pair, 2))) &&
                !Cp932::decodeLenient(QByteArray(pair, 2)).contains(QChar(0xFFFD)))
                all.append(pair, 2);
        }
    }
    const QString text = Cp932::decode(all);
    // A lower bound that fails if the loops collected far fewer characters than expected.
    ASSERT_GT(text.size(), 7000);
    tr.startTransaction();
    FbQuery insert(&db);
    // LONGTEXT holds 8000 characters, and two-byte characters can need about twice that in bytes,
    // hence the 16000-byte cast below.
    insert.setSql("INSERT INTO T (ID, LONGTEXT) VALUES (1, :TEXT)");
    insert.paramByName("TEXT").setString(text);
    insert.execSQL();
    FbQuery select(&db);
    select.setSql("SELECT LONGTEXT, CAST(LONGTEXT AS VARCHAR(16000) CHARACTER SET OCTETS) FROM T");
    select.open();
    EXPECT_EQ(select.field(0).asString(), text);
    const QByteArray raw = select.field(1).asBytes();
    ASSERT_EQ(raw.size(), all.size());
    // Comparing byte by byte reports the first differing offset instead of one huge array diff.
    for (qsizetype i = 0; i < raw.size(); ++i)
        ASSERT_EQ(raw[i], all[i]) << "at byte " << i;
    tr.commit();
}

TEST_F(FbText, CharacterTheColumnCannotHoldIsTheDatabasesError) {
    // ① and ㈱ exist in CP932 but not in SJIS_0208: the database refuses them.
    for (const char* c : {"①", "㈱商事"}) {
        // Each character gets its own transaction, rolled back after the failure, so the next
        // attempt starts clean.
        tr.startTransaction();
        FbQuery insert(&db);
        insert.setSql("INSERT INTO T (ID, NAME) VALUES (1, :NAME)");
        insert.paramByName("NAME").setString(QString::fromUtf8(c));
        try {
            insert.execSQL();
            ADD_FAILURE() << c << " was stored";
        } catch (const DbError& e) {
            // The engine's message conversion wraps it: "Dynamic SQL Error", SQL code -303.
            EXPECT_EQ(e.sqlCode(), -303) << c;
            EXPECT_TRUE(e.message().contains("Cannot transliterate character between character sets"))
                << c << " " << e.message().toStdString();
        }
        tr.rollback();
    }
    // Counting in a fresh transaction confirms that neither refused insert left a row.
    tr.startTransaction();
    FbQuery count(&db);
    count.setSql("SELECT COUNT(*) FROM T");
    count.open();
    EXPECT_EQ(count.field(0).asInteger(), 0);
    tr.commit();
}

TEST_F(FbText, TextOutsideCp932IsRefusedBeforeTheDatabase) {
    FbQuery insert(&db);
    insert.setSql("INSERT INTO T (ID, NAME) VALUES (1, :NAME)");
    // The conversion fails inside setString on the client, before any statement runs, and the
    // parameter keeps its null value.
    EXPECT_THROW(insert.paramByName("NAME").setString(QString::fromUtf8("😀")), Cp932::ConversionError);
    EXPECT_TRUE(insert.paramByName("NAME").isNull());
}

TEST_F(FbText, CharIsPaddedToItsDeclaredLength) {
    // These rows are committed through the fixture's exec, so tr sees them below.
    exec("INSERT INTO T (ID, CODE, ASC_CODE) VALUES (1, 'ab', 'x')");
    exec(QString::fromUtf8("INSERT INTO T (ID, CODE) VALUES (2, '日本')"));
    tr.startTransaction();
    FbQuery q(&db);
    q.setSql("SELECT CODE, ASC_CODE FROM T ORDER BY ID");
    q.open();
    // CODE is CHAR(4), so 'ab' comes back padded with two spaces, while the VARCHAR ASC_CODE keeps
    // "x" as it is.
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("ab  "));
    EXPECT_EQ(q.field(1).asString(), QStringLiteral("x"));
    q.next();
    // The two kanji come back as four characters in all, two letters and two spaces.
    EXPECT_EQ(q.field(0).asString(), QString::fromUtf8("日本  "));
    // Row 2 never set ASC_CODE, so it is null.
    EXPECT_TRUE(q.field(1).isNull());
    tr.commit();
}

}  // namespace
