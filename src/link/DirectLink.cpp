#include "link/DirectLink.h"
#include "table/SentenceGrammar.h"

#include "common/GbkCodec.h"
#include "common/NumberReader.h"
#include "common/TextHelpers.h"
#include "core/ProgramInfo.h"
#include "core/Prompts.h"
#include "link/WireFormat.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QString &ListeningMark = RoleMarks::Seeker;
const QString &CheckedMark = RoleMarks::Challenger;
const QString LostLink = QStringLiteral("连接异常或者对方断开了连接");
const QString UnverifiedTip = QStringLiteral(" (tip: 这条消息未验证的消息，可能中途被修改)");
const QString DroppedNote = QStringLiteral("(tip: 对方发来的一条消息超过64KB仍未结束，已丢弃)");
const QString SlowPeerNote = QStringLiteral("(tip: 对方长时间不接收数据，待发送的内容过多，已断开连接)");
const QString HandshakeTimeoutNote = QStringLiteral("(tip: 对方连接后未能及时完成版本验证，已断开连接)");

// Qt stops reading from the network while this much waits, so a flooding peer is slowed by
// TCP itself instead of filling memory.
constexpr qint64 ReadBufferBytes = 64 * 1024;
// A closed socket gets this long to hand over what is still queued for the peer.
constexpr int LingerMs = 5000;

// The log keeps about 30 lines: beyond that its first five go. Lines from a peer can be
// long or many, so the log is also held to a number of characters, cut at a line start.
QString trimmedLog(const QString &log)
{
    int feeds = 0;
    qsizetype fifth = -1;
    for (qsizetype i = 0; i < log.size() && feeds < 50; ++i) {
        if (log.at(i) != QLatin1Char('\n'))
            continue;
        if (++feeds == 5)
            fifth = i;
    }
    QString trimmed = feeds <= 30 ? log : CrLf + log.mid(fifth);
    const qsizetype excess = trimmed.size() - DirectLink::LogLimitChars;
    if (excess <= 0)
        return trimmed;
    const qsizetype feed = trimmed.indexOf(QLatin1Char('\n'), excess);
    return feed < 0 ? QString() : CrLf + trimmed.mid(feed);
}

// The peer's version text read as a number: blanks are passed over and the leading number
// counts with its fraction and exponent (written with E or D), so "20090621.5" is newer than
// "20090621"; no number reads as 0, an overflow as infinity, newer than any version.
double versionNumber(QString v)
{
    v.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    v.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('e'));
    return NumberReader::decimal(v);
}

// A closed socket hands over what is queued (a goodbye, a refusal) and then goes; our own
// close raises no close or error event.
void release(QTcpSocket *socket, QObject *receiver)
{
    QObject::disconnect(socket, nullptr, receiver, nullptr);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(LingerMs, socket, &QObject::deleteLater);
}

} // namespace

DirectLink::DirectLink(TableModel &table, ActionHistory &history, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_history(history)
    , m_prompts(prompts)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &DirectLink::acceptCallers);
    m_handshakeTimer.setSingleShot(true);
    m_handshakeTimer.setInterval(HandshakeTimeoutMs);
    connect(&m_handshakeTimer, &QTimer::timeout, this, [this] {
        if (m_socket && !m_handshook)
            dropLink(HandshakeTimeoutNote);
    });
}

DirectLink::~DirectLink() = default;

bool DirectLink::listen(int port, const QString &nickname)
{
    if (port <= LowestRefusedPort) {
        m_prompts.message(QStringLiteral("监听的端口错误"));
        return false;
    }
    m_ownNickname = nickname;
    m_tagCheck = false;
    closeSocket();
    m_linkUp = false;
    m_server->close();
    if (port <= 65535)
        m_server->listen(QHostAddress::Any, quint16(port));
    m_history.RoleMark = ListeningMark;
    setListening(true);
    m_peerNickname.clear();
    return true;
}

void DirectLink::stop()
{
    closeSocket();
    m_linkUp = false;
    m_tagCheck = false;
    resetLinkWindow();
}

