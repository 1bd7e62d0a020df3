/*
 * Builds a dialog from the edit, combo, mask edit, check, radio, wizard and panel button controls
 * and shows it as the active window. It then checks that Japanese text really reaches the screen
 * and saves a picture of the dialog. A TestForm hosts the controls, and the controls made with new
 * end up owned by the form through its layouts.
 */
#include "FormTestSupport.h"

#include "forms/controls/TxCheckBox.h"
#include "forms/controls/TxComboBox.h"
#include "forms/controls/TxEdit.h"
#include "forms/controls/TxMaskEdit.h"
#include "forms/controls/TxRadioButton.h"
#include "forms/controls/TxWizard.h"
#include "platform/ModalResult.h"

#include <QDir>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Dark pixels of the image: where text was drawn on a light ground.
int darkPixels(const QImage& image) {
    // qGray weighs the channels into one brightness from 0 to 255; anything under 96 counts as
    // ink, so pale anti-aliased edge pixels are left out.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    return count;
}

// Panel buttons are made without a parent and are handed to the form by the layout they join. The
// gradient end 11974326 is the grey (182, 182, 182) of the colour test.
TxPlButton* panelButton(const QString& captionA, const QString& captionB = {}) {
    auto* button = new TxPlButton;
    button->setGradEndColor(11974326);
    button->captionA().setCaption(captionA);
    button->captionB().setCaption(captionB);
    return button;
}

}  // namespace

// Renders a dialog made of the controls to build/artifacts/forms-controls.png for looking at.
TEST(ControlsSnapshot, DialogWithTheControlsRendersJapaneseText) {
    TestForm form;
    form.setWindowTitle(QStringLiteral("科目の登録"));
    // The family check below expects an IPA font to be installed; without one, Qt falls back to
    // another family and that check fails.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    form.setFont(font);

    auto* fields = new QFormLayout;
    auto* name = new TxEdit;
    name->setKeyEdit3D(TBorderStyle::bsSingle);
    name->setText(QStringLiteral("山田太郎"));
    fields->addRow(QStringLiteral("氏名"), name);
    auto* account = new TxComboBox;
    account->addItems({QStringLiteral("01:現金"), QStringLiteral("02:預金")});
    account->setKeyLen(2);
    fields->addRow(QStringLiteral("科目"), account);
    auto* date = new TxMaskEdit;
    date->setInputMask("9999/99/99");
    date->setText("20261213");
    fields->addRow(QStringLiteral("日付"), date);
    auto* tax = new TxCheckBox(QStringLiteral("消費税を計算する"));
    tax->setChecked(true);
    fields->addRow(QString(), tax);
    auto* kinds = new QHBoxLayout;
    auto* included = new TxRadioButton(QStringLiteral("税込"));
    included->setChecked(true);
    kinds->addWidget(included);
    kinds->addWidget(new TxRadioButton(QStringLiteral("税抜")));
    fields->addRow(QStringLiteral("経理方式"), kinds);
    form.addLayout(fields);

    // The header and info labels start empty, so dark pixels in the header can only come from a
    // caption the wizard put there.
    auto* header = form.add(new QLabel);
    auto* info = form.add(new QLabel);
    auto* wizard = form.add(new TxWizard);
    for (const QString& text : {QStringLiteral("会社データを選択します。"), QStringLiteral("出力先を指定します。")})
        wizard->addWidget(new QLabel(text));
    auto* wizardButtons = new QHBoxLayout;
    auto* back = new QPushButton;
    auto* next = new QPushButton;
    wizardButtons->addWidget(back);
    wizardButtons->addWidget(next);
    form.addLayout(wizardButtons);
    // Captions are given one per page, in page order.
    wizard->setHeaderCaption({QStringLiteral("会社データの選択"), QStringLiteral("出力先の指定")});
    wizard->setInfoCaption({QStringLiteral("連動する会社データを選んでください。"), QStringLiteral("中間ファイルの場所です。")});
    wizard->setLblHeader(header);
    wizard->setLblInfo(info);
    wizard->setBackButton(back);
    wizard->setNextButton(next);

    auto* buttons = new QHBoxLayout;
    auto* help = panelButton(QStringLiteral("F1:"), QStringLiteral("ヘルプ"));
    help->setHasFocus(false);
    help->setFixedSize(75, 40);
    buttons->addWidget(help);
    auto* ok = panelButton(QStringLiteral("OK"));
    ok->setModalResult(mrOk);
    buttons->addWidget(ok);
    auto* cancel = panelButton(QStringLiteral("キャンセル"));
    cancel->setCancel(true);
    cancel->setModalResult(mrCancel);
    cancel->setButtonStyle(TxPlButtonStyle::bsRoundRect);
    buttons->addWidget(cancel);
    form.addLayout(buttons);

    // Focus only really moves in an active window, so the form must be shown and active before the
    // OK button takes focus.
    ASSERT_TRUE(ShowActive(&form));
    ASSERT_TRUE(FocusOn(ok));
    next->click();

    EXPECT_TRUE(QFontInfo(form.font()).family().startsWith(QStringLiteral("IPA")))
        << QFontInfo(form.font()).family().toStdString();
    EXPECT_TRUE(QFontMetrics(form.font()).inFont(QChar(u'現')));
    EXPECT_GT(darkPixels(cancel->grab().toImage()), 20) << "no caption drawn on the Cancel button";
    EXPECT_GT(darkPixels(header->grab().toImage()), 20) << "no header text drawn";

    const QString folder = QDir::current().filePath(QStringLiteral("artifacts"));
    // mkpath also succeeds when the folder already exists, so repeated runs overwrite the picture.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("forms-controls.png"));
    const QImage image = form.grab().toImage();
    ASSERT_TRUE(image.save(file));
    // Reading the file back checks that a readable image of the full size was written.
    EXPECT_EQ(QImage(file).size(), image.size());
}
