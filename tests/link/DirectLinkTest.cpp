/*
 * Drives two DirectLink copies, or one copy and a raw socket, over loopback TCP, and checks the
 * wire bytes, the log text and the message boxes on each side. LinkedPair finishes the whole
 * handshake between two copies in SetUp. RawCaller leaves a listening copy with a peer that has
 * only received the link offer, so each test writes its handshake or sentence bytes by hand. Wire
 * text is GBK throughout, and waitFor runs the event loop until its condition holds, so checks
 * wait out asynchronous delivery. The tests outside the fixtures build their own sides to vary
 * timeouts, write limits and the connecting role.
 */
#include "LinkFixture.h"

#include "common/GbkCodec.h"
#include "link/WireFormat.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Appended to a peer text whose tag did not verify; a log without "tip:" therefore means every
// text in it passed the tag check.
const QString Tip = QStringLiteral(" (tip: 这条消息未验证的消息，可能中途被修改)");
// Header put before a peer text when no peer name is known yet; once the name arrives, the header
// becomes the name followed by "：".
const QString Stranger = QStringLiteral("\r\n对手的信息：\r\n");
// The open announcement each side sends after the version check; the tests look for it in logs and
// on the wire, so its exact spacing matters.
const QString Announcement = QStringLiteral("[☆]开启 TessaraVarkona Version  2.7.2 Build 2\r\n") + LinkSide::Title
    + QStringLiteral("\r\n") + LinkSide::DuelStart;

// Gives the exact bytes a peer would send or receive, so byte-level expectations can be written
// from readable text.
QByteArray wire(const QString &text)
{
    return gbk::encode(text);
}

// Two copies over a real loopback connection: A listens as 甲, B connects as 乙.
class LinkedPair : public ::testing::Test
{
protected:
    // Listening comes first so the connect has an end to reach. The listener's mark is ● until the
    // link is up, and turns ◎ once both sides are linked.
    void SetUp() override
    {
        port = freePort();
        ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
        EXPECT_EQ(a.history.RoleMark, QStringLiteral("●"));
        ASSERT_TRUE(b.link.connectTo(QStringLiteral("127.0.0.1"), port, QStringLiteral("乙")));
        // The handshake finishes only when both tags check and both nicknames are known; a test
        // body that starts earlier could race it.
        ASSERT_TRUE(waitFor([this] {
            return a.link.tagCheck() && b.link.tagCheck() && !a.link.peerNickname().isEmpty()
                && !b.link.peerNickname().isEmpty();
        }));
    }

    quint16 port = 0;
    LinkSide a;
    LinkSide b;
};

TEST_F(LinkedPair, HandshakeChecksBothSidesAndKeepsItsMessagesOutOfTheLog)
{
    // A learns 乙's name only after 乙's announcement; B learnt 甲's with the link offer.
    EXPECT_TRUE(waitFor([this] { return a.table.logText().contains(Stranger + Announcement); }));
    // B learnt 甲's name from the offer, so its copy of the announcement carries the name header
    // instead of Stranger.
    EXPECT_TRUE(waitFor([this] { return b.logEndsWith(QStringLiteral("\r\n甲：\r\n") + Announcement); }));
    for (LinkSide *side : { &a, &b }) {
        EXPECT_EQ(side->history.RoleMark, QStringLiteral("◎"));
        EXPECT_TRUE(side->link.linkUp());
        const QString log = side->table.logText();
        EXPECT_FALSE(log.contains(QStringLiteral("tip:"))) << log.toStdString();
        // Handshake fields and the separator character must never reach the log, even though they
        // cross the wire.
        for (const char *hidden : { "▓", "SetName", "[LinkOK]", "[VerInf]" })
            EXPECT_FALSE(log.contains(QString::fromUtf8(hidden))) << hidden;
        EXPECT_TRUE(side->prompts.messages.isEmpty());
    }
    EXPECT_EQ(a.link.peerNickname(), QStringLiteral("乙"));
    EXPECT_EQ(b.link.peerNickname(), QStringLiteral("甲"));
}

