/*
 * Tests how the Tx controls move focus between fields on Enter and the arrow keys, and how each
 * control treats its keys while it is focused. Most tests put the control between two plain line
 * edits with ThreeFields, send it keys through QTest, and classify where focus ended up. The focus
 * result comes from QApplication::focusWidget(), so every test first shows and activates its form
 * and focuses the control. The remaining tests cover edit caret placement on entry, key handler
 * hooks, combo code search and its restore on leaving, paste blocking, reading capture and number
 * conversion.
 */
#include "FormTestSupport.h"

#include "forms/controls/TxCheckBox.h"
#include "forms/controls/TxComboBox.h"
#include "forms/controls/TxEdit.h"
#include "forms/controls/TxMaskEdit.h"
#include "forms/controls/TxRadioButton.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Where focus is after a key: on the field before the control, still on the control, or on the
// field after it.
enum class Moved { Back, Stays, On };

// A form with a plain edit before and after the control under test.
struct ThreeFields {
    // form is declared first so it exists before the default initializer of before calls form.add;
    // the fields are then added in declaration order, giving the tab order before, control, after.
    TestForm form;
    QLineEdit* before = form.add(new QLineEdit);
    QWidget* control;
    QLineEdit* after;

    explicit ThreeFields(QWidget* tested) : control(form.add(tested)), after(form.add(new QLineEdit)) {}

    // Any focus other than before or after counts as Stays, including focus on no widget at all.
    Moved where() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == before ? Moved::Back : focus == after ? Moved::On : Moved::Stays;
    }
};

// name is used only in failure traces; make builds a fresh control on each call, so each
// ThreeFields gets its own instance.
struct ControlKind {
    const char* name;
    std::function<QWidget*()> make;
};

// The order of this table matters: KeyZeroedByTheHandlerStopsOnlyTheEdit pairs its expectations
// with these entries by position.
const ControlKind kControls[] = {
    {"TxEdit", [] { return new TxEdit; }},
    {"TxComboBox", [] { return new TxComboBox; }},
    {"TxCheckBox", [] { return new TxCheckBox(QStringLiteral("確認")); }},
    {"TxRadioButton", [] { return new TxRadioButton(QStringLiteral("選択")); }},
    {"TxMaskEdit", [] { return new TxMaskEdit; }},
};

// dynamic_cast yields null for a widget that is not a TKeyMovement, and the tests dereference the
// result unchecked, so every entry in kControls has to derive from it.
TKeyMovement* movementOf(QWidget* control) {
    return dynamic_cast<TKeyMovement*>(control);
}

}  // namespace

// With the default Enter and Up set, Return or keypad Enter moves on, also with Shift but not with
// Control, and Up moves back only when no modifier is held.
TEST(KeyMovement, DefaultKeyStylesMoveOnEnterAndUpOnly) {
    // Arrows outside the key set are left to the control: the text controls
    // keep them, check and radio buttons take Qt's arrow navigation between buttons.
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Moved expected;
        bool textControlsOnly;
    };
    const Row rows[] = {
        {Qt::Key_Return, Qt::NoModifier, Moved::On, false},
        {Qt::Key_Enter, Qt::KeypadModifier, Moved::On, false},
        {Qt::Key_Return, Qt::ShiftModifier, Moved::On, false},
        {Qt::Key_Return, Qt::ControlModifier, Moved::Stays, false},
        {Qt::Key_Up, Qt::NoModifier, Moved::Back, false},
        {Qt::Key_Up, Qt::ShiftModifier, Moved::Stays, false},
        {Qt::Key_Up, Qt::ControlModifier, Moved::Stays, false},
        {Qt::Key_Left, Qt::NoModifier, Moved::Stays, true},
        {Qt::Key_Right, Qt::NoModifier, Moved::Stays, true},
        {Qt::Key_Down, Qt::NoModifier, Moved::Stays, true},
    };
    for (const ControlKind& kind : kControls) {
        ThreeFields fields(kind.make());
        ASSERT_TRUE(ShowActive(&fields.form));
        EXPECT_EQ(movementOf(fields.control)->keyStyles(), TKeyStyles(ksEnter | ksUp));
        // Edits, combos and mask edits count as text controls; check and radio buttons are
        // QAbstractButtons and skip the rows marked textControlsOnly.
        const bool textControl = qobject_cast<QAbstractButton*>(fields.control) == nullptr;
        for (const Row& row : rows) {
            if (row.textControlsOnly && !textControl)
                continue;
            SCOPED_TRACE(testing::Message() << kind.name << " key " << row.key << " modifiers " << row.modifiers);
            // Focus is put back on the control before every row because the previous row may have
            // moved it away.
            ASSERT_TRUE(FocusOn(fields.control));
            QTest::keyClick(fields.control, row.key, row.modifiers);
            EXPECT_EQ(fields.where(), row.expected);
        }
    }
}

