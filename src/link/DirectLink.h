#pragma once

#include "link/PeerTransport.h"
#include "link/TransportMode.h"
#include "link/WireBuffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class ActionHistory;
class Prompts;
class QTcpServer;
class QTcpSocket;
class TableModel;

// The direct TCP link between two copies. One side listens, the other connects; after the
// version handshake both are equal peers that write their sentences with a message tag and
// show what arrives in the duel log, where the sentence reader picks it up.
// One connection carries the link (socket 0). Listening ends when a caller is taken; callers
// already waiting then are accepted and closed at once (socket 1). The link window and the
// command line drive the same calls; the owner joins the link to the outgoing path (the
// announcements are due on checked() and closing()).
class DirectLink : public QObject, public PeerTransport
{
    Q_OBJECT
public:
    // Ports up to this one are refused before any socket call.
    static constexpr int LowestRefusedPort = 2000;
    // How long a peer with too old a version is given to read the refusal.
    static constexpr int RefusalDelayMs = 2000;
    // How long a caller may take to pass the version check before it is closed.
    static constexpr int HandshakeTimeoutMs = 10000;
    // What may wait to be sent to a peer that does not read before the link is dropped.
    static constexpr qint64 WriteLimitBytes = 4 * 1024 * 1024;
    // The longest message a peer may send (GBK bytes); a sentence or a copied pile is far shorter.
    static constexpr qsizetype MessageLimitBytes = 64 * 1024;
    // The log never grows beyond this many characters from what arrives.
    static constexpr qsizetype LogLimitChars = 256 * 1024;

    DirectLink(TableModel &table, ActionHistory &history, Prompts &prompts, QObject *parent = nullptr);
    ~DirectLink() override;

    // "重新连接" asks this for the current mode; without it the link takes trial play.
    void setModeSource(std::function<TransportMode()> mode) { m_mode = std::move(mode); }
    // Shorter waits and a smaller bound, so tests need not wait or fill megabytes.
    void setHandshakeTimeout(int ms) { m_handshakeTimer.setInterval(ms); }
    void setRefusalDelay(int ms) { m_refusalDelayMs = ms; }
    void setWriteLimit(qint64 bytes) { m_writeLimit = bytes; }

    // "开启监听". False, after the box "监听的端口错误", for a port of 2000 or less.
    bool listen(int port, const QString &nickname);
    // "停止监听".
    void stop();
    // "连接服务器". False, after the box "设置错误", for an empty host or a port of 2000 or less.
    bool connectTo(const QString &host, int port, const QString &nickname);
    // "重新连接" in trial play and on the direct link; the chat transport answers mode 1.
    void ReConn();
    // Leaving the table (after the close announcement): the link goes down as on "重新连接".
    void takeDown();

    // The outgoing path's text on socket 0: with the message tag once the version check has
    // passed, bare before. Lost when socket 0 is not connected.
    void sendText(const QString &text) override;
    bool peerPresent() const override { return m_tagCheck; }
    QString ownNickname() const override { return m_ownNickname; }
    int connectionState() const override { return socketState(); }

    bool linkUp() const { return m_linkUp; }
    bool tagCheck() const { return m_tagCheck; }
    bool listening() const { return m_listening; }
    const QString &peerNickname() const { return m_peerNickname; }
    // The port being listened on, 0 when not listening.
    quint16 listeningPort() const;
    // The state number of socket 0 (QAbstractSocket::SocketState).
    int socketState() const;
    // This machine's address as the peer would dial it.
    static QString localAddress();

signals:
    void showTable(); // the link is up: the link window hides, the duel table shows
    void hideTable();
    void showLinkWindow(); // "重新连接": the duel table hides, the link window shows
    void listeningChanged(bool listening);
    void flashTable(); // a text from the peer arrived
    void checked(); // the version check passed: the open announcement is due now
    void closing(); // "重新连接" was confirmed: the close announcement is due now

private:
    void acceptCallers();
    void adopt(QTcpSocket *socket);
    void closeSocket();
    void dropLink(const QString &why);
    void write(const QString &text);
    void readWire();
    void peerClosed();
    void socketError();
    void handleMessage(const QString &m);
    void checkver(const QString &message);
    void refuseOldVersion();
    void showText(QString m);
    void setListening(bool on);
    void resetLinkWindow();

    TableModel &m_table;
    ActionHistory &m_history;
    Prompts &m_prompts;
    std::function<TransportMode()> m_mode;
    QTcpServer *m_server;
    QPointer<QTcpSocket> m_socket; // socket 0
    WireBuffer m_wire { MessageLimitBytes };
    QTimer m_handshakeTimer;
    int m_refusalDelayMs = RefusalDelayMs;
    qint64 m_writeLimit = WriteLimitBytes;
    bool m_linkUp = false;
    bool m_tagCheck = false;
    bool m_handshook = false; // this connection has passed its version check
    bool m_listening = false;
    QString m_ownNickname;
    QString m_peerNickname;
};
