// The chat link on the simulated desktop: link-up checks, the guards, the send queue, and the
// faults of another application's windows (gone, hung, stuck, taken over by another window).

#include "ChatFixture.h"

#include "table/CommandTable.h"

#include <gtest/gtest.h>

namespace {

class ChatLinkTest : public ::testing::Test, public ChatFixture
{
public:
    // The tests here use A's link, from the shared two-copy fixture.
    ChatLink &chat = a.chat;
};

// Each bad handle set must fail link-up with the one message, before any control of the chat
// window is disabled.
TEST_F(ChatLinkTest, HandlesAreCheckedBeforeAnythingIsDisabled)
{
    const struct
    {
        const char *name;
        std::function<ChatHandles(ChatFixture &)> handles;
    } cases[] = {
        { "display 0",
            [](ChatFixture &f) {
                return ChatHandles { f.chatA.input, f.chatA.send, 0 };
            } },
        { "input 0",
            [](ChatFixture &f) {
                return ChatHandles { 0, f.chatA.send, f.chatA.display };
            } },
        { "no such window",
            [](ChatFixture &f) {
                // 0x7777 is a handle that the simulated desktop never handed out.
                return ChatHandles { f.chatA.input, 0x7777, f.chatA.display };
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        a.t.prompts.messages.clear();
        EXPECT_FALSE(chat.linkUp(c.handles(*this)));
        EXPECT_EQ(a.t.prompts.messages, QStringList { QStringLiteral("请先选择聊天窗口。") });
        EXPECT_TRUE(controlsEnabled(chatA));
        EXPECT_FALSE(chat.linked());
    }
}

// Whichever way the link ends, the three controls are enabled again, the stored handles are
// cleared and the display handle text is emptied.
TEST_F(ChatLinkTest, ControlsAreEnabledAgainHoweverTheLinkEnds)
{
    const struct
    {
        const char *name;
        std::function<void(ChatLinkTest &)> end;
    } ways[] = {
        { "退出当前QQ窗口", [](ChatLinkTest &f) { f.chat.leave(); } },
        { "重新连接",
            [](ChatLinkTest &f) {
                // ReConn asks a yes/no question first, and the queued true confirms it.
                f.a.t.prompts.yesNo << true;
                f.chat.ReConn();
            } },
        { "closing the table", [](ChatLinkTest &f) { f.chat.takeDown(); } },
        { "the program ends", [](ChatLinkTest &f) { f.chat.endNow(); } },
        { "leaving while the messenger hangs",
            [](ChatLinkTest &f) {
                // With the input hung, a send blocks until the 100 ms limit. leave must still end,
                // and the input is unhung only once sending has stopped.
                f.chat.setSendLimit(100);
                f.desktop.setHung(f.chatA.input, true);
                f.chat.leave();
                EXPECT_TRUE(waitFor([&f] { return !f.chat.sending(); }));
                f.desktop.setHung(f.chatA.input, false);
            } },
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Every round links up in chat mode, which link-up and the control guard depend on.
        a.out.setTransportMode(TransportMode::ChatWindow);
        ASSERT_TRUE(chat.linkUp(handles(chatA)));
        ASSERT_TRUE(controlsDisabled(chatA));
        way.end(*this);
        EXPECT_FALSE(chat.linked());
        EXPECT_TRUE(waitFor([this] { return controlsEnabled(chatA); }));
        EXPECT_EQ(chat.handles(), ChatHandles {});
        EXPECT_TRUE(chat.TXT_QinfoHwnd().isEmpty());
    }
}

TEST_F(ChatLinkTest, AWindowThatTookOverAHandleIsNeverTouched)
{
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    // The messenger closes; an unrelated program's windows get the numbers.
    desktop.reuseHandle(chatA.input, QStringLiteral("记事本"), QStringLiteral("Edit"), 99);
    desktop.reuseHandle(chatA.send, QStringLiteral("确定"), QStringLiteral("Button"), 99);
    desktop.setText(chatA.input, QStringLiteral("别人的文字"));
    a.history(3, 2, 0, 0, QStringLiteral("100"));
    chat.guardControls();
    chat.guardInput();
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    // The other window's text is kept, nothing in it is replaced, nothing is clicked and nothing
    // is disabled. The log notes that the chat window has closed.
    EXPECT_EQ(desktop.text(chatA.input), QStringLiteral("别人的文字"));
    EXPECT_EQ(desktop.replacements(chatA.input), 0);
    EXPECT_EQ(desktop.clicks(chatA.send), 0);
    EXPECT_TRUE(desktop.enabled(chatA.input));
    EXPECT_TRUE(a.t.table.logText().contains(QStringLiteral("聊天窗口已经关闭，未能发送：")));
    chat.leave();
    EXPECT_TRUE(desktop.enabled(chatA.send));
}

TEST_F(ChatLinkTest, AHungOrClosedDisplayKeepsTheLog)
{
    ASSERT_TRUE(linkBoth());
    const QString log = b.t.table.logText();
    ASSERT_FALSE(log.isEmpty());
    // While the display hangs, followDisplay leaves the log as it was. Once the hang ends, the
    // message said in the meantime reaches the log.
    desktop.setHung(chatB.display, true);
    ScriptedChatPeer(conversation, QStringLiteral("丙")).say(QStringLiteral("在吗"));
    b.chat.followDisplay();
    EXPECT_EQ(b.t.table.logText(), log);
    desktop.setHung(chatB.display, false);
    EXPECT_TRUE(waitFor([this] { return b.t.table.logText().endsWith(QStringLiteral("在吗")); }));

    const QString before = b.t.table.logText();
    // After the window closes, following the display keeps the log it already has.
    desktop.closeWindow(chatB.window);
    b.chat.followDisplay();
    EXPECT_EQ(b.t.table.logText(), before);
}

TEST_F(ChatLinkTest, AnInputThatNeverEmptiesTimesOutAndTheNextTextStillGoes)
{
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    // With the input stuck, the text times out after 100 ms and leaves the queue; the log notes it
    // was not sent.
    chat.setSendLimit(100);
    desktop.setInputStuck(chatA.input, true);
    a.t.history.say(QStringLiteral("第一句"));
    ASSERT_TRUE(waitFor([this] { return chat.queuedTexts() == 0; }));
    EXPECT_TRUE(a.t.table.logText().contains(QStringLiteral("发送超时，未能发送：")));
    EXPECT_FALSE(conversation.text().contains(QStringLiteral("第一句")));

    // The stuck state and the leftover text are both cleared, so the next text goes out normally.
    desktop.setInputStuck(chatA.input, false);
    desktop.setText(chatA.input, QString());
    a.t.history.say(QStringLiteral("第二句"));
    EXPECT_TRUE(waitFor([this] { return conversation.text().contains(QStringLiteral("第二句")); }));
}

TEST_F(ChatLinkTest, TextsLeaveOneAtATimeAndWhatWaitsInTheInputGoesFirst)
{
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    // Text typed by hand and waiting in the input is sent before the queued sentences, which then
    // go out one at a time in order, each after an arrow.
    desktop.setText(chatA.input, QStringLiteral("手打的话"));
    for (const char16_t *text : { u"一", u"二", u"三" })
        a.t.history.say(QString::fromUtf16(text));
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    const QString shown = conversation.text();
    const qsizetype typed = shown.indexOf(QStringLiteral("手打的话"));
    const qsizetype one = shown.indexOf(QStringLiteral("→一"));
    const qsizetype two = shown.indexOf(QStringLiteral("→二"));
    const qsizetype three = shown.indexOf(QStringLiteral("→三"));
    EXPECT_TRUE(typed >= 0 && typed < one && one < two && two < three) << shown.toStdString();
}

TEST_F(ChatLinkTest, TheInputGuardEmptiesTheInputOnlyBetweenSends)
{
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    ASSERT_TRUE(waitFor([this] { return !chat.sending(); }));
    desktop.setText(chatA.input, QStringLiteral("偷偷打字"));
    // Between sends the guard empties the input.
    chat.guardInput();
    EXPECT_EQ(desktop.text(chatA.input), QString());

    desktop.setHung(chatA.send, true); // the click waits: the send stays in progress
    a.t.history.say(QStringLiteral("出牌"));
    ASSERT_TRUE(chat.sending());
    // During a send the guard leaves the input holding the outgoing text.
    chat.guardInput();
    EXPECT_TRUE(desktop.text(chatA.input).endsWith(QStringLiteral("出牌")));
    desktop.setHung(chatA.send, false);
    EXPECT_TRUE(waitFor([this] { return conversation.text().endsWith(QStringLiteral("出牌")); }));
}

TEST_F(ChatLinkTest, TheControlGuardDisablesInChatModeAndEnablesOtherwise)
{
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    // The guard disables again a control that was enabled from outside, as long as the mode is
    // chat.
    desktop.setEnabled(chatA.input, true);
    chat.guardControls();
    EXPECT_TRUE(controlsDisabled(chatA));
    a.out.setTransportMode(TransportMode::Trial);
    chat.guardControls();
    EXPECT_TRUE(controlsEnabled(chatA));
}

TEST_F(ChatLinkTest, TheClipboardGuardReplacesOnlyCopiedSentencesFromElsewhere)
{
    ASSERT_TRUE(linkBoth());
    a.t.history.say(QStringLiteral("战斗`阶段"));
    ASSERT_TRUE(waitFor([this] { return a.t.table.logText().contains(QStringLiteral("战斗`阶段")); }));
    const struct
    {
        const char *name;
        QString copied;
        bool replaced;
    } cases[] = {
        { "an edited sentence", QStringLiteral("◎→己方场上(7)<[效果怪兽][甲] 1800 1500>送往墓地"), true },
        { "a sentence copied from the log", QStringLiteral("●→战斗`阶段"), false },
        { "chat with a tilde", QStringLiteral("哈哈~好~"), false },
        { "an arrow in plain text", QStringLiteral("A→B"), false },
    };
    QString clipboard;
    // The clipboard is redirected to a local string, so the guard's replacement can be read back.
    a.chat.clipboardText = [&clipboard] { return clipboard; };
    a.chat.setClipboardText = [&clipboard](const QString &text) { clipboard = text; };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clipboard = c.copied;
        a.chat.clipboardChanged();
        EXPECT_EQ(clipboard, c.replaced ? ChatLink::AntiCheatText : c.copied);
    }
    // Outside chat mode nothing is checked; nor while the guard is switched off.
    clipboard = cases[0].copied;
    // Neither a switched-off guard nor Direct mode changes the clipboard.
    a.chat.clipboardGuard = false;
    a.chat.clipboardChanged();
    a.chat.clipboardGuard = true;
    a.out.setTransportMode(TransportMode::Direct);
    a.chat.clipboardChanged();
    EXPECT_EQ(clipboard, cases[0].copied);
}

TEST_F(ChatLinkTest, AFailedSendNoticeReachesTheReader)
{
    ASSERT_TRUE(linkBoth());
    // A system message in the display reporting a failed send makes the reader call chatLost
    // exactly once.
    ScriptedChatPeer(conversation, QStringLiteral("系统消息")).say(QStringLiteral("◎→[9] 连锁！ 消息没有发送成功"));
    EXPECT_TRUE(waitFor([this] { return a.chatLosses == 1; }));
}

TEST_F(ChatLinkTest, TheClockShowsInTheCaptionAndWrapsAtMidnight)
{
    a.t.prompts.messages.clear();
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    // Nothing in the display yet: no clock.
    EXPECT_EQ(a.t.prompts.messages, QStringList { QStringLiteral("读取QQ服务器时间失败！不影响决斗……") });
    EXPECT_EQ(chat.caption(), QStringLiteral("TessaraVarkona Version  2.7.2 Build 2 "));
    a.t.table.chatClock = { 23, 59, 59 };
    chat.startClock();
    EXPECT_EQ(chat.caption(), QStringLiteral("TessaraVarkona Version  2.7.2 Build 2  - 23:59:59"));
    // One tick from 23:59:59 wraps to midnight, and the time is shown without zero padding.
    chat.tickClock();
    EXPECT_EQ(chat.caption(), QStringLiteral("TessaraVarkona Version  2.7.2 Build 2  - 0:0:0"));
}

TEST_F(ChatLinkTest, TheChatMenuOffersWhatTheLinkStateAllows)
{
    CommandTable commands;
    // The picker entry is enabled only while unlinked in chat mode, and the exit entry only while
    // linked; in Direct mode both are disabled. Commands run by their captions.
    chat.registerIn(commands);
    int pickers = 0;
    QObject::connect(&chat, &ChatLink::showPicker, [&pickers] { ++pickers; });
    const auto usable = [&commands](const char *name) { return commands.find(QString::fromLatin1(name))->isEnabled(); };
    EXPECT_TRUE(usable("mnuQQhwnd"));
    EXPECT_FALSE(usable("mnu_exitqq"));
    EXPECT_TRUE(commands.run(QStringLiteral("探测QQ窗口")));
    EXPECT_EQ(pickers, 1);
    ASSERT_TRUE(chat.linkUp(handles(chatA)));
    EXPECT_FALSE(usable("mnuQQhwnd"));
    EXPECT_TRUE(commands.run(QStringLiteral("退出当前QQ窗口")));
    EXPECT_FALSE(chat.linked());
    a.out.setTransportMode(TransportMode::Direct);
    EXPECT_FALSE(usable("mnuQQhwnd"));
    EXPECT_FALSE(usable("mnu_exitqq"));
}

TEST(ChatLogSteps, EachNewMessageIsOneStep)
{
    const QString d = QStringLiteral("甲 1:02:03\r\n●→抽牌");
    const QString m1 = QStringLiteral("\r\n乙 1:02:04\r\n◎→抽牌");
    const QString m2 = QStringLiteral("\r\n乙 1:02:05\r\n◎→备注：两行\r\n第二行");
    // When the new display extends the old one, each message after the old text becomes one step
    // holding the whole text up to its end. A message running over two lines is still one step.
    EXPECT_EQ(ChatLink::logSteps(d, d + m1 + m2), (QStringList { d + m1, d + m1 + m2 }));
    EXPECT_EQ(ChatLink::logSteps(d, d + m1), QStringList { d + m1 });
    // A display that lost its start or changed is taken whole.
    EXPECT_EQ(ChatLink::logSteps(d + m1, m1 + m2), QStringList { m1 + m2 });
    EXPECT_EQ(ChatLink::logSteps(QString(), d), QStringList { d });

    // A header line ends in a name, a space and h:mm:ss, and may have a trailing CR or a date
    // before the time. A bare time or a malformed time is not a header.
    const struct
    {
        const char *line;
        bool header;
    } lines[] = { { "甲 12:34:56\r", true }, { "Big Name 2009-03-01 1:02:03", true }, { "12:34:56", false },
        { "甲 12:3456", false }, { "甲 123:34:56", false }, { "甲 12:34:5x", false } };
    for (const auto &l : lines)
        EXPECT_EQ(ChatLink::isHeaderLine(QString::fromUtf8(l.line)), l.header) << l.line;
}

} // namespace
