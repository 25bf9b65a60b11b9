#include "app/VarkonaApp.h"
#include "app/CommandLine.h"
#include "common/GbkCodec.h"
#include "common/LineFile.h"
#include "decks/DeckManager.h"
#include "decks/ui/SelectDeck.h"
#include "link/ChatPicker.h"
#include "link/DirectLink.h"
#include "link/SimulatedDesktop.h"
#include "link/ui/FormWelcome.h"
#include "link/ui/Frmnet.h"
#include "link/ui/frmQQhwnd.h"
#include "table/ui/frmmain.h"

#include "ScriptedPrompts.h"
#include "TestInstallation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A sealed installation with a legal 40-card deck named 测试.
class AppInstallation : public TestInstallation
{
public:
    AppInstallation()
    {
        QStringList official;
        for (int i = 0; i < 20; ++i)
            official << QStringLiteral("[兵%1]普通怪兽,种族：战士族,属性：地,星级：2,攻击：500,防御：500").arg(i)
                     << QString();
        writeLines(QStringLiteral("/data/allcards.dll"), official);
        seal();
        QDir(path(QString())).mkpath(QStringLiteral("data/deck"));
        QStringList deck;
        for (int i = 0; i < 40; ++i)
            deck << QStringLiteral("[兵%1]").arg(i / 3);
        writeLines(QStringLiteral("/data/deck/测试.deck"), deck);
    }
};

QStringList args(std::initializer_list<const char *> extra)
{
    QStringList list { QStringLiteral("Varkona") };
    for (const char *arg : extra)
        list << QString::fromUtf8(arg);
    return list;
}

TEST(VarkonaAppTest, StartEndsOnTheWelcomeScreenWithTheTableHidden)
{
    AppInstallation install;
    install.writeBytes(QStringLiteral("/data/TempSave.txt"), "[兵1]\r\n");
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({ "/CHECK" }));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(app.welcome().isVisible());
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_EQ(app.window().windowTitle(), QStringLiteral("TessaraVarkona Version  2.7.2 Build 2 "));
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("/data/TempSave.txt"))));
    EXPECT_TRUE(QDir(install.path(QStringLiteral("/data/diyimg/"))).exists());
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("/data/vkaconfig.ini"))));
    const QString log = gbk::decode(install.readBytes(QStringLiteral("/runtimelog.log")));
    QStringList expected { QStringLiteral("开启VKA，系统文件校验"),
        QStringLiteral("读取卡片资料库，初始化攻击自定义语"), QStringLiteral("VKA系统初始化"),
        QStringLiteral("获取默认卡组"), QStringLiteral("VKA正在为你准备决斗盘"), QStringLiteral("禁限卡表检查。") };
    qsizetype at = 0;
    for (const QString &line : expected) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString();
        at = std::max(at, found);
    }
}

TEST(VarkonaAppTest, WithoutCheckNoRunLog)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({}));
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("/runtimelog.log"))));
}

TEST(VarkonaAppTest, MissingDataFileEndsTheStart)
{
    AppInstallation install;
    QFile::remove(install.path(QStringLiteral("/data/sysdata.dll")));
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({}));
    EXPECT_FALSE(app.start());
    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("系统文件不完整！") }));
}

TEST(VarkonaAppTest, TrialPlayWithoutADeckSaysSoAndStillOpensTheTable)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({ "--trial" }));
    ASSERT_TRUE(app.start());
    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("你还未选择卡组") }));
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_FALSE(app.welcome().isVisible());
    EXPECT_EQ(app.table().logText(), QStringLiteral("\r\n当前未选择任何模式"));
    EXPECT_EQ(app.transportMode(), TransportMode::Trial);
}

TEST(VarkonaAppTest, TheLinkWindowsBackButtonReturnsToTrialPlayInOnePlace)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({}));
    ASSERT_TRUE(app.start());
    app.startDirectLink();
    EXPECT_EQ(app.transportMode(), TransportMode::Direct);
    EXPECT_EQ(app.session().out().transport(), &app.directLink());
    app.linkWindow().findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(app.welcome().isVisible());
    EXPECT_EQ(app.transportMode(), TransportMode::Trial);
    EXPECT_EQ(app.session().out().transport(), nullptr);
}

TEST(VarkonaAppTest, TheChatButtonOpensThePickerWhichSaysThereIsNoMessengerHere)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({ "--deck", "测试" }));
    ASSERT_TRUE(app.start());
    const auto chatMenuShown = [&app] {
        for (QAction *menu : app.window().menuBar()->actions())
            if (menu->text() == QStringLiteral("QQ相关"))
                return menu->isVisible();
        return false;
    };
    EXPECT_FALSE(chatMenuShown());
    EXPECT_FALSE(app.window().Command5()->isHidden()) << "清空 shows outside the chat-window mode";
    app.startChat();
    EXPECT_EQ(app.transportMode(), TransportMode::ChatWindow);
    EXPECT_TRUE(app.chatWindow().isVisible());
    EXPECT_FALSE(app.welcome().isVisible());
    EXPECT_TRUE(app.chatWindow().notice()->isVisible());
    EXPECT_FALSE(app.chatWindow().cmdok()->isEnabled());
    EXPECT_TRUE(chatMenuShown());
    EXPECT_TRUE(app.window().Command5()->isHidden());
    app.chatWindow().Command3()->click();
    EXPECT_FALSE(app.chatWindow().isVisible());
    EXPECT_TRUE(app.welcome().isVisible());
    EXPECT_EQ(app.transportMode(), TransportMode::Trial);
    EXPECT_FALSE(chatMenuShown());
    EXPECT_FALSE(app.window().Command5()->isHidden());
}

