/*
 * Builds the screens' radio button on the shared key-movement helper, passing it the radio
 * button's own key handling to call.
 */
#include "forms/controls/TxRadioButton.h"

TxRadioButton::TxRadioButton(QWidget* parent) : TxRadioButton(QString(), parent) {}

TxRadioButton::TxRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent), TKeyMovement(Options{.keepsStyledKeys = true}) {}

void TxRadioButton::keyPressEvent(QKeyEvent* event) {
    handleKeyPress(this, event, [this](QKeyEvent* e) { QRadioButton::keyPressEvent(e); });
}