struct SentenceCase
{
    const char *said;
    const char *shown; // at the peer
};

TEST_F(LinkedPair, SentencesArriveTaggedAndVerifiedWithTheSendersMarkAsBullet)
{
    // Each pair is the text typed at A and the text B's log should end with. The sender's own ◎
    // becomes ● at the peer, and a character GBK cannot encode turns into one "?". An empty
    // sentence still arrives as an empty text after the header.
    const SentenceCase cases[] = {
        { "◎→抽牌", "●→抽牌" },
        { "0123456789", "0123456789" }, // tagged over all ten
        { "01234567890", "01234567890" }, // tagged over the first seven
        { "A😀B", "A?B" }, // GBK cannot hold it: only that character is lost
        { "◎→第一行\r\n第二行", "●→第一行\r\n第二行" },
        { "", "" },
    };
    for (const SentenceCase &c : cases) {
        a.say(QString::fromUtf8(c.said));
        // The sender's log keeps what was typed, with its own mark unchanged.
        EXPECT_TRUE(a.logEndsWith(QStringLiteral("\r\n甲：\r\n") + QString::fromUtf8(c.said))); // own mark kept
        const QString expected = QStringLiteral("\r\n甲：\r\n") + QString::fromUtf8(c.shown);
        EXPECT_TRUE(waitFor([&] { return b.logEndsWith(expected); }))
            << c.said << " -> " << b.table.logText().right(40).toStdString();
    }
    // The sender's out reports this state string after a linked exchange.
    EXPECT_EQ(a.out.netState(), QStringLiteral("Net State :3"));

    b.say(QStringLiteral("◎→宣言战斗阶段"));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(QStringLiteral("\r\n乙：\r\n●→宣言战斗阶段")); }));
}

TEST_F(LinkedPair, ABurstOfCallersWhileLinkedLeavesTheLinkAsItWas)
{
    // Kept so the end of the test can prove the callers neither emptied nor replaced the existing
    // log.
    const QString logBefore = a.table.logText();
    QByteArray heard;
    std::vector<std::unique_ptr<QTcpSocket>> callers;
    // Fifty raw connections while linked; every one must be closed without any bytes, and the
    // existing link must still carry sentences both ways afterwards.
    for (int i = 0; i < 50; ++i) {
        auto caller = std::make_unique<QTcpSocket>();
        QTcpSocket *raw = caller.get();
        QObject::connect(raw, &QIODevice::readyRead, [&heard, raw] { heard += raw->readAll(); });
        caller->connectToHost(QHostAddress::LocalHost, port);
        callers.push_back(std::move(caller));
    }
    EXPECT_TRUE(waitFor([&] {
        return std::all_of(callers.begin(), callers.end(),
            [](const auto &c) { return c->state() == QAbstractSocket::UnconnectedState; });
    }));
    EXPECT_TRUE(heard.isEmpty()); // no caller was offered a link
    a.say(QStringLiteral("◎→抽牌"));
    EXPECT_TRUE(waitFor([this] { return b.logEndsWith(QStringLiteral("\r\n甲：\r\n●→抽牌")); }));
    b.say(QStringLiteral("◎→盖卡"));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(QStringLiteral("\r\n乙：\r\n●→盖卡")); }));
    EXPECT_TRUE(a.table.logText().startsWith(logBefore)); // never emptied
    EXPECT_EQ(a.link.peerNickname(), QStringLiteral("乙"));
    EXPECT_TRUE(a.link.tagCheck());
    EXPECT_TRUE(a.prompts.messages.isEmpty());
}

