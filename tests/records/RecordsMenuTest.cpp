// The game menu of the table window offers loading, saving and the report where they belong,
// and its entries run the commands.

#include "RecordsDuelFixture.h"

#include "table/RecentDecks.h"
#include "table/ui/frmmain.h"

#include <QMenu>
#include <QMenuBar>

namespace {

TEST_F(RecordsDuel, TheGameMenuOffersTheRecordsAfterReconnecting)
{
    // The window is built on copy A's services, operations and commands, so its entries run A's
    // commands.
    RecentDecks recent;
    frmmain window(copy(0).services(), copy(0).operations(), copy(0).commands(), recent, QStringLiteral("TST"));
    QMenu *game = nullptr;
    // The game menu is found by its visible text among the menu bar's entries.
    for (QAction *top : window.menuBar()->actions()) {
        if (top->text() == QStringLiteral("游戏(&G)"))
            game = top->menu();
    }
    ASSERT_NE(game, nullptr);
    QStringList entries;
    QAction *load = nullptr;
    for (QAction *entry : game->actions()) {
        entries << (entry->isSeparator() ? QStringLiteral("---") : entry->text());
        if (entry->text() == QStringLiteral("读取战局"))
            load = entry;
    }
    // The load entry must exist past the first position, come after "重新连接", be followed at once by
    // the save and report entries, and precede "先攻(一次性)"; separators are listed as "---".
    const qsizetype at = entries.indexOf(QStringLiteral("读取战局"));
    ASSERT_GT(at, 0) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(entries.indexOf(QStringLiteral("重新连接")), at);
    EXPECT_EQ(entries.mid(at, 3),
        (QStringList { QStringLiteral("读取战局"), QStringLiteral("储存战局"), QStringLiteral("保存战报") }));
    EXPECT_LT(entries.indexOf(QStringLiteral("保存战报")), entries.indexOf(QStringLiteral("先攻(一次性)")));
    EXPECT_EQ(entries.count(QStringLiteral("读取战局")), 1);
    // aboutToShow is emitted as opening the menu would, before the enabled states are read.
    QMetaObject::invokeMethod(game, "aboutToShow");
    for (QAction *entry : game->actions()) {
        if (entry->text() == QStringLiteral("储存战局") || entry->text() == QStringLiteral("保存战报"))
            EXPECT_TRUE(entry->isEnabled());
    }
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->isEnabled());

    // The entry asks for a file and loads it.
    const QString path = records[0]->SaveDuel();
    ASSERT_FALSE(path.isEmpty());
    // The restart changes the table; the queued answer is the file the entry's prompt receives.
    ASSERT_TRUE(run({ QStringLiteral("A press mnu_restart"), QStringLiteral("A answer ") + path }));
    load->trigger();
    // Checked with no wait step: the load has written its log line by the time trigger returns.
    EXPECT_TRUE(table(0).logText().contains(QStringLiteral("读入战局")));
}

} // namespace
