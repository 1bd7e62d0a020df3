/*
 * Tests a stacked-page wizard control on a real form with Back and Next buttons and two caption
 * labels. Each test clicks the buttons, then checks the current page, the button captions, whether
 * Back is visible, the label texts, and the order of hook calls and signals. WizardForm feeds
 * every hook and signal into one event list, so each test can compare what happened as a list of
 * strings. The walk test runs a table of steps. The others cover a refused change, a one-page
 * wizard, page lookup and removal by name, and captions set before the buttons exist.
 */
#include "forms/controls/TxWizard.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// These are the wizard's default captions; the tests compare button text against them exactly,
// mnemonic markers included.
const QString kNext = QStringLiteral("次へ(&N) >");
const QString kFinish = QStringLiteral("完了(&F)");
const QString kBack = QStringLiteral("< 戻る(&B)");

// A wizard form: pages page1..pageN, the Back and Next buttons, the two labels.
struct WizardForm {
    QWidget form;
    // Every child is parented to form, so the form deletes them; the struct keeps only raw
    // pointers.
    TxWizard* wizard = new TxWizard(&form);
    QPushButton* back = new QPushButton(&form);
    QPushButton* next = new QPushButton(&form);
    QLabel* header = new QLabel(&form);
    QLabel* info = new QLabel(&form);
    // What the events saw, in order.
    QStringList events;

    explicit WizardForm(int pages, const QStringList& headers = {}, const QStringList& infos = {}) {
        for (int i = 1; i <= pages; ++i) {
            // Pages are created without a parent and addWidget hands them to the wizard; the
            // object names page1..pageN are what page() and removePage() look up.
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            wizard->addWidget(page);
        }
        wizard->setHeaderCaption(headers);
        wizard->setInfoCaption(infos);
        wizard->setBackButton(back);
        wizard->setNextButton(next);
        wizard->setLblHeader(header);
        wizard->setLblInfo(info);
        // The allow-change argument is left untouched, so every Next click goes ahead; the
        // recorded finalState is what the hook itself is told.
        wizard->OnNextClicking = [this](QObject* sender, bool finalState, bool&) {
            events << QStringLiteral("clicking %1 %2").arg(sender == next).arg(finalState);
        };
        QObject::connect(wizard, &QStackedWidget::currentChanged,
                         [this](int index) { events << QStringLiteral("page %1").arg(index); });
        QObject::connect(wizard, &TxWizard::nextClicked, [this](QObject* sender, bool finalState) {
            events << QStringLiteral("next %1 %2").arg(sender == next).arg(finalState);
        });
        QObject::connect(wizard, &TxWizard::backClicked,
                         [this](QObject* sender) { events << QStringLiteral("back %1").arg(sender == back); });
        // Once the form is shown, isVisible() reflects whether the Back button itself is shown or
        // hidden; on a window that was never shown, every child reads as not visible.
        form.show();
    }
};

}  // namespace

TEST(Wizard, ThreePageWalk) {
    WizardForm w(3, {"見出し1", "見出し2", "見出し3"}, {"説明1", "説明2"});
    struct Step {
        // A pointer to member lets one step table click either button of the same form.
        QPushButton* WizardForm::*button;
        int page;
        QString nextCaption;
        bool backVisible;
        QString header;
        QString info;
        QStringList events;
    };
    // There are three pages but only two info captions, so on the last page the info label still
    // reads the second. The third Next, on the last page, does not change page: the hook still
    // gets finalState 0 while nextClicked reports 1. Back emits backClicked after the page change
    // and never calls the hook; at page 0 it emits without changing page.
    const Step steps[] = {
        {&WizardForm::next, 1, kNext, true, "見出し2", "説明2", {"clicking 1 0", "page 1", "next 1 0"}},
        {&WizardForm::next, 2, kFinish, true, "見出し3", "説明2", {"clicking 1 0", "page 2", "next 1 0"}},
        {&WizardForm::next, 2, kFinish, true, "見出し3", "説明2", {"clicking 1 0", "next 1 1"}},
        {&WizardForm::back, 1, kNext, true, "見出し2", "説明2", {"page 1", "back 1"}},
        {&WizardForm::back, 0, kNext, false, "見出し1", "説明1", {"page 0", "back 1"}},
        {&WizardForm::back, 0, kNext, false, "見出し1", "説明1", {"back 1"}},
    };
    EXPECT_EQ(w.wizard->pageIndex(), 0);
    EXPECT_EQ(w.next->text(), kNext);
    EXPECT_EQ(w.back->text(), kBack);
    EXPECT_FALSE(w.back->isVisible());
    EXPECT_EQ(w.header->text(), "見出し1");
    EXPECT_EQ(w.info->text(), "説明1");
    int number = 0;
    for (const Step& step : steps) {
        // Labels any failing expectation with its step number, counted from 1.
        SCOPED_TRACE(testing::Message() << "step " << ++number);
        w.events.clear();
        (w.*step.button)->click();
        EXPECT_EQ(w.wizard->pageIndex(), step.page);
        EXPECT_EQ(w.next->text(), step.nextCaption);
        EXPECT_EQ(w.back->isVisible(), step.backVisible);
        EXPECT_EQ(w.header->text(), step.header);
        EXPECT_EQ(w.info->text(), step.info);
        EXPECT_EQ(w.events, step.events);
    }
}

