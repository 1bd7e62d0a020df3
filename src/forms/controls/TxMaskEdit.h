#pragma once

#include "forms/controls/KeyMovement.h"

#include <QLineEdit>

// The screens' edit with an input mask (QLineEdit's inputMask): Enter and Up
// move the focus (KeyStyles); the edit's own Enter handling runs first.
class TxMaskEdit : public QLineEdit, public TKeyMovement {
    Q_OBJECT

public:
    explicit TxMaskEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
