/*
 * Drives the LAN connection window over a real DirectLink supplied by LinkSide, checking prompts
 * recorded in side.prompts. The window starts on the server tab with its default settings.
 * Listening on a port locks that tab and starts a progress timer that runs only while the window
 * is visible. Stopping unlocks the tab and halts the timer. On the client tab, a connection to a
 * second LinkSide on localhost must emit showTable and hide the window. Back and closing both emit
 * backToWelcome, and closing also stops any listening. The fixture shows the window in its
 * constructor, so every test starts from a visible window.
 */
#include "LinkFixture.h"

#include "link/ui/Frmnet.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FrmnetTest : public ::testing::Test
{
protected:
    // side is declared before window, so the link, outgoing path and prompts exist before Frmnet
    // takes them.
    FrmnetTest()
        : window(side.link, side.out, side.prompts, [] { return QString(); })
    {
        window.show();
    }

    // A missing child is a non-fatal failure, and null is returned anyway.
    template <typename T> T *child(const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(name); }
    QTabBar *tabs() { return child<QTabBar>("TabStrip1"); }
    // Not checked for null; a wrong panel name crashes the test.
    bool showsPanel(const char *name) { return window.findChild<QWidget *>(QLatin1String(name))->isVisible(); }

    LinkSide side;
    Frmnet window;
};

TEST_F(FrmnetTest, OpensWithItsControlsOnTheServerTab)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("局域网连接"));
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("作为服务器"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("作为客户端"));
    EXPECT_TRUE(showsPanel("ServerPanel"));
    EXPECT_FALSE(showsPanel("ClientPanel"));
    EXPECT_TRUE(box("Text1")->isReadOnly());
    EXPECT_FALSE(box("Text1")->text().isEmpty());
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("2583"));
    EXPECT_EQ(box("Text4")->text(), QStringLiteral("2583"));
    for (const char *name : { "Text3", "Text5", "Text6" })
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_EQ(button("Command3")->text(), QStringLiteral("开启监听"));
    EXPECT_EQ(button("Command4")->text(), QStringLiteral("停止监听"));
    EXPECT_EQ(button("Command5")->text(), QStringLiteral("连接服务器"));
    EXPECT_EQ(button("Command2")->text(), QStringLiteral("返回"));
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_EQ(child<QTimer>("Timer1")->interval(), 50);
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
}

TEST_F(FrmnetTest, ListeningLocksTheServerTabUntilStopped)
{
    QSignalSpy hideTable(&window, &Frmnet::hideTable);
    // The test expects this port to be refused with a port-error prompt and one hideTable
    // emission, leaving Command3 enabled.
    box("Text2")->setText(QStringLiteral("2000"));
    button("Command3")->click();
    EXPECT_EQ(side.prompts.messages, QStringList { QStringLiteral("监听的端口错误") });
    EXPECT_EQ(hideTable.count(), 1);
    EXPECT_TRUE(button("Command3")->isEnabled());

    // freePort's probe server closes on return, so nothing holds the port when the window listens.
    box("Text2")->setText(QString::number(freePort()));
    box("Text5")->setText(QStringLiteral("小明"));
    button("Command3")->click();
    EXPECT_TRUE(side.link.listening());
    EXPECT_EQ(side.link.ownNickname(), QStringLiteral("小明"));
    EXPECT_FALSE(button("Command3")->isEnabled());
    EXPECT_TRUE(button("Command4")->isEnabled());
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());

    // While listening, choosing the client tab is undone: the index goes back to ServerTab, and a
    // prompt with its own title appears.
    tabs()->setCurrentIndex(Frmnet::ClientTab);
    EXPECT_EQ(tabs()->currentIndex(), int(Frmnet::ServerTab));
    EXPECT_TRUE(showsPanel("ServerPanel"));
    EXPECT_EQ(side.prompts.messages.last(), QStringLiteral("请先停止监听！"));
    EXPECT_EQ(side.prompts.messageTitles.last(), QStringLiteral("选择错误"));

    button("Command4")->click();
    EXPECT_FALSE(side.link.listening());
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    tabs()->setCurrentIndex(Frmnet::ClientTab);
    EXPECT_TRUE(showsPanel("ClientPanel"));
    EXPECT_FALSE(showsPanel("ServerPanel"));
}

TEST_F(FrmnetTest, ProgressTimerRunsOnlyWhileTheWindowShows)
{
    // listen is called directly, so the boxes are not read.
    window.listen(freePort(), QStringLiteral("小明"));
    ASSERT_TRUE(side.link.listening());
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());
    window.hide();
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
    window.show();
    EXPECT_TRUE(child<QTimer>("Timer1")->isActive());
    // After stopping, hiding and showing the window must not restart the timer.
    side.link.stop();
    window.hide();
    window.show();
    EXPECT_FALSE(child<QTimer>("Timer1")->isActive());
}

TEST_F(FrmnetTest, ProgressBarRunsToNinetyFiveAndStartsOver)
{
    auto *bar = child<QProgressBar>("ProgressBar1");
    // Each tick adds one: 0 becomes 1 and 94 becomes 95. At 95 the next tick returns to 0, so the
    // bar cycles through 0..95.
    window.tick();
    EXPECT_EQ(bar->value(), 1);
    bar->setValue(94);
    window.tick();
    EXPECT_EQ(bar->value(), 95);
    window.tick();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(FrmnetTest, ConnectButtonChecksItsSettingsAndALinkShowsTheTable)
{
    tabs()->setCurrentIndex(Frmnet::ClientTab);
    // With the host and nickname boxes still empty, the click only raises a settings-error prompt.
    button("Command5")->click();
    EXPECT_EQ(side.prompts.messages, QStringList { QStringLiteral("设置错误") });

    // Both sides share one thread, so the waits below spin the event loop that carries the
    // server's traffic too.
    LinkSide server;
    const quint16 port = freePort();
    ASSERT_TRUE(server.link.listen(port, QStringLiteral("甲")));
    QSignalSpy showTable(&window, &Frmnet::showTable);
    box("Text3")->setText(QStringLiteral("127.0.0.1"));
    box("Text4")->setText(QString::number(port));
    box("Text6")->setText(QStringLiteral("乙"));
    button("Command5")->click();
    // Connecting hides this window, and the server must learn the client's nickname.
    EXPECT_TRUE(showTable.wait(5000));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(side.link.ownNickname(), QStringLiteral("乙"));
    EXPECT_TRUE(waitFor([&] { return server.link.peerNickname() == QStringLiteral("乙"); }));
}

TEST_F(FrmnetTest, BackAndClosingReturnToTheWelcomeScreen)
{
    QSignalSpy welcome(&window, &Frmnet::backToWelcome);
    button("Command2")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(welcome.count(), 1); // the welcome screen sets the mode back to trial play

    window.show();
    box("Text2")->setText(QString::number(freePort()));
    button("Command3")->click();
    // Closing while listening must stop the link, re-enable Command3 and emit backToWelcome a
    // second time.
    window.close();
    EXPECT_FALSE(side.link.listening());
    EXPECT_TRUE(button("Command3")->isEnabled());
    EXPECT_EQ(welcome.count(), 2);
}

} // namespace