TEST(Wizard, RefusedNextChangesNothing) {
    WizardForm w(3, {"見出し1", "見出し2", "見出し3"});
    // Starts true so that the check below proves the hook really passed false.
    bool sawFinalState = true;
    w.wizard->OnNextClicking = [&sawFinalState](QObject*, bool finalState, bool& allowChange) {
        sawFinalState = finalState;
        // Refusing the change must stop the page move, the caption and label updates, and the
        // nextClicked signal.
        allowChange = false;
    };
    QSignalSpy nextClicks(w.wizard, &TxWizard::nextClicked);
    QSignalSpy pageChanges(w.wizard, &QStackedWidget::currentChanged);
    w.next->click();
    EXPECT_FALSE(sawFinalState);
    EXPECT_EQ(w.wizard->pageIndex(), 0);
    EXPECT_EQ(w.next->text(), kNext);
    EXPECT_FALSE(w.back->isVisible());
    EXPECT_EQ(w.header->text(), "見出し1");
    EXPECT_EQ(nextClicks.count(), 0);
    EXPECT_EQ(pageChanges.count(), 0);
}

TEST(Wizard, OnePageWizardFinishesOnTheFirstNext) {
    WizardForm w(1);
    // The single page is already the last one, so Next reads Finish before any click.
    EXPECT_EQ(w.next->text(), kFinish);
    w.next->click();
    EXPECT_EQ(w.wizard->pageIndex(), 0);
    EXPECT_EQ(w.events, QStringList({"clicking 1 0", "next 1 1"}));
    EXPECT_FALSE(w.back->isVisible());
}

TEST(Wizard, PagesAreFoundAndRemovedByName) {
    WizardForm w(4);
    EXPECT_EQ(w.wizard->page("page3"), w.wizard->widget(2));
    // Lookup ignores letter case; an unknown name gives nullptr, and removePage reports false for
    // it.
    EXPECT_EQ(w.wizard->page("PAGE3"), w.wizard->widget(2));
    EXPECT_EQ(w.wizard->page("page9"), nullptr);
    EXPECT_FALSE(w.wizard->removePage("page9"));

    // Removing the pages after the current one makes it the last: Next reads Finish.
    w.next->click();
    ASSERT_EQ(w.next->text(), kNext);
    // The current page is index 1 of four; removing page3 still leaves page4 after it, so the
    // caption stays Next.
    EXPECT_TRUE(w.wizard->removePage("page3"));
    EXPECT_EQ(w.next->text(), kNext);
    EXPECT_TRUE(w.wizard->removePage("page4"));
    EXPECT_EQ(w.wizard->count(), 2);
    EXPECT_EQ(w.wizard->page("page3"), nullptr);
    EXPECT_EQ(w.next->text(), kFinish);
    w.events.clear();
    w.next->click();
    // The wizard is now on its last page, so the signal carries finalState 1.
    EXPECT_EQ(w.events, QStringList({"clicking 1 0", "next 1 1"}));
}

TEST(Wizard, CaptionsCanBeChangedBeforeTheButtonsAreSet) {
    QWidget form;
    TxWizard wizard(&form);
    wizard.addWidget(new QWidget);
    wizard.addWidget(new QWidget);
    // These captions are set while no button is attached; setNextButton and setBackButton must
    // apply them when the buttons are attached.
    wizard.setNextButtonCap("Next >");
    wizard.setNextButtonFinCap("Finish");
    wizard.setBackButtonCap("< Back");
    QPushButton next(&form);
    QPushButton back(&form);
    wizard.setNextButton(&next);
    wizard.setBackButton(&back);
    EXPECT_EQ(next.text(), "Next >");
    EXPECT_EQ(back.text(), "< Back");
    next.click();
    // With two pages, one Next reaches the last page, which shows the custom finish caption.
    EXPECT_EQ(next.text(), "Finish");
}
