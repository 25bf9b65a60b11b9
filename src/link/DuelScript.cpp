/*
 * Plays two copies of the program against each other from a script of text lines. start() copies
 * the program folder into folders A and B, builds a DuelSession in each with its own scripted
 * answers, and links them directly over the loopback address, with copy A listening and B calling.
 * run() passes lines one at a time to runLine, which parses a step and dispatches it in runStep.
 * The first failure stops the run and leaves its message, prefixed with the line number, in
 * m_error. waitIdle counts table and log changes through m_changes and returns once both copies
 * have stayed quiet long enough.
 */
#include "link/DuelScript.h"

#include "core/DataSecrets.h"
#include "link/DuelSession.h"
#include "link/DuelState.h"
#include "link/SimulatedDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTimer>

namespace {

// A copy is idle once nothing has changed on either table for this long.
constexpr int QuietMs = 150;
// The longest any wait may take before the script fails. This covers both the link coming up and
// the copies coming to rest.
constexpr int WaitLimitMs = 20000;

// One turn of the event loop that also sleeps a little when there is nothing to do.
void spin(int ms)
{
    // The loop runs until the timer quits it, so events queued in the meantime are delivered; ms
    // bounds how long one spin lasts.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A copy of a folder with everything in it; symbolic links are not followed.
bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // Symbolic links are not copied at all, neither the link nor what it points to.
        if (entry.isSymLink())
            continue;
        // The first entry that fails ends the copy with false, and whatever was already copied
        // stays in place.
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Listening on port 0 lets the system pick a free loopback port; the probe closes when it leaves
// scope. Another program may take the port before the listener does, which is why bringLinkUp
// retries. Returns 0 when no port is found.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

// One running copy. The data and answers the session is built from belong to the same Copy, so
// they live exactly as long as the session.
struct DuelScript::Copy
{
    StartupData data;
    ScriptedAnswers answers;
    std::unique_ptr<DuelSession> session;
};

DuelScript::DuelScript(ProgramFolder folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{ }

DuelScript::~DuelScript() = default;

DuelSession &DuelScript::copy(int index)
{
    return *m_copies.at(index)->session;
}

bool DuelScript::fail(const QString &message)
{
    m_error = m_lineNumber > 0 ? QStringLiteral("line %1: %2").arg(m_lineNumber).arg(message) : message;
    return false;
}

QString DuelScript::copyFolder(int index) const
{
    return m_copyFolders.at(index);
}

bool DuelScript::makeCopyFolders()
{
    // With m_keep set, the copies go under that folder and remain after the run; otherwise they go
    // into the temporary folder.
    const QString base = m_keep.isEmpty() ? m_temporary.path() : m_keep;
    if (m_keep.isEmpty() && !m_temporary.isValid())
        return fail(QStringLiteral("no temporary folder for the copies"));
    for (int i = 0; i < 2; ++i) {
        const QString folder = QDir(base).filePath(i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        // A kept folder of an earlier run is never overwritten.
        if (QFileInfo::exists(folder))
            return fail(QStringLiteral("%1 exists already").arg(folder));
        if (!copyTree(m_folder.root(), folder))
            return fail(QStringLiteral("cannot copy %1 to %2").arg(m_folder.root(), folder));
        // The absolute path keeps the copy's ProgramFolder independent of the working directory.
        m_copyFolders[i] = QFileInfo(folder).absoluteFilePath();
    }
    return true;
}

bool DuelScript::start()
{
    if (!makeCopyFolders())
        return false;
    for (int i = 0; i < 2; ++i) {
        auto &copy = m_copies[i];
        const ProgramFolder folder(m_copyFolders[i]);
        copy = std::make_unique<Copy>();
        // An empty result means the data loaded; anything else is the reason it did not, and it
        // becomes the script's error.
        const QString failure = copy->data.loadCheckedData(folder, DataSecrets::defaults());
        if (!failure.isEmpty())
            return fail(failure);
        copy->session = std::make_unique<DuelSession>(
            folder, DuelData { copy->data.cards, copy->data.forbidden }, copy->answers, copy->answers, this);
        DuelSession &session = *copy->session;
        // The prepare hook sees the session before its settings are loaded and applied and before
        // NewTable, so anything it sets can still be overridden by the copy's settings.
        if (prepare)
            prepare(session);
        LoadSettings(session.settings(), folder);
        ApplySettings(session.settings(), folder);
        session.operations().NewTable();
        session.setTransportMode(TransportMode::Direct);
        // Both signals feed m_changes, which waitIdle uses to tell whether a copy is still busy.
        connect(&session.table(), &TableModel::changed, this, [this] { ++m_changes; });
        connect(&session.table(), &TableModel::logChanged, this, [this] { ++m_changes; });
    }
    return bringLinkUp();
}

bool DuelScript::bringLinkUp()
{
    DirectLink &listener = copy(0).link();
    DirectLink &caller = copy(1).link();
    // Up to 10 tries. A port of 2000 or less is skipped, because listen would refuse it with a
    // message box. A port lost to another program leaves listeningPort at 0, so the loop tries
    // again.
    for (int attempt = 0; attempt < 10 && listener.listeningPort() == 0; ++attempt) {
        const quint16 port = freePort();
        if (port > DirectLink::LowestRefusedPort)
            listener.listen(port, QStringLiteral("A"));
    }
    if (listener.listeningPort() == 0)
        return fail(QStringLiteral("no free port to listen on"));
    caller.connectTo(QStringLiteral("127.0.0.1"), listener.listeningPort(), QStringLiteral("B"));
    QElapsedTimer clock;
    clock.start();
    // The listener sets linkUp as soon as it accepts the caller, but the caller sets it only after
    // the version check. This loop therefore ends only once the handshake has passed.
    while (!(listener.linkUp() && caller.linkUp()) && clock.elapsed() < WaitLimitMs)
        spin(5);
    if (!(listener.linkUp() && caller.linkUp()))
        return fail(QStringLiteral("the link did not come up"));
    return waitIdle();
}

bool DuelScript::switchMode(const QString &mode)
{
    // Going back to the direct link takes each chat transport down before returning the session to
    // the direct mode.
    if (mode == QLatin1String("direct")) {
        for (int i = 0; i < 2; ++i) {
            copy(i).chat().takeDown();
            copy(i).setTransportMode(TransportMode::Direct);
        }
        return waitIdle();
    }
    // The simulated desktop and the single conversation both windows share are made on the first
    // switch to chat mode and kept for later switches. Each window's title names the other copy.
    if (!m_desktop) {
        m_conversation = std::make_unique<ChatConversation>();
        m_desktop = std::make_unique<SimulatedDesktop>();
        m_desktop->addChatWindow(QStringLiteral("与 B 交谈中"), QStringLiteral("A"), *m_conversation);
        m_desktop->addChatWindow(QStringLiteral("与 A 交谈中"), QStringLiteral("B"), *m_conversation);
    }
    const QList<ForeignHandle> windows = m_desktop->topLevelWindows();
    for (int i = 0; i < 2; ++i) {
        DuelSession &session = copy(i);
        session.setTransportMode(TransportMode::ChatWindow);
        session.chat().setWindows(m_desktop.get());
        // Window i is taken as copy i's chat window.
        const ForeignHandle window = windows.at(i);
        const ChatHandles found
            = ChatDetection::apply(*m_desktop, ChatPattern::parse(SimulatedDesktop::Pattern), window);
        if (!session.chat().linkUp(found))
            return fail(QStringLiteral("copy %1 could not link up to its chat window").arg(i == 0 ? 'A' : 'B'));
        // The second copy reads its role from the first one's announcement.
        if (!waitIdle())
            return false;
    }
    return true;
}

bool DuelScript::waitIdle()
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    quint64 seen = m_changes;
    while (total.elapsed() < WaitLimitMs) {
        spin(5);
        if (m_changes != seen) {
            seen = m_changes;
            quiet.restart();
        }
        // Any pending work, a busy scheduler or a chat still sending, restarts the quiet clock.
        // The wait therefore ends only after QuietMs with no change and nothing pending, and fails
        // after WaitLimitMs.
        const bool pending = !copy(0).scheduler().idle() || !copy(1).scheduler().idle() || copy(0).chat().sending()
            || copy(1).chat().sending();
        if (pending)
            quiet.restart();
        else if (quiet.elapsed() >= QuietMs)
            return true;
    }
    return fail(QStringLiteral("the copies did not come to rest"));
}

bool DuelScript::run(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!runLine(line))
            return false;
    }
    return true;
}

bool DuelScript::runLine(const QString &line)
{
    // The counter rises before parsing, so blank or empty lines count too, and errors name the
    // line's 1-based place in the list.
    ++m_lineNumber;
    QString error;
    const DuelScriptStep step = DuelScriptStep::parse(line, &error);
    if (!error.isEmpty())
        return fail(error);
    return runStep(step);
}

bool DuelScript::runStep(const DuelScriptStep &step)
{
    switch (step.kind) {
    case DuelScriptStep::None:
        return true;
    case DuelScriptStep::Seed:
        // B gets the seed plus one, so "seed 7" seeds A with 7 and B with 8 and the copies draw
        // different sequences. A word that is not a number reads as 0.
        copy(0).random().seed(step.words.at(0).toUInt());
        copy(1).random().seed(step.words.at(0).toUInt() + 1);
        return true;
    case DuelScriptStep::Wait:
        return waitIdle();
    case DuelScriptStep::State:
        if (print)
            print(stateLine());
        return true;
    case DuelScriptStep::Mode:
        return switchMode(step.words.at(0));
    default:
        break;
    }
    DuelSession &session = copy(step.copy);
    // While a secondary window is open the table takes no input, as with a modal window.
    const TableWindow *window = session.windows().top();
    // Only InWindow and Answer steps may run while a window is open; any other step fails, naming
    // the top window.
    if (window && step.kind != DuelScriptStep::InWindow && step.kind != DuelScriptStep::Answer)
        return fail(QStringLiteral("the window %1 is open").arg(window->name()));
    switch (step.kind) {
    case DuelScriptStep::Deck:
        session.loader().reload(step.words.at(0));
        // reload alone does not prove the deck was taken, so both the selected name and the
        // acceptance are checked.
        if (session.loader().SelectedDeckName() != step.words.at(0) || !session.loader().DeckAccepted())
            return fail(QStringLiteral("deck \"%1\" was not accepted").arg(step.words.at(0)));
        return true;
    case DuelScriptStep::Select:
        return select(session, step.words);
    case DuelScriptStep::Press:
        return press(session, step.words.at(0));
    case DuelScriptStep::Answer:
        m_copies.at(step.copy)->answers.queue(step.words.at(0));
        return true;
    case DuelScriptStep::Type:
        if (!session.commands().enterText(step.words.at(0), step.words.at(1)))
            return fail(QStringLiteral("no text box \"%1\"").arg(step.words.at(0)));
        return true;
    case DuelScriptStep::Drag:
        return drag(session, step.words);
    case DuelScriptStep::InWindow:
        return inWindow(session, step.words);
    default:
        return fail(QStringLiteral("cannot run this step"));
    }
}

bool DuelScript::select(DuelSession &session, const QStringList &words)
{
    bool ok = false;
    const int n = words.at(1).toInt(&ok);
    TableModel &t = session.table();
    TableOperations &ops = session.operations();
    const QString &where = words.at(0);
    // Own slots count from 0 and must hold something. Hand positions count from 1 and follow the
    // field slots, so "hand 1" clicks own slot FieldSlots. Each opponent slot must exist and be
    // non-empty. A wrong place or a non-number fails.
    if (ok && where == QLatin1String("own") && n >= 0 && n < TableModel::FieldSlots && !t.own(n).isEmpty())
        ops.clickOwnSlot(n);
    else if (ok && where == QLatin1String("hand") && n >= 1 && n <= t.HandCount())
        ops.clickOwnSlot(TableModel::FieldSlots - 1 + n);
    else if (ok && where == QLatin1String("opponent") && t.hasOpponentSlot(n) && !t.opponent(n).isEmpty())
        ops.clickOpponentSlot(n);
    else if (ok && where == QLatin1String("pile") && n >= 0 && n < TableModel::PileImages)
        ops.clickPile(n);
    else
        return fail(QStringLiteral("nothing to select at \"%1 %2\"").arg(where, words.at(1)));
    return true;
}

bool DuelScript::press(DuelSession &session, const QString &name)
{
    const TableCommand *command = session.commands().find(name);
    if (!command)
        return fail(QStringLiteral("unknown command \"%1\"").arg(name));
    // A disabled command fails the script instead of running, as a greyed-out button would do
    // nothing.
    if (!command->isEnabled())
        return fail(QStringLiteral("\"%1\" is not enabled now").arg(name));
    command->run();
    return true;
}

bool DuelScript::inWindow(DuelSession &session, const QStringList &words)
{
    TableWindow *window = session.windows().find(words.at(0));
    if (!window)
        return fail(QStringLiteral("no window \"%1\" is open").arg(words.at(0)));
    // The third word is the rest of the line. For type and check it splits at its first blank, so
    // "Name hello world" gives what "Name" and argument "hello world"; select and press use it
    // whole.
    QString rest = words.at(2);
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    const QString what = blank < 0 ? rest : rest.left(blank);
    const QString argument = blank < 0 ? QString() : rest.mid(blank + 1);
    const QString &verb = words.at(1);
    if (verb == QLatin1String("select")) {
        bool ok = false;
        const int row = rest.toInt(&ok);
        // Script rows count from 1 and window rows from 0, so "select 1" picks row 0.
        if (!ok || !window->select(row - 1))
            return fail(QStringLiteral("no row %1 in %2").arg(rest, words.at(0)));
        return true;
    }
    if (verb == QLatin1String("press")) {
        if (!window->press(rest))
            return fail(QStringLiteral("\"%1\" cannot be pressed in %2").arg(rest, words.at(0)));
        return true;
    }
    if (verb == QLatin1String("type")) {
        if (!window->type(what, argument))
            return fail(QStringLiteral("no text box \"%1\" in %2").arg(what, words.at(0)));
        return true;
    }
    // Any argument other than 0 or 1 falls through to the final "cannot run" failure.
    if (verb == QLatin1String("check") && (argument == QLatin1String("0") || argument == QLatin1String("1"))) {
        if (!window->check(what, argument == QLatin1String("1")))
            return fail(QStringLiteral("no check box \"%1\" in %2").arg(what, words.at(0)));
        return true;
    }
    // close takes no argument; anything after it also falls through to the final failure.
    if (verb == QLatin1String("close") && rest.isEmpty()) {
        window->closeBox();
        return true;
    }
    return fail(QStringLiteral("cannot run \"%1\" in a window").arg(verb));
}

QString DuelScript::stateLine()
{
    const QJsonObject state { { QStringLiteral("A"),
                                  DuelStateJson(copy(0).table(), m_copies[0]->answers.takeMessages()) },
        { QStringLiteral("B"), DuelStateJson(copy(1).table(), m_copies[1]->answers.takeMessages()) } };
    // The state is one compact JSON line with an object for copy A and one for copy B.
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}
