/*
 * Adds key, focus, paste and reading behaviour on top of QLineEdit and the shared key movement
 * helper. Each key press goes through keyPressEvent: it swallows the paste shortcut when pasting
 * is off, appends printable characters to the reading while capturing, then passes the key to
 * handleKeyPress with QLineEdit's own handler as the fallback. keyDownStep turns down Left and
 * Right unless the caret is at an edge. focusInEvent places the caret, clears the reading and
 * starts capturing when KanaSw is on, and focusOutEvent stops capturing; popups and window
 * switches do neither.
 */
#include "forms/controls/TxEdit.h"

#include "forms/controls/KanaConversion.h"
#include "platform/StringMapping.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

bool IsEntryOrExit(const QFocusEvent& event) {
    // A focus change from a context menu or completer popup, or from coming back to the window,
    // leaves the caret, the selection and the reading as they were.
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

TxEdit::TxEdit(QWidget* parent) : QLineEdit(parent), TKeyMovement(Options{.testsKeyAsLeft = true}) {
    // With no frame the edit matches the default bsNone of KeyEdit3D.
    setFrame(false);
}

void TxEdit::setKeyEdit3D(TBorderStyle style) {
    keyEdit3D_ = style;
    setFrame(style == TBorderStyle::bsSingle);
}

Currency TxEdit::curr() const {
    return Currency::parse(text()).value_or(Currency());
}

void TxEdit::setCurr(Currency value) {
    if (!value.isZero())
        setText(value.toPlainString());
}

int TxEdit::toLong() const {
    bool ok = false;
    const int value = text().toInt(&ok);
    return ok ? value : 0;
}

void TxEdit::setLong(int value) {
    if (value != 0)
        setText(QString::number(value));
}

QString TxEdit::kana() {
    // The stored reading is itself turned into katakana, so only the returned copy is half-width.
    reading_ = StringMapping::map(StringMapping::Katakana, reading_);
    return StringMapping::map(StringMapping::HalfWidth, reading_);
}

void TxEdit::setKana(const QString& reading) {
    if (!reading.isEmpty())
        reading_ = reading;
}

void TxEdit::setImeMode(TImeMode mode) {
    imeMode_ = mode;
    ApplyImeMode(this, mode);
}

bool TxEdit::event(QEvent* event) {
    // Only the right and middle buttons are swallowed, so left-button selection still works; drag
    // events are ignored but reported as handled, so QLineEdit never accepts the drop.
    if (pasteKilled()) {
        switch (event->type()) {
        case QEvent::ContextMenu:
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The right button opens the menu; the middle button pastes the selection.
            const auto button = static_cast<QMouseEvent*>(event)->button();
            if (button == Qt::RightButton || button == Qt::MiddleButton) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

qsizetype SelStart(const QLineEdit& edit) {
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

bool TxEdit::keyDownStep(QWidget* self, int key, TShiftState shift) {
    const qsizetype selLength = selectedText().size();
    // Left goes to the focus movement only when the caret is at 0 with nothing or everything
    // selected. For "abc" with the caret at 2, false is returned and QLineEdit moves the caret
    // instead.
    if (key == Qt::Key_Left && !(SelStart(*this) == 0 && (selLength == 0 || selLength == text().size())))
        return false;
    // Right goes on only when the whole text is selected, which includes an empty text (0 == 0).
    if (key == Qt::Key_Right && selLength != text().size())
        return false;
    return TKeyMovement::keyDownStep(self, key, shift);
}

void TxEdit::keyPressEvent(QKeyEvent* event) {
    if (pasteKilled() && event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    if (capturing_) {
        for (const QChar ch : event->text()) {
            // Codes up to 31, such as Backspace, Tab and Enter, are not added to the reading.
            if (ch.unicode() > 31)
                reading_ += ch;
        }
    }
    handleKeyPress(this, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}

void TxEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text counts, and only when it is kana; preedit text is never added.
    if (capturing_ && IsKanaText(event->commitString()))
        reading_ += event->commitString();
    QLineEdit::inputMethodEvent(event);
}

void TxEdit::focusInEvent(QFocusEvent* event) {
    // The base handler runs first, so the caret placement below replaces any selection it makes.
    QLineEdit::focusInEvent(event);
    if (!IsEntryOrExit(*event))
        return;
    switch (cursorPos_) {
    case cpAllSel:
        setSelection(0, static_cast<int>(text().size()));
        break;
    case cpLeft:
        setCursorPosition(0);
        break;
    case cpRight:
        setCursorPosition(static_cast<int>(text().size()));
        break;
    }
    reading_.clear();
    // Capturing follows KanaSw as it is at entry; a later change to KanaSw takes effect at the
    // next entry.
    capturing_ = kanaSw_;
}

void TxEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsEntryOrExit(*event))
        capturing_ = false;
}
