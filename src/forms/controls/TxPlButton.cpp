/*
 * Property setters store a value and usually repaint. Mouse and key events update pressed_ and
 * clickOnRelease_ and end in click(), which passes modalResult_ to a ModalResultTarget window and
 * then emits clicked(). paintButton draws in layers: the background (plain colour or row-by-row
 * gradation), the image, the two captions placed by PlaceCaptions, the frame and the focus mark.
 * The rounded styles also clip the widget with a rounded mask, which is rebuilt on resize.
 * SendDialogKey lets a form hand Enter and Escape to its buttons.
 */
#include "forms/controls/TxPlButton.h"

#include "forms/controls/HintText.h"
#include "forms/controls/ModalResultTarget.h"
#include "forms/controls/PlButtonLayout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace {

// The corner's diameter; half of it, 5, is the radius given to the rounded rectangles.
constexpr int kCornerSize = 10;
const QColor kPressedInnerFrame(128, 128, 128);
const QColor kRoundFrame(117, 117, 117);
const QColor kRoundFocusMark(32, 32, 32);

bool isEnterKey(int key) {
    // Return is the main keyboard key; Enter is the keypad key.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool hasModifierKey(Qt::KeyboardModifiers modifiers) {
    return HasModifierKey(ShiftStateOf(modifiers));
}

// A one-pixel edge: top and left in one colour, bottom and right in another.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

QPen dottedPen(const QColor& color) {
    // Pen width 0 is a cosmetic one-pixel pen; the 1,1 dash gives alternating single dots.
    QPen pen(color, 0);
    pen.setDashPattern({1, 1});
    return pen;
}

}  // namespace

TxPlButton::TxPlButton(QWidget* parent) : QWidget(parent) {
    // Matches sizeHint, so a new button starts at 75 by 26.
    resize(75, 26);
    applyFocusPolicy();
}

bool TxPlButton::isRounded() const {
    return buttonStyle_ == TxPlButtonStyle::bsRoundRect || buttonStyle_ == TxPlButtonStyle::bsRoundRectNoFrame;
}

