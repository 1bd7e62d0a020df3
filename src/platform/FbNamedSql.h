#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// SQL text with named parameters ":NAME" turned into the positional "?" the
// server takes. Names are case-insensitive (kept upper-cased); the same name may
// stand in several places. Colons inside string literals, quoted identifiers and
// comments are left alone.
struct FbNamedSql {
    QString sql;              // the text with "?" in place of each name
    QStringList positions;    // the name of each "?", in order of appearance

    static FbNamedSql parse(const QString& text);
};
