/*
 * Tests TxPlButton: how clicks and keys set the form's modal result, focus handling, painting of
 * the gradient and captions, image loading, the rounded mask, hints and mouse signals. The pure
 * helpers GradationRowColor, PlaceCaptions and EvenCharPositions are checked against worked
 * numbers. TestForm's modalResult and resultsSet show whether and how often a button set a result.
 */
#include "FormTestSupport.h"

#include "forms/controls/PlButtonLayout.h"
#include "forms/controls/TxEdit.h"
#include "platform/ModalResult.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

// The clicks run from a zero-time timer because exec blocks in the modal loop; clicking the mrNone
// button keeps the form open, and the cancel click ends exec with mrCancel.
TEST(PlButton, ModalResultTwoEndsTheModalFormAndZeroKeepsItOpen) {
    TestForm form;
    auto* keep = form.add(new TxPlButton);
    keep->setModalResult(mrNone);
    auto* cancel = form.add(new TxPlButton);
    cancel->setModalResult(mrCancel);
    QSignalSpy keepClicks(keep, &TxPlButton::clicked);

    bool openAfterZero = false;
    int resultAfterZero = -1;
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(keep, Qt::LeftButton);
        openAfterZero = form.isVisible();
        resultAfterZero = form.modalResult();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QTimer::singleShot(5000, &form, [&form] { form.done(-99); });  // a failing run ends too
    const int result = form.exec();

    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(openAfterZero);
    EXPECT_EQ(resultAfterZero, mrNone);
    EXPECT_EQ(keepClicks.count(), 1);
    // Both clicks set the form's result, the mrNone one included, so the count is 2.
    EXPECT_EQ(form.resultsSet(), 2);
}

// Escape clicks the button only when it is a Cancel button that can take focus and no modifier is
// held; the rows expect -1 as the modal result when nothing set it.
TEST(PlButton, EscapeClicksOnlyAFocusableCancelButton) {
    struct Row {
        bool cancel;
        bool hasFocus;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const Row rows[] = {
        {true, true, Qt::NoModifier, 1},
        {true, false, Qt::NoModifier, 0},
        {false, true, Qt::NoModifier, 0},
        {true, true, Qt::ShiftModifier, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "Cancel " << row.cancel << " HasFocus " << row.hasFocus << " modifiers "
                                        << row.modifiers);
        TestForm form;
        auto* edit = form.add(new TxEdit);
        auto* button = form.add(new TxPlButton);
        button->setCancel(row.cancel);
        button->setHasFocus(row.hasFocus);
        button->setModalResult(mrCancel);
        QSignalSpy clicks(button, &TxPlButton::clicked);
        ASSERT_TRUE(ShowActive(&form));
        ASSERT_TRUE(FocusOn(edit));
        QTest::keyClick(edit, Qt::Key_Escape, row.modifiers);
        EXPECT_EQ(clicks.count(), row.clicks);
        EXPECT_EQ(form.modalResult(), row.clicks == 1 ? mrCancel : -1);
    }
}

// Return and keypad Enter click the focused button and set the form's result; with Control or
// Shift the button is still clicked but the result is not set, and Space does not click at all.
TEST(PlButton, EnterOnTheFocusedButton) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
        int resultsSet;  // how often the form's modal result was set
    };
    const Row rows[] = {
        {Qt::Key_Return, Qt::NoModifier, 1, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1, 1},
        {Qt::Key_Return, Qt::ControlModifier, 1, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 1, 0},
        {Qt::Key_Space, Qt::NoModifier, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " modifiers " << row.modifiers);
        TestForm form;
        form.add(new TxEdit);
        auto* button = form.add(new TxPlButton);
        button->setModalResult(mrOk);
        QSignalSpy clicks(button, &TxPlButton::clicked);
        ASSERT_TRUE(ShowActive(&form));
        ASSERT_TRUE(FocusOn(button));
        QTest::keyClick(button, row.key, row.modifiers);
        EXPECT_EQ(clicks.count(), row.clicks);
        EXPECT_EQ(form.resultsSet(), row.resultsSet);
        EXPECT_EQ(form.modalResult(), row.resultsSet == 1 ? mrOk : -1);
    }
}