TEST_F(LinkedPair, ListeningEndsWithTheCallerTakenSoALaterCallerWaitsForTheButton)
{
    // A listener that has taken a caller stops listening, so a later caller finds no offer and the
    // log stays as it was.
    EXPECT_EQ(a.link.listeningPort(), 0);
    b.link.stop();
    ASSERT_TRUE(waitFor([this] { return !a.prompts.messages.isEmpty(); }));
    const QString log = a.table.logText();

    RawPeer late;
    late.connectTo(port);
    EXPECT_TRUE(late.closedByPeer());
    EXPECT_TRUE(late.received.isEmpty());
    EXPECT_EQ(a.table.logText(), log);
    EXPECT_FALSE(a.link.linkUp());

    // Listening again after the link dropped makes the next raw caller get the link offer and
    // brings the link up again.
    ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲"))); // "开启监听" again
    RawPeer next;
    ASSERT_TRUE(next.connectTo(port));
    EXPECT_TRUE(waitFor([&] { return next.received.startsWith("[LinkOK]|20090622"); }));
    EXPECT_TRUE(a.link.linkUp());
}

TEST_F(LinkedPair, PeerClosingShowsTheCloseBoxOnlyOnTheOtherSide)
{
    b.link.stop();
    EXPECT_TRUE(waitFor([this] { return !a.prompts.messages.isEmpty(); }));
    // The box text is prefixed "[0]" here, unlike the box for a failed connect.
    EXPECT_EQ(a.prompts.messages, QStringList { QStringLiteral("[0]连接异常或者对方断开了连接") });
    EXPECT_FALSE(a.link.linkUp());
    EXPECT_TRUE(b.prompts.messages.isEmpty());
    // The side that stopped shows no box but no longer checks tags.
    EXPECT_FALSE(b.link.tagCheck());
}

TEST_F(LinkedPair, ReConnAsksThenSaysGoodbyeAndResetsTheLinkWindow)
{
    QSignalSpy linkWindow(&a.link, &DirectLink::showLinkWindow);
    QSignalSpy listening(&a.link, &DirectLink::listeningChanged);
    // With no Yes queued, the question is answered No and the link stays up.
    a.link.ReConn(); // answered No
    EXPECT_EQ(a.prompts.questions, QStringList { QStringLiteral("Varkona|你确定要重新链接？") });
    EXPECT_TRUE(a.link.linkUp());

    a.prompts.yesNo = { true };
    a.link.ReConn();
    // After Yes, the link window is shown once, listening is reported off once, and the goodbye
    // text reaches B before the socket closes, which then gives B its one close box.
    EXPECT_EQ(linkWindow.count(), 1);
    EXPECT_FALSE(a.link.linkUp());
    EXPECT_FALSE(a.link.listening());
    ASSERT_EQ(listening.count(), 1);
    EXPECT_FALSE(listening.at(0).at(0).toBool());
    // The goodbye reaches the peer before the connection ends.
    EXPECT_TRUE(
        waitFor([this] { return b.logEndsWith(QStringLiteral("\r\n甲：\r\n关闭TessaraVarkona  2.7.2 Build 2")); }));
    EXPECT_TRUE(waitFor([this] { return b.prompts.messages.size() == 1; }));

    LinkSide trial;
    // In trial mode ReConn only tells the user and never asks.
    trial.out.setTransportMode(TransportMode::Trial);
    trial.link.ReConn();
    EXPECT_EQ(trial.prompts.messages, QStringList { QStringLiteral("体验模式不需要重新连接") });
    EXPECT_TRUE(trial.prompts.questions.isEmpty());
}

// A listening copy with a raw peer on the other end that has not answered the link offer.
class RawCaller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A refused caller is kept open this long before closing, so the refusal text can still
        // reach it.
        a.link.setRefusalDelay(200);
        ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
        ASSERT_TRUE(peer.connectTo(port));
        // Waits until the whole offer has arrived, so each test starts from a known received
        // buffer.
        ASSERT_TRUE(waitFor([this] { return peer.received.size() >= Offer.size(); }));
    }

    // What a shown text looks like at the end of the log.
    static QString shown(const QString &m) { return Stranger + m + Tip; }

    // Written as raw bytes rather than through wire, so the expected offer does not depend on the
    // codec under test.
    static inline const QByteArray Offer = QByteArray("[LinkOK]|20090622\xA1\xE9\xA8\x88SetName:")
        + wire(QStringLiteral("甲")) + QByteArray("\xA8\x88\xA1\xE9");

    quint16 port = freePort();
    LinkSide a;
    RawPeer peer;
};

