#include "Win32Windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

#ifndef SMTO_ERRORONEXIT
#define SMTO_ERRORONEXIT 0x0020
#endif

namespace {

// Window handles carry 32 significant bits on 64-bit Windows too; a number coming from 32 bits is
// sign-extended (as LongToHandle does) and a handle going to 32 bits is truncated (HandleToULong).
HWND toHwnd(Win32Windows::Handle handle)
{
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<std::int32_t>(handle)));
}

Win32Windows::Handle toHandle(HWND hwnd)
{
    return static_cast<Win32Windows::Handle>(reinterpret_cast<UINT_PTR>(hwnd));
}

// The live window a typed number names, or null. 0 would post to our own thread's queue and 0xFFFF
// broadcasts to every top-level window: neither may ever be acted on.
HWND liveWindow(Win32Windows::Handle handle)
{
    if (handle == 0 || handle == 0xFFFF)
        return nullptr;
    HWND hwnd = toHwnd(handle);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

// Sent and bounded: gives up when the window's thread is hung, exits, or does not answer in time.
bool sendBounded(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned timeoutMs, DWORD_PTR *result)
{
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
               std::max(timeoutMs, 1u), result ? result : &ignored)
        != 0;
}

unsigned remainingMs(ULONGLONG deadline)
{
    const ULONGLONG now = GetTickCount64();
    return now >= deadline ? 1u : static_cast<unsigned>(deadline - now);
}

BOOL CALLBACK collectWindow(HWND hwnd, LPARAM list)
{
    reinterpret_cast<std::vector<Win32Windows::Handle> *>(list)->push_back(toHandle(hwnd));
    return TRUE;
}

// Titles come from the other application; a sane cap keeps a silly one from costing much.
constexpr int kMaxTitleChars = 4096;
// Class names are at most 256 characters.
constexpr int kClassNameBuffer = 257;

} // namespace

std::vector<Win32Windows::Handle> Win32Windows::topLevelWindows() const
{
    std::vector<Handle> windows;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::wstring Win32Windows::title(Handle window) const
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return {};
    // For another process's window this reads the stored caption without sending anything, so a hung
    // application cannot block the listing.
    std::wstring text(kMaxTitleChars + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), kMaxTitleChars + 1);
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, kMaxTitleChars)));
    return text;
}

std::wstring Win32Windows::className(Handle window) const
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return {};
    wchar_t buffer[kClassNameBuffer] = {};
    const int copied = GetClassNameW(hwnd, buffer, kClassNameBuffer);
    return std::wstring(buffer, static_cast<std::size_t>(std::max(copied, 0)));
}

Win32Windows::Handle Win32Windows::firstChild(Handle window) const
{
    HWND hwnd = liveWindow(window);
    return hwnd ? toHandle(GetWindow(hwnd, GW_CHILD)) : 0;
}

Win32Windows::Handle Win32Windows::nextSibling(Handle window) const
{
    HWND hwnd = liveWindow(window);
    return hwnd ? toHandle(GetWindow(hwnd, GW_HWNDNEXT)) : 0;
}

Win32Windows::Handle Win32Windows::windowUnderCursor() const
{
    POINT point {};
    if (!GetCursorPos(&point))
        return 0;
    return toHandle(WindowFromPoint(point));
}

bool Win32Windows::isWindow(Handle window) const
{
    return liveWindow(window) != nullptr;
}

Win32Windows::Identity Win32Windows::identity(Handle window) const
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return {};
    DWORD processId = 0;
    if (GetWindowThreadProcessId(hwnd, &processId) == 0)
        return {};
    return { className(window), static_cast<std::uint32_t>(processId) };
}

std::optional<std::wstring> Win32Windows::readText(Handle window, int maxChars, unsigned timeoutMs) const
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return std::nullopt;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    DWORD_PTR length = 0;
    if (!sendBounded(hwnd, WM_GETTEXTLENGTH, 0, 0, timeoutMs, &length))
        return std::nullopt;
    // The buffer is sized by our cap, never by the other application alone; the text may also have
    // grown or shrunk between the two messages, so the copied count decides.
    const std::size_t wanted = std::min<std::size_t>(length, static_cast<std::size_t>(std::max(maxChars, 0)));
    std::wstring text(wanted + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!sendBounded(
            hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), remainingMs(deadline), &copied))
        return std::nullopt;
    text.resize(std::min<std::size_t>(copied, wanted));
    return text;
}

std::optional<int> Win32Windows::textLength(Handle window, unsigned timeoutMs) const
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return std::nullopt;
    DWORD_PTR length = 0;
    if (!sendBounded(hwnd, WM_GETTEXTLENGTH, 0, 0, timeoutMs, &length))
        return std::nullopt;
    return static_cast<int>(std::min<DWORD_PTR>(length, 0x7FFFFFFF));
}

bool Win32Windows::replaceText(Handle window, const std::wstring &text)
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return false;
    const ULONGLONG deadline = GetTickCount64() + actionTimeoutMs_;
    if (!sendBounded(hwnd, EM_SETSEL, 0, -1, actionTimeoutMs_, nullptr))
        return false;
    // FALSE: the replacement is not an undo step the other side could take back.
    return sendBounded(
        hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()), remainingMs(deadline), nullptr);
}

bool Win32Windows::postClick(Handle window)
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return false;
    // A button only reports a click released inside it, so the point is the middle of its client area.
    RECT client {};
    if (!GetClientRect(hwnd, &client))
        return false;
    const LPARAM point = MAKELPARAM((client.right - client.left) / 2, (client.bottom - client.top) / 2);
    return PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, point) && PostMessageW(hwnd, WM_LBUTTONUP, 0, point);
}

bool Win32Windows::setEnabled(Handle window, bool enabled)
{
    HWND hwnd = liveWindow(window);
    if (!hwnd)
        return false;
    // EnableWindow waits for the window to take WM_ENABLE; a window that does not even answer a bounded
    // WM_NULL is hung and is left alone rather than freezing us.
    if (!sendBounded(hwnd, WM_NULL, 0, 0, actionTimeoutMs_, nullptr))
        return false;
    EnableWindow(hwnd, enabled ? TRUE : FALSE);
    return (IsWindowEnabled(hwnd) != FALSE) == enabled;
}