bool DirectLink::connectTo(const QString &host, int port, const QString &nickname)
{
    if (port <= LowestRefusedPort || host.isEmpty()) {
        m_prompts.message(QStringLiteral("设置错误"));
        return false;
    }
    m_tagCheck = false;
    closeSocket();
    auto *socket = new QTcpSocket(this);
    adopt(socket);
    if (port <= 65535)
        socket->connectToHost(host, quint16(port));
    m_ownNickname = nickname;
    m_peerNickname.clear();
    return true;
}

void DirectLink::ReConn()
{
    const TransportMode mode = m_mode ? m_mode() : TransportMode::Trial;
    if (mode == TransportMode::ChatWindow)
        return;
    if (mode != TransportMode::Direct) {
        m_prompts.message(QStringLiteral("体验模式不需要重新连接"));
        return;
    }
    if (!m_prompts.question(QStringLiteral("你确定要重新链接？"), QStringLiteral("Varkona")))
        return;
    emit closing();
    takeDown();
    emit showLinkWindow();
}

void DirectLink::takeDown()
{
    // The graceful close hands the close announcement over before the connection ends.
    closeSocket();
    m_linkUp = false;
    resetLinkWindow();
}

void DirectLink::sendText(const QString &text)
{
    if (!m_tagCheck) {
        write(text + WireFormat::Terminator);
        return;
    }
    // Tag what the peer will read, so a character GBK cannot hold does not fail the check.
    const QString body = WireFormat::asSent(text);
    write(body + WireFormat::TagSeparator + MessageTag(body) + WireFormat::Terminator);
}

void DirectLink::write(const QString &text)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(gbk::encode(text));
    // A peer that stops reading would otherwise make the queue grow without end.
    if (m_socket->bytesToWrite() > m_writeLimit)
        dropLink(SlowPeerNote);
}

quint16 DirectLink::listeningPort() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

int DirectLink::socketState() const
{
    if (m_socket)
        return int(m_socket->state());
    return m_server->isListening() ? int(QAbstractSocket::ListeningState) : int(QAbstractSocket::UnconnectedState);
}

QString DirectLink::localAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return QStringLiteral("127.0.0.1");
}

void DirectLink::acceptCallers()
{
    bool taken = false;
    while (QTcpSocket *caller = m_server->nextPendingConnection()) {
        if (m_linkUp) {
            // Socket 1: a caller that came with or after the one taken is turned away.
            caller->close();
            caller->deleteLater();
            continue;
        }
        closeSocket();
        adopt(caller);
        m_linkUp = true;
        taken = true;
        m_table.setLogText(QString());
        write(WireFormat::LinkOffer + ProgramInfo::ProtocolVersion + WireFormat::Terminator);
        write(WireFormat::nameMessage(m_ownNickname));
        m_handshakeTimer.start();
        emit showTable();
    }
    // Listening ends with the caller taken: a later one must wait for "开启监听".
    if (taken)
        m_server->close();
}

void DirectLink::adopt(QTcpSocket *socket)
{
    m_socket = socket;
    m_wire.clear();
    m_handshook = false;
    socket->setReadBufferSize(ReadBufferBytes);
    // Sentences are small and wanted at once.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    else
        connect(socket, &QAbstractSocket::connected, this,
            [socket] { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(socket, &QIODevice::readyRead, this, &DirectLink::readWire);
    connect(socket, &QAbstractSocket::disconnected, this, &DirectLink::peerClosed);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A peer that closes is the close event's business.
        if (error != QAbstractSocket::RemoteHostClosedError)
            socketError();
    });
}

void DirectLink::closeSocket()
{
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    m_wire.clear();
    m_handshakeTimer.stop();
    if (socket)
        release(socket, this);
}

void DirectLink::dropLink(const QString &why)
{
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    m_wire.clear();
    m_handshakeTimer.stop();
    m_linkUp = false;
    m_tagCheck = false;
    if (socket) {
        disconnect(socket, nullptr, this, nullptr);
        // Nothing more is owed to this peer: what still waits for it goes with the socket.
        socket->abort();
        socket->deleteLater();
    }
    m_table.appendLog(CrLf + why);
}

