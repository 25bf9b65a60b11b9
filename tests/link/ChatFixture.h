#pragma once

#include "link/ChatLink.h"
#include "link/LinkWiring.h"
#include "link/MirrorOperations.h"
#include "link/OutgoingPath.h"
#include "link/SentenceReader.h"
#include "link/SimulatedDesktop.h"
#include "table/TableFixture.h"

#include <QTest>

// One copy of the table as far as the chat link reaches: outgoing path, chat link, mirror and
// reader, in chat mode on a simulated desktop.
struct ChatCopy
{
    TableFixture t;
    OutgoingPath out { t.table, t.forbidden, t.settings };
    ChatLink chat { t.table, t.history, t.ops, t.prompts, t.runLog };
    MirrorOperations mirror { t.table, t.ops };
    SentenceReader reader { t.table, t.history, t.ops, mirror };
    int chatLosses = 0;

    explicit ChatCopy(SimulatedDesktop &desktop)
    {
        t.history.RoleMark.clear();
        t.settings.phrases[10] = QStringLiteral("决斗开始，请多指教");
        t.history.setSink([this](QString &text) { out.SendToPeer(text); });
        out.setTransportMode(TransportMode::ChatWindow);
        out.setTransport(&chat);
        wireChatLink(out, chat);
        chat.setWindows(&desktop);
        reader.setTransportMode(int(TransportMode::ChatWindow));
        reader.chatLost = [this] { ++chatLosses; };
        reader.attach();
    }

    void history(int prefix, int chosen, int index, int extra, const QString &data, int ss = 0)
    {
        t.history.History(HistoryArgs::of(prefix, chosen, index, extra, data, ss));
    }
};

inline bool waitFor(const std::function<bool()> &condition, int ms = 5000)
{
    return QTest::qWaitFor(condition, ms);
}

// Two copies, A and B, each with its chat window on one conversation of the simulated
// messenger; the headers show 12:34:56.
class ChatFixture
{
public:
    ChatFixture()
    {
        conversation.clock = [] { return QTime(12, 34, 56); };
        chatA = desktop.addChatWindow(QStringLiteral("与 乙 交谈中"), QStringLiteral("甲"), conversation);
        chatB = desktop.addChatWindow(QStringLiteral("与 甲 交谈中"), QStringLiteral("乙"), conversation);
    }

    static ChatHandles handles(const SimulatedDesktop::ChatWindow &w) { return { w.input, w.send, w.display }; }
    bool controlsEnabled(const SimulatedDesktop::ChatWindow &w) const
    {
        return desktop.enabled(w.input) && desktop.enabled(w.send) && desktop.enabled(w.display);
    }
    bool controlsDisabled(const SimulatedDesktop::ChatWindow &w) const
    {
        return !desktop.enabled(w.input) && !desktop.enabled(w.send) && !desktop.enabled(w.display);
    }

    // A links up first (its announcement in the display), then B: B reads the role "挑战者".
    bool linkBoth()
    {
        if (!a.chat.linkUp(handles(chatA)))
            return false;
        if (!waitFor([this] { return conversation.text().contains(QStringLiteral("决斗开始")) && !a.chat.sending(); }))
            return false;
        if (!b.chat.linkUp(handles(chatB)))
            return false;
        return waitFor([this] { return !b.chat.sending() && a.t.table.logText() == conversation.text(); });
    }

    ChatConversation conversation;
    SimulatedDesktop desktop;
    SimulatedDesktop::ChatWindow chatA;
    SimulatedDesktop::ChatWindow chatB;
    ChatCopy a { desktop };
    ChatCopy b { desktop };
};
