/*
 * Text helpers: space stripping for labels and a case-insensitive TRUE test.
 */
#include "linkage/ExportText.h"

#include "shared/SjisText.h"

QString RemoveSpaces(const QString& text) { return DeleteAllSpace(text); }

bool StrIsTrue(const QString& text) { return text.toUpper() == QLatin1String("TRUE"); }
