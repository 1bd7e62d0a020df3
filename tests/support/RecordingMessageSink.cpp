/*
 * Records each request shown and answers it from the queue filled by answerNext, falling back to
 * the request's own default answer.
 */
#include "support/RecordingMessageSink.h"

#include <QStringList>

RecordingMessageSink::RecordingMessageSink() : previous_(InstalledMessageSink()) { InstallMessageSink(this); }

RecordingMessageSink::~RecordingMessageSink() { InstallMessageSink(previous_); }

ModalResult RecordingMessageSink::show(const MessageRequest& request) {
    messages_.append(request);
    // Answers are used in the order they were queued, one for each message shown.
    if (!answers_.isEmpty()) return answers_.takeFirst();
    return request.defaultResult;
}

QStringList RecordingMessageSink::texts() const {
    QStringList out;
    for (const MessageRequest& m : messages_) out << m.text;
    return out;
}
