#pragma once

#include "link/PeerTransport.h"

// The chat-window transport is one more transport of the outgoing path.
using ChatTransport = PeerTransport;
