#pragma once

#include "common/ProgramFolder.h"
#include "core/StartupData.h"
#include "link/DuelScriptStep.h"
#include "link/ScriptedAnswers.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

class ChatConversation;
class DuelSession;
class SimulatedDesktop;
class TableModel;

// Two copies of the duel, A and B, on one installation, without windows, each with its own
// settings, linked by the direct link over loopback (A listens, B connects) and driven by the
// lines of a duel script.
class DuelScript : public QObject
{
    Q_OBJECT
public:
    explicit DuelScript(ProgramFolder folder, QObject *parent = nullptr);
    ~DuelScript() override;

    // Each copy runs in a program folder of its own, copied from the installation at the
    // start, so what one copy writes (saves, reports, settings) the other does not see. With
    // a folder set here the copies are made as keep/A and keep/B and left there afterwards;
    // otherwise they lie in a temporary folder that goes with the script.
    void setKeepFolder(const QString &keep) { m_keep = keep; }
    // Called with each copy once it is built, before the link comes up: the layers above
    // give it their commands here.
    std::function<void(DuelSession &session)> prepare;
    // The program folder of copy 0 (A) or 1 (B), once started.
    QString copyFolder(int index) const;

    // Loads both copies and brings the link up. False with error() set when it fails.
    bool start();
    // Runs the lines in order; false at the first line that cannot be run, with error()
    // naming it.
    bool run(const QStringList &lines);
    // Runs one line.
    bool runLine(const QString &line);

    const QString &error() const { return m_error; }
    DuelSession &copy(int index);
    // Each "state" line writes one JSON line here.
    std::function<void(const QString &line)> print;

    // Until each copy has read all that the other sent and no timer-driven move is pending.
    bool waitIdle();

    // The point (twips) a drag step's TO words name on a table: the middle of an own or
    // opponent slot, a hand card, a pile image or the information box ("info"), the hand row
    // right of the last hand card ("handrow"), or "table X Y". False when they name none.
    static bool dropPoint(const TableModel &table, const QStringList &to, QPoint *at);

private:
    struct Copy;

    bool fail(const QString &message);
    bool runStep(const DuelScriptStep &step);
    bool select(DuelSession &session, const QStringList &words);
    bool press(DuelSession &session, const QString &name);
    // "drag FROM TO [ctrl]": FROM own N | hand K | pile N; TO own N | hand K | opponent N |
    // pile N | zone N | table X Y | handrow | info.
    bool drag(DuelSession &session, const QStringList &words);
    // "in WINDOW select ROW|press NAME|type BOX TEXT|check BOX 0|1|close", rows from 1.
    bool inWindow(DuelSession &session, const QStringList &words);
    bool bringLinkUp();
    // "mode chat": both copies over one conversation of a simulated messenger, A linked up
    // first; "mode direct": back to the direct link.
    bool switchMode(const QString &mode);
    bool makeCopyFolders();
    QString stateLine();

    ProgramFolder m_folder;
    QString m_keep;
    QTemporaryDir m_temporary;
    std::array<QString, 2> m_copyFolders;
    std::array<std::unique_ptr<Copy>, 2> m_copies;
    QString m_error;
    int m_lineNumber = 0;
    quint64 m_changes = 0;
    std::unique_ptr<ChatConversation> m_conversation;
    std::unique_ptr<SimulatedDesktop> m_desktop;
};