void TxPlButton::applyShape() {
    // The square styles clear the mask, so switching back from a rounded style shows the corners
    // again.
    if (!isRounded()) {
        clearMask();
        return;
    }
    QPainterPath path;
    // The path is one pixel larger than the widget, so the rounded frame drawn inside to width-1
    // and height-1 is not cut off by the mask.
    path.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), kCornerSize / 2.0, kCornerSize / 2.0);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TxPlButton::applyFocusPolicy() {
    // HasFocus off gives NoFocus whatever TabStop says; on with TabStop gives StrongFocus (Tab and
    // click), on without it gives ClickFocus.
    setFocusPolicy(!hasFocus_ ? Qt::NoFocus : tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TxPlButton::setButtonStyle(TxPlButtonStyle style) {
    buttonStyle_ = style;
    applyShape();
    update();
}

void TxPlButton::setGradation(bool on) {
    // Turning Gradation on cancels ParentColor; turning it off leaves ParentColor as it was.
    if (on == gradation_)
        return;
    gradation_ = on;
    if (on)
        parentColor_ = false;
    update();
}

void TxPlButton::setGradBeginColor(TColor color) {
    gradBeginColor_ = color;
    update();
}

void TxPlButton::setGradEndColor(TColor color) {
    gradEndColor_ = color;
    update();
}

void TxPlButton::setHasFocus(bool on) {
    hasFocus_ = on;
    applyFocusPolicy();
    update();
}

void TxPlButton::setCaptionLineSpace(int space) {
    captionLineSpace_ = space;
    update();
}

void TxPlButton::setCaptionTop(int top) {
    // The early return keeps CaptionVertCenter on when the same top is written again.
    if (top == captionTop_)
        return;
    captionTop_ = top;
    captionVertCenter_ = false;
    update();
}

void TxPlButton::setCaptionVertCenter(bool on) {
    captionVertCenter_ = on;
    // Turning centring off does not repaint: captionTop_ already holds the last drawn top, so the
    // caption stays where it is.
    if (on)
        update();
}

void TxPlButton::setFlatFrameType(TxPlBtnFrameType type) {
    flatFrameType_ = type;
    update();
}

void TxPlButton::setColor(TColor color) {
    color_ = color;
    // An explicit colour cancels ParentColor.
    parentColor_ = false;
    update();
}

void TxPlButton::setParentColor(bool on) {
    parentColor_ = on;
    update();
}

void TxPlButton::setTabStop(bool on) {
    tabStop_ = on;
    applyFocusPolicy();
}

void TxPlButton::setHint(const QString& hint) {
    hint_ = hint;
    ApplyHint(this, hint);
}

void TxPlButton::click() {
    pressed_ = false;
    // The result is set before clicked() is emitted, so handlers already see it; a top-level
    // button never sets a result on itself.
    if (auto* form = dynamic_cast<ModalResultTarget*>(window()); form != nullptr && window() != this)
        form->setModalResult(modalResult_);
    emit clicked();
    update();
}

bool TxPlButton::dialogKey(int key, Qt::KeyboardModifiers modifiers) {
    // Enter counts only when the button really has the focus; Escape counts for any Cancel button
    // wherever the focus is. Modified keys, and buttons with HasFocus off, are turned down.
    const bool mine = (isEnterKey(key) && hasFocus()) || (key == Qt::Key_Escape && cancel_);
    if (!mine || hasModifierKey(modifiers) || !hasFocus_)
        return false;
    click();
    return true;
}

bool SendDialogKey(QWidget* form, const QKeyEvent& event) {
    const int key = event.key();
    if (!isEnterKey(key) && key != Qt::Key_Escape)
        return false;
    // The search covers all descendants, and the first button that takes the key ends it, so with
    // two Cancel buttons only the first one found clicks.
    const auto buttons = form->findChildren<TxPlButton*>();
    for (TxPlButton* button : buttons) {
        if (button->dialogKey(key, event.modifiers()))
            return true;
    }
    return false;
}

void TxPlButton::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event->key())) {
        // A modified Enter is no dialog key: it fires the click event alone.
        if (!dialogKey(event->key(), event->modifiers()) && isEnabled())
            emit clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TxPlButton::keyReleaseEvent(QKeyEvent* event) {
    // Key presses never set pressed_, but releasing Enter clears any pressed look left by the
    // mouse.
    if (isEnterKey(event->key())) {
        pressed_ = false;
        update();
    }
    QWidget::keyReleaseEvent(event);
}

void TxPlButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // With HasFocus off the button still shows as pressed but does not take the focus.
        if (hasFocus_)
            setFocus(Qt::MouseFocusReason);
        pressed_ = true;
        clickOnRelease_ = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void TxPlButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
        // A press that is dragged off the button and released outside does not click.
        const bool clicks = clickOnRelease_ && rect().contains(event->position().toPoint());
        // The flag is cleared before click() runs. For a double click Qt sends press, release,
        // double click, release, so only the first release clicks.
        clickOnRelease_ = false;
        if (clicks)
            click();
    }
    QWidget::mouseReleaseEvent(event);
}

void TxPlButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A double click sets the pressed look and emits doubleClicked() but no second click.
        pressed_ = true;
        update();
        emit doubleClicked();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TxPlButton::enterEvent(QEnterEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseEntered(ShiftStateOf(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons()),
                      at.x(), at.y());
    update();
    QWidget::enterEvent(event);
}

void TxPlButton::leaveEvent(QEvent* event) {
    // Leave events carry no position, so the cursor's global position is mapped into the button.
    const QPoint at = mapFromGlobal(QCursor::pos());
    emit mouseLeft(ShiftStateOf(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons()),
                   at.x(), at.y());
    // Leaving drops the pressed look; the press is still pending, so releasing after coming back
    // inside clicks.
    pressed_ = false;
    update();
    QWidget::leaveEvent(event);
}

void TxPlButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus mark is drawn only with HasFocus, so other buttons skip the repaint.
    if (hasFocus_)
        update();
}

void TxPlButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (hasFocus_)
        update();
}

void TxPlButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isRounded())
        applyShape();
    update();
}

int TxPlButton::pressedOffset() const {
    // Text and image shift by one pixel down and right only while pressed with HasFocus on.
    return pressed_ && hasFocus_ ? 1 : 0;
}

void TxPlButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintButton(painter);
}

void TxPlButton::paintButton(QPainter& painter) {
    drawBackground(painter);
    drawImage(painter);
    painter.setFont(font());
    const int textHeight = painter.fontMetrics().height();
    const CaptionPlacement placement =
        PlaceCaptions(height(), textHeight, !captionA_.caption().isEmpty(), !captionB_.caption().isEmpty(),
                      captionLineSpace_, captionVertCenter_, captionTop_);
    // The computed top is stored, so captionTop() reports where the captions were last drawn.
    captionTop_ = placement.captionTop;
    drawCaption(painter, captionA_, placement.topA);
    drawCaption(painter, captionB_, placement.topB);
    drawFrame(painter);
    // Needs both the real focus and HasFocus.
    if (hasFocus() && hasFocus_)
        drawFocusMark(painter);
}

void TxPlButton::drawBackground(QPainter& painter) {
    if (!gradation_) {
        // Uses the parent's Window colour only when ParentColor is on and a parent exists;
        // otherwise it uses Color.
        const QColor fill = parentColor_ && parentWidget() != nullptr
                                ? parentWidget()->palette().color(QPalette::Window)
                                : ColorFromTColor(color_);
        painter.fillRect(rect(), fill);
        return;
    }
    const QColor begin = ColorFromTColor(gradBeginColor_);
    const QColor end = ColorFromTColor(gradEndColor_);
    for (int y = 0; y < height(); ++y)
        painter.fillRect(QRect(0, y, width(), 1), GradationRowColor(begin, end, y, height()));
}

void TxPlButton::drawImage(QPainter& painter) {
    if (!image_.visible() || image_.isEmpty())
        return;
    // Centring is redone on every paint so that it follows size changes. For example, a 16-pixel
    // image on a 75-pixel button gets left = (75 - 16) / 2 = 29.
    image_.centreIn(width(), height());
    QPixmap picture = image_.pixmap();
    if (image_.kind() == TxPlBtnImage::Kind::Bitmap && image_.transParent()) {
        // The bottom-left pixel gives the colour that becomes transparent; such bitmaps are drawn
        // without the pressed offset or the disabled look.
        const QColor transparent = picture.toImage().pixelColor(0, picture.height() - 1);
        picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
        painter.drawPixmap(image_.left(), image_.top(), picture);
        return;
    }
    if (!isEnabled() && hasFocus_) {
        QStyleOption option;
        option.initFrom(this);
        // The style's disabled version of the image is used only when HasFocus is on.
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }
    painter.drawPixmap(image_.left() + pressedOffset(), image_.top() + pressedOffset(), picture);
}