TEST(KeyMovement, ChosenKeyStylesMoveEveryArrowBothWays) {
    // Every movement key is enabled, so the rows below expect each arrow to move focus, including
    // Down, Left and Right that the defaults leave alone.
    const TKeyStyles all = ksEnter | ksLeft | ksUp | ksRight | ksDown;
    struct Row {
        Qt::Key key;
        Moved expected;
    };
    const Row rows[] = {{Qt::Key_Left, Moved::Back}, {Qt::Key_Down, Moved::On}, {Qt::Key_Right, Moved::On}};
    for (const ControlKind& kind : kControls) {
        ThreeFields fields(kind.make());
        // The styles are set before the form is shown; the later change to ksUp shows they can
        // also change while the control is focused.
        movementOf(fields.control)->setKeyStyles(all);
        ASSERT_TRUE(ShowActive(&fields.form));
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << kind.name << " key " << row.key);
            ASSERT_TRUE(FocusOn(fields.control));
            QTest::keyClick(fields.control, row.key);
            EXPECT_EQ(fields.where(), row.expected);
        }
        // Without Enter in the set, Enter stays with the control.
        movementOf(fields.control)->setKeyStyles(ksUp);
        ASSERT_TRUE(FocusOn(fields.control));
        QTest::keyClick(fields.control, Qt::Key_Return);
        EXPECT_EQ(fields.where(), Moved::Stays) << kind.name;
    }
}

// Left moves back from caret position 0 or when the whole text is selected; Right moves on from an
// empty field or a whole selection. Otherwise the key reaches the edit and only moves the caret,
// for example 1 to 0 on Left, 1 to 2 on Right, and 3 stays 3 on Right at the end of "abc".
TEST(KeyMovement, EditMovesSidewaysOnlyFromTheEdgeOfItsText) {
    struct Row {
        const char* what;
        TKeyStyle style;
        QString text;
        int selectionStart;  // -1: caret only
        int selectionLength;
        int caret;
        Qt::Key key;
        Moved expected;
        int caretAfter;  // -1: not checked
    };
    const Row rows[] = {
        {"caret at 0", ksLeft, "abc", -1, 0, 0, Qt::Key_Left, Moved::Back, -1},
        {"caret at 1", ksLeft, "abc", -1, 0, 1, Qt::Key_Left, Moved::Stays, 0},
        {"whole text selected", ksLeft, "abc", 0, 3, 0, Qt::Key_Left, Moved::Back, -1},
        {"part selected from 0", ksLeft, "abc", 0, 2, 0, Qt::Key_Left, Moved::Stays, -1},
        {"empty field", ksRight, "", -1, 0, 0, Qt::Key_Right, Moved::On, -1},
        {"whole text selected", ksRight, "abc", 0, 3, 0, Qt::Key_Right, Moved::On, -1},
        {"caret after the text", ksRight, "abc", -1, 0, 3, Qt::Key_Right, Moved::Stays, 3},
        {"caret inside", ksRight, "abc", -1, 0, 1, Qt::Key_Right, Moved::Stays, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* edit = new TxEdit;
        ThreeFields fields(edit);
        // Only the arrow under test is added to the defaults, so the other arrow keeps its normal
        // behaviour.
        edit->setKeyStyles(DefaultKeyStyles | row.style);
        edit->setText(row.text);
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(edit));
        // The selection or caret is set after FocusOn because entering the edit places the caret
        // itself, as the next test shows, and would overwrite it.
        if (row.selectionStart >= 0)
            edit->setSelection(row.selectionStart, row.selectionLength);
        else
            edit->setCursorPosition(row.caret);
        QTest::keyClick(edit, row.key);
        EXPECT_EQ(fields.where(), row.expected);
        if (row.caretAfter >= 0) {
            EXPECT_EQ(edit->cursorPosition(), row.caretAfter);
        }
    }
}

