/*
 * Keeps the open secondary windows as a stack, each with its continuation. open connects the
 * window's closed signal; onClosed removes that entry, schedules the window's deletion and then
 * runs the continuation.
 */
#include "table/windows/TableWindows.h"

#include <algorithm>

TableWindows::~TableWindows()
{
    // No continuation runs while the table goes away.
    for (Open &o : m_open)
        o.window->disconnect(this);
}

TableWindow &TableWindows::open(std::unique_ptr<TableWindow> window, std::function<void()> then)
{
    TableWindow *w = window.get();
    connect(w, &TableWindow::closed, this, [this, w] { onClosed(w); });
    m_open.push_back(Open { std::move(window), std::move(then) });
    emit opened(w);
    return *w;
}

TableWindow *TableWindows::find(const QString &name) const
{
    // Searched from the back, so the topmost window of that name wins.
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
        if (it->window->name() == name)
            return it->window.get();
    }
    return nullptr;
}

TableWindow *TableWindows::top() const
{
    return m_open.empty() ? nullptr : m_open.back().window.get();
}

void TableWindows::closeAll()
{
    // Each close fires closed, and onClosed erases that entry. The loop relies on this to shrink
    // the list down to empty.
    while (!m_open.empty())
        m_open.back().window->close();
}

void TableWindows::onClosed(TableWindow *window)
{
    const auto it
        = std::find_if(m_open.begin(), m_open.end(), [window](const Open &o) { return o.window.get() == window; });
    if (it == m_open.end())
        return;
    // The window may be closing from inside one of its own handlers: it is deleted later.
    it->window.release()->deleteLater();
    // The continuation is moved out and the entry erased before it runs. A continuation that opens
    // another window therefore cannot invalidate the iterator.
    const std::function<void()> then = std::move(it->then);
    m_open.erase(it);
    if (then)
        then();
}
