#pragma once

#include "forms/controls/KeyMovement.h"

#include <QRadioButton>

// The screens' radio button: Enter and Up move the focus (KeyStyles). The keys of
// the key set belong to the radio button alone: they never press the form's
// default button nor move between buttons.
class TxRadioButton : public QRadioButton, public TKeyMovement {
    Q_OBJECT

public:
    explicit TxRadioButton(QWidget* parent = nullptr);
    explicit TxRadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
