/*
 * Only imDisable turns input-method input off for the widget; every other mode enables it.
 */
#include "forms/controls/ImeMode.h"

#include <QWidget>

void ApplyImeMode(QWidget* widget, TImeMode mode) {
    widget->setAttribute(Qt::WA_InputMethodEnabled, mode != imDisable);
}
