#pragma once

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "common/ProgramFolder.h"
#include "link/DuelSession.h"
#include "table/RecentDecks.h"
#include "table/ui/QtTableDialogs.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ChatPicker;
class DirectLink;
class FormWelcome;
class Frmnet;
class Prompts;
class frmmain;
class frmQQhwnd;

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

    // The duel copy the windows show; it exists once start-up has read the data.
    DuelSession &session() { return *m_session; }
    TransportMode transportMode() const { return m_session->transportMode(); }
    TableModel &table() { return m_session->table(); }
    TableOperations &operations() { return m_session->operations(); }
    DeckLoader &loader() { return m_session->loader(); }
    Settings &settings() { return m_session->settings(); }
    frmmain &window() { return *m_window; }
    FormWelcome &welcome() { return *m_welcome; }
    Frmnet &linkWindow() { return *m_linkWindow; }
    frmQQhwnd &chatWindow() { return *m_chatWindow; }
    ChatPicker &chatPicker() { return *m_chatPicker; }
    DirectLink &directLink() { return m_session->link(); }
    const RunLog &runLog() { return m_session->runLog(); }

    // The welcome screen's choices and the table's way back.
    void startTrial();
    void startDirectLink();
    // The deck manager from the welcome screen.
    void openDeckManager();
    void startChat();
    void leaveTable();
    void closeWelcome();

signals:
    // The welcome screen was closed: the program ends.
    void finished();

private:
    bool formLoad();
    void createLink();
    void createChatLink();
    void openCoreWindows();
    void showWelcome();
    void deckCheck();
    void setMode(TransportMode mode);
    // --listen / --connect: the link window's own fields and buttons, filled and pressed.
    void linkFromCommandLine();
    void chatLost();
    // "观看战报": the replay window over the table, on the chosen report.
    void showReplay(const QString &path);

    ProgramFolder m_folder;
    Prompts &m_prompts;
    QStringList m_arguments;
    CommandLine m_commandLine;
    Startup m_startup;
    RecentDecks m_recentDecks;
    QtTableDialogs m_dialogs;
    std::unique_ptr<DuelSession> m_session;
    std::unique_ptr<frmmain> m_window;
    std::unique_ptr<FormWelcome> m_welcome;
    std::unique_ptr<Frmnet> m_linkWindow;
    std::unique_ptr<ChatPicker> m_chatPicker;
    std::unique_ptr<frmQQhwnd> m_chatWindow;
    bool m_welcomeLoaded = false;
    QString m_skin; // the skin read at start
};
