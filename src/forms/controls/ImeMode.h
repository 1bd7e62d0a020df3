#pragma once

class QWidget;

// How a control wants the input method. imDisable switches it off for the
// control; the other modes leave it available (the input methods of this
// platform take no per-control conversion mode).
enum TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel,
};

void ApplyImeMode(QWidget* widget, TImeMode mode);
