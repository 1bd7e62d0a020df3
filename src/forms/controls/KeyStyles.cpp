#include "forms/controls/KeyStyles.h"

// Return and keypad Enter both map to ksEnter; any other key has no style.
std::optional<TKeyStyle> KeyStyleOf(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ksEnter;
    case Qt::Key_Left:
        return ksLeft;
    case Qt::Key_Up:
        return ksUp;
    case Qt::Key_Right:
        return ksRight;
    case Qt::Key_Down:
        return ksDown;
    default:
        return std::nullopt;
    }
}

// Enter never moves here; it moves through its typed CR in TKeyMovement. Down with ksDown set
// gives Next, but Shift+Down gives nullopt because any Shift, Ctrl or Alt cancels the move.
std::optional<FocusDirection> ArrowKeyMove(int key, TShiftState shift, TKeyStyles styles) {
    if (HasModifierKey(shift))
        return std::nullopt;
    const std::optional<TKeyStyle> style = KeyStyleOf(key);
    if (!style || *style == ksEnter || !styles.testFlag(*style))
        return std::nullopt;
    return (*style == ksLeft || *style == ksUp) ? FocusDirection::Previous : FocusDirection::Next;
}
