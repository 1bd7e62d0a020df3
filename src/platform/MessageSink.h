#pragma once

#include "platform/ModalResult.h"

#include <QFlags>
#include <QString>

// The seam through which code below the screens shows a message or asks a
// question. The program installs a sink that opens real message boxes; tests
// install a recording one with settable answers. Without an installed sink the
// message goes to standard error and the default answer is taken.

enum class MessageKind { Information, Warning, Error, Confirmation };

enum class MessageButton : int {
    Ok = 0x01,
    Cancel = 0x02,
    Yes = 0x04,
    No = 0x08,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString text;
    QString caption;  // empty: the application's title
    MessageButtons buttons = MessageButton::Ok;
    ModalResult defaultResult = mrOk;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual ModalResult show(const MessageRequest& request) = 0;
};

// Installs the sink used by ShowMessageRequest; nullptr restores the fallback.
// The caller keeps ownership and must uninstall it before destroying it.
void InstallMessageSink(MessageSink* sink);
MessageSink* InstalledMessageSink();

ModalResult ShowMessageRequest(const MessageRequest& request);

// Shorthands for the common forms.
void ShowInformation(const QString& text, const QString& caption = QString());
void ShowWarning(const QString& text, const QString& caption = QString());
void ShowError(const QString& text, const QString& caption = QString());
// A yes/no question; answers mrYes or mrNo.
ModalResult AskYesNo(const QString& text, ModalResult defaultResult = mrYes, const QString& caption = QString());
