#pragma once

class QWidget;

enum class FocusDirection { Next, Previous };

// Moves the focus from `control` to the next or previous control in the tab
// order of its form, through the form's focusNextPrevChild, so a form that
// overrides it decides. A control that is not placed on a form moves nothing.
// Returns whether the form moved the focus.
bool MoveFocus(QWidget* control, FocusDirection direction);