void TxPlButton::drawCaption(QPainter& painter, const TxPlBtnCaption& caption, int y) {
    const QString& text = caption.caption();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    TxPlBtnAlignment alignment = caption.alignment();
    if (alignment == TxPlBtnAlignment::taEven && text.size() == 1)
        alignment = TxPlBtnAlignment::taCenter;

    // Each run of text of the line: its text and its x.
    QList<QPair<QString, int>> runs;
    const int textWidth = metrics.horizontalAdvance(text);
    switch (alignment) {
    case TxPlBtnAlignment::taLeft:
        // Captions keep 2 pixels of padding inside their Left and Right margins.
        runs.append({text, caption.left() + 2});
        break;
    case TxPlBtnAlignment::taRight:
        // For example, a width of 75, Right 5 and a text 30 wide give x = 75 - 5 - 2 - 30 = 38.
        runs.append({text, width() - caption.right() - 2 - textWidth});
        break;
    case TxPlBtnAlignment::taCenter:
        // Integer halves: 75 / 2 - 30 / 2 = 37 - 15 = 22.
        runs.append({text, width() / 2 - textWidth / 2});
        break;
    case TxPlBtnAlignment::taEven: {
        QList<int> widths;
        for (const QChar ch : text)
            widths.append(metrics.horizontalAdvance(ch));
        // One x for each character, and each character is drawn as its own run.
        const QList<int> positions = EvenCharPositions(caption.left(), caption.right(), width(), widths);
        for (qsizetype i = 0; i < text.size(); ++i)
            runs.append({QString(text[i]), positions[i]});
        break;
    }
    }

    const int offset = pressedOffset();
    // drawText takes a baseline, so the ascent is added to the caption's top y.
    const int baseline = y + offset + metrics.ascent();
    const auto drawRuns = [&](int dx, const QColor& color) {
        painter.setPen(color);
        for (const auto& [run, x] : runs)
            painter.drawText(x + offset + dx, baseline + dx, run);
    };
    if (!isEnabled() && hasFocus_) {
        // Embossed look: a highlight copy one pixel down and right, then the shadow text over it.
        drawRuns(1, ColorFromTColor(clBtnHighlight));
        drawRuns(0, ColorFromTColor(clBtnShadow));
    } else {
        // A disabled button with HasFocus off shows flat grey text instead of the emboss.
        drawRuns(0, isEnabled() ? palette().color(QPalette::ButtonText) : ColorFromTColor(clGrayText));
    }
}

void TxPlButton::drawFrame(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    const QRect outer = rect();
    // The second bevel line, one pixel inside the outer one.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Shadow);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor highlight = ColorFromTColor(clBtnHighlight);
    switch (buttonStyle_) {
    case TxPlButtonStyle::bsNormal:
        if (pressed_) {
            // Pressed: both bevels use one colour on all four sides, so the button looks sunken
            // rather than raised.
            drawBevel(painter, outer, ColorFromTColor(clBtnShadow), ColorFromTColor(clBtnShadow));
            drawBevel(painter, inner, kPressedInnerFrame, kPressedInnerFrame);
        } else {
            drawBevel(painter, outer, light, shadow);
            drawBevel(painter, inner, highlight, dark);
        }
        break;
    case TxPlButtonStyle::bsFlat:
        switch (flatFrameType_) {
        case TxPlBtnFrameType::bffFlat:
            drawBevel(painter, outer, dark, dark);
            break;
        case TxPlBtnFrameType::bffEtched:
            drawBevel(painter, outer, dark, highlight);
            drawBevel(painter, inner, highlight, dark);
            break;
        case TxPlBtnFrameType::bffBump:
            drawBevel(painter, outer, highlight, dark);
            drawBevel(painter, inner, dark, highlight);
            break;
        }
        break;
    case TxPlButtonStyle::bsRoundRect:
        painter.setPen(QPen(kRoundFrame, 1));
        // Drawn to width-1 and height-1 so the one-pixel pen stays inside the widget.
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), kCornerSize / 2.0, kCornerSize / 2.0);
        break;
    case TxPlButtonStyle::bsFlatNoFrame:
    case TxPlButtonStyle::bsRoundRectNoFrame:
        break;
    }
}

void TxPlButton::drawFocusMark(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    if (isRounded()) {
        painter.setPen(dottedPen(kRoundFocusMark));
        // The mark is inset by 2 pixels, inside the rounded frame.
        painter.drawRoundedRect(QRect(2, 2, width() - 5, height() - 5), 4, 4);
        return;
    }
    int grow = 0;
    // Bump grows the mark by one pixel and Etched shrinks it by one; on a 75-pixel button the
    // width is 68, 69 or 67.
    if (buttonStyle_ == TxPlButtonStyle::bsFlat && flatFrameType_ == TxPlBtnFrameType::bffBump)
        grow = 1;
    else if (buttonStyle_ == TxPlButtonStyle::bsFlat && flatFrameType_ == TxPlBtnFrameType::bffEtched)
        grow = -1;
    painter.setPen(dottedPen(palette().color(QPalette::WindowText)));
    painter.drawRect(QRect(3, 3, width() - 7 + grow, height() - 7 + grow));
}
