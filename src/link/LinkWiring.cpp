#include "link/LinkWiring.h"

#include "link/ChatLink.h"
#include "link/DirectLink.h"
#include "link/OutgoingPath.h"

void wireDirectLink(OutgoingPath &out, DirectLink &link)
{
    link.setModeSource([&out] { return out.transportMode(); });
    // Direct connections: each announcement is on the wire before the link's next step.
    QObject::connect(&link, &DirectLink::checked, &out, &OutgoingPath::OpenAnnouncement, Qt::DirectConnection);
    QObject::connect(&link, &DirectLink::closing, &out, &OutgoingPath::CloseAnnouncement, Qt::DirectConnection);
}

void wireChatLink(OutgoingPath &out, ChatLink &chat)
{
    chat.setModeSource([&out] { return out.transportMode(); });
    // Queued on the chat while its window is still known.
    QObject::connect(&chat, &ChatLink::linkedUp, &out, &OutgoingPath::OpenAnnouncement, Qt::DirectConnection);
    QObject::connect(&chat, &ChatLink::closing, &out, &OutgoingPath::CloseAnnouncement, Qt::DirectConnection);
}
