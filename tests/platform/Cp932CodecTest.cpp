/*
 * Tests the CP932 codec: exact round trips and byte lengths, reporting of characters it cannot
 * encode, a caller-supplied fallback for them, and strict versus lenient decoding of broken bytes.
 */
#include "platform/Cp932Codec.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    const char* utf8;
    QByteArray cp932;
};

TEST(Cp932Codec, RoundTripsByteForByte) {
    const RoundTrip cases[] = {
        {"abc", QByteArray("abc")},
        {"～", QByteArray("\x81\x60")},
        {"－", QByteArray("\x81\x7C")},
        {"①", QByteArray("\x87\x40")},
        {"∥", QByteArray("\x81\x61")},
        {"表", QByteArray("\x95\x5C")},
        {"ｱｲｳ", QByteArray("\xB1\xB2\xB3")},
        {"株式会社　A", QByteArray("\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0\x81\x40" "A")},
    };
    for (const RoundTrip& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(Cp932::encode(text), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932::decode(c.cp932), text) << c.utf8;
        // byteLength must equal the size of the encoded bytes for every case.
        EXPECT_EQ(Cp932::byteLength(text), c.cp932.size()) << c.utf8;
    }
}

TEST(Cp932Codec, ReportsWhatItCannotConvert) {
    const QString text = QString::fromUtf8("売上😀高");
    try {
        Cp932::encode(text);
        FAIL() << "an emoji must not convert silently";
    } catch (const Cp932::ConversionError& e) {
        // The error names the offending character both as itself and as a U+ code point.
        EXPECT_TRUE(e.offending().contains(QString::fromUtf8("😀")));
        EXPECT_TRUE(e.offending().contains(QStringLiteral("U+1F600")));
    }
    QString offending;
    // canEncode reports the same failure without throwing and fills in the offending text.
    EXPECT_FALSE(Cp932::canEncode(text, &offending));
    EXPECT_FALSE(offending.isEmpty());
}

TEST(Cp932Codec, FallbackWritesReplacementBytes) {
    const QByteArray out =
        Cp932::encode(QString::fromUtf8("A😀B"), [](char32_t cp) { return QByteArray("&#") + QByteArray::number(uint(cp)) + ";"; });
    EXPECT_EQ(out, QByteArray("A&#128512;B"));
}

TEST(Cp932Codec, InvalidBytesAreAnErrorOrReplacedWhenLenient) {
    const QByteArray broken("\x82", 1);  // a lead byte with nothing after it
    EXPECT_THROW(Cp932::decode(broken), Cp932::ConversionError);
    // Lenient decoding keeps the valid prefix and replaces the cut-off byte with U+FFFD.
    EXPECT_EQ(Cp932::decodeLenient(QByteArray("a\x82", 2)), QStringLiteral("a") + QChar(0xFFFD));
}

}  // namespace
