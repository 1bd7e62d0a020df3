#pragma once

#include "forms/controls/KeyMovement.h"

#include <QComboBox>

// The screens' combo box: Enter and Up move the focus while the list is closed,
// Delete selects the first item, and with KeyLen > 0 typing an item's code
// (the text before KeyTerm, as in "01:現金") finds the item; leaving the field
// shows the whole item that was found last.
class TxComboBox : public QComboBox, public TKeyMovement {
    Q_OBJECT
    Q_PROPERTY(int KeyLen READ keyLen WRITE setKeyLen)
    Q_PROPERTY(QString KeyTerm READ keyTerm WRITE setKeyTerm)
    Q_PROPERTY(int DropDownWidth READ dropDownWidth WRITE setDropDownWidth)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit TxComboBox(QWidget* parent = nullptr);

    int keyLen() const { return keyLen_; }
    void setKeyLen(int length) { keyLen_ = length; }
    QString keyTerm() const { return keyTerm_; }
    void setKeyTerm(const QString& term) { keyTerm_ = term; }
    // The least width of the open list; 0 keeps it as wide as the control.
    int dropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int width) { dropDownWidth_ = width; }

    int itemIndex() const { return currentIndex(); }
    // Selects the item and, for 0 or more, remembers it.
    void setItemIndex(int index);
    // The item the typed code matched last (-1: none).
    int rememberedIndex() const { return remembered_; }

    bool isListOpen() const;
    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool keyDownStep(QWidget* self, int key, TShiftState shift) override;
    bool enterMoves() const override { return !isListOpen(); }

private:
    void searchKey(const QString& text);
    QString searchKeyOf(const QString& text) const;
    void selectFirstItem();
    void showRememberedItem();

    int dropDownWidth_ = 0;
    int keyLen_ = 0;
    QString keyTerm_ = QStringLiteral(":");
    int remembered_ = -1;
    bool searching_ = false;
};

// True when the text begins with a double-byte character in Shift-JIS (its
// first byte is a lead byte), or with a character Shift-JIS cannot hold.
bool StartsWithSjisLeadByte(const QString& text);
