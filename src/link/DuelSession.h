#pragma once

#include "common/ProgramFolder.h"
#include "core/RunLog.h"
#include "core/Settings.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "link/ChatLink.h"
#include "link/DirectLink.h"
#include "link/MirrorOperations.h"
#include "link/OutgoingPath.h"
#include "link/SentenceReader.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/MoveScheduler.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"
#include "table/commands/TableCommands.h"
#include "table/windows/TableWindows.h"

#include <QObject>

class AttackPhrases;
class CardDatabase;
class Prompts;
class TableDialogs;
struct ForbiddenList;

// What a duel copy reads from the installation and shares with nothing else it changes.
struct DuelData
{
    CardDatabase &cards;
    const ForbiddenList &forbidden;
};

// One copy of the duel without any window: the table model, the sentence builder and its
// lists, the commands, the mirror and reader, the outgoing path and the direct link, wired
// once. The program shows it in windows; tests, benchmarks, fuzz targets and scripted duels
// drive it directly.
class DuelSession : public QObject
{
    Q_OBJECT
public:
    DuelSession(
        const ProgramFolder &folder, DuelData data, Prompts &prompts, TableDialogs &dialogs, QObject *parent = nullptr);
    ~DuelSession() override;

    const ProgramFolder &folder() const { return m_folder; }
    CardDatabase &cards() { return m_data.cards; }
    const ForbiddenList &forbidden() const { return m_data.forbidden; }
    Prompts &prompts() { return m_prompts; }
    TableDialogs &dialogs() { return m_dialogs; }
    Settings &settings() { return m_settings; }
    RunLog &runLog() { return m_runLog; }
    TableModel &table() { return m_table; }
    WorkingDeck &deck() { return m_deck; }
    DeckLoader &loader() { return m_loader; }
    ActionHistory &history() { return m_history; }
    TableOperations &operations() { return m_ops; }
    OutgoingPath &out() { return m_out; }
    MirrorOperations &mirror() { return m_mirror; }
    SentenceReader &reader() { return m_reader; }
    DirectLink &link() { return m_link; }
    // The chat-window link; it drives no windows until a desktop is given to it.
    ChatLink &chat() { return m_chat; }
    const CommandTable &commands() const { return m_commands; }
    // For the layers above that bring commands of their own (saves and reports).
    CommandTable &commandTable() { return m_commands; }
    RandomSource &random() { return m_random; }
    MoveScheduler &scheduler() { return m_scheduler; }
    // The secondary windows open over the table.
    TableWindows &windows() { return m_windows; }
    // The services the table's windows share with the commands.
    TableServices services();

    // How sentences reach the opponent (the outgoing path holds it); the direct mode sends
    // through the link.
    TransportMode transportMode() const { return m_out.transportMode(); }
    void setTransportMode(TransportMode mode);

    // The attack phrases the field commands look up; they must outlive the session.
    void setAttackPhrases(const AttackPhrases &phrases) { m_tableCommands.field().setAttackPhrases(&phrases); }

    // Drag and drop on the table.
    DropActions &drops() { return m_tableCommands.drops(); }

    // Runs a table command by control name or caption, as a click or shortcut would.
    bool run(const QString &nameOrCaption) { return m_commands.run(nameOrCaption); }

private:
    QString noteOf(const QString &entry) const;
    // The deck manager over the table (or on its own, from the welcome screen).
    void openDeckManager(std::function<void()> then);

    ProgramFolder m_folder;
    DuelData m_data;
    Prompts &m_prompts;
    TableDialogs &m_dialogs;
    Settings m_settings;
    RunLog m_runLog;
    TableModel m_table;
    WorkingDeck m_deck;
    DeckLoader m_loader;
    ActionHistory m_history;
    TableOperations m_ops;
    OutgoingPath m_out;
    MirrorOperations m_mirror;
    SentenceReader m_reader;
    DirectLink m_link;
    ChatLink m_chat;
    RandomSource m_random;
    MoveScheduler m_scheduler;
    TableWindows m_windows;
    CommandTable m_commands;
    TableCommands m_tableCommands;
};
