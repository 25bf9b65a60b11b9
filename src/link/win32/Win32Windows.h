#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Another application's windows through plain Win32 calls (no Qt here, so the layer can be built and
// tried on its own). Handles are the 32-bit numbers the player sees and types; 0 is no window. A call
// on a handle that is not a live window (0, a closed window, a typed number that names nothing, the
// broadcast handle) does nothing and reports failure, so a stale number never reaches another window.
class Win32Windows
{
public:
    using Handle = std::uint32_t;

    struct Identity
    {
        std::wstring className;
        std::uint32_t processId = 0;

        bool operator==(const Identity &) const = default;
    };

    // actionTimeoutMs bounds each message the editing and enabling calls send, so a hung application
    // cannot freeze ours.
    explicit Win32Windows(unsigned actionTimeoutMs = 1000)
        : actionTimeoutMs_(actionTimeoutMs)
    { }

    // Top-level windows in the system's enumeration order.
    std::vector<Handle> topLevelWindows() const;
    std::wstring title(Handle window) const;
    std::wstring className(Handle window) const;
    // The first child window, and the next window below in Z order; 0 when there is none.
    Handle firstChild(Handle window) const;
    Handle nextSibling(Handle window) const;
    Handle windowUnderCursor() const;
    bool isWindow(Handle window) const;
    // Empty class name and process 0 when the window is gone.
    Identity identity(Handle window) const;

    // The window's text, at most maxChars characters (the start of it). Empty optional when the window
    // is gone or did not answer within timeoutMs; an empty text is an answer.
    std::optional<std::wstring> readText(Handle window, int maxChars, unsigned timeoutMs) const;
    std::optional<int> textLength(Handle window, unsigned timeoutMs) const;

    // Selects all of an edit box's text and replaces it; false when either message was not answered.
    bool replaceText(Handle window, const std::wstring &text);
    // Posts button down then button up in the middle of the window; the click happens when the other
    // application gets to it.
    bool postClick(Handle window);
    // True when the window ends up in the asked state.
    bool setEnabled(Handle window, bool enabled);

private:
    unsigned actionTimeoutMs_;
};