TEST(VarkonaAppTest, AFailedSendNoticeEndsTheProgramOnlyAfterTheChatIsLeft)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({ "--deck", "测试" }));
    ASSERT_TRUE(app.start());
    ChatConversation conversation;
    SimulatedDesktop desktop;
    const auto chat = desktop.addChatWindow(QStringLiteral("与 乙 交谈中"), QStringLiteral("甲"), conversation);
    app.session().chat().setWindows(&desktop);
    app.startChat();
    ChatPicker &picker = app.chatPicker();
    picker.type(QStringLiteral("txtQQhwnd(0)"), QString::number(chat.input));
    picker.type(QStringLiteral("txtQQhwnd(1)"), QString::number(chat.send));
    picker.type(QStringLiteral("txtQQhwnd(2)"), QString::number(chat.display));
    ASSERT_TRUE(picker.press(QStringLiteral("确定")));
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_FALSE(desktop.enabled(chat.input));
    // The open announcement is in the display and the log before the notice comes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !app.session().chat().sending() && app.table().logText() == conversation.text(); }, 5000));
    QSignalSpy finished(&app, &VarkonaApp::finished);
    prompts.messages.clear();
    ScriptedChatPeer(conversation, QStringLiteral("系统消息")).say(QStringLiteral("◎→[3] 消息没有发送成功"));
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished.count() == 1; }, 5000));
    EXPECT_EQ(prompts.messages, QStringList { QStringLiteral("您的QQ可能已经断线，VKA即将关闭") });
    EXPECT_FALSE(app.session().chat().linked());
    EXPECT_TRUE(desktop.enabled(chat.input) && desktop.enabled(chat.send) && desktop.enabled(chat.display));
    app.session().chat().setWindows(nullptr);
}

TEST(VarkonaAppTest, TrialWithADeckDealsAndLeavingReturnsToTheWelcomeScreen)
{
    AppInstallation install;
    install.writeLines(
        QStringLiteral("/data/vkaconfig.ini"), { QStringLiteral("[CheckValue]"), QStringLiteral("Value6=1") });
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({ "--trial", "--deck", "测试" }));
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(app.loader().SelectedDeckName(), QStringLiteral("测试"));
    EXPECT_EQ(app.window().mnu_hd(0)->text(), QStringLiteral("测试")); // the recent decks
    app.operations().StartDuel(true);
    EXPECT_EQ(app.table().HandCount(), 5);
    EXPECT_EQ(app.table().piles[TablePiles::OwnDeck].Count(), 35);
    // Trial play sends nothing anywhere: the log keeps only the trial note.
    EXPECT_EQ(app.table().logText(), QStringLiteral("\r\n当前未选择任何模式"));

    install.writeBytes(QStringLiteral("/data/TempSave.txt"), "x");
    app.window().close();
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_TRUE(app.welcome().isVisible());
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("/data/TempSave.txt"))));

    bool finished = false;
    QObject::connect(&app, &VarkonaApp::finished, [&finished] { finished = true; });
    app.welcome().close();
    EXPECT_TRUE(finished);
    const QStringList ini = LineFile::read(install.path(QStringLiteral("/data/vkaconfig.ini"))).value();
    EXPECT_TRUE(ini.contains(QStringLiteral("DefaultSetName=测试")));
}

TEST(VarkonaAppTest, TheDeckManagerFromTheWelcomeScreenLeadsBackToIt)
{
    AppInstallation install;
    ScriptedPrompts prompts;
    VarkonaApp app(install.folder(), prompts, args({}));
    ASSERT_TRUE(app.start());
    emit app.welcome().deckManagerClicked();
    EXPECT_FALSE(app.welcome().isVisible());
    EXPECT_FALSE(app.window().isVisible());
    auto *manager = qobject_cast<DeckManager *>(app.session().windows().find(QStringLiteral("SelectDeck")));
    ASSERT_NE(manager, nullptr);
    auto *widget = app.window().findChild<SelectDeck *>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());

    ASSERT_TRUE(manager->select(0));
    EXPECT_EQ(app.loader().SelectedDeckName(), QStringLiteral("测试"));
    widget->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(app.session().windows().anyOpen());
    EXPECT_TRUE(app.welcome().isVisible());
    EXPECT_FALSE(app.window().isVisible());
    // Nothing was said at a table that is not in use.
    EXPECT_EQ(app.table().logText(), QString());
}

TEST(CommandLineTest, Options)
{
    CommandLine line = CommandLine::parse(args({ "/check", "--deck", "龙族", "--listen", "2583", "--nick", "甲" }));
    EXPECT_EQ(line.deck, QStringLiteral("龙族"));
    EXPECT_EQ(line.listenPort, 2583);
    EXPECT_EQ(line.nick, QStringLiteral("甲"));
    EXPECT_TRUE(line.error.isEmpty());

    line = CommandLine::parse(args({ "--connect", "127.0.0.1:2583" }));
    EXPECT_EQ(line.connectHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(line.connectPort, 2583);

    for (auto bad : { args({ "--connect", "127.0.0.1" }), args({ "--listen", "x" }), args({ "--deck" }),
             args({ "--listen", "3000", "--connect", "a:3000" }) })
        EXPECT_FALSE(CommandLine::parse(bad).error.isEmpty());
}

} // namespace
