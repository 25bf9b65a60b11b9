#include "link/ChatLink.h"

#include "common/NumberReader.h"
#include "common/TextHelpers.h"
#include "core/ProgramInfo.h"
#include "core/Prompts.h"
#include "core/RunLog.h"
#include "link/SentenceReader.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/SentenceGrammar.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

namespace {

const QString ChatMenu = QStringLiteral("QQ相关");

QStringList displayLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

} // namespace

ChatLink::ChatLink(TableModel &table, ActionHistory &history, TableOperations &operations, Prompts &prompts,
    RunLog &runLog, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_history(history)
    , m_operations(operations)
    , m_prompts(prompts)
    , m_runLog(runLog)
{
    m_follow.setInterval(FollowMs);
    m_controlGuard.setInterval(ControlGuardMs);
    m_inputGuard.setInterval(InputGuardMs);
    m_clock.setInterval(ClockMs);
    m_pump.setSingleShot(true);
    connect(&m_follow, &QTimer::timeout, this, &ChatLink::followDisplay);
    connect(&m_controlGuard, &QTimer::timeout, this, &ChatLink::guardControls);
    connect(&m_inputGuard, &QTimer::timeout, this, &ChatLink::guardInput);
    connect(&m_clock, &QTimer::timeout, this, &ChatLink::tickClock);
    connect(&m_pump, &QTimer::timeout, this, &ChatLink::sendStep);
}

ChatLink::~ChatLink() = default;

ChatHandles ChatLink::handles() const
{
    if (!m_linked)
        return {};
    return ChatHandles { m_input.handle, m_send.handle, m_display.handle };
}

bool ChatLink::valid(const Control &control) const
{
    return m_windows && control.handle != 0 && m_windows->isWindow(control.handle)
        && m_windows->identity(control.handle) == control.identity;
}

ChatLink::Control ChatLink::control(ForeignHandle handle) const
{
    return Control { handle, m_windows->identity(handle) };
}

std::optional<QString> ChatLink::readDisplay() const
{
    if (!valid(m_display))
        return std::nullopt;
    return m_windows->readText(m_display.handle, DisplayLimitChars, ReadTimeoutMs);
}

void ChatLink::setEnabled(const Control &control, bool enabled)
{
    if (!valid(control))
        return;
    m_windows->setEnabled(control.handle, enabled);
    if (!enabled) {
        for (const Control &c : m_disabled)
            if (c.handle == control.handle && c.identity == control.identity)
                return;
        m_disabled.push_back(control);
    }
}

void ChatLink::enableDisabled()
{
    for (const Control &c : std::exchange(m_disabled, {}))
        if (valid(c))
            m_windows->setEnabled(c.handle, true);
}

bool ChatLink::linkUp(const ChatHandles &handles)
{
    // The handles are checked before anything is disabled, so a wrong one leaves the messenger
    // as usable as it was.
    const bool usable = m_windows && handles.complete() && m_windows->isWindow(handles.input)
        && m_windows->isWindow(handles.send) && m_windows->isWindow(handles.display);
    if (!usable) {
        m_prompts.message(QStringLiteral("请先选择聊天窗口。"));
        return false;
    }
    if (m_linked || m_draining) {
        // A new window replaces the old link at once.
        stopTimers();
        m_queue.clear();
        finishLeave();
    }
    m_input = control(handles.input);
    m_send = control(handles.send);
    m_display = control(handles.display);
    m_qinfoHwnd = QString::number(handles.display);
    readRole();
    setEnabled(m_display, false);
    setEnabled(m_input, false);
    setEnabled(m_send, false);
    m_old1 = m_input;
    m_old2 = m_send;
    if (setClipboardText)
        setClipboardText(QString());
    m_linked = true;
    m_lastLength = -1;
    m_lastDisplay = m_table.logText();
    m_readFailing = false;
    m_controlGuard.start();
    emit showTable();
    emit linkedUp();
    readClock();
    m_follow.start();
    m_inputGuard.start();
    emit stateChanged();
    return true;
}

// The side that links up second finds the peer's open announcement last in the display: its
// second-last line is the forbidden-list title, which holds "卡表".
void ChatLink::readRole()
{
    const QStringList lines = displayLines(readDisplay().value_or(QString()));
    const bool challenger = lines.size() >= 2 && lines.at(lines.size() - 2).contains(QStringLiteral("卡表"));
    m_history.RoleMark = challenger ? RoleMarks::Challenger : RoleMarks::Seeker;
    emit roleShown(challenger ? 1 : 0);
}

// The fourth line from the end is the header of the last message when that is an open
// announcement (three lines): "NAME H:MM:SS". The time is its last word, so a name with
// blanks, or a header that also shows the date, still gives the time.
void ChatLink::readClock()
{
    const QStringList lines = displayLines(readDisplay().value_or(QString()));
    m_clockKnown = false;
    if (lines.size() < 4) {
        m_prompts.message(QStringLiteral("读取QQ服务器时间失败！不影响决斗……"));
    } else {
        QString line = lines.at(lines.size() - 4);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString time = line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1);
        const QStringList parts = time.split(QLatin1Char(':'));
        if (parts.size() == 3) {
            const auto hours = NumberReader::strict(parts[0], 0, 23);
            const auto minutes = NumberReader::strict(parts[1], 0, 59);
            const auto seconds = NumberReader::strict(parts[2], 0, 59);
            if (hours && minutes && seconds) {
                m_table.chatClock = { int(*hours), int(*minutes), int(*seconds) };
                m_clockKnown = true;
            }
        }
    }
    m_clock.start();
}

