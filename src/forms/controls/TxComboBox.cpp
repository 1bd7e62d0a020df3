/*
 * A combo box with a key-code search: when keyLen_ is positive, typed text looks for the first
 * item starting with the typed key and stores its index in remembered_, without selecting it.
 * Closing the list and leaving the control put the remembered item back into the box. Delete
 * selects the first item, both in the edit and in the open list. Key presses go through
 * TKeyMovement, with arrow moves off while the list is open.
 */
#include "forms/controls/TxComboBox.h"

#include "forms/controls/TxEdit.h"
#include "platform/Cp932Codec.h"
#include "shared/SjisText.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

// Whether the first character encodes to a CP932 lead byte; a surrogate pair is tested whole, and
// an unencodable character counts as one.
bool StartsWithSjisLeadByte(const QString& text) {
    if (text.isEmpty())
        return false;
    const QString first = text.front().isHighSurrogate() ? text.left(2) : text.left(1);
    if (!Cp932::canEncode(first))
        return true;
    return IsSjisLeadByte(static_cast<quint8>(Cp932::encode(first).front()));
}

TxComboBox::TxComboBox(QWidget* parent) : QComboBox(parent), TKeyMovement(Options{}) {
    // The list holds the items it was given; Enter never adds the typed text.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentTextChanged, this, &TxComboBox::searchKey);
    view()->installEventFilter(this);
}

// A negative index clears the selection but keeps the remembered item.
void TxComboBox::setItemIndex(int index) {
    setCurrentIndex(index);
    if (index >= 0)
        remembered_ = index;
}

bool TxComboBox::isListOpen() const {
    return view()->isVisible();
}

void TxComboBox::showPopup() {
    view()->setMinimumWidth(dropDownWidth_);
    QComboBox::showPopup();
}

void TxComboBox::hidePopup() {
    // Only with the search on and an item remembered: with no current item it is selected again,
    // otherwise the edit text is reset to its text.
    if (keyLen_ > 0 && remembered_ >= 0) {
        if (currentIndex() == -1)
            setCurrentIndex(remembered_);
        else
            setEditText(itemText(remembered_));
    }
    QComboBox::hidePopup();
}

QString TxComboBox::searchKeyOf(const QString& text) const {
    // The key ends at keyTerm_ when that comes before keyLen_ characters: with keyLen_ 4 and
    // keyTerm_ " ", "12 abc" gives "12" and "12345" gives "1234".
    const qsizetype term = keyTerm_.isEmpty() ? -1 : text.indexOf(keyTerm_);
    const qsizetype length = (term >= 0 && term < keyLen_) ? term : keyLen_;
    return text.left(length).trimmed();
}

void TxComboBox::searchKey(const QString& text) {
    // searching_ stops re-entry from the text change that setCurrentIndex and setEditText below
    // emit.
    if (keyLen_ <= 0 || searching_)
        return;
    const QString key = searchKeyOf(text);
    if (key.isEmpty())
        return;
    // Text starting with a double-byte character is not searched; the current item is remembered
    // as it is.
    if (StartsWithSjisLeadByte(text)) {
        remembered_ = currentIndex();
        return;
    }
    const int count = this->count();
    // The search starts at the current item and wraps, ignoring case: with 5 items and current 3,
    // the order is 3, 4, 0, 1, 2.
    const int start = qMax(currentIndex(), 0);
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        if (itemText(index).startsWith(key, Qt::CaseInsensitive)) {
            remembered_ = index;
            return;
        }
    }
    // No match: the selection is cleared and the typed key stays in the edit, with the cursor at
    // its end.
    searching_ = true;
    setCurrentIndex(-1);
    if (isEditable()) {
        setEditText(key);
        lineEdit()->setCursorPosition(static_cast<int>(key.size()));
    }
    searching_ = false;
}

// Sets both the index and the edit text, and moves the highlight too when the list is open.
void TxComboBox::selectFirstItem() {
    if (count() == 0)
        return;
    remembered_ = 0;
    setCurrentIndex(0);
    setEditText(itemText(0));
    if (isListOpen())
        view()->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()));
}

// Delete selects the first item when the list is open, the selection starts at 0 or the text is
// empty; otherwise it deletes normally. Arrows follow the focus rule only while the list is
// closed.
bool TxComboBox::keyDownStep(QWidget* self, int key, TShiftState shift) {
    if (key == Qt::Key_Delete) {
        const qsizetype selStart = lineEdit() == nullptr ? 0 : SelStart(*lineEdit());
        if (isListOpen() || selStart == 0 || currentText().isEmpty()) {
            selectFirstItem();
            return true;
        }
        return false;
    }
    return !isListOpen() && TKeyMovement::keyDownStep(self, key, shift);
}

void TxComboBox::keyPressEvent(QKeyEvent* event) {
    // The key-code search owns the typing: no completion fills in an item's text.
    if (keyLen_ > 0 && completer() != nullptr)
        setCompleter(nullptr);
    handleKeyPress(this, event, [this](QKeyEvent* e) { QComboBox::keyPressEvent(e); });
}

// Delete in the open list is consumed after selecting the first item.
bool TxComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The open list takes the keys; Delete there still selects the first item.
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        selectFirstItem();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// A remembered index of −1 clears the selection and leaves the edit text untouched.
void TxComboBox::showRememberedItem() {
    setCurrentIndex(remembered_);
    if (remembered_ != -1)
        setEditText(itemText(remembered_));
}

void TxComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // For a focus change that IsEntryOrExit accepts, the item current on entry becomes the
    // remembered one.
    if (IsEntryOrExit(*event))
        remembered_ = currentIndex();
}

void TxComboBox::focusOutEvent(QFocusEvent* event) {
    // On leaving with the search on, the remembered item (the last match or the item at entry)
    // replaces the typed text.
    if (keyLen_ > 0 && IsEntryOrExit(*event))
        showRememberedItem();
    QComboBox::focusOutEvent(event);
}