void DirectLink::readWire()
{
    QTcpSocket *socket = m_socket;
    if (!socket)
        return;
    const QList<WireBuffer::Piece> pieces = m_wire.append(socket->readAll());
    for (const WireBuffer::Piece &piece : pieces) {
        // A message of this read may have closed or refused the connection: the rest of the
        // read came from a peer that is no longer heard.
        if (m_socket != socket)
            break;
        if (piece.dropped)
            m_table.appendLog(CrLf + DroppedNote);
        else
            handleMessage(piece.text);
    }
}

void DirectLink::peerClosed()
{
    readWire();
    m_linkUp = false;
    closeSocket();
    m_prompts.message(QStringLiteral("[0]") + LostLink);
}

void DirectLink::socketError()
{
    m_linkUp = false;
    m_tagCheck = false;
    closeSocket();
    m_prompts.message(LostLink);
}

void DirectLink::handleMessage(const QString &m)
{
    const bool offer = m.startsWith(QLatin1String("[LinkOK]"));
    if (offer || m.startsWith(QLatin1String("[VerInf]"))) {
        // One handshake per connection: a repeated offer or reply is not answered again.
        if (m_handshook)
            return;
        if (offer)
            write(WireFormat::VersionReply + ProgramInfo::ProtocolVersion + WireFormat::Terminator);
        checkver(m);
        m_history.RoleMark = CheckedMark;
    } else if (m.contains(QStringLiteral("▓SetName"))) {
        m_peerNickname = TextBetween(m, WireFormat::NameStart, WireFormat::NameEnd);
    } else {
        showText(m);
    }
}

void DirectLink::checkver(const QString &message)
{
    const QString v = message.mid(9);
    if (v.contains(WireFormat::OtherMode)) {
        m_linkUp = false;
        closeSocket();
        emit hideTable();
        m_prompts.message(QStringLiteral("对方VKA模式选择错误，无法连接"));
    } else if (versionNumber(v) > double(WireFormat::OldestRefusedVersion)) {
        m_handshook = true;
        m_handshakeTimer.stop();
        m_tagCheck = true;
        m_linkUp = true;
        emit showTable();
        emit checked();
        write(WireFormat::nameMessage(m_ownNickname));
    } else {
        refuseOldVersion();
    }
}

void DirectLink::refuseOldVersion()
{
    write(QStringLiteral("你的版本过低，请使用最新版本连接") + WireFormat::Terminator);
    // The refused socket leaves socket 0 at once, so nothing more it sends is handled and
    // nothing meant for a later peer reaches it; it is closed once the peer had time to read
    // the refusal, whatever has happened meanwhile.
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    m_wire.clear();
    m_handshakeTimer.stop();
    if (socket)
        disconnect(socket, nullptr, this, nullptr);
    const QPointer<QTcpSocket> refused = socket;
    QTimer::singleShot(m_refusalDelayMs, this, [this, refused] {
        if (refused)
            release(refused, this);
        if (!m_socket)
            m_linkUp = false;
        m_prompts.message(QStringLiteral("对方VKA版本过旧，无法连接"));
    });
}

void DirectLink::showText(QString m)
{
    const QString log = trimmedLog(m_table.logText());
    bool verified = false;
    const qsizetype separator = m.indexOf(WireFormat::TagSeparator);
    if (separator >= 0) {
        const QString rest = m.mid(separator + WireFormat::TagSeparator.size());
        const QString tag = rest.left(rest.indexOf(WireFormat::TagSeparator)).left(6);
        m.truncate(separator);
        verified = tag == MessageTag(m);
    }
    if (!verified)
        m += UnverifiedTip;
    const QString speaker
        = m_peerNickname.isEmpty() ? QStringLiteral("对手的信息：") : m_peerNickname + QStringLiteral("：");
    const QString text = log + CrLf + speaker + CrLf + m;
    if (text == m_table.logText())
        return;
    m_table.setLogText(text);
    emit flashTable();
}

void DirectLink::setListening(bool on)
{
    m_listening = on;
    emit listeningChanged(on);
}

void DirectLink::resetLinkWindow()
{
    m_server->close();
    setListening(false);
}