TEST_F(RawCaller, ListenerOffersTheLinkInGbkBytes)
{
    EXPECT_EQ(wire(QStringLiteral("￠▊▓")), QByteArray("\xA1\xE9\xA8\x82\xA8\x88"));
    EXPECT_EQ(peer.received, Offer);
    EXPECT_TRUE(a.link.linkUp());
    // The link counts as up once the offer is sent, but tags are only checked after the version
    // reply.
    EXPECT_FALSE(a.link.tagCheck());
}

struct TagCase
{
    QString onWire;
    QString shown;
};

TEST_F(RawCaller, OnlyAMatchingTagShowsWithoutTheTip)
{
    const QString sep = WireFormat::TagSeparator;
    // An untagged text, a tag of some other text and a malformed tag all show with the tip. Only a
    // tag matching its own text shows without it, and anything after a second separator is dropped
    // from the shown text.
    const TagCase cases[] = {
        { QStringLiteral("你好"), shown(QStringLiteral("你好")) },
        { QStringLiteral("你好") + sep + MessageTag(QStringLiteral("你好")), Stranger + QStringLiteral("你好") },
        { QStringLiteral("你坏") + sep + MessageTag(QStringLiteral("你好")), shown(QStringLiteral("你坏")) },
        { QStringLiteral("你好") + sep + QStringLiteral("000000"), shown(QStringLiteral("你好")) },
        { QStringLiteral("你好") + sep + MessageTag(QStringLiteral("你好")) + sep + QStringLiteral("x"),
            Stranger + QStringLiteral("你好") },
    };
    for (const TagCase &c : cases) {
        // Each case is one terminated message, and the log must end with that case's shown form
        // before the next one is sent.
        peer.write(wire(c.onWire + WireFormat::Terminator));
        EXPECT_TRUE(waitFor([&] { return a.logEndsWith(c.shown); })) << c.onWire.toStdString();
    }
}

TEST_F(RawCaller, MessagesSplitAcrossReadsAreJoinedAndAReadOfSeveralIsShownInOrder)
{
    const QByteArray bytes = wire(QStringLiteral("你好￠"));
    // A partial GBK character without terminator is held back; the log stays empty until the rest
    // and the terminator arrive.
    peer.write(bytes.left(3)); // half of 好
    QTest::qWait(100);
    EXPECT_TRUE(a.table.logText().isEmpty()); // a tail without terminator shows nothing
    peer.write(bytes.mid(3));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(shown(QStringLiteral("你好"))); }));

    // One read carrying two terminated texts and an unterminated tail shows the two in order, and
    // the tail only once its terminator comes in a later read.
    peer.write(wire(QStringLiteral("一￠二￠三")));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(shown(QStringLiteral("一")) + shown(QStringLiteral("二"))); }));
    QTest::qWait(100);
    EXPECT_FALSE(a.table.logText().contains(QStringLiteral("三")));
    peer.write(wire(QStringLiteral("￠")));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(shown(QStringLiteral("二")) + shown(QStringLiteral("三"))); }));
}

TEST_F(RawCaller, AFloodWithoutTerminatorIsDroppedOnceAndTheLinkGoesOn)
{
    const QString note = QStringLiteral("(tip: 对方发来的一条消息超过64KB仍未结束，已丢弃)");
    // More than the limit without a terminator is dropped with a single note. The 4096 further
    // bytes before the next terminator are dropped too, and the text after it shows normally.
    peer.write(QByteArray(DirectLink::MessageLimitBytes + 4096, 'x'));
    EXPECT_TRUE(waitFor([&] { return a.table.logText().contains(note); }));
    peer.write(QByteArray(4096, 'x') + wire(QStringLiteral("￠还在￠")));
    EXPECT_TRUE(waitFor([this] { return a.logEndsWith(shown(QStringLiteral("还在"))); }));
    EXPECT_EQ(a.table.logText().count(note), 1);
    EXPECT_FALSE(a.table.logText().contains(QStringLiteral("xxxx")));
    EXPECT_TRUE(a.link.linkUp());
}

