#include "link/win32/Win32ForeignWindows.h"

#include <algorithm>

static_assert(sizeof(ForeignHandle) == sizeof(Win32Windows::Handle));

namespace {

unsigned toTimeout(int timeoutMs)
{
    return static_cast<unsigned>(std::max(timeoutMs, 0));
}

} // namespace

QList<ForeignHandle> Win32ForeignWindows::topLevelWindows() const
{
    const std::vector<Win32Windows::Handle> windows = windows_.topLevelWindows();
    return QList<ForeignHandle>(windows.begin(), windows.end());
}

QString Win32ForeignWindows::title(ForeignHandle window) const
{
    return QString::fromStdWString(windows_.title(window));
}

QString Win32ForeignWindows::className(ForeignHandle window) const
{
    return QString::fromStdWString(windows_.className(window));
}

ForeignHandle Win32ForeignWindows::firstChild(ForeignHandle window) const
{
    return windows_.firstChild(window);
}

ForeignHandle Win32ForeignWindows::nextSibling(ForeignHandle window) const
{
    return windows_.nextSibling(window);
}

ForeignHandle Win32ForeignWindows::windowUnderCursor() const
{
    return windows_.windowUnderCursor();
}

bool Win32ForeignWindows::isWindow(ForeignHandle window) const
{
    return windows_.isWindow(window);
}

ForeignIdentity Win32ForeignWindows::identity(ForeignHandle window) const
{
    const Win32Windows::Identity found = windows_.identity(window);
    return { QString::fromStdWString(found.className), static_cast<qint64>(found.processId) };
}

std::optional<QString> Win32ForeignWindows::readText(ForeignHandle window, int maxChars, int timeoutMs) const
{
    const std::optional<std::wstring> text = windows_.readText(window, maxChars, toTimeout(timeoutMs));
    if (!text)
        return std::nullopt;
    return QString::fromStdWString(*text);
}

std::optional<int> Win32ForeignWindows::textLength(ForeignHandle window, int timeoutMs) const
{
    return windows_.textLength(window, toTimeout(timeoutMs));
}

bool Win32ForeignWindows::replaceText(ForeignHandle window, const QString &text)
{
    return windows_.replaceText(window, text.toStdWString());
}

bool Win32ForeignWindows::postClick(ForeignHandle window)
{
    return windows_.postClick(window);
}

bool Win32ForeignWindows::setEnabled(ForeignHandle window, bool enabled)
{
    return windows_.setEnabled(window, enabled);
}
