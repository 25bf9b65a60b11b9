// A small stand-in for a messenger's chat window, for trying the chat-window link without a messenger:
// a top-level window with a read-only display, an input box and a send button. Sending appends a header
// line (the sender's name and the time) and the input to the display, then empties the input.
//
// Children are created display, input, button, so from the top-level window the display is the first
// child, the input box the next and the send button the one after: pattern "FakeChat [CN] (CNN) <C>".

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t kClassName[] = L"VarkonaFakeChat";
constexpr wchar_t kTitle[] = L"与 测试对手 交谈中";
constexpr wchar_t kOwnName[] = L"测试者";
constexpr wchar_t kGreeting[] = L"测试对手 12:00:00\r\n你好\r\n";
// Posting this makes the window stop answering until the event below is set (at most 10 s), so a test
// can see how the caller copes with a hung messenger.
constexpr UINT kHangMessage = WM_APP + 1;
constexpr wchar_t kResumeEvent[] = L"VarkonaFakeChatResume";

enum ControlId { DisplayId = 1, InputId, SendId };

HWND display = nullptr;
HWND input = nullptr;

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void send()
{
    const std::wstring message = windowText(input);
    if (message.empty())
        return;
    SYSTEMTIME now {};
    GetLocalTime(&now);
    wchar_t clock[16] = {};
    wsprintfW(clock, L"%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
    const std::wstring shown = windowText(display) + kOwnName + L" " + clock + L"\r\n" + message + L"\r\n";
    SetWindowTextW(display, shown.c_str());
    SetWindowTextW(input, L"");
}

void hang()
{
    HANDLE resume = OpenEventW(SYNCHRONIZE, FALSE, kResumeEvent);
    if (!resume) {
        Sleep(2000);
        return;
    }
    WaitForSingleObject(resume, 10000);
    CloseHandle(resume);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const HINSTANCE instance = reinterpret_cast<CREATESTRUCTW *>(lParam)->hInstance;
        const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
        display = CreateWindowExW(0, L"EDIT", kGreeting, editStyle | ES_READONLY, 8, 8, 448, 200, window,
            reinterpret_cast<HMENU>(DisplayId), instance, nullptr);
        input = CreateWindowExW(
            0, L"EDIT", L"", editStyle, 8, 216, 448, 80, window, reinterpret_cast<HMENU>(InputId), instance, nullptr);
        CreateWindowExW(0, L"BUTTON", L"发送(S)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 376, 304, 80, 28, window,
            reinterpret_cast<HMENU>(SendId), instance, nullptr);
        return display && input ? 0 : -1;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == SendId && HIWORD(wParam) == BN_CLICKED)
            send();
        return 0;
    case kHangMessage:
        hang();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass))
        return 1;
    HWND window = CreateWindowExW(0, kClassName, kTitle, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
        CW_USEDEFAULT, CW_USEDEFAULT, 480, 380, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
