#pragma once

#include <QString>
#include <QVariant>

// The typed value of the facility register SISETREG (facility code, group,
// code) of the open company database. A missing row is inserted with the type
// name and the default as text, and the default is used. The text is converted
// by the type name: "文字" QString, "論理" bool, "日付" QDate (null when not a
// date), "整数" int and "金額" Currency (0 when not a number); any other type
// name gives the QString "Data Type Error".
// Runs in the company transaction (started and committed here when it is not
// active); a database failure rolls back what was started here and is raised.
QVariant GetSisetReg(const QString& facilityCode, const QString& group, const QString& code,
                     const QVariant& defaultValue, const QString& typeName);
