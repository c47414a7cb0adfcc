#pragma once

namespace brix {

/// Shows when a chat clip or a voice message of the opponent is playing.
class IChatHandler {
public:
    virtual ~IChatHandler() = default;

    virtual void onOpSpeaking() = 0;
    virtual void onOpSilent() = 0;
};

} // namespace brix
