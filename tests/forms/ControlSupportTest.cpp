/*
 * Checks the small helpers behind the form controls: stored colour values, hint splitting, kana
 * detection, arrow-key focus moves and the shift state built from Qt modifiers and buttons.
 */
#include "forms/controls/FocusMove.h"
#include "forms/controls/HintText.h"
#include "forms/controls/KanaConversion.h"
#include "forms/controls/KeyStyles.h"
#include "forms/controls/TColor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

TEST(ControlSupport, StoredColoursAreBlueGreenRed) {
    struct Row {
        TColor stored;
        QColor colour;
    };
    // Stored colours keep red in the low byte and blue in the high byte, so 0x0000FF is red and
    // 0x336699 is (0x99, 0x66, 0x33); each row is checked in both directions.
    const Row rows[] = {
        {clWhite, QColor(255, 255, 255)},
        {clSilver, QColor(192, 192, 192)},
        {11974326, QColor(182, 182, 182)},
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x336699, QColor(0x99, 0x66, 0x33)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ColorFromTColor(row.stored), row.colour) << row.stored;
        EXPECT_EQ(TColorFromColor(row.colour), row.stored) << row.stored;
    }
    EXPECT_EQ(RGBColor(0x99, 0x66, 0x33), 0x336699);
}

TEST(ControlSupport, SystemColoursFollowThePalette) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ColorFromTColor(clBtnFace), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ColorFromTColor(clGrayText), palette.color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(ColorFromTColor(clWindow), palette.color(QPalette::Active, QPalette::Base));
    // System colour values resolve through the application palette, in the active or disabled
    // group as the row needs, and an unknown system index gives black.
    EXPECT_EQ(ColorFromTColor(SystemColor(99)), QColor(Qt::black));
}

TEST(ControlSupport, HintSplitsAtTheFirstBar) {
    struct Row {
        QString hint;
        QString shortHint;
        QString longHint;
    };
    // The hint splits at its first bar only. Without a bar both halves are the whole hint, and a
    // leading bar leaves the short hint empty.
    const Row rows[] = {
        {"登録|登録します", "登録", "登録します"},
        {"登録", "登録", "登録"},
        {"|説明だけ", "", "説明だけ"},
        {"a|b|c", "a", "b|c"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetShortHint(row.hint), row.shortHint) << row.hint.toStdString();
        EXPECT_EQ(GetLongHint(row.hint), row.longHint) << row.hint.toStdString();
    }
}

TEST(ControlSupport, KanaTest) {
    // Hiragana, katakana with the long mark and half-width katakana count as kana; text with any
    // kanji or Latin letters, and empty text, do not.
    const std::pair<QString, bool> kana[] = {
        {"やまだ", true}, {"ヤマダー", true}, {"ﾔﾏﾀﾞ", true}, {"山田", false}, {"やま田", false}, {"", false}, {"abc", false},
    };
    for (const auto& [text, isKana] : kana)
        EXPECT_EQ(IsKanaText(text), isKana) << text.toStdString();
}

TEST(ControlSupport, ArrowRuleNeedsTheStyleAndNoModifier) {
    struct Row {
        int key;
        TShiftState shift;
        TKeyStyles styles;
        std::optional<FocusDirection> expected;
    };
    const TKeyStyles all = ksEnter | ksLeft | ksUp | ksRight | ksDown;
    // The default styles allow moving up but not down. Shift, Ctrl or Alt stop the move while a
    // held mouse button does not, and Return and letter keys never move.
    const Row rows[] = {
        {Qt::Key_Up, {}, DefaultKeyStyles, FocusDirection::Previous},
        {Qt::Key_Left, {}, all, FocusDirection::Previous},
        {Qt::Key_Right, {}, all, FocusDirection::Next},
        {Qt::Key_Down, {}, all, FocusDirection::Next},
        {Qt::Key_Down, {}, DefaultKeyStyles, std::nullopt},
        {Qt::Key_Up, ssShift, all, std::nullopt},
        {Qt::Key_Up, ssCtrl, all, std::nullopt},
        {Qt::Key_Up, ssAlt, all, std::nullopt},
        {Qt::Key_Up, ssLeft, all, FocusDirection::Previous},
        {Qt::Key_Return, {}, all, std::nullopt},
        {Qt::Key_A, {}, all, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ArrowKeyMove(row.key, row.shift, row.styles), row.expected) << row.key << " " << row.shift;
    // The keypad modifier adds nothing to the shift state, while each held button adds its own
    // flag.
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::KeypadModifier, Qt::LeftButton | Qt::MiddleButton),
              TShiftState(ssShift | ssLeft | ssMiddle));
}

TEST(ControlSupport, ControlWithoutAFormMovesNothing) {
    QLineEdit alone;
    // A control with no form around it, or no control at all, moves no focus.
    EXPECT_FALSE(MoveFocus(&alone, FocusDirection::Next));
    EXPECT_FALSE(MoveFocus(nullptr, FocusDirection::Next));
}
