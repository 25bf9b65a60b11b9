#pragma once

#include <QString>

// What the outgoing path sends through: the chat window or the direct link. Trial play has none.
class PeerTransport
{
public:
    virtual ~PeerTransport() = default;

    // Hands one cleaned text to the peer. Lost without notice when nobody takes it.
    virtual void sendText(const QString &text) = 0;
    // True once the other copy is known to be there (the direct link after its handshake).
    virtual bool peerPresent() const = 0;
    // The name the own texts are echoed under in the log; empty for "我的讯息：".
    virtual QString ownNickname() const { return {}; }
    // The connection's state number for the status label.
    virtual int connectionState() const { return 0; }
};
