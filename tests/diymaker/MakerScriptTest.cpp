/*
 * Runs MakerScript, which drives the maker windows from text steps, and checks its output. Each
 * "state" step prints a JSON line, which the tests parse. Steps that cannot be done stop the run
 * with an error naming the line. ScriptFixture writes TwoCards before each run and collects
 * printed lines instead of sending them to standard output. The last test starts an installed
 * maker in script mode, then has vkatool read back the card and deck it saved.
 */
#include "MakerFixture.h"

#include "InstalledCopy.h"
#include "ToolRunner.h"
#include "diymaker/MakerScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const QString &line)
{
    // A line that is not a JSON object yields an empty object, so the later value checks fail
    // instead of crashing.
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

struct ScriptFixture : MakerFixture
{
    std::unique_ptr<MakerScript> script;
    QStringList printed;

    bool run(const QStringList &lines)
    {
        writeDiy(TwoCards);
        // The script gets its own settings file, script.ini, apart from the fixture's settings.
        script = std::make_unique<MakerScript>(ProgramFolder(dir.path()),
            std::make_unique<MakerSettings>(
                std::make_unique<QSettings>(path(QStringLiteral("script.ini")), QSettings::IniFormat)));
        script->print = [this](const QString &line) { printed.append(line); };
        // run is reached only if start loads successfully.
        return script->start() && script->run(lines);
    }
};

TEST(MakerScriptTest, DrivesTheWindowsAndPrintsTheirState)
{
    ScriptFixture f;
    // Selects row 2, opens its entry window, switches to the 永续魔法 tab, and types an effect. It
    // prints state and confirms, then unchecks Check3 in the settings window. It queues 否 for the
    // next question, closes, and prints state again.
    ASSERT_TRUE(f.run({ QStringLiteral("select 2"), QStringLiteral("press 编辑卡片"),
        QStringLiteral("in Form2 select 永续魔法"), QStringLiteral("in Form2 type Text5 每回合一次"),
        QStringLiteral("state"), QStringLiteral("in Form2 press 确定"), QStringLiteral("# a comment"),
        QStringLiteral("press 设置"), QStringLiteral("in Form3 check Check3 0"), QStringLiteral("in Form3 press 确定"),
        QStringLiteral("answer 否"), QStringLiteral("close"), QStringLiteral("state") }))
        << f.script->error().toStdString();
    // Only the two "state" steps print; the "#" line and all other steps print nothing.
    ASSERT_EQ(f.printed.size(), 2);
    const QJsonObject open = parse(f.printed.at(0));
    const QJsonArray entries = open.value(QStringLiteral("Form2")).toArray();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0)[QStringLiteral("caption")].toString(), QStringLiteral("卡片录入：[乙]"));
    EXPECT_EQ(entries.at(0)[QStringLiteral("mode")].toInt(), 24);
    EXPECT_EQ(entries.at(0)[QStringLiteral("tab")].toString(), QStringLiteral("永续魔法"));
    // current follows the "select 2" step.
    EXPECT_EQ(open.value(QStringLiteral("current")).toInt(), 2);
    EXPECT_EQ(open.value(QStringLiteral("Text2")).toString(), QStringLiteral("1"));

    const QJsonObject closed = parse(f.printed.at(1));
    // After confirming, row 2 holds the kind line rebuilt from the new tab and effect.
    EXPECT_EQ(closed.value(QStringLiteral("List2")).toArray().at(1).toString(),
        QStringLiteral("魔法种类：永续,效果：每回合一次"));
    EXPECT_TRUE(closed.value(QStringLiteral("ended")).toBool());
    EXPECT_TRUE(closed.value(QStringLiteral("Form2")).toArray().isEmpty());
    // Not saved: the file keeps what it had.
    EXPECT_EQ(f.readDiy(), TwoCards);
}

TEST(MakerScriptTest, AStepThatCannotBeDoneEndsTheRunNamingItsLine)
{
    // Each case pairs script lines with the exact error, which starts with the 1-based number of
    // the failing line.
    const struct
    {
        QStringList lines;
        const char *error;
    } cases[] = {
        { { QStringLiteral("select 9") }, "line 1: no row \"9\"" },
        { { QStringLiteral("state"), QStringLiteral("press 不存在") },
            "line 2: no control \"不存在\" can be pressed now" },
        { { QStringLiteral("in Form2 press 确定") }, "line 1: no open window \"Form2\"" },
        { { QStringLiteral("in Form4 press >>") }, "line 1: the window Form4 is not open" },
        { { QStringLiteral("dance") }, "line 1: unknown step \"dance\"" },
        { { QStringLiteral("close"), QStringLiteral("state"), QStringLiteral("press 保存数据") },
            "line 3: the program has ended" },
    };
    // A fresh fixture per case keeps one run's state out of the next.
    for (const auto &c : cases) {
        ScriptFixture f;
        EXPECT_FALSE(f.run(c.lines));
        EXPECT_EQ(f.script->error(), QString::fromUtf8(c.error));
    }
}

