#pragma once

// A raw peer for the burst benchmarks: it links to one copy's direct link, passes the
// handshake and sends bursts of short tagged sentences.

#include "BenchTableCopy.h"
#include "common/GbkCodec.h"
#include "link/WireFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

inline bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Puts the copy's link on a free port and brings the peer up to a checked link; returns ""
// or why it failed.
inline const char *linkRawPeer(BenchTableCopy &copy, QTcpSocket &peer)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    copy.link.listen(port, QStringLiteral("甲"));
    peer.connectToHost(QHostAddress::LocalHost, port);
    if (!peer.waitForConnected(5000))
        return "no connection";
    QObject::connect(&peer, &QIODevice::readyRead, &peer, [&peer] { peer.readAll(); });
    peer.write(gbk::encode(WireFormat::VersionReply + QStringLiteral("20090622") + WireFormat::Terminator));
    if (!runUntil([&] { return copy.link.tagCheck(); }, 5000))
        return "the handshake did not pass";
    return "";
}

// `count` short tagged sentences; every one differs, so every one changes the log. The last
// ends in "(count - 1)".
inline QByteArray sentenceBurst(int count)
{
    QByteArray burst;
    for (int n = 0; n < count; ++n) {
        const QString body = QStringLiteral("●→从卡组抽了一张卡(%1)").arg(n);
        burst += gbk::encode(body + WireFormat::TagSeparator + MessageTag(body) + WireFormat::Terminator);
    }
    return burst;
}
