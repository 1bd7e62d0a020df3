#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>

#include <functional>

// A page container that turns two buttons of its form into the Back and Next
// (Finish) buttons of a wizard and shows a header and an info text per page in
// two labels of the form. Pages are found and removed by object name; the page
// shown changes with currentChanged. The buttons and labels belong to the form.
class TxWizard : public QStackedWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList HeaderCaption READ headerCaption WRITE setHeaderCaption)
    Q_PROPERTY(QStringList InfoCaption READ infoCaption WRITE setInfoCaption)
    Q_PROPERTY(QString NextButtonCap READ nextButtonCap WRITE setNextButtonCap)
    Q_PROPERTY(QString NextButtonFinCap READ nextButtonFinCap WRITE setNextButtonFinCap)
    Q_PROPERTY(QString BackButtonCap READ backButtonCap WRITE setBackButtonCap)

public:
    // Before each Next click takes effect; setting allowChange to false refuses
    // the step. finalState is always false here.
    using NextClickingEvent = std::function<void(QObject* sender, bool finalState, bool& allowChange)>;
    NextClickingEvent OnNextClicking;

    explicit TxWizard(QWidget* parent = nullptr);

    QAbstractButton* nextButton() const { return nextButton_; }
    void setNextButton(QAbstractButton* button);
    QAbstractButton* backButton() const { return backButton_; }
    void setBackButton(QAbstractButton* button);
    QLabel* lblHeader() const { return lblHeader_; }
    void setLblHeader(QLabel* label);
    QLabel* lblInfo() const { return lblInfo_; }
    void setLblInfo(QLabel* label);

    // One line per page, in page order.
    QStringList headerCaption() const { return headerCaption_; }
    void setHeaderCaption(const QStringList& lines) { headerCaption_ = lines; }
    QStringList infoCaption() const { return infoCaption_; }
    void setInfoCaption(const QStringList& lines) { infoCaption_ = lines; }

    QString nextButtonCap() const { return nextButtonCap_; }
    void setNextButtonCap(const QString& caption) { nextButtonCap_ = caption; }
    QString nextButtonFinCap() const { return nextButtonFinCap_; }
    void setNextButtonFinCap(const QString& caption) { nextButtonFinCap_ = caption; }
    QString backButtonCap() const { return backButtonCap_; }
    void setBackButtonCap(const QString& caption) { backButtonCap_ = caption; }

    int pageIndex() const { return currentIndex(); }
    void setPageIndex(int index) { setCurrentIndex(index); }
    bool isLastPage() const { return count() == currentIndex() + 1; }
    // The page of that object name (case-insensitive), or nullptr.
    QWidget* page(const QString& name) const;
    // Removes and deletes the page; the Next button's caption then fits the page
    // shown. Returns whether the page existed.
    bool removePage(const QString& name);

    // The Next and Back clicks, as the buttons run them.
    void nextClick(QObject* sender);
    void backClick(QObject* sender);

signals:
    // After each Next click that was not refused; finalState is true on the last page.
    void nextClicked(QObject* sender, bool finalState);
    void backClicked(QObject* sender);

private:
    void showPageTexts();
    void refreshNextCaption();

    QPointer<QAbstractButton> nextButton_;
    QPointer<QAbstractButton> backButton_;
    QPointer<QLabel> lblHeader_;
    QPointer<QLabel> lblInfo_;
    QStringList headerCaption_;
    QStringList infoCaption_;
    QString nextButtonCap_ = QStringLiteral("次へ(&N) >");
    QString nextButtonFinCap_ = QStringLiteral("完了(&F)");
    QString backButtonCap_ = QStringLiteral("< 戻る(&B)");
};
