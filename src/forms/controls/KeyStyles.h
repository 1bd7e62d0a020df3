#pragma once

#include "forms/controls/FocusMove.h"
#include "forms/controls/ShiftState.h"

#include <QFlags>

#include <optional>

// The keys that may move the focus from one of the screens' input controls:
// Enter, Right and Down go to the next control, Left and Up to the previous one.
enum TKeyStyle : int {
    ksEnter = 0x01,
    ksLeft = 0x02,
    ksUp = 0x04,
    ksRight = 0x08,
    ksDown = 0x10,
};
Q_DECLARE_FLAGS(TKeyStyles, TKeyStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKeyStyles)

// The automatic-advance conditions of the amount and code edit.
enum TAutoNextCtl : int {
    acMaxLength = 0x01,
    acTabKey = 0x02,
    acDownKey = 0x04,
    acSendEnter = 0x08,
};
Q_DECLARE_FLAGS(TAutoNextCtls, TAutoNextCtl)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAutoNextCtls)

constexpr TKeyStyles DefaultKeyStyles = TKeyStyles(ksEnter | ksUp);

// The member of the key set that stands for a Qt key (Return and the keypad
// Enter are both Enter); nullopt for any other key.
std::optional<TKeyStyle> KeyStyleOf(int key);

// The arrow part of the focus rule: Left with ksLeft and Up with ksUp go back,
// Right with ksRight and Down with ksDown go on, and only with no Shift, Ctrl or Alt held.
std::optional<FocusDirection> ArrowKeyMove(int key, TShiftState shift, TKeyStyles styles);
