/*
 * Drives a wizard over the stacked pages. The buttons given to setNextButton and setBackButton
 * call nextClick and backClick, which step currentIndex, refill the header and info labels from
 * the per-page caption lists, and switch the Next caption between its normal and Finish text.
 * Caption lists, labels and buttons are read at each step, so they can be set in any order, and a
 * label that is set later is filled at once. Buttons and labels are held as QPointer, so one that
 * the form destroys reads as null here.
 */
#include "forms/controls/TxWizard.h"

#include <QAbstractButton>
#include <QLabel>

TxWizard::TxWizard(QWidget* parent) : QStackedWidget(parent) {}

void TxWizard::setNextButton(QAbstractButton* button) {
    // Drops every connection from the old button to this wizard, so a replaced button no longer
    // steps it.
    if (nextButton_ != nullptr)
        disconnect(nextButton_, nullptr, this, nullptr);
    nextButton_ = button;
    if (button == nullptr)
        return;
    connect(button, &QAbstractButton::clicked, this, [this, button] { nextClick(button); });
    // A single-page wizard starts with the Finish caption; with count 1 the button reads "完了(&F)".
    button->setText(count() == 1 ? nextButtonFinCap_ : nextButtonCap_);
}

void TxWizard::setBackButton(QAbstractButton* button) {
    if (backButton_ != nullptr)
        disconnect(backButton_, nullptr, this, nullptr);
    backButton_ = button;
    if (button == nullptr)
        return;
    connect(button, &QAbstractButton::clicked, this, [this, button] { backClick(button); });
    // Back starts hidden; backClick hides it again on the first page and nextClick shows it after
    // each forward step.
    button->hide();
    button->setText(backButtonCap_);
}

void TxWizard::setLblHeader(QLabel* label) {
    lblHeader_ = label;
    showPageTexts();
}

void TxWizard::setLblInfo(QLabel* label) {
    lblInfo_ = label;
    showPageTexts();
}

QWidget* TxWizard::page(const QString& name) const {
    for (int i = 0; i < count(); ++i) {
        // The first match in page order wins, so of two pages named alike only the lower index is
        // ever found.
        if (widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return widget(i);
    }
    return nullptr;
}

bool TxWizard::removePage(const QString& name) {
    QWidget* found = page(name);
    if (found == nullptr)
        return false;
    removeWidget(found);
    // The page is deleted, not just detached, so a pointer obtained from page() for it dangles
    // afterwards.
    delete found;
    refreshNextCaption();
    return true;
}

void TxWizard::showPageTexts() {
    const int index = currentIndex();
    // A page beyond the list's length keeps the label's old text; with three pages and two header
    // lines, page 3 still shows the second line.
    if (lblHeader_ != nullptr && index >= 0 && index < headerCaption_.size())
        lblHeader_->setText(headerCaption_[index]);
    if (lblInfo_ != nullptr && index >= 0 && index < infoCaption_.size())
        lblInfo_->setText(infoCaption_[index]);
}

void TxWizard::refreshNextCaption() {
    if (nextButton_ != nullptr)
        nextButton_->setText(isLastPage() ? nextButtonFinCap_ : nextButtonCap_);
}

void TxWizard::nextClick(QObject* sender) {
    const bool last = isLastPage();
    bool finalState = false;
    bool allowChange = true;
    if (OnNextClicking)
        OnNextClicking(sender, finalState, allowChange);
    if (!allowChange)
        return;
    // On the last or only page Next does not move; it only sets finalState so that nextClicked
    // listeners can finish.
    if (count() == 1 || last) {
        finalState = true;
    } else {
        setCurrentIndex(currentIndex() + 1);
        showPageTexts();
        if (backButton_ != nullptr)
            backButton_->show();
    }
    // After stepping onto the last page, e.g. from index 1 to 2 of 3, Next turns into Finish.
    if (isLastPage() && nextButton_ != nullptr)
        nextButton_->setText(nextButtonFinCap_);
    emit nextClicked(sender, finalState);
}

void TxWizard::backClick(QObject* sender) {
    if (currentIndex() > 0) {
        setCurrentIndex(currentIndex() - 1);
        showPageTexts();
        // Any step back leaves a later page, so Next gets its normal caption again.
        if (nextButton_ != nullptr)
            nextButton_->setText(nextButtonCap_);
    }
    // On the first page there is no way back.
    if (currentIndex() <= 0 && backButton_ != nullptr)
        backButton_->hide();
    // Emitted on every Back click, even on the first page where nothing moved.
    emit backClicked(sender);
}
