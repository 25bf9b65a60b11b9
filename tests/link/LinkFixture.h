#pragma once

#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "core/Settings.h"
#include "link/DirectLink.h"
#include "link/LinkWiring.h"
#include "link/OutgoingPath.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"

#include "ScriptedPrompts.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// One copy of the program as far as the direct link reaches: its log, role mark, outgoing
// path and link, with every box recorded.
struct LinkSide
{
    static inline const QString Title = QStringLiteral("2009年3月1日禁卡表");
    static inline const QString DuelStart = QStringLiteral("决斗开始，请多指教");

    TableModel table;
    CardDatabase cards;
    ActionHistory history { table, cards };
    ForbiddenList forbidden;
    Settings settings;
    ScriptedPrompts prompts;
    OutgoingPath out { table, forbidden, settings };
    DirectLink link { table, history, prompts };

    LinkSide()
    {
        forbidden.ForbidTitle = Title;
        settings.phrases[10] = DuelStart;
        out.setTransportMode(TransportMode::Direct);
        out.setTransport(&link);
        wireDirectLink(out, link);
    }

    void say(QString text) { out.SendToPeer(text); }
    bool logEndsWith(const QString &tail) const { return table.logText().endsWith(tail); }
};

// A port nobody listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// A peer that speaks raw bytes, to send what a well-behaved copy never would.
struct RawPeer
{
    QTcpSocket socket;
    QByteArray received;

    RawPeer()
    {
        QObject::connect(&socket, &QIODevice::readyRead, [this] { received += socket.readAll(); });
    }
    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(5000);
    }
    void write(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    bool closedByPeer()
    {
        return waitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
};
