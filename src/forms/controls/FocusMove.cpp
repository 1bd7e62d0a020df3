#include "forms/controls/FocusMove.h"

#include <QWidget>

namespace {

// Opens the protected focusNextPrevChild to this file; the call is still virtual.
struct FocusChainAccess : QWidget {
    using QWidget::focusNextPrevChild;
};

}  // namespace

bool MoveFocus(QWidget* control, FocusDirection direction) {
    if (control == nullptr)
        return false;
    QWidget* form = control->window();
    if (form == nullptr || form == control)
        return false;
    return (form->*(&FocusChainAccess::focusNextPrevChild))(direction == FocusDirection::Next);
}
