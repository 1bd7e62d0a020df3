#pragma once

#include "platform/MessageSink.h"

#include <QList>

// Records every message the program shows and answers from a queue of
// settable answers (the request's default answer when the queue is empty).
// Installs itself on construction and restores the previous sink on destruction.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;

    ModalResult show(const MessageRequest& request) override;

    void answerNext(ModalResult answer) { answers_.append(answer); }
    const QList<MessageRequest>& messages() const { return messages_; }
    QStringList texts() const;
    void clear() { messages_.clear(); }

private:
    MessageSink* previous_;
    QList<MessageRequest> messages_;
    QList<ModalResult> answers_;
};
