#pragma once

#include <QString>

// The text without any half-width or full-width space: the label form of the intermediate file.
QString RemoveSpaces(const QString& text);
// True when the text, upper-cased, is "TRUE".
bool StrIsTrue(const QString& text);
