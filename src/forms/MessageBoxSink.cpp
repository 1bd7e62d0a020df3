/*
 * Shows a MessageRequest as a modal QMessageBox and maps the clicked button back to a ModalResult.
 * kButtons fixes the captions and the order: only the buttons the request asks for are added, in
 * table order.
 */
#include "forms/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One possible button: the request flag that selects it, the result it returns, its caption and
// its Qt role.
struct ButtonSpec {
    MessageButton button;
    ModalResult result;
    const char* caption;
    QMessageBox::ButtonRole role;
};

const ButtonSpec kButtons[] = {
    {MessageButton::Yes, mrYes, "はい(&Y)", QMessageBox::YesRole},
    {MessageButton::No, mrNo, "いいえ(&N)", QMessageBox::NoRole},
    {MessageButton::Ok, mrOk, "OK", QMessageBox::AcceptRole},
    {MessageButton::Cancel, mrCancel, "キャンセル", QMessageBox::RejectRole},
    {MessageButton::Abort, mrAbort, "中止(&A)", QMessageBox::RejectRole},
    {MessageButton::Retry, mrRetry, "再試行(&R)", QMessageBox::AcceptRole},
    {MessageButton::Ignore, mrIgnore, "無視(&I)", QMessageBox::AcceptRole},
};

// A kind outside the switch gets no icon.
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

ModalResult MessageBoxSink::show(const MessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconOf(request.kind));
    // An empty caption falls back to the application's display name.
    box.setWindowTitle(request.caption.isEmpty() ? QApplication::applicationDisplayName() : request.caption);
    // The program's texts break lines with CR (and sometimes CR LF).
    QString text = request.text;
    // CR LF is replaced first, so it becomes one line break and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    QList<std::pair<QAbstractButton*, ModalResult>> made;
    for (const ButtonSpec& spec : kButtons) {
        if (!request.buttons.testFlag(spec.button)) continue;
        QPushButton* b = box.addButton(QString::fromUtf8(spec.caption), spec.role);
        made.append({b, spec.result});
        if (spec.result == request.defaultResult) box.setDefaultButton(b);
        // Cancel becomes the escape button when offered; No takes that role only when Cancel is
        // absent, e.g. a Yes/No box escapes to No.
        if (spec.result == mrCancel || (spec.result == mrNo && !request.buttons.testFlag(MessageButton::Cancel)))
            box.setEscapeButton(b);
    }
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    // When the clicked button is none of the added ones, the result is mrCancel if Cancel was
    // offered, else the request's default result.
    return request.buttons.testFlag(MessageButton::Cancel) ? mrCancel : request.defaultResult;
}
