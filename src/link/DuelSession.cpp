/*
 * Builds one windowless duel copy and wires it once. Members are built in declaration order, each
 * taking references to those before it. The constructor body then installs callbacks and window
 * openers: history text goes out through the outgoing path, windows open through m_windows, and
 * both links send their announcements through the outgoing path. setTransportMode later chooses
 * which link that path sends through.
 */
#include "link/DuelSession.h"

#include "core/ForbiddenList.h"
#include "decks/DeckManager.h"
#include "decks/SideDeckExchange.h"
#include "link/LinkResync.h"
#include "link/LinkWiring.h"
#include "table/TableDialogs.h"
#include "table/windows/CardTextViewer.h"
#include "table/windows/PileViewer.h"
#include "table/windows/PlacementDialog.h"

// services() is already called while m_ops is built. Every member it passes is declared before
// m_ops, so all of them exist by then.
DuelSession::DuelSession(
    const ProgramFolder &folder, DuelData data, Prompts &prompts, TableDialogs &dialogs, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_data(data)
    , m_prompts(prompts)
    , m_dialogs(dialogs)
    , m_runLog(m_folder.path(QStringLiteral("/runtimelog.log")))
    , m_deck(data.cards, data.forbidden)
    , m_loader(m_deck, m_table.piles, prompts, m_folder, [this] { return m_settings.DefaultSetName; })
    , m_history(m_table, data.cards)
    , m_ops(services())
    , m_out(m_table, data.forbidden, m_settings)
    , m_mirror(m_table, m_ops)
    , m_reader(m_table, m_history, m_ops, m_mirror)
    , m_link(m_table, m_history, prompts)
    , m_chat(m_table, m_history, m_ops, prompts, m_runLog)
    , m_tableCommands(CommandServices { services(), m_ops, dialogs, m_windows, m_random, m_scheduler }, m_commands)
{
    // Every text the history emits for the peer goes through the outgoing path.
    m_history.setSink([this](QString &text) { m_out.SendToPeer(text); });
    m_history.setSettings(m_settings);
    m_history.setForbidTitle(data.forbidden.ForbidTitle);
    m_history.setNoteLookup([this](const QString &entry) { return noteOf(entry); });
    m_ops.showDeckError = [this](const QString &report) { m_dialogs.showDeckError(report); };
    m_ops.random = &m_random;
    m_windows.openers.cardText
        = [this](const QString &text) { m_windows.open(std::make_unique<CardTextViewer>(m_history, text)); };
    Placement::installOpeners(m_windows, services(), m_ops);
    m_windows.openers.sideDeck = [this] {
        m_windows.open(std::make_unique<SideDeckExchange>(
            m_deck, m_table.piles, m_prompts, [this](const QString &report) { m_dialogs.showDeckError(report); }));
    };
    m_reader.attach();
    // frmstack, frmSpecialStack and frmSpecialOut.
    PileViewer::installOpeners(CommandServices { services(), m_ops, dialogs, m_windows, m_random, m_scheduler });
    wireDirectLink(m_out, m_link);
    // This is connected after wireDirectLink, so on "checked" the open announcement runs first and
    // the field statement follows. LinkResync is owned by the session as its parent.
    new LinkResync(m_link, m_ops, m_table, this);
    m_windows.openers.deckManager = [this](std::function<void()> then) { openDeckManager(std::move(then)); };
    wireChatLink(m_out, m_chat);
    m_chat.registerIn(m_commands);
    // A chat clock read from a full-state block starts the chat link's own clock.
    m_mirror.clockStarted = [this] { m_chat.startClock(); };
}

void DuelSession::openDeckManager(std::function<void()> then)
{
    // Built anew on each opening; the file dialogs and deck error reports go through this
    // session's TableDialogs.
    DeckManagerServices services { m_deck, m_loader, m_settings, m_folder, m_prompts,
        [this](const QString &title, const QString &filter) { return m_dialogs.openFileName(title, filter); },
        [this](const QString &title, const QString &filter, const QString &suggested) {
            return m_dialogs.saveFileName(title, filter, suggested);
        },
        [this](const QString &report) { m_dialogs.showDeckError(report); } };
    // then is handed to the window list together with the new deck manager.
    m_windows.open(std::make_unique<DeckManager>(std::move(services)), std::move(then));
}

DuelSession::~DuelSession() = default;

TableServices DuelSession::services()
{
    return TableServices { m_table, m_history, m_data.cards, m_data.forbidden, m_folder, m_runLog, m_settings, m_deck,
        m_loader, m_prompts };
}

// A mode other than Direct or ChatWindow leaves the outgoing path with no transport.
void DuelSession::setTransportMode(TransportMode mode)
{
    m_out.setTransportMode(mode);
    PeerTransport *transport = nullptr;
    if (mode == TransportMode::Direct)
        transport = &m_link;
    else if (mode == TransportMode::ChatWindow)
        transport = &m_chat;
    m_out.setTransport(transport);
    m_reader.setTransportMode(int(mode));
}

// Linear search over the deck notes; the first matching entry wins, and the result is empty when
// none matches.
QString DuelSession::noteOf(const QString &entry) const
{
    for (const auto &pair : m_deck.DeckNotes()) {
        if (pair.first == entry)
            return pair.second;
    }
    return QString();
}
