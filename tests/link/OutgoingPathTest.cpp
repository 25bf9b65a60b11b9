/*
 * Tests the outgoing path of a LinkSide. SendToPeer cleans the text in place and then, depending
 * on the transport mode and the transport set, sends it and echoes it into the log.
 * RecordingTransport records each text sent and reports a fixed presence, nickname and connection
 * state 3. The last test checks MessageTag against TextCipher with the default tag salt.
 */
#include "LinkFixture.h"

#include "core/DataSecrets.h"
#include "core/TextCipher.h"
#include "link/PeerTransport.h"
#include "link/WireFormat.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class RecordingTransport : public PeerTransport
{
public:
    void sendText(const QString &text) override { sent.append(text); }
    bool peerPresent() const override { return present; }
    QString ownNickname() const override { return nickname; }
    // This fixed 3 is what the direct-mode case reads back as "Net State :3".
    int connectionState() const override { return 3; }
    QStringList sent;
    bool present = false;
    QString nickname;
};

class OutgoingPathTest : public ::testing::Test
{
protected:
    // Each test starts from a known log, so any echo added to it, or its absence, shows.
    OutgoingPathTest() { side.table.setLogText(QStringLiteral("旧日志")); }

    void useChat()
    {
        side.out.setTransportMode(TransportMode::ChatWindow);
        side.out.setTransport(&chat);
    }

    LinkSide side;
    RecordingTransport chat;
};

struct CleaningCase
{
    const char *text;
    const char *cleaned;
};

TEST_F(OutgoingPathTest, CleaningDropsAddressesAndTheSiteWordInTrialPlayWithoutSendingOrLogging)
{
    const CleaningCase cases[] = {
        { "看 http://tessara.com/deck", "看 tessara/deck" },
        { "a.net b.org c.com.net", "a b c" },
        { "HTTP://X.COM .Net", "HTTP://X.COM .Net" }, // exact case only
        { "[Token] QorVN 测试", "[token]  测试" }, // the whole text goes lower case
        { "QORVN", "" },
        { "◎→抽牌", "◎→抽牌" },
    };
    side.out.setTransportMode(TransportMode::Trial);
    side.out.setTransport(&chat);
    for (const CleaningCase &c : cases) {
        QString text = QString::fromUtf8(c.text);
        side.out.SendToPeer(text);
        EXPECT_EQ(text, QString::fromUtf8(c.cleaned)) << c.text;
    }
    EXPECT_EQ(side.table.logText(), QStringLiteral("旧日志"));
    EXPECT_TRUE(chat.sent.isEmpty());
}

TEST_F(OutgoingPathTest, OnlyModesOneAndTwoSendAnything)
{
    side.out.setTransport(&chat);
    // Mode 0, mode 3 and values outside the named modes send nothing and log nothing.
    for (int mode : { 0, 3, -1, 100 }) {
        side.out.setTransportMode(TransportMode(mode));
        side.say(QStringLiteral("●→抽牌"));
    }
    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(side.table.logText(), QStringLiteral("旧日志"));

    useChat();
    side.say(QStringLiteral("◎→看 http://x.com"));
    // In chat mode the cleaned text goes out unchanged in its mark, and the log is left to the
    // chat display.
    EXPECT_EQ(chat.sent, QStringList { QStringLiteral("◎→看 x") });
    EXPECT_EQ(side.table.logText(), QStringLiteral("旧日志")); // the chat display feeds the log

    // Once the transport is cleared, nothing more is sent even in chat mode.
    side.out.setTransport(nullptr);
    side.say(QStringLiteral("●→抽牌"));
    EXPECT_EQ(chat.sent.size(), 1);
}

TEST_F(OutgoingPathTest, DirectLinkEchoBeforeTheCheckIsMarkedUnverified)
{
    // With no transport, the echo goes under the own-message header with the unverified suffix.
    // Listening alone puts the given nickname in the header but still leaves the message
    // unverified, and netState empty.
    QString text = QStringLiteral("◎→抽牌 http://a.org");
    side.out.SendToPeer(text);
    EXPECT_EQ(text, QStringLiteral("◎→抽牌 a"));
    EXPECT_EQ(side.table.logText(), QStringLiteral("旧日志\r\n我的讯息：\r\n◎→抽牌 a(未进行验证)"));

    ASSERT_TRUE(side.link.listen(freePort(), QStringLiteral("小明")));
    side.say(QStringLiteral("◎→盖到场上"));
    EXPECT_TRUE(side.logEndsWith(QStringLiteral("\r\n小明：\r\n◎→盖到场上(未进行验证)")));
    EXPECT_TRUE(side.out.netState().isEmpty());
}