// The CursorPos setting decides the caret on entry: cpAllSel selects all five characters with the
// caret at 5, cpLeft puts it at 0, cpRight at the end, 5.
TEST(KeyMovement, EditPlacesTheCaretOnEntry) {
    struct Row {
        TCursorPoss position;
        QString selected;
        int caret;
    };
    const Row rows[] = {{cpAllSel, "12345", 5}, {cpLeft, "", 0}, {cpRight, "", 5}};
    for (const Row& row : rows) {
        auto* edit = new TxEdit;
        ThreeFields fields(edit);
        edit->setText("12345");
        edit->setCursorPos(row.position);
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(fields.before));
        // The caret is moved to 2 while focus is elsewhere, so the checked values come from the
        // Tab entry and not from an earlier state.
        edit->setCursorPosition(2);
        QTest::keyClick(fields.before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), row.selected) << row.position;
        EXPECT_EQ(edit->cursorPosition(), row.caret) << row.position;
    }
}

// The edit tests the key as its handler left it; the other controls test it as it arrived.
TEST(KeyMovement, KeyZeroedByTheHandlerStopsOnlyTheEdit) {
    // Only the edit honours the zeroed key and stays; the other controls still move back on the Up
    // they received.
    const std::pair<const char*, Moved> expected[] = {
        {"TxEdit", Moved::Stays}, {"TxComboBox", Moved::Back}, {"TxCheckBox", Moved::Back},
        {"TxRadioButton", Moved::Back}, {"TxMaskEdit", Moved::Back},
    };
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        ThreeFields fields(kControls[i].make());
        int seen = 0;
        // The handler records the key it was given and then clears it through the reference.
        movementOf(fields.control)->OnKeyDown = [&seen](QWidget*, int& key, TShiftState) {
            seen = key;
            key = 0;
        };
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(fields.control));
        QTest::keyClick(fields.control, Qt::Key_Up);
        // Every control calls OnKeyDown with the original Up before any movement happens.
        EXPECT_EQ(seen, Qt::Key_Up) << expected[i].first;
        EXPECT_EQ(fields.where(), expected[i].second) << expected[i].first;
    }
}

// OnKeyPress gets the character by reference: replacing it changes what is inserted, and a null
// QChar drops it, so "axb" becomes "Ab" and a dropped carriage return keeps Enter from moving on.
TEST(KeyMovement, EditKeyPressHandlerCanChangeOrSwallowTheCharacter) {
    auto* edit = new TxEdit;
    ThreeFields fields(edit);
    edit->OnKeyPress = [](QWidget*, QChar& key) {
        if (key == u'a')
            key = u'A';
        else if (key == u'x' || key == u'\r')
            key = QChar();
    };
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(edit));
    QTest::keyClicks(edit, "axb");
    EXPECT_EQ(edit->text(), "Ab");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(fields.where(), Moved::Stays);
}

// While the list is open, Down, Up and Enter work inside the list: from row 0 two Downs reach row
// 2, Up returns to 1, and Enter picks row 1 and closes the list without moving focus.
TEST(KeyMovement, OpenComboListKeepsUpDownAndEnter) {
    auto* combo = new TxComboBox;
    combo->addItems({"01:現金", "02:預金", "03:売掛金"});
    ThreeFields fields(combo);
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(combo));
    combo->showPopup();
    ASSERT_TRUE(combo->isListOpen());
    QAbstractItemView* list = combo->view();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 2);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(combo->isListOpen());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(fields.where(), Moved::Stays);
    // The open list is at least DropDownWidth wide.
    combo->setDropDownWidth(320);
    combo->showPopup();
    // The width is read from the view's window because the popup list is shown in its own
    // top-level container.
    EXPECT_GE(combo->view()->window()->width(), 320);
    combo->hidePopup();
    // Closed again, Enter moves on.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(fields.where(), Moved::On);
}

