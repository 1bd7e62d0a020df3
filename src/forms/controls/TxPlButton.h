#pragma once

#include "forms/controls/ShiftState.h"
#include "forms/controls/TColor.h"
#include "forms/controls/TxPlButtonParts.h"

#include <QWidget>

class QKeyEvent;
class QPainter;

enum class TxPlButtonStyle { bsNormal, bsFlat, bsFlatNoFrame, bsRoundRect, bsRoundRectNoFrame };
enum class TxPlBtnFrameType { bffFlat, bffEtched, bffBump };

// The button of every framework screen: a panel that draws a vertical colour
// gradation (or a plain colour), an optional image, two caption lines, a frame
// of five styles, a pressed look and a focus mark. It clicks on a mouse click,
// on Enter while it has the focus and on Escape when it is the Cancel button
// (never on Space), and hands its ModalResult to its form on every click.
class TxPlButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Cancel READ cancel WRITE setCancel)
    Q_PROPERTY(bool Gradation READ gradation WRITE setGradation)
    Q_PROPERTY(int GradBeginColor READ gradBeginColor WRITE setGradBeginColor)
    Q_PROPERTY(int GradEndColor READ gradEndColor WRITE setGradEndColor)
    Q_PROPERTY(bool HasFocus READ hasFocusStyle WRITE setHasFocus)
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)
    Q_PROPERTY(int CaptionLineSpace READ captionLineSpace WRITE setCaptionLineSpace)
    Q_PROPERTY(int CaptionTop READ captionTop WRITE setCaptionTop)
    Q_PROPERTY(bool CaptionVertCenter READ captionVertCenter WRITE setCaptionVertCenter)
    Q_PROPERTY(int Color READ color WRITE setColor)
    Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)

public:
    explicit TxPlButton(QWidget* parent = nullptr);

    TxPlButtonStyle buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(TxPlButtonStyle style);
    bool cancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }
    bool gradation() const { return gradation_; }
    void setGradation(bool on);
    TColor gradBeginColor() const { return gradBeginColor_; }
    void setGradBeginColor(TColor color);
    TColor gradEndColor() const { return gradEndColor_; }
    void setGradEndColor(TColor color);
    // HasFocus: the button takes the focus, shows the focus mark, the pressed
    // offset and the embossed disabled look, and reacts to Enter and Escape.
    bool hasFocusStyle() const { return hasFocus_; }
    void setHasFocus(bool on);
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    TxPlBtnImage& image() { return image_; }
    TxPlBtnCaption& captionA() { return captionA_; }
    TxPlBtnCaption& captionB() { return captionB_; }
    int captionLineSpace() const { return captionLineSpace_; }
    void setCaptionLineSpace(int space);
    int captionTop() const { return captionTop_; }
    void setCaptionTop(int top);  // switches CaptionVertCenter off
    bool captionVertCenter() const { return captionVertCenter_; }
    void setCaptionVertCenter(bool on);
    TxPlBtnFrameType flatFrameType() const { return flatFrameType_; }
    void setFlatFrameType(TxPlBtnFrameType type);
    TColor color() const { return color_; }
    void setColor(TColor color);
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool on);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);
    QString hint() const { return hint_; }
    void setHint(const QString& hint);  // "short|long"
    bool isPressed() const { return pressed_; }

    // The click: the form's modal result becomes this button's (also 0), then
    // clicked() is emitted.
    void click();
    // Offers Enter or Escape as the form's dialog key; returns whether the button took it.
    bool dialogKey(int key, Qt::KeyboardModifiers modifiers);

    // The designed size of a new button.
    QSize sizeHint() const override { return {75, 26}; }

    // Draws the button as paintEvent does.
    void paintButton(QPainter& painter);

signals:
    void clicked();
    void doubleClicked();
    void mouseEntered(TShiftState shift, int x, int y);
    void mouseLeft(TShiftState shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isRounded() const;
    void applyShape();
    void applyFocusPolicy();
    int pressedOffset() const;
    void drawBackground(QPainter& painter);
    void drawImage(QPainter& painter);
    void drawCaption(QPainter& painter, const TxPlBtnCaption& caption, int y);
    void drawFrame(QPainter& painter);
    void drawFocusMark(QPainter& painter);

    TxPlButtonStyle buttonStyle_ = TxPlButtonStyle::bsNormal;
    bool cancel_ = false;
    bool gradation_ = true;
    TColor gradBeginColor_ = clWhite;
    TColor gradEndColor_ = clSilver;
    bool hasFocus_ = true;
    int modalResult_ = 0;
    TxPlBtnImage image_{this};
    TxPlBtnCaption captionA_{this};
    TxPlBtnCaption captionB_{this};
    int captionLineSpace_ = 4;
    int captionTop_ = 0;
    bool captionVertCenter_ = true;
    TxPlBtnFrameType flatFrameType_ = TxPlBtnFrameType::bffFlat;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    bool tabStop_ = true;
    QString hint_;
    bool pressed_ = false;
    bool clickOnRelease_ = false;
};

// The form's dialog keys: offers Enter or Escape to every panel button of the
// form; returns whether one took it. The form's key handling calls it for the
// keys its controls left alone.
bool SendDialogKey(QWidget* form, const QKeyEvent& event);