TEST_F(RawCaller, ALongLogLosesItsFirstFiveLinesWhenTheNextTextArrives)
{
    QStringList lines;
    for (int i = 1; i <= 31; ++i)
        lines << QStringLiteral("行%1").arg(i);
    // Thirty-one lines joined give 30 line feeds, which stay untrimmed. The first peer text adds
    // two more, for 32.
    const QString thirty = lines.mid(0, 31).join(QStringLiteral("\r\n")); // 30 line feeds: kept
    a.table.setLogText(thirty);
    peer.write(wire(QStringLiteral("甲￠")));
    EXPECT_TRUE(waitFor([&] { return a.table.logText() == thirty + shown(QStringLiteral("甲")); }));

    const QString log = a.table.logText(); // now 32 line feeds
    const QString kept = log.mid(log.indexOf(QStringLiteral("\n行6")));
    peer.write(wire(QStringLiteral("乙￠")));
    EXPECT_TRUE(
        waitFor([&] { return a.table.logText() == QStringLiteral("\r\n") + kept + shown(QStringLiteral("乙")); }));
}

TEST_F(RawCaller, ARepeatedVersionReplyIsAnsweredOnce)
{
    const QByteArray reply = wire(QStringLiteral("[VerInf]|20090622￠"));
    // Two replies in one read and then a third: the announcement goes out and is logged once, and
    // SetName is sent twice in all, once with the offer and once after the first check.
    peer.write(reply + reply);
    ASSERT_TRUE(waitFor([this] { return peer.received.count(wire(QStringLiteral("▓SetName:"))) >= 2; }));
    peer.write(reply);
    QTest::qWait(100);
    EXPECT_EQ(peer.received.count(wire(QStringLiteral("[☆]开启"))), 1);
    EXPECT_EQ(peer.received.count(wire(QStringLiteral("▓SetName:"))), 2); // with the offer and after the check
    EXPECT_EQ(a.table.logText().count(QStringLiteral("[☆]开启")), 1);
    EXPECT_FALSE(a.table.logText().contains(QStringLiteral("[VerInf]")));
    EXPECT_TRUE(a.link.tagCheck());
}

TEST_F(RawCaller, TheLogStaysBoundedHoweverLongAndManyLinedThePeersMessagesAre)
{
    // Just under the message limit, a line feed every few characters.
    const QByteArray lines = QByteArray("ab\n").repeated(DirectLink::MessageLimitBytes / 3 - 1);
    // Twenty messages, each just under the limit, so none draws the too-long note; the log must
    // still stay within the bound below after the last one shows.
    for (int i = 0; i < 20; ++i)
        peer.write(lines + QByteArray::number(i) + wire(WireFormat::Terminator));
    EXPECT_TRUE(waitFor([this] { return a.table.logText().contains(QStringLiteral("ab\n19 (tip:")); }));
    // The bound allows one whole message beyond the log limit plus a margin for headers and the
    // tip.
    EXPECT_LE(a.table.logText().size(), DirectLink::LogLimitChars + DirectLink::MessageLimitBytes + 100);
    EXPECT_FALSE(a.table.logText().contains(QStringLiteral("对方发来的一条消息"))); // none was too long
    EXPECT_TRUE(a.link.linkUp());
}

struct ClosingReadCase
{
    const char *read; // one write by the peer
    const char *box;
};