// On Delete with the caret at 0 or with the list open, the combo selects item 0 and remembers that
// index. With the caret at 2 in "02:預金" Delete removes the colon and the index stays 1; an empty
// list leaves text and index unchanged.
TEST(KeyMovement, DeleteInComboSelectsTheFirstItem) {
    struct Row {
        const char* what;
        QStringList items;
        int index;
        int caret;  // -1: list open
        QString textAfter;
        int indexAfter;
    };
    const Row rows[] = {
        {"caret at 0", {"01:現金", "02:預金"}, 1, 0, "01:現金", 0},
        {"list open", {"01:現金", "02:預金"}, 1, -1, "01:現金", 0},
        {"caret inside deletes", {"01:現金", "02:預金"}, 1, 2, "02預金", 1},
        {"empty list swallows the key", {}, -1, 0, "", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* combo = new TxComboBox;
        combo->setEditable(true);
        combo->addItems(row.items);
        // The item is chosen before the combo is shown, so entering it starts from that index.
        combo->setItemIndex(row.index);
        ThreeFields fields(combo);
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(combo));
        if (row.caret < 0) {
            combo->showPopup();
            QTest::keyClick(combo->view(), Qt::Key_Delete);
            EXPECT_EQ(combo->view()->currentIndex().row(), 0);
            combo->hidePopup();
        } else {
            combo->lineEdit()->setCursorPosition(row.caret);
            QTest::keyClick(combo, Qt::Key_Delete);
        }
        EXPECT_EQ(combo->currentText(), row.textAfter);
        EXPECT_EQ(combo->currentIndex(), row.indexAfter);
        // The remembered index is checked only for rows whose Delete selects item 0.
        if (row.indexAfter == 0) {
            EXPECT_EQ(combo->rememberedIndex(), 0);
        }
    }
}

// With KeyLen 2, the rows give the text and index expected right after typing, and again after
// Enter moves focus on. An unknown code selects no item while typing and, on leaving, the combo
// goes back to the index it had on entry, or stays empty with -1 if it had none; typing "093"
// keeps only the first two characters.
TEST(KeyMovement, ComboKeyCodeSearchAndItsRestoreOnLeaving) {
    struct Row {
        const char* what;
        int indexAtEntry;
        QString typed;
        QString textTyped;
        int indexTyped;
        QString textLeft;
        int indexLeft;
    };
    const Row rows[] = {
        {"code found", 0, "02", "02", 0, "02:預金", 1},
        {"code found, upper case", 0, "02:X", "02:X", 0, "02:預金", 1},
        {"code unknown", 0, "09", "09", -1, "01:現金", 0},
        {"code unknown, cut to its length", 1, "093", "09", -1, "02:預金", 1},
        {"code unknown, nothing remembered", -1, "9", "9", -1, "", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* combo = new TxComboBox;
        combo->setEditable(true);
        combo->addItems({"01:現金", "02:預金"});
        combo->setKeyLen(2);
        combo->setCurrentIndex(row.indexAtEntry);
        ThreeFields fields(combo);
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(combo));
        // Selecting all makes the typed characters replace the current text instead of joining it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, row.typed);
        EXPECT_EQ(combo->currentText(), row.textTyped);
        EXPECT_EQ(combo->currentIndex(), row.indexTyped);
        // Leaving the combo is what triggers the restore, so the moved focus is asserted before
        // the left state is checked.
        QTest::keyClick(combo, Qt::Key_Return);
        ASSERT_EQ(fields.where(), Moved::On);
        EXPECT_EQ(combo->currentText(), row.textLeft);
        EXPECT_EQ(combo->currentIndex(), row.indexLeft);
    }
}

// Enter is kept out of the key set so it stays in the combo; an editable QComboBox would normally
// insert the typed text as a new item, and the test expects the list to keep its two items while
// the text stays.
TEST(KeyMovement, EnterNeverAddsTheTypedTextToTheComboList) {
    auto* combo = new TxComboBox;
    combo->setEditable(true);
    combo->addItems({"01:現金", "02:預金"});
    combo->setKeyStyles(ksUp);
    ThreeFields fields(combo);
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(combo));
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "99");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "99");
}

