/*
 * Tests that MessageBoxSink shows AskYesNo questions in a QMessageBox and returns the clicked
 * button as a modal result. A zero-time timer clicks the button once the box is open, and line
 * ends are expected as plain newlines.
 */
#include "forms/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the button with the given caption in the message box once it is shown.
void clickWhenShown(const QString& caption, QString* seenText) {
    // The zero-time timer fires only once the event loop runs, which happens inside the message
    // box's modal loop, so the box is already visible.
    QTimer::singleShot(0, [caption, seenText] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            *seenText = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == caption) b->click();
        }
    });
}

TEST(MessageBoxSink, ShowsTheTextAndMapsTheClickedButton) {
    MessageBoxSink sink;
    InstallMessageSink(&sink);
    QString seen;
    clickWhenShown(QStringLiteral("いいえ(&N)"), &seen);
    EXPECT_EQ(AskYesNo(QStringLiteral("データを削除しますか？")), mrNo);
    EXPECT_EQ(seen, QStringLiteral("データを削除しますか？"));
    clickWhenShown(QStringLiteral("はい(&Y)"), &seen);
    // The seen text shows each carriage return, alone or before a newline, turned into one
    // newline.
    EXPECT_EQ(AskYesNo(QStringLiteral("保存しました。\r続けますか？\r\n"), mrNo), mrYes);
    EXPECT_EQ(seen, QStringLiteral("保存しました。\n続けますか？\n"));
    // The sink is removed again so later tests do not use this local object.
    InstallMessageSink(nullptr);
}

}  // namespace
