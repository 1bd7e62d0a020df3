#pragma once

#include "platform/MessageSink.h"

// The message sink the program installs: real message boxes, modal to the
// active window, with Japanese button captions.
class MessageBoxSink : public MessageSink {
public:
    ModalResult show(const MessageRequest& request) override;
};
