#pragma once

// How sentences reach the opponent. Stored once, by the outgoing path; any other value sends
// nothing, like trial play.
enum class TransportMode { Trial = 0, ChatWindow = 1, Direct = 2 };
