// The real program, started as its own process with --listen, spoken to by a raw socket peer
// that sends and reads the bytes a GBK peer would.

#include "common/GbkCodec.h"
#include "link/WireFormat.h"

#include "InstalledCopy.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class ProcessLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("VARKONA_BUILD_DIR");
        if (build.isEmpty())
            GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
        ASSERT_TRUE(InstalledCopy::copyFolder(build + QStringLiteral("/varkona"), folder.path()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProgram(folder.filePath(QStringLiteral("Varkona")));
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    // Reads until the collected bytes hold `count` terminators; returns the messages.
    QStringList readMessages(QTcpSocket &peer, int count)
    {
        const QByteArray terminator = gbk::encode(WireFormat::Terminator);
        const bool complete = QTest::qWaitFor(
            [&] {
                received += peer.readAll();
                return received.count(terminator) >= count;
            },
            10000);
        EXPECT_TRUE(complete) << "fewer than " << count << " messages arrived";
        QStringList messages = gbk::decode(received).split(WireFormat::Terminator);
        messages.removeLast(); // what follows the last terminator
        return messages;
    }

    QTemporaryDir folder;
    QProcess program;
    QByteArray received;
};

TEST_F(ProcessLinkTest, ListeningProgramShakesHandsAndTakesATaggedSentence)
{
    const quint16 port = [] {
        quint16 p = 0;
        while (p <= 2000)
            p = freePort();
        return p;
    }();
    program.setArguments({ QStringLiteral("--listen"), QString::number(port), QStringLiteral("--nick"),
        QStringLiteral("听者"), QStringLiteral("--deck"), QStringLiteral("烈焰战团") });
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));

    QTcpSocket peer;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (peer.state() == QAbstractSocket::ConnectedState)
                return true;
            peer.abort();
            peer.connectToHost(QHostAddress::LocalHost, port);
            return peer.waitForConnected(200);
        },
        15000))
        << "the program did not listen on " << port;

    // The listener offers the link and its nickname, in GBK bytes ending in A1 E9.
    QStringList offer = readMessages(peer, 2);
    ASSERT_GE(offer.size(), 2);
    EXPECT_EQ(offer.at(0), QStringLiteral("[LinkOK]|20090622"));
    EXPECT_EQ(offer.at(1), QStringLiteral("▓SetName:听者▓"));
    EXPECT_TRUE(received.startsWith(QByteArray("[LinkOK]|20090622\xa1\xe9")));

    // Our version reply: the program checks it, answers with its open announcement (tagged)
    // and its nickname again.
    received.clear();
    peer.write(gbk::encode(QStringLiteral("[VerInf]|20090622￠")));
    const QStringList answer = readMessages(peer, 2);
    ASSERT_GE(answer.size(), 2);
    const QString announcement = answer.at(0);
    const qsizetype separator = announcement.indexOf(WireFormat::TagSeparator);
    ASSERT_GT(separator, 0) << announcement.toStdString();
    const QString body = announcement.left(separator);
    EXPECT_TRUE(body.startsWith(QStringLiteral("[☆]开启 TessaraVarkona Version  2.7.2 Build 2\r\n")));
    EXPECT_EQ(announcement.mid(separator + WireFormat::TagSeparator.size()), MessageTag(body));
    EXPECT_TRUE(answer.contains(QStringLiteral("▓SetName:听者▓")));

    // A tagged sentence of ours, then one split over two writes: the program keeps the link.
    const QString sentence = QStringLiteral("[1] ●→LP损失<1000>");
    peer.write(gbk::encode(sentence + WireFormat::TagSeparator + MessageTag(sentence) + WireFormat::Terminator));
    const QByteArray split = gbk::encode(QStringLiteral("[2] ●→将卡组上下翻转￠"));
    peer.write(split.left(5));
    peer.flush();
    QTest::qWait(100);
    peer.write(split.mid(5));
    peer.flush();
    QTest::qWait(300);
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(peer.state(), QAbstractSocket::ConnectedState);
    peer.disconnectFromHost();
}

} // namespace
