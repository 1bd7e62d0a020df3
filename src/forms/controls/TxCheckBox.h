#pragma once

#include "forms/controls/KeyMovement.h"

#include <QCheckBox>

// The screens' check box: Enter and Up move the focus (KeyStyles). The keys of
// the key set belong to the check box alone: they never press the form's
// default button nor move between buttons.
class TxCheckBox : public QCheckBox, public TKeyMovement {
    Q_OBJECT

public:
    explicit TxCheckBox(QWidget* parent = nullptr);
    explicit TxCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