struct DirectCase
{
    bool present; // the transport's peer has passed the handshake
    const char *nickname;
    const char *echo; // what the log gains
    const char *sent;
    const char *netState;
};

TEST_F(OutgoingPathTest, DirectModeEchoesWithTheOwnMarkAndSendsBulletsOnlyPastTheHandshake)
{
    // Before the handshake the text is sent and echoed as given, with the unverified suffix. Once
    // the peer is present, the mark "◎" becomes "●" both in what is sent and in the caller's
    // string. The echo then goes under the nickname without the suffix, and netState shows the
    // connection state.
    const DirectCase cases[] = {
        { false, "", "\r\n我的讯息：\r\n◎→抽牌(未进行验证)", "◎→抽牌", "" },
        { true, "小明", "\r\n小明：\r\n◎→抽牌", "●→抽牌", "Net State :3" },
    };
    for (const DirectCase &c : cases) {
        RecordingTransport direct;
        direct.present = c.present;
        direct.nickname = QString::fromUtf8(c.nickname);
        side.out.setTransport(&direct);
        side.table.setLogText(QStringLiteral("旧日志"));
        QString text = QStringLiteral("◎→抽牌");
        side.out.SendToPeer(text);
        EXPECT_EQ(side.table.logText(), QStringLiteral("旧日志") + QString::fromUtf8(c.echo));
        EXPECT_EQ(direct.sent, QStringList { QString::fromUtf8(c.sent) });
        EXPECT_EQ(text, QString::fromUtf8(c.sent)); // the caller gets the text as sent
        EXPECT_EQ(side.out.netState(), QString::fromUtf8(c.netState));
    }
}

TEST_F(OutgoingPathTest, AnnouncementsCarryVersionTitleDuelPhraseAndTheChatClock)
{
    useChat();
    // OpenAnnouncement sends one text with version, title and duel phrase. A clock of {0, 5, 6}
    // adds no prefix to the closing text, while {1, 2, 3} prefixes it with "[1:2:3]".
    side.out.OpenAnnouncement();
    side.table.chatClock = { 0, 5, 6 };
    side.out.CloseAnnouncement();
    side.table.chatClock = { 1, 2, 3 };
    side.out.CloseAnnouncement();
    const QStringList expected {
        QStringLiteral("[☆]开启 TessaraVarkona Version  2.7.2 Build 2\r\n") + LinkSide::Title + QStringLiteral("\r\n")
            + LinkSide::DuelStart,
        QStringLiteral("关闭TessaraVarkona  2.7.2 Build 2"),
        QStringLiteral("[1:2:3]关闭TessaraVarkona  2.7.2 Build 2"),
    };
    EXPECT_EQ(chat.sent, expected);
}

TEST(MessageTagTest, TagsTheWholeBodyUpToTenCharactersElseTheFirstSeven)
{
    // The default salt is 21 characters, all letters or punctuation.
    const QString salt = DataSecrets::defaults().tagSalt;
    EXPECT_EQ(salt.size(), 21);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z[:punct:]]+$")).match(salt).hasMatch());

    const QString ten = QStringLiteral("●→抽牌012345");
    ASSERT_EQ(ten.size(), 10);
    // For a body of up to ten characters, the tag is the first six characters of TextCipher over
    // the whole body, keyed with salt plus body; it reads as six upper-case hex digits.
    EXPECT_EQ(MessageTag(ten), TextCipher(ten, 1, salt + ten).left(6));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(MessageTag(ten)).hasMatch());
    EXPECT_NE(MessageTag(ten), MessageTag(ten.left(9) + QLatin1Char('X'))); // the 10th counts

    const QString eleven = ten + QLatin1Char('7');
    const QString seven = eleven.left(7);
    // For eleven characters only the first seven count. Any change from the eighth on keeps the
    // tag, while a change at the seventh alters it.
    EXPECT_EQ(MessageTag(eleven), TextCipher(seven, 1, salt + seven).left(6));
    EXPECT_EQ(MessageTag(eleven), MessageTag(seven + QStringLiteral("XXXXXXXX"))); // only the first 7
    EXPECT_NE(MessageTag(eleven), MessageTag(eleven.left(6) + QStringLiteral("XXXXX")));
}

} // namespace