TEST_F(RawCaller, NothingAfterAClosingHandshakeInTheSameReadIsShown)
{
    // Each read starts with a reply that closes the link. Sentences after it in the same read,
    // even a later valid reply, must never be shown, announced or answered.
    const ClosingReadCase cases[] = {
        { "[VerInf]|20090622[BOL]￠◎→抽牌￠", "对方VKA模式选择错误，无法连接" },
        { "[VerInf]|20090621￠◎→抽牌￠[VerInf]|20090622￠◎→盖卡￠", "对方VKA版本过旧，无法连接" },
    };
    for (const ClosingReadCase &c : cases) {
        SCOPED_TRACE(c.read);
        a.prompts.messages.clear();
        a.table.setLogText(QString());
        // The previous case closed the connection, so the copy listens again and a fresh raw
        // connection takes the offer before the next case is written.
        if (peer.socket.state() != QAbstractSocket::ConnectedState) {
            ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
            peer.received.clear();
            ASSERT_TRUE(peer.connectTo(port));
            ASSERT_TRUE(waitFor([this] { return peer.received.size() >= Offer.size(); }));
        }
        peer.write(wire(QString::fromUtf8(c.read)));
        EXPECT_TRUE(peer.closedByPeer());
        EXPECT_TRUE(waitFor([this] { return !a.prompts.messages.isEmpty(); }));
        EXPECT_EQ(a.prompts.messages, QStringList { QString::fromUtf8(c.box) });
        EXPECT_FALSE(a.table.logText().contains(QStringLiteral("抽牌")));
        EXPECT_FALSE(a.table.logText().contains(QStringLiteral("盖卡")));
        EXPECT_FALSE(peer.received.contains(wire(QStringLiteral("[☆]开启"))));
        EXPECT_FALSE(a.link.linkUp());
        EXPECT_FALSE(a.link.tagCheck());
    }
}

TEST(DirectLinkTest, ARefusedCallerIsClosedAfterTheDelayEvenWhenANewLinkCameMeanwhile)
{
    LinkSide a;
    // The refused old caller must still be closed after the delay, even though a new link was made
    // in the meantime, and that close must not take the new link down.
    a.link.setRefusalDelay(500);
    const quint16 port = freePort();
    ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
    RawPeer old;
    ASSERT_TRUE(old.connectTo(port));
    old.write(wire(QStringLiteral("[VerInf]|20080101￠")));
    ASSERT_TRUE(waitFor([&] { return old.received.contains(wire(QStringLiteral("你的版本过低"))); }));

    // Listening again within the old caller's delay lets a second caller link while the first
    // still waits to be closed.
    ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲"))); // within the delay
    RawPeer fresh;
    ASSERT_TRUE(fresh.connectTo(port));
    fresh.write(wire(QStringLiteral("[VerInf]|20090622￠")));
    ASSERT_TRUE(waitFor([&] { return fresh.received.contains(wire(QStringLiteral("[☆]开启"))); }));

    EXPECT_TRUE(old.closedByPeer());
    EXPECT_TRUE(waitFor([&] { return !a.prompts.messages.isEmpty(); }));
    EXPECT_EQ(a.prompts.messages, QStringList { QStringLiteral("对方VKA版本过旧，无法连接") });
    EXPECT_FALSE(old.received.contains(wire(QStringLiteral("[☆]开启"))));
    // The new link outlives the old refusal.
    EXPECT_TRUE(a.link.linkUp());
    EXPECT_EQ(fresh.socket.state(), QAbstractSocket::ConnectedState);
    fresh.write(wire(QStringLiteral("还在￠")));
    EXPECT_TRUE(waitFor([&] { return a.table.logText().contains(QStringLiteral("还在")); }));
}

struct LateCase
{
    const char *said; // what the caller sends before the time is up
    bool kept;
};

