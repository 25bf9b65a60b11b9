#include "core/CommandConsole.h"

#include "common/ProgramFolder.h"
#include "core/ui/FormDebug.h"

#include "ScriptedPrompts.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString Log = QStringLiteral("[1] ●→从卡组抽了1张卡\r\n"
                                   "[2] ◎→从卡组抽了1张卡\r\n"
                                   "系统消息\r\n"
                                   "[3] ◎→＼＼场上情况\r\n"
                                   "[4] ◎→回合结束\r\n"
                                   "[5] ◎→[效果怪兽][甲] 1800 1500通常召唤\r\n"
                                   "◎→消息没有发送成功\n"
                                   "[6] ◎→LP减少500");

struct ConsoleFixture
{
    ScriptedPrompts prompts;
    QStringList ran;
    CommandConsole console { prompts, [this](const QString &line) { ran.append(line); } };
};

TEST(CommandConsoleTest, ListsOnlyTheOpponentsSentences)
{
    ConsoleFixture f;
    f.console.load(Log, QStringLiteral("●"));
    EXPECT_EQ(f.console.lines(),
        QStringList({ QStringLiteral("[2] ◎→从卡组抽了1张卡"), QStringLiteral("[5] ◎→[效果怪兽][甲] 1800 1500通常召唤"),
            QStringLiteral("[6] ◎→LP减少500") }))
        << "no own lines, statements, turn ends, non-sentences or failure notices";

    f.console.load(Log, QString());
    EXPECT_TRUE(f.console.lines().isEmpty()) << "an empty role mark is in every line";
}

TEST(CommandConsoleTest, ExecuteAsksThenRunsTheLineWithoutItsNumber)
{
    ConsoleFixture f;
    f.console.load(Log, QStringLiteral("●"));
    EXPECT_FALSE(f.console.execute()) << "nothing selected";
    EXPECT_TRUE(f.prompts.questions.isEmpty());

    f.console.select(1);
    f.prompts.yesNo = { false };
    EXPECT_FALSE(f.console.execute());
    EXPECT_TRUE(f.ran.isEmpty()) << "cancelled";
    EXPECT_EQ(f.prompts.questions.last(),
        QStringLiteral("执行命令|如果这个命令已经执行,重复执行可能出现问题.\r\n确认执行  ◎→[效果怪兽][甲] 1800 "
                       "1500通常召唤命令?"));

    f.prompts.yesNo = { true };
    EXPECT_TRUE(f.console.execute());
    EXPECT_EQ(f.ran, QStringList { QStringLiteral(" ◎→[效果怪兽][甲] 1800 1500通常召唤") })
        << "the running number goes, the blank after it stays";

    f.console.select(7);
    EXPECT_EQ(f.console.selected(), -1);
    EXPECT_EQ(CommandConsole::commandOf(QStringLiteral("◎→无编号")), QStringLiteral("◎→无编号"));
}

TEST(CommandConsoleTest, TheWindowRunsTheSelectedLine)
{
    ConsoleFixture f;
    f.prompts.yesNo = { true };
    QStringList ran;
    FormDebug window(CommandConsole(f.prompts, [&ran](const QString &line) { ran.append(line); }), Log,
        QStringLiteral("●"), ProgramFolder(QStringLiteral("/nonexistent")), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("调试程序"));
    ASSERT_EQ(window.ListView1()->count(), 3);
    window.ListView1()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    window.executeButton()->click();
    EXPECT_TRUE(ran.isEmpty()) << "a current row that is not selected runs nothing";
    window.ListView1()->setCurrentRow(2);
    window.executeButton()->click();
    EXPECT_EQ(ran, QStringList { QStringLiteral(" ◎→LP减少500") });
}

} // namespace
