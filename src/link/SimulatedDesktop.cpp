#include "link/SimulatedDesktop.h"

#include <QTimer>

#include <algorithm>

ChatConversation::ChatConversation(QObject *parent)
    : QObject(parent)
{ }

void ChatConversation::post(const QString &sender, const QString &message)
{
    const QTime now = clock ? clock() : QTime::currentTime();
    if (!m_text.isEmpty())
        m_text += QStringLiteral("\r\n");
    m_text += sender + QLatin1Char(' ') + now.toString(QStringLiteral("H:mm:ss")) + QStringLiteral("\r\n") + message;
    emit changed();
}

void ChatConversation::clear()
{
    m_text.clear();
    emit changed();
}

SimulatedDesktop::SimulatedDesktop(QObject *parent)
    : QObject(parent)
{ }

SimulatedDesktop::~SimulatedDesktop() = default;

SimulatedDesktop::Window *SimulatedDesktop::find(ForeignHandle window)
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

const SimulatedDesktop::Window *SimulatedDesktop::find(ForeignHandle window) const
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

// A window that answers messages now: it exists and does not hang.
const SimulatedDesktop::Window *SimulatedDesktop::answering(ForeignHandle window) const
{
    const Window *w = find(window);
    return w && !w->hung ? w : nullptr;
}

ForeignHandle SimulatedDesktop::add(Window window, ForeignHandle handle)
{
    if (handle == 0) {
        handle = m_next;
        m_next += 2;
    }
    if (window.parent == 0)
        m_topLevel.push_back(handle);
    else if (Window *parent = find(window.parent))
        parent->children.push_back(handle);
    m_windows[handle] = std::move(window);
    return handle;
}

ForeignHandle SimulatedDesktop::addWindow(
    const QString &title, const QString &className, qint64 processId, ForeignHandle parent)
{
    Window w;
    w.title = title;
    w.className = className;
    w.processId = processId;
    w.parent = parent;
    return add(std::move(w));
}

SimulatedDesktop::ChatWindow SimulatedDesktop::addChatWindow(
    const QString &title, const QString &owner, ChatConversation &conversation)
{
    // One process per chat window, as each player's messenger is a program of its own.
    const qint64 process = 4000 + qint64(m_topLevel.size());
    ChatWindow chat;
    chat.window = addWindow(title, ChatClass, process);
    chat.display = addWindow(QString(), DisplayClass, process, chat.window);
    chat.input = addWindow(QString(), InputClass, process, chat.window);
    chat.send = addWindow(SendCaption, ButtonClass, process, chat.window);
    find(chat.display)->conversation = &conversation;
    Window *send = find(chat.send);
    send->conversation = &conversation;
    send->owner = owner;
    send->input = chat.input;
    send->display = chat.display;
    return chat;
}

void SimulatedDesktop::closeWindow(ForeignHandle window)
{
    Window *w = find(window);
    if (!w)
        return;
    const std::vector<ForeignHandle> children = w->children;
    for (ForeignHandle child : children)
        closeWindow(child);
    w = find(window);
    if (Window *parent = find(w->parent))
        std::erase(parent->children, window);
    std::erase(m_topLevel, window);
    m_windows.erase(window);
}

void SimulatedDesktop::setHung(ForeignHandle window, bool hung)
{
    if (Window *w = find(window))
        w->hung = hung;
    if (!hung)
        runPendingClicks();
}

void SimulatedDesktop::setInputStuck(ForeignHandle input, bool stuck)
{
    if (Window *w = find(input))
        w->stuck = stuck;
}

void SimulatedDesktop::reuseHandle(
    ForeignHandle window, const QString &title, const QString &className, qint64 processId)
{
    closeWindow(window);
    Window w;
    w.title = title;
    w.className = className;
    w.processId = processId;
    add(std::move(w), window);
}

void SimulatedDesktop::setText(ForeignHandle window, const QString &text)
{
    if (Window *w = find(window))
        w->title = text;
}

bool SimulatedDesktop::enabled(ForeignHandle window) const
{
    const Window *w = find(window);
    return w && w->enabled;
}

