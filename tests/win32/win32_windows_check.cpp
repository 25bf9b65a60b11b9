// Drives our fake chat program through Win32Windows as the chat-window link drives a messenger: finds
// the window by title, walks its children, types Chinese into the input box, clicks send and reads the
// display back, with the controls disabled as the link keeps them; then a hung window and a closed one.
// Run under Wine by run-under-wine.sh; the exit code is the number of failed checks (100 when the fake
// chat program could not be started or found).

#include "link/win32/Win32Windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using Handle = Win32Windows::Handle;

constexpr wchar_t kChatTitle[] = L"与 测试对手 交谈中";
constexpr wchar_t kChatClass[] = L"VarkonaFakeChat";
constexpr UINT kHangMessage = WM_APP + 1;
constexpr wchar_t kResumeEvent[] = L"VarkonaFakeChatResume";
// Generous for a loaded machine: the answering window answers at once, so only a hung one waits it out.
constexpr unsigned kReadTimeoutMs = 2000;
constexpr unsigned kHungTimeoutMs = 200;

int failures = 0;

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void check(bool passed, const char *what, const std::wstring &detail = {})
{
    if (!passed)
        ++failures;
    std::printf("%s %s%s%s\n", passed ? "ok  " : "FAIL", what, detail.empty() ? "" : ": ", utf8(detail).c_str());
    std::fflush(stdout);
}

// Polls until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, DWORD limitMs)
{
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(10);
    }
    return true;
}

std::wstring shown(const std::optional<std::wstring> &text)
{
    return text ? L"\"" + *text + L"\"" : L"(no answer)";
}

bool endsWith(const std::wstring &text, const std::wstring &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

HWND hwndOf(Handle window)
{
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<std::int32_t>(window)));
}

bool enabled(Handle window)
{
    return IsWindowEnabled(hwndOf(window)) != FALSE;
}