// The maker writes; the duel program's own readers (through vkatool) read what it wrote.
TEST(MakerScriptTest, TheDuelProgramReadsTheCardsAndDecksTheMakerWrites)
{
    // With no installation path found, the test is skipped rather than failed.
    InstalledCopy copy;
    if (copy.path().isEmpty())
        GTEST_SKIP() << "run through ctest to find the installation";
    const QString maker = copy.path() + QStringLiteral("/VKA_DIY卡片制作工具");
    ASSERT_TRUE(QFileInfo(maker).isExecutable());
    QTemporaryDir config;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_CONFIG_HOME at an empty temporary folder keeps the maker's settings away from
    // the user's own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    process.setProcessEnvironment(env);
    // The last argument "-" has the steps read from standard input, which closeWriteChannel ends.
    process.start(maker, { QStringLiteral("--script"), copy.path(), QStringLiteral("-") });
    // Adds an effect monster with attack, defence and effect, then a fusion monster, and saves. It
    // then builds and publishes a pack named 测试包 through Form4, closes and prints state.
    process.write(QStringLiteral("press 增加卡片\n"
                                 "in Form2 type txtname 自制新卡\n"
                                 "in Form2 type Text3 1800\n"
                                 "in Form2 type Text4 1000\n"
                                 "in Form2 type Text5 抽1张\n"
                                 "in Form2 press 确定\n"
                                 "press 增加卡片\n"
                                 "in Form2 select 融合怪兽\n"
                                 "in Form2 type txtname 自制融合\n"
                                 "in Form2 press 确定\n"
                                 "press 保存数据\n"
                                 "press 卡包编辑\n"
                                 "in Form4 press >>>\n"
                                 "in Form4 type Text1 测试包\n"
                                 "in Form4 press 卡组组成\n"
                                 "in Form4 press 发布卡包\n"
                                 "close\n"
                                 "state\n")
                      .toUtf8());
    process.closeWriteChannel();
    // Allows up to 60 seconds; on a nonzero exit the output is shown with the failure.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
    // The final state is the only line printed, and trimmed drops its newline.
    const QJsonObject state = parse(QString::fromUtf8(process.readAllStandardOutput()).trimmed());
    EXPECT_TRUE(state.value(QStringLiteral("ended")).toBool());

    const ToolRun card = runTool(
        QStringLiteral("tools/vkatool/vkatool"), { QStringLiteral("card"), copy.path(), QStringLiteral("[自制新卡]") });
    ASSERT_EQ(card.exitCode, 0);
    const QJsonObject found = parse(card.line());
    EXPECT_EQ(found.value(QStringLiteral("entry")).toString(), QStringLiteral("[效果怪兽][自制新卡] 1800 1000"));
    // The saved record's effect carries a "[DIY]" prefix before the typed text.
    EXPECT_TRUE(found.value(QStringLiteral("record")).toString().endsWith(QStringLiteral("效果：[DIY]抽1张")));

    const ToolRun deck = runTool(QStringLiteral("tools/vkatool/vkatool"),
        { QStringLiteral("deck"), copy.path(), copy.filePath(QStringLiteral("deck_测试包.txt")) });
    ASSERT_EQ(deck.exitCode, 0) << deck.text().toStdString();
    const QJsonObject read = parse(deck.line());
    EXPECT_TRUE(read.value(QStringLiteral("failText")).toString().isEmpty());
    // The deck reads with no failure text, three extra-deck cards and the new monster in the main
    // deck, yet checkPassed is false.
    EXPECT_EQ(read.value(QStringLiteral("extra")).toArray().size(), 3);
    EXPECT_TRUE(
        read.value(QStringLiteral("main")).toArray().contains(QStringLiteral("[效果怪兽][自制新卡] 1800 1000")));
    EXPECT_FALSE(read.value(QStringLiteral("checkPassed")).toBool());
    // Publishing also writes 测试包.input into the program folder.
    EXPECT_TRUE(QFileInfo::exists(copy.filePath(QStringLiteral("测试包.input"))));
}

} // namespace