void ChatLink::startClock()
{
    m_clockKnown = true;
    m_clock.start();
}

QString ChatLink::caption() const
{
    QString text = QStringLiteral("TessaraVarkona Version ") + ProgramInfo::VersionText + QLatin1Char(' ');
    if (m_clockKnown) {
        const auto &c = m_table.chatClock;
        text += QStringLiteral(" - %1:%2:%3").arg(c[0]).arg(c[1]).arg(c[2]);
    }
    return text;
}

void ChatLink::tickClock()
{
    emit captionChanged(caption());
    if (!m_clockKnown)
        return;
    auto &c = m_table.chatClock;
    if (++c[2] >= 60) {
        c[2] = 0;
        if (++c[1] >= 60) {
            c[1] = 0;
            if (++c[0] >= 24)
                c[0] = 0;
        }
    }
}

void ChatLink::followDisplay()
{
    if (!m_linked)
        return;
    // A display that is gone, hangs or has grown beyond the cap leaves the log as it is.
    const std::optional<int> length
        = valid(m_display) ? m_windows->textLength(m_display.handle, ReadTimeoutMs) : std::nullopt;
    if (!length || *length > DisplayLimitChars) {
        if (!m_readFailing)
            m_runLog.write(QStringLiteral("聊天窗口的内容读取失败，战报保持不变"));
        m_readFailing = true;
        return;
    }
    if (*length == m_lastLength && m_sinceFullRead.isValid() && m_sinceFullRead.elapsed() < FullReadMs)
        return;
    const std::optional<QString> text = m_windows->readText(m_display.handle, DisplayLimitChars, ReadTimeoutMs);
    if (!text) {
        m_readFailing = true;
        return;
    }
    m_readFailing = false;
    m_lastLength = *length;
    m_sinceFullRead.start();
    if (*text == m_lastDisplay)
        return;
    const QStringList steps = logSteps(m_lastDisplay, *text);
    m_lastDisplay = *text;
    for (const QString &step : steps) {
        m_table.setLogText(step);
        // The reader may end the link (a lost chat): the rest is not for this link.
        if (!m_linked)
            return;
    }
}

bool ChatLink::isHeaderLine(QStringView line)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    const QStringView time = line.mid(blank + 1);
    int colons = 0;
    int digits = 0;
    for (const QChar c : time) {
        if (c == QLatin1Char(':')) {
            if (digits == 0 || digits > 2)
                return false;
            ++colons;
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else {
            return false;
        }
    }
    return colons == 2 && digits == 2;
}