void checkGone(Win32Windows &windows, Handle window, const char *what, const std::wstring &detail = {})
{
    const bool quiet = !windows.isWindow(window) && windows.title(window).empty() && windows.className(window).empty()
        && windows.firstChild(window) == 0 && windows.nextSibling(window) == 0
        && windows.identity(window) == Win32Windows::Identity {} && !windows.readText(window, 100, kReadTimeoutMs)
        && !windows.textLength(window, kReadTimeoutMs) && !windows.replaceText(window, L"x")
        && !windows.postClick(window) && !windows.setEnabled(window, true) && !windows.setEnabled(window, false);
    check(quiet, what, detail);
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        std::printf("usage: win32_windows_check FAKECHAT.EXE\n");
        return 100;
    }
    Win32Windows windows(kReadTimeoutMs);
    Win32Windows impatient(kHungTimeoutMs);

    HANDLE resume = CreateEventW(nullptr, TRUE, FALSE, kResumeEvent);
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(
            nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL cannot start the fake chat program (error %lu)\n", GetLastError());
        return 100;
    }

    // The window is listed while it still creates its children: wait until it is shown and idle.
    WaitForInputIdle(process.hProcess, 10000);
    // Found by title among the top-level windows, as the set-up window's list finds a chat.
    Handle chat = 0;
    waitFor(
        [&] {
            for (Handle window : windows.topLevelWindows())
                if (windows.title(window) == kChatTitle && windows.identity(window).processId == process.dwProcessId
                    && IsWindowVisible(hwndOf(window)))
                    chat = window;
            return chat != 0;
        },
        10000);
    if (chat == 0) {
        std::printf("FAIL the fake chat window did not appear\n");
        TerminateProcess(process.hProcess, 1);
        return 100;
    }
    check(windows.isWindow(chat), "the chat window is a window");
    check(windows.className(chat) == kChatClass, "class name of the chat window", windows.className(chat));
    check(windows.identity(chat) == Win32Windows::Identity { kChatClass, process.dwProcessId },
        "identity is the class and the fake chat's process");

    // Children in Z order: display, input, send button, then nothing.
    const Handle display = windows.firstChild(chat);
    const Handle input = windows.nextSibling(display);
    const Handle button = windows.nextSibling(input);
    check(display != 0 && input != 0 && button != 0, "three children walked with first child / next sibling");
    check(windows.nextSibling(button) == 0, "the walk ends after the send button");
    check(windows.firstChild(display) == 0, "an edit box has no child");
    const std::wstring classes
        = windows.className(display) + L"," + windows.className(input) + L"," + windows.className(button);
    check(CompareStringOrdinal(classes.c_str(), -1, L"Edit,Edit,Button", -1, TRUE) == CSTR_EQUAL,
        "class names of the children", classes);
    check(windows.title(button) == L"发送(S)", "caption of the send button", windows.title(button));
    const std::optional<std::wstring> buttonText = windows.readText(button, 100, kReadTimeoutMs);
    check(buttonText == L"发送(S)", "text of the send button read by message", shown(buttonText));

    const std::wstring greeting = L"测试对手 12:00:00\r\n你好\r\n";
    const std::optional<std::wstring> before = windows.readText(display, 1 << 20, kReadTimeoutMs);
    check(before == greeting, "the display's text", shown(before));
    const std::optional<int> length = windows.textLength(display, kReadTimeoutMs);
    check(length == static_cast<int>(greeting.size()), "the display's text length");
    const std::optional<std::wstring> capped = windows.readText(display, 4, kReadTimeoutMs);
    check(capped == greeting.substr(0, 4), "a capped read keeps the start", shown(capped));
    check(windows.readText(display, 0, kReadTimeoutMs) == std::wstring(), "a read capped at 0 is empty, not failed");
    check(windows.readText(input, 100, kReadTimeoutMs) == std::wstring(), "an empty input reads empty, not failed");

    // The link keeps all three controls disabled and still types and clicks through them.
    check(windows.setEnabled(display, false) && windows.setEnabled(input, false) && windows.setEnabled(button, false),
        "disabling the three controls");
    check(!enabled(display) && !enabled(input) && !enabled(button), "the three controls are disabled");

    const std::wstring sentence = L"●→[卡片·测试]召唤到怪兽区3，攻击表示~^（第1回合）";
    check(windows.replaceText(input, L"先打的字"), "typing into the input box");
    check(windows.replaceText(input, sentence), "typing again over it");
    const std::optional<std::wstring> typed = windows.readText(input, 1000, kReadTimeoutMs);
    check(typed == sentence, "select-all + replace left only the new text", shown(typed));

    check(windows.postClick(button), "posting the click on send");
    check(waitFor([&] { return windows.textLength(input, kReadTimeoutMs) == 0; }, 5000), "the input empties");
    const std::optional<std::wstring> after = windows.readText(display, 1 << 20, kReadTimeoutMs);
    const std::wstring afterText = after.value_or(L"");
    const std::size_t header = afterText.rfind(L"测试者 ");
    check(afterText.rfind(greeting, 0) == 0 && endsWith(afterText, L"\r\n" + sentence + L"\r\n")
            && header == greeting.size(),
        "the display gained the header line and the sentence", shown(after));

    check(windows.setEnabled(display, true) && windows.setEnabled(input, true) && windows.setEnabled(button, true),
        "enabling the three controls");
    check(enabled(display) && enabled(input) && enabled(button), "the three controls are enabled");

    // The cross-hair reports the window under the mouse.
    RECT buttonRect {};
    GetWindowRect(hwndOf(button), &buttonRect);
    SetCursorPos((buttonRect.left + buttonRect.right) / 2, (buttonRect.top + buttonRect.bottom) / 2);
    check(waitFor([&] { return windows.windowUnderCursor() == button; }, 2000), "the window under the cursor");

    // Numbers a player might type that name no window are never acted on: 0 would post to our own
    // queue, 0xFFFF would broadcast to every top-level window.
    for (Handle typed : { Handle(0), Handle(0xFFFF), Handle(0xFFFFFFFF), Handle(0x7FFFFFF0) })
        checkGone(windows, typed, "a number that names no window is refused quietly", std::to_wstring(typed));

    // A messenger that stops answering: reads and actions give up within their timeout.
    SendNotifyMessageW(hwndOf(chat), kHangMessage, 0, 0);
    check(waitFor([&] { return !impatient.readText(display, 100, kHungTimeoutMs); }, 5000),
        "a hung window's read fails instead of blocking");
    check(!impatient.textLength(display, kHungTimeoutMs), "a hung window's text length fails");
    check(!impatient.replaceText(input, L"x"), "typing into a hung window fails");
    check(!impatient.setEnabled(input, false) && enabled(input), "a hung window is not disabled");
    check(windows.isWindow(chat) && windows.title(chat) == kChatTitle && windows.className(display) == L"Edit"
            && windows.firstChild(chat) == display,
        "a hung window is still listed and walked without waiting for it");
    SetEvent(resume);
    check(waitFor([&] { return windows.readText(display, 1 << 20, kReadTimeoutMs) == afterText; }, 5000),
        "reads answer again once the window does");

    // Closed: every stored handle fails quietly.
    PostMessageW(hwndOf(chat), WM_CLOSE, 0, 0);
    check(WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0, "the fake chat program ends on close");
    checkGone(windows, chat, "the closed chat window fails quietly");
    checkGone(windows, display, "the closed display fails quietly");
    checkGone(windows, input, "the closed input box fails quietly");
    checkGone(windows, button, "the closed send button fails quietly");

    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(resume);
    std::printf("%s: %d failed\n", failures == 0 ? "passed" : "FAILED", failures);
    return failures;
}