// A mouse click always emits clicked, but moves focus to the button only with HasFocus, and leaves
// the button not pressed afterwards.
TEST(PlButton, MouseClickTakesTheFocusOnlyWithHasFocus) {
    for (const bool hasFocus : {true, false}) {
        TestForm form;
        auto* edit = form.add(new TxEdit);
        auto* button = form.add(new TxPlButton);
        button->setHasFocus(hasFocus);
        QSignalSpy clicks(button, &TxPlButton::clicked);
        ASSERT_TRUE(ShowActive(&form));
        ASSERT_TRUE(FocusOn(edit));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 1) << hasFocus;
        EXPECT_EQ(QApplication::focusWidget() == button, hasFocus);
        EXPECT_FALSE(button->isPressed());
    }
}

// The caption is cleared and a frameless flat style chosen, so each checked row is filled only by
// the gradient; the first row must be the begin colour and the last row, 25 of 26, exactly the end
// colour.
TEST(PlButton, GradationEndsExactlyOnTheEndColour) {
    TxPlButton button;
    button.setButtonStyle(TxPlButtonStyle::bsFlatNoFrame);
    button.captionA().setCaption(QString());
    button.setGradBeginColor(clWhite);
    button.setGradEndColor(clSilver);
    ASSERT_EQ(button.size(), QSize(75, 26));
    QImage image(button.size(), QImage::Format_RGB32);
    button.render(&image);

    struct Row {
        int y;
        QRgb colour;
    };
    // Row 13: 255 + 13 × (192 − 255) / 25, divided toward zero.
    const Row rows[] = {{0, qRgb(255, 255, 255)}, {13, qRgb(223, 223, 223)}, {25, qRgb(192, 192, 192)}};
    for (const Row& row : rows) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, row.y), row.colour) << "x " << x << " y " << row.y;
    }
}