TEST(DirectLinkTest, ACallerThatDoesNotPassTheVersionCheckInTimeIsClosed)
{
    // Logged when a caller does not pass the version check within the handshake timeout; no box is
    // shown for it.
    const QString note = QStringLiteral("(tip: 对方连接后未能及时完成版本验证，已断开连接)");
    const LateCase cases[] = {
        { "", false },
        { "你好￠", false }, // talking is no handshake
        { "[VerInf]|20090622￠", true },
    };
    for (const LateCase &c : cases) {
        SCOPED_TRACE(c.said);
        LinkSide a;
        // 300 ms timeout. The kept case then waits 900 ms, three times as long, to show that a
        // passed check cancels the timeout.
        a.link.setHandshakeTimeout(300);
        const quint16 port = freePort();
        ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
        RawPeer caller;
        ASSERT_TRUE(caller.connectTo(port));
        caller.write(wire(QString::fromUtf8(c.said)));
        if (c.kept) {
            QTest::qWait(900);
            EXPECT_EQ(caller.socket.state(), QAbstractSocket::ConnectedState);
            EXPECT_TRUE(a.link.linkUp());
            EXPECT_FALSE(a.table.logText().contains(note));
            continue;
        }
        EXPECT_TRUE(caller.closedByPeer());
        EXPECT_TRUE(a.logEndsWith(note));
        EXPECT_FALSE(a.link.linkUp());
        EXPECT_TRUE(a.prompts.messages.isEmpty());
    }
}

TEST(DirectLinkTest, APeerThatStopsReadingIsDroppedOnceTooMuchWaitsForIt)
{
    LinkSide a;
    // Once more than this waits unsent, the link drops itself with a log note instead of buffering
    // without end.
    a.link.setWriteLimit(256 * 1024);
    const quint16 port = freePort();
    ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
    QTcpSocket deaf; // never reads
    // A small read buffer on a socket that never reads makes the socket buffers fill, so the
    // copy's pending output has to grow.
    deaf.setReadBufferSize(4096);
    deaf.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(deaf.waitForConnected(5000));
    ASSERT_TRUE(waitFor([&] { return a.link.linkUp(); }));
    const QString chunk(64 * 1024, QLatin1Char('x'));
    // Up to 2000 chunks of 64 KiB, stopping as soon as the link drops.
    for (int i = 0; i < 2000 && a.link.linkUp(); ++i) {
        a.link.sendText(chunk);
        QTest::qWait(1);
    }
    EXPECT_FALSE(a.link.linkUp());
    EXPECT_TRUE(a.logEndsWith(QStringLiteral("\r\n(tip: 对方长时间不接收数据，待发送的内容过多，已断开连接)")));
    EXPECT_EQ(a.link.socketState(), int(QAbstractSocket::UnconnectedState));
    // Sending after the drop must neither reopen anything nor fail loudly.
    a.link.sendText(chunk); // lost without harm
}

struct VersionCase
{
    const char *version;
    bool accepted;
    const char *box; // "" when accepted
};

class VersionCheck : public RawCaller, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(VersionCheck, AcceptsNewerVersionsAndRefusesOlderOnesAndTheOtherMode)
{
    const VersionCase &c = GetParam();
    // A mode refusal hides the table once. A version refusal instead sends the peer the
    // low-version text before closing.
    QSignalSpy hidden(&a.link, &DirectLink::hideTable);
    peer.received.clear();
    peer.write(wire(QStringLiteral("[VerInf]|") + QString::fromUtf8(c.version) + WireFormat::Terminator));
    if (c.accepted) {
        EXPECT_TRUE(waitFor([this] { return peer.received.contains(wire(QStringLiteral("▓SetName:甲▓￠"))); }));
        // The announcement's opening characters come first in what the peer receives after the
        // reply.
        EXPECT_TRUE(peer.received.startsWith(wire(Announcement.left(7)))); // the open announcement came first
        EXPECT_TRUE(peer.received.contains(wire(WireFormat::TagSeparator)));
        EXPECT_TRUE(a.link.tagCheck());
        EXPECT_TRUE(a.link.linkUp());
        EXPECT_EQ(a.history.RoleMark, QStringLiteral("◎"));
        EXPECT_TRUE(a.prompts.messages.isEmpty());
        return;
    }
    EXPECT_TRUE(peer.closedByPeer());
    EXPECT_TRUE(waitFor([this] { return !a.prompts.messages.isEmpty(); }));
    EXPECT_EQ(a.prompts.messages, QStringList { QString::fromUtf8(c.box) });
    EXPECT_FALSE(a.link.linkUp());
    EXPECT_FALSE(a.link.tagCheck());
    if (QString::fromUtf8(c.box).contains(QStringLiteral("版本")))
        EXPECT_EQ(peer.received, wire(QStringLiteral("你的版本过低，请使用最新版本连接￠")));
    else
        EXPECT_EQ(hidden.count(), 1);
}

