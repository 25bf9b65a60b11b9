// The replay window's controls drive the replay and show the table and the highlighted
// sentence; "观看战报" on the game menu opens a chosen report.

#include "RecordsDuelFixture.h"

#include "common/GbkCodec.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "records/ReplayCommands.h"
#include "records/ui/frmReplay.h"
#include "table/RecentDecks.h"
#include "table/ui/frmmain.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The monster the turn-end block in writeReport places on the saver's field.
const QString Monster = QStringLiteral("[通常怪兽][甲] 1000 1000");

// A short report: a life-point change each, then the saver's turn end putting a monster on
// its field, then one more change of the peer.
QString writeReport(const QTemporaryDir &dir)
{
    // These lines group into four entries: the saver's numbered change, the peer's change, the
    // turn-end block through its closing line, and the peer's last change; positions run 0 to 4.
    const QStringList lines { QStringLiteral("[1] ◎→LP变为<7000>"), QStringLiteral("●→LP损失<500>"),
        QStringLiteral("[2] ◎→=[0:0:0]==回合结束==<1>=[0]"), QStringLiteral("LP:7000"), QStringLiteral("手卡:5"),
        QStringLiteral("卡组:30"), QStringLiteral("墓地:0"), QStringLiteral("除外:0"), QStringLiteral("前场:"),
        QLatin1Char('<') + QStringLiteral("表攻|") + Monster + QLatin1Char('>'), QStringLiteral("<>"),
        QStringLiteral("<>"), QStringLiteral("<>"), QStringLiteral("<>"), QStringLiteral("后场:<><><><><>"),
        QStringLiteral("场地|<无>"), QStringLiteral("◎→＼＼"), QStringLiteral("●→LP损失<300>") };
    const QString path = dir.filePath(QStringLiteral("战报.txt"));
    QFile file(path);
    // If the file cannot be opened the path is still returned, and the window's open then fails.
    if (file.open(QIODevice::WriteOnly))
        file.write(gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return path;
}

// dir is declared before window and members are built in declaration order, so
// ProgramFolder(dir.path()) sees a created folder; the card database and forbidden list start
// empty.
class ReplayWindow : public ::testing::Test
{
protected:
    // Children are looked up by object name; a missing one gives nullptr.
    template <typename T> T *child(const char *name) { return window.findChild<T *>(QLatin1String(name)); }
    void click(const char *name)
    {
        QPushButton *button = child<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        // A disabled button fails the helper instead of being clicked.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    CardDatabase cards;
    ForbiddenList forbidden;
    QTemporaryDir dir;
    frmReplay window { cards, forbidden, ProgramFolder(dir.path()) };
};

TEST_F(ReplayWindow, ItsControlsStepJumpAndPlayThroughTheReport)
{
    QString error;
    ASSERT_TRUE(window.open(writeReport(dir), &error)) << error.toStdString();
    auto *log = child<QListWidget>("lstLog");
    ASSERT_NE(log, nullptr);
    // One row per entry.
    ASSERT_EQ(log->count(), 4);
    EXPECT_EQ(window.replay().position(), 0);
    EXPECT_FALSE(child<QPushButton>("cmdBack")->isEnabled());

    click("cmdForward");
    click("cmdForward");
    // After two steps own LP is 7000 from the first entry and the opponent's is 8000 - 500 = 7500.
    EXPECT_EQ(window.shown().ownLifePoints, QStringLiteral("7000"));
    EXPECT_EQ(window.shown().opponentLifePoints, 7500);
    // The highlighted row is position minus one, the last entry applied; the label shows position
    // over count.
    EXPECT_EQ(log->currentRow(), 1);
    EXPECT_EQ(child<QLabel>("lblPosition")->text(), QStringLiteral("第 2 / 4 句"));
    EXPECT_EQ(child<QLabel>("lblLife")->text(), QStringLiteral("己方LP:7000  对方LP:7500"));
    click("cmdBack");
    // One step back undoes the peer's 500 loss.
    EXPECT_EQ(window.shown().opponentLifePoints, 8000);
    EXPECT_EQ(log->currentRow(), 0);

    auto *turns = child<QComboBox>("cboTurn");
    ASSERT_EQ(turns->count(), 1);
    EXPECT_EQ(turns->itemText(0), QStringLiteral("第1回合结束"));
    emit turns->activated(0);
    // The only turn end sits at position 3, just after the block, the third entry.
    EXPECT_EQ(window.replay().position(), 3);
    EXPECT_TRUE(window.shown().own(6).visible);
    EXPECT_EQ(window.shown().own(6).Denote, 1);
    EXPECT_EQ(window.shown().TurnNumber, 1);

    click("cmdLast");
    // cmdLast applies the final loss: 7500 - 300 = 7200, and forward is then disabled.
    EXPECT_EQ(window.shown().opponentLifePoints, 7200);
    EXPECT_FALSE(child<QPushButton>("cmdForward")->isEnabled());
    click("cmdFirst");
    // At position 0 no row is highlighted.
    EXPECT_EQ(log->currentRow(), -1);
    emit log->itemClicked(log->item(1));
    // Clicking row 1 seeks to 2, so the clicked sentence is the last one applied.
    EXPECT_EQ(window.replay().position(), 2);

    // Played at the fastest speed it runs to the end and stops there.
    auto *speed = child<QComboBox>("cboSpeed");
    // The last speed in the list gives a 100 ms interval.
    speed->setCurrentIndex(speed->count() - 1);
    EXPECT_EQ(window.interval(), 100);
    click("cmdPlay");
    EXPECT_TRUE(window.playing());
    EXPECT_EQ(child<QPushButton>("cmdPlay")->text(), QStringLiteral("暂停"));
    // Waits up to ten seconds for playback to stop by itself at the end.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.playing(); }, 10000));
    EXPECT_EQ(window.replay().position(), 4);
    EXPECT_EQ(child<QPushButton>("cmdPlay")->text(), QStringLiteral("播放"));
}

TEST_F(ReplayWindow, AReportThatCannotBeReadIsRefused)
{
    QString error;
    EXPECT_FALSE(window.open(dir.filePath(QStringLiteral("没有.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RecordsDuel, WatchingAReportIsOfferedAfterSavingOneAndOpensTheChosenFile)
{
    ReplayCommands &replays = ReplayCommands::attach(copy(0));
    const TableCommand *watch = copy(0).commands().find(ReplayCommands::Caption);
    ASSERT_NE(watch, nullptr);
    // Nowhere to show it: the entry stays disabled.
    EXPECT_FALSE(watch->isEnabled());

    QStringList shown;
    // Setting the show hook is what makes the entry enabled.
    replays.show = [&shown](const QString &path) { shown << path; };
    EXPECT_TRUE(watch->isEnabled());
    RecentDecks recent;
    frmmain window(copy(0).services(), copy(0).operations(), copy(0).commands(), recent, QStringLiteral("TST"));
    // Here the game menu is found by its object name.
    QMenu *game = window.menuBar()->findChild<QMenu *>(QStringLiteral("mnu_game"));
    ASSERT_NE(game, nullptr);
    QStringList entries;
    for (QAction *entry : game->actions())
        entries << entry->text();
    const qsizetype saved = entries.indexOf(QStringLiteral("保存战报"));
    ASSERT_GE(saved, 0);
    // The watch entry comes right after the report entry.
    EXPECT_EQ(entries.value(saved + 1), ReplayCommands::Caption);

    ASSERT_TRUE(run({ QStringLiteral("A answer 战报.txt") }));
    // The queued answer reaches show unchanged, as a bare file name.
    watch->run();
    EXPECT_EQ(shown, QStringList { QStringLiteral("战报.txt") });
    // Cancelled: nothing opens.
    watch->run();
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
