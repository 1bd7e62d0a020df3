#pragma once

#include "forms/controls/ImeMode.h"
#include "forms/controls/KeyMovement.h"
#include "platform/Currency.h"

#include <QLineEdit>

// Where the caret goes when the edit receives the focus.
enum TCursorPoss { cpAllSel, cpLeft, cpRight };

enum class TBorderStyle { bsNone, bsSingle };

// The screens' one-line edit: Enter and Up move the focus (KeyStyles), the caret
// is placed on entry (CursorPos), the text reads and writes as an amount (Curr)
// or a whole number (Long), pasting can be switched off (KillPaste) and the
// phonetic reading of what was typed can be captured (KanaSw, kana).
//
// The reading is captured from the characters typed directly and from the input
// method's committed text when that is kana: the input methods of this platform
// do not hand over the reading of a converted text.
class TxEdit : public QLineEdit, public TKeyMovement {
    Q_OBJECT
    Q_PROPERTY(bool KanaSw READ kanaSw WRITE setKanaSw)
    Q_PROPERTY(bool KillPaste READ killPaste WRITE setKillPaste)
    Q_PROPERTY(QString kana READ kana WRITE setKana)

public:
    explicit TxEdit(QWidget* parent = nullptr);

    TBorderStyle keyEdit3D() const { return keyEdit3D_; }
    void setKeyEdit3D(TBorderStyle style);
    TCursorPoss cursorPos() const { return cursorPos_; }
    void setCursorPos(TCursorPoss position) { cursorPos_ = position; }

    // A text that is not a number reads as 0; writing 0 leaves the text as it is.
    Currency curr() const;
    void setCurr(Currency value);
    int toLong() const;
    void setLong(int value);

    bool kanaSw() const { return kanaSw_; }
    void setKanaSw(bool on) { kanaSw_ = on; }
    // The captured reading in half-width katakana. Writing an empty text keeps the reading.
    QString kana();
    void setKana(const QString& reading);

    // With KillPaste on and ImeMode imDisable the edit takes nothing from the
    // clipboard or the selection: no paste key, no context menu, no middle-button
    // paste, no dropped text.
    bool killPaste() const { return killPaste_; }
    void setKillPaste(bool on) { killPaste_ = on; }
    TImeMode imeMode() const { return imeMode_; }
    void setImeMode(TImeMode mode);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool keyDownStep(QWidget* self, int key, TShiftState shift) override;

private:
    bool pasteKilled() const { return killPaste_ && imeMode_ == imDisable; }

    TBorderStyle keyEdit3D_ = TBorderStyle::bsNone;
    TCursorPoss cursorPos_ = cpAllSel;
    bool kanaSw_ = false;
    bool killPaste_ = true;
    TImeMode imeMode_ = imDontCare;
    bool capturing_ = false;
    QString reading_;
};

// Entry and exit of a control in the sense of the screens: a focus change
// caused by a popup or by switching windows is neither.
bool IsEntryOrExit(const QFocusEvent& event);

// Where the selection of a one-line edit starts: the caret when nothing is selected.
qsizetype SelStart(const QLineEdit& edit);
