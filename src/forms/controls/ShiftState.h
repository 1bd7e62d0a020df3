#pragma once

#include <QFlags>
#include <Qt>

// The shift state the controls hand to their key and mouse events:
// the modifier keys held and the mouse buttons down.
enum TShiftStateFlag : int {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);

// True when Shift, Ctrl or Alt is held.
inline bool HasModifierKey(TShiftState shift) {
    return (shift & (ssShift | ssAlt | ssCtrl)) != 0;
}
