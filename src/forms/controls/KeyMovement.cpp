/*
 * Runs each key press of an input control through the OnKeyDown and OnKeyPress handlers, the focus
 * rule and then the control's own handling. TypedCharOf turns the Qt key event into the character
 * OnKeyPress sees.
 */
#include "forms/controls/KeyMovement.h"

#include <QKeyEvent>

QChar TypedCharOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter types nothing, so OnKeyPress is not called and the Enter focus move is not
        // tried.
        if (event.modifiers().testFlag(Qt::AltModifier))
            return {};
        return QChar(event.modifiers().testFlag(Qt::ControlModifier) ? u'\n' : u'\r');
    case Qt::Key_Escape:
        return QChar(u'\x1b');
    case Qt::Key_Backspace:
        return QChar(u'\b');
    default:
        return event.text().isEmpty() ? QChar() : event.text().front();
    }
}

// The key is consumed whenever ArrowKeyMove gives a direction, even if the form then moves no
// focus.
bool TKeyMovement::keyDownStep(QWidget* self, int key, TShiftState shift) {
    const std::optional<FocusDirection> move = ArrowKeyMove(key, shift, keyStyles_);
    if (!move)
        return false;
    MoveFocus(self, *move);
    return true;
}

void TKeyMovement::handleKeyPress(QWidget* self, QKeyEvent* event,
                                  const std::function<void(QKeyEvent*)>& inherited) {
    const int arrivedKey = event->key();
    int key = arrivedKey;
    const TShiftState shift = ShiftStateOf(event->modifiers());
    if (OnKeyDown)
        OnKeyDown(self, key, shift);
    // With testsKeyAsLeft off, the arrow rule sees the key as it arrived; a key cleared to 0 still
    // ends the press even when the rule did not take it.
    if (keyDownStep(self, options_.testsKeyAsLeft ? key : arrivedKey, shift) || key == 0) {
        event->accept();
        return;
    }

    const QChar arrivedChar = TypedCharOf(*event);
    QChar typed = arrivedChar;
    // OnKeyPress runs only when the press types a character.
    if (!arrivedChar.isNull() && OnKeyPress)
        OnKeyPress(self, typed);
    const QChar tested = options_.testsKeyAsLeft ? typed : arrivedChar;
    // Enter moves on only with ksEnter set and enterMoves agreeing; with handlesEnterFirst the
    // control handles Enter before the focus leaves.
    if (tested == u'\r' && keyStyles_.testFlag(ksEnter) && enterMoves()) {
        if (options_.handlesEnterFirst)
            inherited(event);
        MoveFocus(self, FocusDirection::Next);
        event->accept();
        return;
    }
    // OnKeyPress cleared the character, so the press is swallowed.
    if (!arrivedChar.isNull() && typed.isNull()) {
        event->accept();
        return;
    }
    const std::optional<TKeyStyle> style = KeyStyleOf(arrivedKey);
    // Key-set keys that no rule consumed, e.g. Shift+Down, stop here instead of reaching the
    // control or the form.
    if (options_.keepsStyledKeys && style && keyStyles_.testFlag(*style)) {
        event->accept();
        return;
    }
    // A printable character the handler replaced is sent as a new event with the new text, and its
    // acceptance is copied back; e.g. 'a' turned into 'A' reaches the control as 'A'.
    if (typed != arrivedChar && !typed.isNull() && arrivedChar.isPrint()) {
        QKeyEvent changed(event->type(), key, event->modifiers(), QString(typed), event->isAutoRepeat());
        inherited(&changed);
        event->setAccepted(changed.isAccepted());
        return;
    }
    inherited(event);
}