// Text starting with Japanese characters leaves the current and remembered index at 1. The
// half-width text is searched like a code, finds nothing, and is cut to the two-character KeyLen,
// here the two characters ｹ and ﾞ.
TEST(KeyMovement, ComboMakesNoSearchForJapaneseText) {
    auto* combo = new TxComboBox;
    combo->setEditable(true);
    combo->addItems({"01:現金", "02:預金"});
    combo->setKeyLen(2);
    combo->setCurrentIndex(1);
    ThreeFields fields(combo);
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(combo));
    combo->setEditText("現金");
    EXPECT_EQ(combo->currentText(), "現金");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->rememberedIndex(), 1);
    // The same text in single-byte characters is searched and not found.
    combo->setEditText("ｹﾞﾝｷﾝ");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), "ｹﾞ");
}

// The rows expect false for empty text, a digit and half-width katakana, and true for full-width
// katakana, kanji, a full-width tilde and an emoji.
TEST(KeyMovement, LeadByteTestFollowsShiftJis) {
    const std::pair<QString, bool> rows[] = {
        {"", false}, {"0", false}, {"ｱ", false}, {"ア", true}, {"現金", true}, {"～", true}, {"😀", true},
    };
    for (const auto& [text, lead] : rows)
        EXPECT_EQ(StartsWithSjisLeadByte(text), lead) << text.toStdString();
}

// With ksEnter, Return on the check box moves to the next field and leaves the dialog open; with
// only ksUp, the dialog's default OK button takes the Return and accepts the dialog.
TEST(KeyMovement, CheckBoxEnterMovesInsteadOfPressingTheDefaultButton) {
    struct Row {
        TKeyStyles styles;
        bool accepted;
        Moved expected;
    };
    const Row rows[] = {{ksEnter, false, Moved::On}, {ksUp, true, Moved::Stays}};
    for (const Row& row : rows) {
        // A QDialog is used because the default button reacting to Return is QDialog behaviour.
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* box = new TxCheckBox(QStringLiteral("確認する"));
        box->setKeyStyles(row.styles);
        auto* next = new QLineEdit;
        auto* ok = new QPushButton(QStringLiteral("OK"));
        ok->setDefault(true);
        layout->addWidget(box);
        layout->addWidget(next);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        ASSERT_TRUE(ShowActive(&dialog));
        ASSERT_TRUE(FocusOn(box));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, row.accepted) << row.styles;
        EXPECT_EQ(QApplication::focusWidget() == next, row.expected == Moved::On) << row.styles;
    }
}

// Currency units are ten-thousandths, so "1234" gives 12340000 and "-12.5" gives -125000; toLong
// yields 0 for "-12.5" and for non-numeric or empty text, and both readings ignore surrounding
// spaces. setCurr with a default Currency and setLong(0) leave the text as it was, while
// -123456789 units are written as "-12345.6789".
TEST(KeyMovement, EditReadsAndWritesNumbers) {
    struct Row {
        QString text;
        qint64 currUnits;
        int longValue;
    };
    const Row rows[] = {
        {"1234", 12340000, 1234}, {"-12.5", -125000, 0}, {"abc", 0, 0}, {"", 0, 0}, {" 77 ", 770000, 77},
    };
    // A single edit is reused for all rows and never shown; the conversions need no focus.
    TxEdit edit;
    for (const Row& row : rows) {
        edit.setText(row.text);
        EXPECT_EQ(edit.curr().units(), row.currUnits) << row.text.toStdString();
        EXPECT_EQ(edit.toLong(), row.longValue) << row.text.toStdString();
    }
    edit.setText("keep");
    edit.setCurr(Currency());
    edit.setLong(0);
    EXPECT_EQ(edit.text(), "keep");
    edit.setCurr(Currency::fromUnits(-123456789));
    EXPECT_EQ(edit.text(), "-12345.6789");
    edit.setLong(42);
    EXPECT_EQ(edit.text(), "42");
}