// The cases accept the exact version, larger numbers, a fraction above the smaller version, a
// value with spaces and an exponent form. They refuse the smaller version, a number followed by
// letters and an empty value with the version box, and a known version followed by "[BOL]" with
// the mode box.
INSTANTIATE_TEST_SUITE_P(Versions, VersionCheck,
    ::testing::Values(VersionCase { "20090622", true, "" }, VersionCase { "99999999999", true, "" },
        VersionCase { "20090621.5", true, "" }, VersionCase { " 2009 0623", true, "" },
        VersionCase { "2.0090622E7", true, "" }, VersionCase { "20090621", false, "对方VKA版本过旧，无法连接" },
        VersionCase { "20090621.0abc", false, "对方VKA版本过旧，无法连接" },
        VersionCase { "", false, "对方VKA版本过旧，无法连接" },
        VersionCase { "20090622[BOL]", false, "对方VKA模式选择错误，无法连接" }));

TEST(DirectLinkTest, ConnectorAnswersTheOfferWithItsVersionAnnouncementAndName)
{
    // Here a plain server plays the listener, so the connecting copy's answer to the offer can be
    // read byte for byte.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    LinkSide b;
    ASSERT_TRUE(b.link.connectTo(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("乙")));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    QByteArray received;
    QObject::connect(peer, &QIODevice::readyRead, [&] { received += peer->readAll(); });
    // A repeated offer is not answered again.
    peer->write(wire(QStringLiteral("[LinkOK]|20090622￠▓SetName:服▓￠[LinkOK]|20090622￠")));
    EXPECT_TRUE(waitFor([&] { return received.endsWith(wire(QStringLiteral("▓SetName:乙▓￠"))); }));
    peer->write(wire(QStringLiteral("[LinkOK]|20090622￠")));
    QTest::qWait(100);
    // Two offers before SetName and one after still give exactly one version reply and one
    // announcement, in that order, followed by the connector's name.
    EXPECT_EQ(received.count(wire(QStringLiteral("[VerInf]|"))), 1);
    EXPECT_EQ(received.count(wire(QStringLiteral("[☆]开启"))), 1);
    EXPECT_TRUE(received.startsWith(wire(QStringLiteral("[VerInf]|20090622￠[☆]开启"))));
    EXPECT_TRUE(waitFor([&] { return b.link.peerNickname() == QStringLiteral("服"); }));
    EXPECT_EQ(b.history.RoleMark, QStringLiteral("◎"));
    EXPECT_TRUE(b.link.tagCheck());
}

TEST(DirectLinkTest, RefusesBadSettingsAndReportsAFailedConnection)
{
    LinkSide side;
    // The three bad calls each show one box, in call order, and none of them starts listening.
    EXPECT_FALSE(side.link.listen(2000, QString()));
    EXPECT_FALSE(side.link.connectTo(QString(), 2583, QString()));
    EXPECT_FALSE(side.link.connectTo(QStringLiteral("127.0.0.1"), 2000, QString()));
    EXPECT_EQ(side.prompts.messages,
        (QStringList { QStringLiteral("监听的端口错误"), QStringLiteral("设置错误"), QStringLiteral("设置错误") }));
    EXPECT_FALSE(side.link.listening());

    side.prompts.messages.clear();
    // Connecting to a free port that nobody listens on is accepted at first; the failure comes
    // later as a box, without the "[0]" prefix.
    ASSERT_TRUE(side.link.connectTo(QStringLiteral("127.0.0.1"), freePort(), QStringLiteral("乙")));
    EXPECT_TRUE(waitFor([&] { return !side.prompts.messages.isEmpty(); }));
    EXPECT_EQ(side.prompts.messages, QStringList { QStringLiteral("连接异常或者对方断开了连接") });
    EXPECT_FALSE(side.link.tagCheck());
}

} // namespace
