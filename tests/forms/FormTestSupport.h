#pragma once

#include "forms/controls/ModalResultTarget.h"
#include "forms/controls/TxPlButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

// A dialog in the place of the base form: it keeps the modal result (a
// non-zero result ends a modal run), offers the Enter and Escape its controls
// left alone to its panel buttons, and has none of QDialog's own Escape and
// default-button handling.
class TestForm : public QDialog, public ModalResultTarget {
public:
    explicit TestForm(QWidget* parent = nullptr) : QDialog(parent), layout_(new QVBoxLayout(this)) {}

    int modalResult() const override { return modalResult_; }
    void setModalResult(int result) override {
        modalResult_ = result;
        ++resultsSet_;
        if (result != 0 && isModal())
            done(result);
    }
    int resultsSet() const { return resultsSet_; }

    template <class Widget>
    Widget* add(Widget* widget) {
        layout_->addWidget(widget);
        return widget;
    }
    void addLayout(QLayout* layout) { layout_->addLayout(layout); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (SendDialogKey(this, *event))
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }

private:
    QVBoxLayout* layout_;
    int modalResult_ = -1;
    int resultsSet_ = 0;
};

// Shows the window and waits until it is the active one, so focus changes are real.
inline ::testing::AssertionResult ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return ::testing::AssertionFailure() << "window did not become active";
    return ::testing::AssertionSuccess();
}

// Gives the widget the focus as a tab move would, and checks it took it.
inline ::testing::AssertionResult FocusOn(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != widget)
        return ::testing::AssertionFailure() << "focus is not on " << widget->metaObject()->className();
    return ::testing::AssertionSuccess();
}
