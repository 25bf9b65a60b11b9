#pragma once

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "common/ProgramFolder.h"
#include "core/RunLog.h"
#include "core/Settings.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "link/MirrorOperations.h"
#include "link/OutgoingPath.h"
#include "link/SentenceReader.h"
#include "table/ActionHistory.h"
#include "table/RecentDecks.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

#include <QObject>
#include <QStringList>

#include <memory>

class DirectLink;
class FormWelcome;
class Frmnet;
class Prompts;
class frmmain;

// The duel program as a whole: start-up in its order, the services that live for the run,
// the table window and the welcome screen, and the ways between them.
class VarkonaApp : public QObject
{
    Q_OBJECT
public:
    VarkonaApp(ProgramFolder folder, Prompts &prompts, QStringList arguments, QObject *parent = nullptr);
    ~VarkonaApp() override;

    // Runs start-up up to the first window. False when the program must end (the player has
    // been told why).
    bool start();

    TransportMode transportMode() const { return m_out.transportMode(); }
    TableModel &table() { return m_table; }
    TableOperations &operations() { return m_ops; }
    DeckLoader &loader() { return m_loader; }
    Settings &settings() { return m_settings; }
    frmmain &window() { return *m_window; }
    FormWelcome &welcome() { return *m_welcome; }
    Frmnet &linkWindow() { return *m_linkWindow; }
    DirectLink &directLink() { return *m_link; }
    const RunLog &runLog() const { return m_runLog; }

    // The welcome screen's choices and the table's way back.
    void startTrial();
    void startDirectLink();
    void leaveTable();
    void closeWelcome();

signals:
    // The welcome screen was closed: the program ends.
    void finished();

private:
    bool formLoad();
    void createLink();
    void showWelcome();
    void deckCheck();
    void setMode(TransportMode mode);
    // --listen / --connect: the link window's own fields and buttons, filled and pressed.
    void linkFromCommandLine();
    void chatLost();

    ProgramFolder m_folder;
    Prompts &m_prompts;
    QStringList m_arguments;
    CommandLine m_commandLine;
    Startup m_startup;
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
    RecentDecks m_recentDecks;
    std::unique_ptr<frmmain> m_window;
    std::unique_ptr<FormWelcome> m_welcome;
    std::unique_ptr<DirectLink> m_link;
    std::unique_ptr<Frmnet> m_linkWindow;
    bool m_welcomeLoaded = false;
};
