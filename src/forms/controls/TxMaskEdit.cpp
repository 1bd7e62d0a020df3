/*
 * Sends each key press to the shared key movement handler, with QLineEdit's own handling as the
 * fallback.
 */
#include "forms/controls/TxMaskEdit.h"

TxMaskEdit::TxMaskEdit(QWidget* parent)
    : QLineEdit(parent), TKeyMovement(Options{.handlesEnterFirst = true}) {}

void TxMaskEdit::keyPressEvent(QKeyEvent* event) {
    handleKeyPress(this, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}