namespace {

// Whether a right click on the edit opened its context menu (closed again at once).
bool rightClickOpensMenu(QLineEdit* edit) {
    bool opened = false;
    // The zero-time timer fires inside the context menu's own event loop if a menu opened, or in
    // processEvents below if none did; closing the popup ends the menu loop so sendEvent returns.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    QApplication::processEvents();
    return opened;
}

// Drops a text onto the edit as a drag from another program would.
void dropText(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    // The drop point lies just inside the right end of the edit.
    const QPointF at(edit->width() - 2, 5);
    // The drag enter is sent before the drop, in the order of a real drag, where the widget
    // decides on entry whether it takes the data.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

}  // namespace

// KillPaste blocks Ctrl+V, Shift+Insert, the context menu and dropped text only together with
// ImeMode imDisable; with imHira or with KillPaste off every one of these ways works.
TEST(KeyMovement, KillPasteBlocksEveryWayIn) {
    struct Row {
        bool killPaste;
        TImeMode imeMode;
        bool blocked;
    };
    const Row rows[] = {{true, imDisable, true}, {true, imHira, false}, {false, imDisable, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "KillPaste " << row.killPaste << " ImeMode " << row.imeMode);
        auto* edit = new TxEdit;
        ThreeFields fields(edit);
        edit->setKillPaste(row.killPaste);
        edit->setImeMode(row.imeMode);
        ASSERT_TRUE(ShowActive(&fields.form));
        ASSERT_TRUE(FocusOn(edit));
        // The clipboard is filled before each paste attempt, and the edit is cleared so a blocked
        // paste shows as empty text.
        QGuiApplication::clipboard()->setText("PASTED");
        edit->clear();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), row.blocked ? "" : "PASTED");
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), row.blocked ? "" : "PASTED");
        EXPECT_EQ(rightClickOpensMenu(edit), !row.blocked);
        edit->clear();
        dropText(edit, "DROPPED");
        EXPECT_EQ(edit->text(), row.blocked ? "" : "DROPPED");
    }
}

// Only platforms with a selection clipboard have middle-button paste; elsewhere the test is
// skipped.
TEST(KeyMovement, KillPasteBlocksTheMiddleButtonSelectionPaste) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste from";
    for (const bool killPaste : {true, false}) {
        auto* edit = new TxEdit;
        ThreeFields fields(edit);
        edit->setKillPaste(killPaste);
        edit->setImeMode(imDisable);
        ASSERT_TRUE(ShowActive(&fields.form));
        clipboard->setText("SELECTED", QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton);
        EXPECT_EQ(edit->text(), killPaste ? "" : "SELECTED");
    }
}

// With KanaSw on, typed letters and committed kana are collected as a half-width reading, while
// the kanji commit that follows the kana adds nothing to it. Setting an empty kana leaves the
// captured reading unchanged, and a full-width katakana value is stored in half-width form.
TEST(KeyMovement, EditCapturesTheReadingOfWhatWasTyped) {
    auto* edit = new TxEdit;
    ThreeFields fields(edit);
    edit->setKanaSw(true);
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(edit));
    QTest::keyClicks(edit, "ab");
    // Each input method event carries no preedit and only a commit string, as an input method
    // sends finished text.
    QInputMethodEvent kana(QString(), {});
    kana.setCommitString(QStringLiteral("やまだ"));
    QApplication::sendEvent(edit, &kana);
    QInputMethodEvent kanji(QString(), {});
    kanji.setCommitString(QStringLiteral("山田"));
    QApplication::sendEvent(edit, &kanji);
    EXPECT_EQ(edit->text(), "abやまだ山田");
    EXPECT_EQ(edit->kana(), "abﾔﾏﾀﾞ");
    edit->setKana(QString());
    EXPECT_EQ(edit->kana(), "abﾔﾏﾀﾞ");
    // Entering again starts a new reading; without KanaSw nothing is captured.
    edit->setKanaSw(false);
    ASSERT_TRUE(FocusOn(fields.after));
    ASSERT_TRUE(FocusOn(edit));
    QTest::keyClicks(edit, "cd");
    EXPECT_EQ(edit->kana(), "");
    edit->setKana(QStringLiteral("ガッコウ"));
    EXPECT_EQ(edit->kana(), "ｶﾞｯｺｳ");
}

// The mask edit emits returnPressed exactly once for Enter and then moves on, with the mask adding
// the slash to the typed digits.
TEST(KeyMovement, MaskEditHandlesEnterBeforeMoving) {
    auto* edit = new TxMaskEdit;
    ThreeFields fields(edit);
    edit->setInputMask("99/99");
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    ASSERT_TRUE(ShowActive(&fields.form));
    ASSERT_TRUE(FocusOn(edit));
    QTest::keyClicks(edit, "1231");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(fields.where(), Moved::On);
    EXPECT_EQ(edit->text(), "12/31");
}