QStringList ChatLink::logSteps(const QString &before, const QString &now)
{
    if (before.isEmpty() || !now.startsWith(before))
        return { now };
    // Cut the new part before the line break that precedes each message header.
    QStringList steps;
    qsizetype from = before.size();
    for (qsizetype feed = now.indexOf(QLatin1Char('\n'), from); feed >= 0;
         feed = now.indexOf(QLatin1Char('\n'), feed + 1)) {
        const qsizetype next = now.indexOf(QLatin1Char('\n'), feed + 1);
        const QStringView line = QStringView(now).mid(feed + 1, next < 0 ? -1 : next - feed - 1);
        if (!isHeaderLine(line))
            continue;
        const qsizetype cut = feed > 0 && now.at(feed - 1) == QLatin1Char('\r') ? feed - 1 : feed;
        if (cut > from) {
            steps << now.left(cut);
            from = cut;
        }
    }
    if (steps.isEmpty() || steps.last().size() != now.size())
        steps << now;
    return steps;
}

void ChatLink::guardControls()
{
    const TransportMode mode = m_mode ? m_mode() : TransportMode::Trial;
    if (mode != TransportMode::ChatWindow) {
        enableDisabled();
        return;
    }
    if (!m_linked || m_input.handle == 0 || m_send.handle == 0)
        return;
    if (m_send.handle != m_old2.handle && m_input.handle != m_old1.handle) {
        setEnabled(m_old1, true);
        setEnabled(m_old2, true);
    }
    setEnabled(m_display, false);
    setEnabled(m_input, false);
    setEnabled(m_send, false);
    m_old1 = m_input;
    m_old2 = m_send;
}

void ChatLink::guardInput()
{
    if (m_sending || !m_linked || !valid(m_send) || !valid(m_input))
        return;
    // The original read keeps a closing zero: a caption of 5 characters passes its 6.
    const std::optional<QString> caption = m_windows->readText(m_send.handle, 64, ReadTimeoutMs);
    if (!caption || caption->size() + 1 < 6)
        return;
    const std::optional<int> length = m_windows->textLength(m_input.handle, ReadTimeoutMs);
    if (length && *length > 0)
        m_windows->replaceText(m_input.handle, QString());
}

bool ChatLink::runsAsSentence(const QString &text)
{
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Whichever side pasted it, the other side's reader would take it.
        if (SentenceReader::parse(line, RoleMarks::Seeker).group != Move::None
            || SentenceReader::parse(line, RoleMarks::Challenger).group != Move::None)
            return true;
    }
    return false;
}

void ChatLink::clipboardChanged()
{
    const TransportMode mode = m_mode ? m_mode() : TransportMode::Trial;
    if (mode != TransportMode::ChatWindow || !clipboardGuard || !clipboardText || !setClipboardText)
        return;
    const QString text = clipboardText();
    // Text copied out of the log itself passes.
    if (text.isEmpty() || !runsAsSentence(text) || m_table.logText().contains(text))
        return;
    setClipboardText(AntiCheatText);
}

void ChatLink::stopTimers()
{
    m_follow.stop();
    m_controlGuard.stop();
    m_inputGuard.stop();
    m_clock.stop();
}

// The table's side of the link goes at once; the chat's controls are enabled once the texts
// still queued (the close announcement) have gone out or been given up.
void ChatLink::unlink()
{
    stopTimers();
    m_linked = false;
    m_qinfoHwnd.clear();
    if (m_queue.isEmpty() && m_state == SendState::Idle)
        finishLeave();
    else
        m_draining = true;
    emit stateChanged();
}

void ChatLink::finishLeave()
{
    m_pump.stop();
    m_state = SendState::Idle;
    m_sending = false;
    m_draining = false;
    enableDisabled();
    m_input = m_send = m_display = m_old1 = m_old2 = Control {};
}

void ChatLink::leave()
{
    for (int list : { ActionHistory::OwnSentences, ActionHistory::OpponentSentences, ActionHistory::WholeLog })
        m_history.list(list).Clear();
    if (m_linked && (m_input.handle > 0 || m_send.handle > 0))
        emit closing();
    unlink();
    m_history.RoleMark.clear();
    emit roleShown(-1);
    m_operations.restart();
}

void ChatLink::ReConn()
{
    const TransportMode mode = m_mode ? m_mode() : TransportMode::Trial;
    if (mode != TransportMode::ChatWindow)
        return;
    if (!m_prompts.question(QStringLiteral("你确定要重新链接？"), QStringLiteral("Varkona")))
        return;
    if (m_linked)
        emit closing();
    emit hideTable();
    unlink();
    emit showPicker();
}

