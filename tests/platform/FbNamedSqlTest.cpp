/*
 * Checks that FbNamedSql::parse rewrites named parameters such as :ID into positional ? markers
 * and lists one name per marker, in order. Colons inside quoted strings, quoted identifiers and
 * comments are left untouched.
 */
#include "platform/FbNamedSql.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* sql;
    QStringList names;
};

TEST(FbNamedSql, TurnsNamesIntoPositionsOutsideLiteralsAndComments) {
    // Names come out upper-cased and repeated once per use (A, B, A). A colon followed by a space
    // or by non-ASCII letters is not a parameter. An unterminated string swallows the rest of the
    // text.
    const Case cases[] = {
        {"SELECT * FROM T WHERE ID=:ID", "SELECT * FROM T WHERE ID=?", {"ID"}},
        {"UPDATE T SET A=:a WHERE B=:B OR A=:A", "UPDATE T SET A=? WHERE B=? OR A=?", {"A", "B", "A"}},
        {"SELECT ':X', \"C:Y\" FROM T WHERE A=:P_1$", "SELECT ':X', \"C:Y\" FROM T WHERE A=?", {"P_1$"}},
        {"SELECT 'it''s :X' FROM T WHERE A=:Z", "SELECT 'it''s :X' FROM T WHERE A=?", {"Z"}},
        {"SELECT A /* :C */ FROM T -- :D\nWHERE A=:E", "SELECT A /* :C */ FROM T -- :D\nWHERE A=?", {"E"}},
        {"SELECT 'unterminated :X", "SELECT 'unterminated :X", {}},
        {"SELECT A FROM T WHERE A = : B", "SELECT A FROM T WHERE A = : B", {}},
        {"INSERT INTO T VALUES(:名前)", "INSERT INTO T VALUES(:名前)", {}},
    };
    for (const Case& c : cases) {
        const FbNamedSql parsed = FbNamedSql::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.sql, QString::fromUtf8(c.sql)) << c.text;
        EXPECT_EQ(parsed.positions, c.names) << c.text;
    }
}

}  // namespace
