/*
 * Routes every message through ShowMessageRequest, which hands it to the sink held in g_sink. With
 * no sink installed, it prints the kind and text to standard error and answers the request's
 * default result. The shorthands only fill in a MessageRequest: Ok for the three notices, and Yes
 * and No for AskYesNo.
 */
#include "platform/MessageSink.h"

#include <cstdio>

namespace {

MessageSink* g_sink = nullptr;

const char* kindName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return "information";
    case MessageKind::Warning: return "warning";
    case MessageKind::Error: return "error";
    case MessageKind::Confirmation: return "confirmation";
    }
    // Reached only for a value outside the four enumerators.
    return "message";
}

ModalResult showRequest(MessageKind kind, const QString& text, const QString& caption, MessageButtons buttons,
                        ModalResult def) {
    MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.caption = caption;
    r.buttons = buttons;
    r.defaultResult = def;
    return ShowMessageRequest(r);
}

}  // namespace

void InstallMessageSink(MessageSink* sink) { g_sink = sink; }

MessageSink* InstalledMessageSink() { return g_sink; }

ModalResult ShowMessageRequest(const MessageRequest& request) {
    if (g_sink) return g_sink->show(request);
    // The caption and buttons are not printed, and the text goes out in the local 8-bit encoding;
    // AskYesNo therefore answers its defaultResult here.
    std::fprintf(stderr, "[%s] %s\n", kindName(request.kind), request.text.toLocal8Bit().constData());
    return request.defaultResult;
}

void ShowInformation(const QString& text, const QString& caption) {
    showRequest(MessageKind::Information, text, caption, MessageButton::Ok, mrOk);
}

void ShowWarning(const QString& text, const QString& caption) {
    showRequest(MessageKind::Warning, text, caption, MessageButton::Ok, mrOk);
}

void ShowError(const QString& text, const QString& caption) {
    showRequest(MessageKind::Error, text, caption, MessageButton::Ok, mrOk);
}

ModalResult AskYesNo(const QString& text, ModalResult defaultResult, const QString& caption) {
    return showRequest(MessageKind::Confirmation, text, caption, MessageButton::Yes | MessageButton::No,
                       defaultResult);
}
