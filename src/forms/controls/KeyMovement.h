#pragma once

#include "forms/controls/KeyStyles.h"

#include <QChar>

#include <functional>

class QKeyEvent;
class QWidget;

// The focus rule shared by the screens' input controls, and their key events
// with a changeable key. A control passes each key press through
// handleKeyPress; the steps, in order:
//  1. OnKeyDown, which may change the key or set it to 0;
//  2. the key-down step (by default the arrow rule of KeyStyles);
//  3. a key set to 0 by OnKeyDown ends the press;
//  4. OnKeyPress with the typed character (Enter is CR, Ctrl+Enter LF), which may
//     change it or set it to 0; then Enter with ksEnter moves to the next control;
//  5. the control's own handling of the key.
class TKeyMovement {
public:
    using KeyDownEvent = std::function<void(QWidget* sender, int& key, TShiftState shift)>;
    using KeyPressEvent = std::function<void(QWidget* sender, QChar& key)>;

    KeyDownEvent OnKeyDown;
    KeyPressEvent OnKeyPress;

    TKeyStyles keyStyles() const { return keyStyles_; }
    void setKeyStyles(TKeyStyles styles) { keyStyles_ = styles; }

protected:
    struct Options {
        // Test the key as the handlers left it (else as it arrived).
        bool testsKeyAsLeft = false;
        // Let the control handle Enter before the focus moves.
        bool handlesEnterFirst = false;
        // Keys of the key set never reach the control's own handling, nor the
        // form (no default button on Enter, no arrow navigation).
        bool keepsStyledKeys = false;
    };

    explicit TKeyMovement(Options options) : options_(options) {}
    virtual ~TKeyMovement() = default;

    // `inherited` is the widget's own key handling.
    void handleKeyPress(QWidget* self, QKeyEvent* event, const std::function<void(QKeyEvent*)>& inherited);

    // Step 2; returns true when it consumed the key.
    virtual bool keyDownStep(QWidget* self, int key, TShiftState shift);
    // Whether Enter may move the focus now.
    virtual bool enterMoves() const { return true; }

private:
    Options options_;
    TKeyStyles keyStyles_ = DefaultKeyStyles;
};

// The character a key press types, as the key events see it: CR for Enter,
// LF for Ctrl+Enter, nothing for Alt+Enter, ESC, BS, else the first character of the event's text.
QChar TypedCharOf(const QKeyEvent& event);
