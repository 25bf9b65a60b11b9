#pragma once

#include "link/ForeignWindows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// One conversation of the simulated messenger: every chat window that shows it reads the same
// display text. A message is a header line (sender and time) and the text, CR LF between lines.
class ChatConversation : public QObject
{
    Q_OBJECT
public:
    explicit ChatConversation(QObject *parent = nullptr);

    const QString &text() const { return m_text; }
    // Adds a message as the messenger shows it: "\r\n" (not before the first), the header
    // "NAME H:MM:SS", "\r\n" and the text.
    void post(const QString &sender, const QString &message);
    // Empties the display (a new chat window).
    void clear();
    // The clock the headers show; the wall clock unless set.
    std::function<QTime()> clock;

signals:
    void changed();

private:
    QString m_text;
};

// Someone in the chat who is not a duel copy: a person typing, a group member, or the messenger
// itself reporting a failed send. Lines go straight into the conversation.
class ScriptedChatPeer
{
public:
    ScriptedChatPeer(ChatConversation &conversation, QString name)
        : m_conversation(conversation)
        , m_name(std::move(name))
    { }
    void say(const QString &text) const { m_conversation.post(m_name, text); }

private:
    ChatConversation &m_conversation;
    QString m_name;
};

// A desktop of other applications' windows for tests, benchmarks and scripted duels. Chat
// windows have a display, an input box and a send button; a click on the send button posts the
// input under the window's owner name to its conversation and empties the input. Clicks are
// posted: they happen on the next turn of the event loop, as another application's would.
// Faults can be planted: a window that goes away, one that hangs (reads time out), an input
// box that never empties, a handle taken over by another window.
class SimulatedDesktop : public QObject, public ForeignWindows
{
    Q_OBJECT
public:
    // The class names of the chat window and its controls; the class test lists the window.
    static inline const QString ChatClass = QStringLiteral("VkSimChatWindow");
    static inline const QString DisplayClass = QStringLiteral("VkSimChatDisplay");
    static inline const QString InputClass = QStringLiteral("VkSimChatInput");
    static inline const QString ButtonClass = QStringLiteral("VkSimChatButton");
    static inline const QString SendCaption = QStringLiteral("发送(S)");
    // The pattern line that finds the three controls: the display is the first child, the
    // input box the second, the send button the third.
    static inline const QString Pattern = QStringLiteral("Varkona模拟聊天 [CN] (CNN) <C>");

    struct ChatWindow
    {
        ForeignHandle window = 0;
        ForeignHandle display = 0;
        ForeignHandle input = 0;
        ForeignHandle send = 0;
    };

    explicit SimulatedDesktop(QObject *parent = nullptr);
    ~SimulatedDesktop() override;

    // A plain window, top-level when parent is 0 (then last in the enumeration order).
    ForeignHandle addWindow(const QString &title, const QString &className, qint64 processId, ForeignHandle parent = 0);
    // A chat window on the conversation; owner is the name its own messages are posted under.
    ChatWindow addChatWindow(const QString &title, const QString &owner, ChatConversation &conversation);
    void setCursorWindow(ForeignHandle window) { m_cursor = window; }

    // Faults.
    void closeWindow(ForeignHandle window); // the window and its children are gone
    void setHung(ForeignHandle window, bool hung); // reads time out, posted clicks wait
    void setInputStuck(ForeignHandle input, bool stuck); // a click sends nothing, the input stays
    // Closes the window and gives its handle to a new unrelated top-level window.
    void reuseHandle(ForeignHandle window, const QString &title, const QString &className, qint64 processId);
    void setText(ForeignHandle window, const QString &text);

    // What the desktop was asked to do, for checks.
    bool enabled(ForeignHandle window) const;
    QString text(ForeignHandle window) const;
    int clicks(ForeignHandle window) const;
    int replacements(ForeignHandle window) const;
    // Reads of window texts (text and length), to see that idle polling stays cheap.
    int reads() const { return m_reads; }

    QList<ForeignHandle> topLevelWindows() const override;
    QString title(ForeignHandle window) const override;
    QString className(ForeignHandle window) const override;
    ForeignHandle firstChild(ForeignHandle window) const override;
    ForeignHandle nextSibling(ForeignHandle window) const override;
    ForeignHandle windowUnderCursor() const override { return m_cursor; }
    bool isWindow(ForeignHandle window) const override;
    ForeignIdentity identity(ForeignHandle window) const override;
    std::optional<QString> readText(ForeignHandle window, int maxChars, int timeoutMs) const override;
    std::optional<int> textLength(ForeignHandle window, int timeoutMs) const override;
    bool replaceText(ForeignHandle window, const QString &text) override;
    bool postClick(ForeignHandle window) override;
    bool setEnabled(ForeignHandle window, bool enabled) override;

private:
    struct Window
    {
        QString title; // the window text: title, caption or edit text
        QString className;
        qint64 processId = 0;
        ForeignHandle parent = 0;
        std::vector<ForeignHandle> children;
        bool enabled = true;
        bool hung = false;
        bool stuck = false;
        int clicks = 0;
        int replacements = 0;
        // Chat controls: the send button knows its chat window's parts.
        QPointer<ChatConversation> conversation;
        QString owner;
        ForeignHandle input = 0;
        ForeignHandle display = 0;
    };

    Window *find(ForeignHandle window);
    const Window *find(ForeignHandle window) const;
    const Window *answering(ForeignHandle window) const;
    ForeignHandle add(Window window, ForeignHandle handle = 0);
    void click(ForeignHandle button);
    void runPendingClicks();

    std::map<ForeignHandle, Window> m_windows;
    std::vector<ForeignHandle> m_topLevel;
    std::vector<ForeignHandle> m_pendingClicks;
    ForeignHandle m_next = 0x10010;
    ForeignHandle m_cursor = 0;
    bool m_clickScheduled = false;
    mutable int m_reads = 0;
};