// The expected colours fit begin + y × (end − begin) / (height − 1) per channel, divided toward
// zero: green at row 1 of 4 is 200 + 1 × (100 − 200) / 3 = 167, and a height of 1 gives the begin
// colour.
TEST(PlButton, GradationRowColours) {
    struct Row {
        QColor begin;
        QColor end;
        int y;
        int height;
        QColor expected;
    };
    const Row rows[] = {
        {Qt::white, QColor(192, 192, 192), 25, 26, QColor(192, 192, 192)},
        {Qt::black, Qt::white, 1, 3, QColor(127, 127, 127)},
        {QColor(10, 200, 30), QColor(20, 100, 30), 1, 4, QColor(13, 167, 30)},
        {QColor(10, 20, 30), QColor(200, 200, 200), 0, 1, QColor(10, 20, 30)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GradationRowColor(row.begin, row.end, row.y, row.height), row.expected) << row.y << "/" << row.height;
}

// With two 8-pixel lines and a gap of 4, the free room is 26 − (8 + 4 + 8) = 6, so line A starts
// at 3 and line B at 3 + 8 + 4 = 15. Without vertical centring both lines start from CaptionTop.
TEST(PlButton, CaptionPlacement) {
    struct Row {
        const char* what;
        int textHeight;
        bool hasA;
        bool hasB;
        bool vertCenter;
        int captionTop;
        CaptionPlacement expected;
    };
    const Row rows[] = {
        {"one line centred", 12, true, false, true, 0, {8, 24, 8}},
        {"two lines centred", 8, true, true, true, 0, {3, 15, 3}},
        {"second line alone centred", 8, false, true, true, 0, {3, 9, 9}},
        {"two lines at CaptionTop", 12, true, true, false, 7, {7, 23, 7}},
        {"second line alone at CaptionTop", 12, false, true, false, 7, {7, 7, 7}},
    };
    for (const Row& row : rows) {
        const CaptionPlacement placed = PlaceCaptions(26, row.textHeight, row.hasA, row.hasB, 4, row.vertCenter, row.captionTop);
        EXPECT_EQ(placed.topA, row.expected.topA) << row.what;
        EXPECT_EQ(placed.topB, row.expected.topB) << row.what;
        EXPECT_EQ(placed.captionTop, row.expected.captionTop) << row.what;
    }
}

// A margin of 2 is kept inside left and right, and the room left over goes equally into the gaps:
// for width 40 and three 10-pixel characters 36 − 30 = 6 gives 3 per gap, so 2, 15, 28. Too little
// room gives negative gaps, and no characters give no positions.
TEST(PlButton, EvenCaptionSpreadsTheFreeRoomOverTheGaps) {
    struct Row {
        int left;
        int right;
        int width;
        QList<int> charWidths;
        QList<int> expected;
    };
    const Row rows[] = {
        {0, 0, 40, {10, 10, 10}, {2, 15, 28}},
        {0, 0, 41, {10, 10, 10}, {2, 16, 29}},
        {0, 0, 30, {10, 10, 10}, {2, 10, 18}},
        {0, 0, 29, {10, 10, 10}, {2, 9, 17}},
        {5, 3, 60, {12, 12}, {7, 43}},
        {0, 0, 40, {}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(EvenCharPositions(row.left, row.right, row.width, row.charWidths), row.expected) << row.width;
}

// Every file holds the same red picture, and the button already has a bitmap, so a rejected JPEG
// or PNG must also leave the image empty.
TEST(PlButton, ImageTakesOnlyBitmapsAndIcons) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Row {
        const char* file;
        const char* format;
        TxPlBtnImage::Kind kind;
    };
    const Row rows[] = {
        {"picture.bmp", "BMP", TxPlBtnImage::Kind::Bitmap},
        {"picture.ico", "ICO", TxPlBtnImage::Kind::Icon},
        {"picture.jpg", "JPG", TxPlBtnImage::Kind::None},
        {"picture.png", "PNG", TxPlBtnImage::Kind::None},
    };
    for (const Row& row : rows) {
        const QString path = dir.filePath(row.file);
        ASSERT_TRUE(picture.save(path, row.format)) << row.file;
        TxPlButton button;
        button.image().setBitmap(QPixmap::fromImage(picture));
        EXPECT_EQ(button.image().loadPicture(path), row.kind != TxPlBtnImage::Kind::None) << row.file;
        EXPECT_EQ(button.image().kind(), row.kind) << row.file;
        EXPECT_EQ(button.image().pixmap().isNull(), row.kind == TxPlBtnImage::Kind::None) << row.file;
    }
}

// For both sizes the mask must cut the top corners and keep the middle of the top and right edges,
// so it has to be rebuilt on each resize; the flat style has no mask.
TEST(PlButton, RoundedStylesKeepRoundedCornersWhenResized) {
    TxPlButton button;
    button.setButtonStyle(TxPlButtonStyle::bsRoundRect);
    button.show();
    for (const QSize size : {QSize(75, 26), QSize(120, 40)}) {
        button.resize(size);
        const QRegion shape = button.mask();
        EXPECT_FALSE(shape.contains(QPoint(0, 0))) << size.width();
        EXPECT_FALSE(shape.contains(QPoint(size.width() - 1, 0))) << size.width();
        EXPECT_TRUE(shape.contains(QPoint(size.width() / 2, 0))) << size.width();
        EXPECT_TRUE(shape.contains(QPoint(size.width() - 1, size.height() / 2))) << size.width();
    }
    button.setButtonStyle(TxPlButtonStyle::bsFlat);
    EXPECT_TRUE(button.mask().isEmpty());
}

// The hint is split at the bar into the tooltip and the status tip, while the Hint property keeps
// the whole text.
TEST(PlButton, HintGivesTooltipAndHintAreaText) {
    TxPlButton button;
    button.setHint(QStringLiteral("登録|入力した内容を登録します"));
    EXPECT_EQ(button.toolTip(), "登録");
    EXPECT_EQ(button.statusTip(), "入力した内容を登録します");
    EXPECT_EQ(button.property("Hint").toString(), "登録|入力した内容を登録します");
}

// Signal arguments are the shift state first, then the x and y of the mouse in the button.
TEST(PlButton, MouseEnterAndLeaveReportShiftStateAndPlace) {
    TestForm form;
    auto* first = form.add(new TxPlButton);
    auto* second = form.add(new TxPlButton);
    QSignalSpy entered(first, &TxPlButton::mouseEntered);
    QSignalSpy left(first, &TxPlButton::mouseLeft);
    ASSERT_TRUE(ShowActive(&form));
    QTest::mouseMove(first, QPoint(10, 5));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered[0][1].toInt(), 10);
    EXPECT_EQ(entered[0][2].toInt(), 5);
    EXPECT_EQ(entered[0][0].value<TShiftState>(), TShiftState());
    QTest::mouseMove(second, QPoint(10, 5));
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left[0][0].value<TShiftState>(), TShiftState());
}

// The release lands 20 pixels below the bottom edge, so the press ends without a click or a modal
// result.
TEST(PlButton, ReleasingOutsideTheButtonDoesNotClick) {
    TestForm form;
    auto* button = form.add(new TxPlButton);
    QSignalSpy clicks(button, &TxPlButton::clicked);
    ASSERT_TRUE(ShowActive(&form));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_TRUE(button->isPressed());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, button->height() + 20));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(form.resultsSet(), 0);
}