QString SimulatedDesktop::text(ForeignHandle window) const
{
    const Window *w = find(window);
    if (!w)
        return QString();
    return w->className == DisplayClass && w->conversation ? w->conversation->text() : w->title;
}

int SimulatedDesktop::clicks(ForeignHandle window) const
{
    const Window *w = find(window);
    return w ? w->clicks : 0;
}

int SimulatedDesktop::replacements(ForeignHandle window) const
{
    const Window *w = find(window);
    return w ? w->replacements : 0;
}

QList<ForeignHandle> SimulatedDesktop::topLevelWindows() const
{
    return QList<ForeignHandle>(m_topLevel.begin(), m_topLevel.end());
}

QString SimulatedDesktop::title(ForeignHandle window) const
{
    const Window *w = find(window);
    return w ? w->title : QString();
}

QString SimulatedDesktop::className(ForeignHandle window) const
{
    const Window *w = find(window);
    return w ? w->className : QString();
}

ForeignHandle SimulatedDesktop::firstChild(ForeignHandle window) const
{
    const Window *w = find(window);
    return w && !w->children.empty() ? w->children.front() : 0;
}

ForeignHandle SimulatedDesktop::nextSibling(ForeignHandle window) const
{
    const Window *w = find(window);
    if (!w)
        return 0;
    const std::vector<ForeignHandle> *siblings = &m_topLevel;
    if (const Window *parent = find(w->parent))
        siblings = &parent->children;
    const auto it = std::find(siblings->begin(), siblings->end(), window);
    return it == siblings->end() || it + 1 == siblings->end() ? 0 : *(it + 1);
}

bool SimulatedDesktop::isWindow(ForeignHandle window) const
{
    return find(window) != nullptr;
}

ForeignIdentity SimulatedDesktop::identity(ForeignHandle window) const
{
    const Window *w = find(window);
    return w ? ForeignIdentity { w->className, w->processId } : ForeignIdentity {};
}

std::optional<QString> SimulatedDesktop::readText(ForeignHandle window, int maxChars, int) const
{
    ++m_reads;
    if (!answering(window) || maxChars < 0)
        return std::nullopt;
    return text(window).left(maxChars);
}

std::optional<int> SimulatedDesktop::textLength(ForeignHandle window, int) const
{
    ++m_reads;
    if (!answering(window))
        return std::nullopt;
    return int(text(window).size());
}

bool SimulatedDesktop::replaceText(ForeignHandle window, const QString &text)
{
    Window *w = find(window);
    if (!w || w->hung)
        return false;
    w->title = text;
    ++w->replacements;
    return true;
}

bool SimulatedDesktop::postClick(ForeignHandle window)
{
    if (!find(window))
        return false;
    m_pendingClicks.push_back(window);
    if (!m_clickScheduled) {
        m_clickScheduled = true;
        QTimer::singleShot(0, this, &SimulatedDesktop::runPendingClicks);
    }
    return true;
}

void SimulatedDesktop::runPendingClicks()
{
    m_clickScheduled = false;
    std::vector<ForeignHandle> waiting;
    const std::vector<ForeignHandle> clicks = std::exchange(m_pendingClicks, {});
    for (ForeignHandle button : clicks) {
        const Window *w = find(button);
        if (w && w->hung)
            waiting.push_back(button); // handled when the window wakes up
        else if (w)
            click(button);
    }
    m_pendingClicks.insert(m_pendingClicks.begin(), waiting.begin(), waiting.end());
}

void SimulatedDesktop::click(ForeignHandle button)
{
    Window *send = find(button);
    ++send->clicks;
    Window *input = find(send->input);
    if (!send->conversation || !input || input->stuck || input->title.isEmpty())
        return;
    const QString message = std::exchange(input->title, QString());
    send->conversation->post(send->owner, message);
}

// Enabling changes the window's style even while its application hangs.
bool SimulatedDesktop::setEnabled(ForeignHandle window, bool enabled)
{
    Window *w = find(window);
    if (!w)
        return false;
    w->enabled = enabled;
    return true;
}
