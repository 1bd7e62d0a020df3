/*
 * Passes the check box's key presses through TKeyMovement with keepsStyledKeys, so unconsumed
 * key-set keys never reach QCheckBox's handling.
 */
#include "forms/controls/TxCheckBox.h"

TxCheckBox::TxCheckBox(QWidget* parent) : TxCheckBox(QString(), parent) {}

TxCheckBox::TxCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), TKeyMovement(Options{.keepsStyledKeys = true}) {}

void TxCheckBox::keyPressEvent(QKeyEvent* event) {
    handleKeyPress(this, event, [this](QKeyEvent* e) { QCheckBox::keyPressEvent(e); });
}
