#pragma once

#include <QString>

class QWidget;

// A hint "short|long": the part before the first '|' is shown as the tooltip,
// the part after it in the hint area. Without '|' both are the whole text.
QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);

// Sets the widget's tooltip and status tip (the hint-area text) from one hint.
void ApplyHint(QWidget* widget, const QString& hint);
