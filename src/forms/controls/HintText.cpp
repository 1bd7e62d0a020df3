/*
 * Splits a "short|long" hint at its first '|' only; later bars stay in the long part, so "a|b|c"
 * gives "a" and "b|c".
 */
#include "forms/controls/HintText.h"

#include <QWidget>

QString GetShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void ApplyHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(GetShortHint(hint));
    widget->setStatusTip(GetLongHint(hint));
}
