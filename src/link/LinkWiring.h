#pragma once

class ChatLink;
class DirectLink;
class OutgoingPath;

// Joins one copy's direct link to its outgoing path: the link's handshake and "重新连接" send
// the path's open and close announcements, and "重新连接" asks the path for the mode. Which
// transport the path sends through stays the owner's choice, made with the mode.
void wireDirectLink(OutgoingPath &out, DirectLink &link);

// The same for the chat-window link: its link-up and leaving send the announcements.
void wireChatLink(OutgoingPath &out, ChatLink &chat);
