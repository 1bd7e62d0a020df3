/*
 * TxPlBtnCaption and TxPlBtnImage hold one caption line's settings and the image's settings for an
 * owning widget. Their setters store the value and then call changed(), which asks the owner to
 * repaint. assign copies every field from another instance and repaints once. The image keeps its
 * kind (none, bitmap or icon) next to the pixmap. centreIn, which the button calls before drawing,
 * overwrites left and top on the axes that are centred.
 */
#include "forms/controls/TxPlButtonParts.h"

#include <QImageReader>
#include <QWidget>

void TxPlBtnCaption::changed() {
    // owner_ is the widget given at construction; the button passes itself.
    owner_->update();
}

void TxPlBtnCaption::assign(const TxPlBtnCaption& other) {
    caption_ = other.caption_;
    alignment_ = other.alignment_;
    left_ = other.left_;
    right_ = other.right_;
    changed();
}

void TxPlBtnCaption::setCaption(const QString& caption) {
    caption_ = caption;
    changed();
}

void TxPlBtnCaption::setAlignment(TxPlBtnAlignment alignment) {
    alignment_ = alignment;
    changed();
}

void TxPlBtnCaption::setLeft(int left) {
    left_ = left;
    changed();
}

void TxPlBtnCaption::setRight(int right) {
    right_ = right;
    changed();
}

void TxPlBtnImage::changed() {
    owner_->update();
}

void TxPlBtnImage::assign(const TxPlBtnImage& other) {
    kind_ = other.kind_;
    pixmap_ = other.pixmap_;
    left_ = other.left_;
    top_ = other.top_;
    visible_ = other.visible_;
    transParent_ = other.transParent_;
    vertCenter_ = other.vertCenter_;
    horzCenter_ = other.horzCenter_;
    changed();
}

bool TxPlBtnImage::loadPicture(const QString& fileName) {
    QImageReader reader(fileName);
    const QByteArray format = reader.format().toLower();
    // Only BMP and ICO are read; any other format, or a failed read, clears the image and returns
    // false.
    const QImage image = (format == "bmp" || format == "ico") ? reader.read() : QImage();
    if (image.isNull()) {
        clear();
        return false;
    }
    // The kind decides whether the button may apply TransParent, which it does only for bitmaps.
    kind_ = format == "bmp" ? Kind::Bitmap : Kind::Icon;
    pixmap_ = QPixmap::fromImage(image);
    changed();
    return true;
}

void TxPlBtnImage::setBitmap(const QPixmap& bitmap) {
    // A null pixmap leaves the image with no kind, so it is not drawn.
    kind_ = bitmap.isNull() ? Kind::None : Kind::Bitmap;
    pixmap_ = bitmap;
    changed();
}

void TxPlBtnImage::clear() {
    kind_ = Kind::None;
    pixmap_ = QPixmap();
    changed();
}

void TxPlBtnImage::setLeft(int left) {
    left_ = left;
    // An explicit position turns horizontal centring off, so centreIn no longer overwrites it.
    horzCenter_ = false;
    changed();
}

void TxPlBtnImage::setTop(int top) {
    top_ = top;
    vertCenter_ = false;
    changed();
}

void TxPlBtnImage::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

void TxPlBtnImage::setTransParent(bool transParent) {
    transParent_ = transParent;
    changed();
}

void TxPlBtnImage::setVertCenter(bool on) {
    // Turning centring off does not repaint; left_ and top_ keep the last centred values.
    vertCenter_ = on;
    if (on)
        changed();
}

void TxPlBtnImage::setHorzCenter(bool on) {
    horzCenter_ = on;
    if (on)
        changed();
}

void TxPlBtnImage::centreIn(int width, int height) {
    if (vertCenter_)
        top_ = (height - pixmap_.height()) / 2;
    if (horzCenter_)
        left_ = (width - pixmap_.width()) / 2;
}