void ChatLink::takeDown()
{
    if (m_linked || m_draining)
        unlink();
}

void ChatLink::endNow()
{
    stopTimers();
    if (!m_queue.isEmpty() && valid(m_input) && valid(m_send)) {
        m_windows->replaceText(m_input.handle, m_queue.last());
        m_windows->postClick(m_send.handle);
    }
    m_queue.clear();
    m_linked = false;
    m_qinfoHwnd.clear();
    finishLeave();
    emit stateChanged();
}

void ChatLink::sendText(const QString &text)
{
    // With no chat window the text is lost, as with handles of 0.
    if (!m_linked)
        return;
    m_queue << text;
    if (m_state == SendState::Idle) {
        m_sending = true;
        m_state = SendState::WaitEmpty;
        m_sinceStart.start();
        sendStep();
    }
}

void ChatLink::type()
{
    m_windows->replaceText(m_input.handle, m_queue.first());
    m_windows->postClick(m_send.handle);
    m_sinceTyped.start();
    m_state = SendState::Typed;
}

// One step of sending the first queued text: wait for an empty input box (sending what is in
// it), type the text and click, then wait for the box to empty again. Each wait ends at
// SendLimitMs with a note in the log.
void ChatLink::sendStep()
{
    if (m_state == SendState::Pause) {
        if (m_queue.isEmpty()) {
            m_state = SendState::Idle;
            m_sending = false;
            if (m_draining)
                finishLeave();
            return;
        }
        m_state = SendState::WaitEmpty;
        m_sinceStart.start();
    }
    if (m_queue.isEmpty() || m_state == SendState::Idle)
        return;
    if (!valid(m_input) || !valid(m_send)) {
        giveUp(QStringLiteral("聊天窗口已经关闭，未能发送："), true);
        return;
    }
    const std::optional<int> length = m_windows->textLength(m_input.handle, ReadTimeoutMs);
    if (m_state == SendState::WaitEmpty) {
        if (length && *length == 0) {
            type();
        } else if (length) {
            m_windows->postClick(m_send.handle);
        }
    } else if (length && *length == 0) {
        m_queue.removeFirst();
        m_state = SendState::Pause;
        m_pump.start(SendPauseMs);
        return;
    } else if (m_sinceTyped.elapsed() >= RetypeMs) {
        // Still there: the click was lost or not yet taken. Type again only when the box
        // holds something else, so a click taken meanwhile does not send the text twice.
        const std::optional<QString> typed
            = m_windows->readText(m_input.handle, m_queue.first().size() + 1, ReadTimeoutMs);
        if (typed && *typed != m_queue.first())
            type();
        else
            m_windows->postClick(m_send.handle);
        m_sinceTyped.start();
    }
    if (m_sinceStart.elapsed() >= m_sendLimitMs) {
        giveUp(QStringLiteral("发送超时，未能发送："), false);
        return;
    }
    m_pump.start(m_state == SendState::WaitEmpty ? SendPauseMs : SendPollMs);
}

void ChatLink::giveUp(const QString &why, bool wholeQueue)
{
    const QStringList lost = wholeQueue ? std::exchange(m_queue, {}) : QStringList { m_queue.takeFirst() };
    for (const QString &text : lost)
        report(why + text);
    m_state = SendState::Pause;
    m_pump.start(SendPauseMs);
}

void ChatLink::report(const QString &line)
{
    m_runLog.write(line);
    m_table.appendLog(CrLf + line);
}

void ChatLink::registerIn(CommandTable &table)
{
    TableCommand probe = TableCommand::make(
        QStringLiteral("mnuQQhwnd"), QStringLiteral("探测QQ窗口"), [this] { emit showPicker(); },
        [this] { return m_mode && m_mode() == TransportMode::ChatWindow && !m_linked; }, { ChatMenu });
    table.add(probe);
    TableCommand exit = TableCommand::make(
        QStringLiteral("mnu_exitqq"), QStringLiteral("退出当前QQ窗口"), [this] { leave(); },
        [this] { return m_linked; }, { ChatMenu });
    table.add(exit);
}
