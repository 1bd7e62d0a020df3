#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

enum class TxPlBtnAlignment { taCenter, taLeft, taRight, taEven };

// One caption line of a panel button. Every change repaints the button.
class TxPlBtnCaption {
public:
    explicit TxPlBtnCaption(QWidget* owner) : owner_(owner) {}
    TxPlBtnCaption(const TxPlBtnCaption&) = delete;
    TxPlBtnCaption& operator=(const TxPlBtnCaption&) = delete;

    // Copies the four values of another line.
    void assign(const TxPlBtnCaption& other);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    TxPlBtnAlignment alignment() const { return alignment_; }
    void setAlignment(TxPlBtnAlignment alignment);
    int left() const { return left_; }
    void setLeft(int left);
    int right() const { return right_; }
    void setRight(int right);

private:
    void changed();

    QWidget* owner_;
    QString caption_;
    TxPlBtnAlignment alignment_ = TxPlBtnAlignment::taCenter;
    int left_ = 0;
    int right_ = 0;
};

// The image of a panel button: a bitmap or an icon, nothing else.
class TxPlBtnImage {
public:
    enum class Kind { None, Bitmap, Icon };

    explicit TxPlBtnImage(QWidget* owner) : owner_(owner) {}
    TxPlBtnImage(const TxPlBtnImage&) = delete;
    TxPlBtnImage& operator=(const TxPlBtnImage&) = delete;

    // Copies the picture and the six settings.
    void assign(const TxPlBtnImage& other);

    // Loads a BMP file as a bitmap or an ICO file as an icon; a file of any
    // other kind leaves the picture empty. Returns whether a picture was taken.
    bool loadPicture(const QString& fileName);
    void setBitmap(const QPixmap& bitmap);
    void clear();
    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::None; }
    const QPixmap& pixmap() const { return pixmap_; }

    int left() const { return left_; }
    void setLeft(int left);  // switches HorzCenter off
    int top() const { return top_; }
    void setTop(int top);  // switches VertCenter off
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool transParent() const { return transParent_; }
    void setTransParent(bool transParent);
    bool vertCenter() const { return vertCenter_; }
    void setVertCenter(bool on);
    bool horzCenter() const { return horzCenter_; }
    void setHorzCenter(bool on);

    // The centring of a paint: the centred coordinates become Left and Top.
    void centreIn(int width, int height);

private:
    void changed();

    QWidget* owner_;
    Kind kind_ = Kind::None;
    QPixmap pixmap_;
    int left_ = 10;
    int top_ = 0;
    bool visible_ = true;
    bool transParent_ = false;
    bool vertCenter_ = true;
    bool horzCenter_ = false;
};
