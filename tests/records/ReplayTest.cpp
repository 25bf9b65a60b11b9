// Replaying a battle report: the two halves rebuilt from a duel's report match the live
// copies at every turn end, stepping back or jumping gives the tables a straight replay
// gives, and the report's lines are grouped into the sentences the peer read.

#include "RecordsDuelFixture.h"

#include "common/GbkCodec.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "core/VsMsg.h"
#include "link/MirrorPromise.h"
#include "records/BattleReport.h"
#include "records/Replay.h"
#include "table/ActionHistory.h"
#include "table/windows/TableWindows.h"

#include "ToolRunner.h"

#include <QTemporaryDir>

#include <random>

namespace {

QByteArray reportOf(DuelSession &session)
{
    return BattleReport::bytes(session.history().list(ActionHistory::WholeLog));
}

int lineCount(const QByteArray &report)
{
    return int(report.count("\r\n"));
}

std::string differences(const QStringList &found)
{
    return found.join(QLatin1Char('\n')).toStdString();
}

// What a turn end looked like: how far A's report reached and the replayed table then.
struct TurnEndSeen
{
    int lines = 0;
    QJsonObject table;
};

} // namespace

class ReplayDuel : public RecordsDuel
{
protected:
    // Some random moves of one copy: select a card or pile, press an enabled command; a
    // window that opens is closed again.
    void play(int who, int moves)
    {
        const QString w = who == 0 ? QStringLiteral("A ") : QStringLiteral("B ");
        static const QStringList left { QStringLiteral("Command5"), QStringLiteral("imgturnend"),
            QStringLiteral("mnu_restart"), QStringLiteral("mnu_loadfd") };
        for (int m = 0; m < moves; ++m) {
            DuelSession &session = copy(who);
            if (TableWindow *window = session.windows().top()) {
                ASSERT_TRUE(run({ w + QStringLiteral("in ") + window->name() + QStringLiteral(" close") }));
                continue;
            }
            const TableModel &t = session.table();
            QStringList places;
            for (int i = 0; i < TableModel::FieldSlots; ++i) {
                if (!t.own(i).isEmpty())
                    places << QStringLiteral("own %1").arg(i);
            }
            for (int k = 1; k <= t.HandCount(); ++k)
                places << QStringLiteral("hand %1").arg(k);
            places << QStringLiteral("pile 0") << QStringLiteral("pile 1");
            ASSERT_TRUE(run({ w + QStringLiteral("answer ") + QString::number(1 + pick(3)),
                w + QStringLiteral("select ") + places.at(pick(int(places.size()))) }));
            QStringList enabled;
            for (const TableCommand &command : session.commands().all()) {
                if (!left.contains(command.name) && command.isEnabled())
                    enabled << command.name;
            }
            if (!enabled.isEmpty())
                ASSERT_TRUE(run({ w + QStringLiteral("press ") + enabled.at(pick(int(enabled.size()))) }));
        }
        ASSERT_TRUE(run({ QStringLiteral("wait") }));
        while (TableWindow *window = copy(who).windows().top())
            ASSERT_TRUE(
                run({ w + QStringLiteral("in ") + window->name() + QStringLiteral(" close"), QStringLiteral("wait") }));
    }

    // Ends copy who's turn, then replays A's report as it stands and holds it against both
    // live copies.
    void endTurn(int who)
    {
        ASSERT_TRUE(run({ who == 0 ? QStringLiteral("A press imgturnend") : QStringLiteral("B press imgturnend"),
            QStringLiteral("wait") }));
        const QByteArray report = reportOf(copy(0));
        Replay replay(copy(0).cards(), copy(0).forbidden(), ProgramFolder(folder(0)));
        replay.load(report);
        replay.seek(replay.count());
        EXPECT_EQ(differences(MirrorDifferences(table(0), replay.mirror(Replay::Saver))), "")
            << "A's half after turn " << seen.size();
        EXPECT_EQ(differences(MirrorDifferences(table(1), replay.mirror(Replay::Peer))), "")
            << "B's half after turn " << seen.size();
        seen.push_back({ lineCount(report), DuelStateJson(*replay.table(), {}) });
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::mt19937 random { 5 };
    std::vector<TurnEndSeen> seen;
};

TEST_F(ReplayDuel, TheReplayedHalvesMatchTheLiveCopiesAtEveryTurnEnd)
{
    ASSERT_TRUE(run({ QStringLiteral("A press mnuDraw"), QStringLiteral("A type TXT_LP -1000*2"),
        QStringLiteral("A select hand 1"), QStringLiteral("A press mnuSetHand"), QStringLiteral("A select hand 1"),
        QStringLiteral("A press mnuBeckonHand"), QStringLiteral("wait") }));
    endTurn(0);
    for (int turn = 0; turn < 6; ++turn) {
        const int who = (turn + 1) % 2;
        play(who, 12);
        endTurn(who);
    }

    // Played through once, then taken back to each turn end: the same tables.
    const QByteArray report = reportOf(copy(0));
    Replay replay(copy(0).cards(), copy(0).forbidden(), ProgramFolder(folder(0)));
    replay.load(report);
    replay.seek(replay.count());
    ASSERT_GE(replay.turnEnds().size(), 4);
    for (const TurnEndSeen &end : seen) {
        int position = 0;
        while (position < replay.count() && replay.entries().at(position).firstLine < end.lines)
            ++position;
        replay.seek(position);
        EXPECT_EQ(DuelStateJson(*replay.table(), {}), end.table) << "at line " << end.lines;
    }
    // A's turn ends are in the report and can be jumped to.
    const Replay::TurnEnd first = replay.turnEnds().first();
    ASSERT_TRUE(replay.seekTurn(first.turn));
    EXPECT_EQ(replay.position(), first.position);
    EXPECT_EQ(DuelStateJson(*replay.table(), {}), seen.front().table);
    EXPECT_EQ(replay.table()->TurnNumber, first.turn);
    EXPECT_FALSE(replay.seekTurn(999));
}

TEST_F(ReplayDuel, StepsBackAndForthGiveTheTablesOfAStraightReplay)
{
    play(0, 10);
    endTurn(0);
    play(1, 10);
    const QByteArray report = reportOf(copy(0));
    Replay straight(copy(0).cards(), copy(0).forbidden(), ProgramFolder(folder(0)));
    Replay stepped(copy(0).cards(), copy(0).forbidden(), ProgramFolder(folder(0)));
    straight.load(report);
    stepped.load(report);
    stepped.seek(stepped.count());
    for (int n = stepped.count(); n > 0; n -= 3) {
        straight.seek(n);
        EXPECT_EQ(DuelStateJson(*stepped.table(), {}), DuelStateJson(*straight.table(), {})) << "at " << n;
        stepped.back();
        stepped.back();
        stepped.forward();
        stepped.back();
        stepped.back();
    }
    // Nothing before the start and nothing after the end.
    stepped.seek(0);
    EXPECT_FALSE(stepped.back());
    stepped.seek(stepped.count() + 5);
    EXPECT_EQ(stepped.position(), stepped.count());
    EXPECT_FALSE(stepped.forward());
}

TEST(ReplayEntries, GroupsTheReportsLinesIntoTheSentencesThePeerRead)
{
    const struct Case
    {
        const char *name;
        QStringList lines;
        QList<int> starts; // the first line of each entry
    } cases[] = {
        { "own and peer sentences", { "[1] ●→抽牌", "◎→抽牌", "[2] ●→抽牌" }, { 0, 1, 2 } },
        { "a deck note before an own sentence", { "[1] ◎→抽牌", "[2] 备注一", "备注二", "◎→召唤", "●→抽牌" },
            { 0, 1, 4 } },
        { "an own entry without a sentence", { "[1] ◎→抽牌", "[2] 抽卡阶段", "●→抽牌", "◎→抽牌" }, { 0, 1, 2, 3 } },
        { "a turn-end block closes with its own line",
            { "[3] ●→=[0:0:0]==回合结束==<1>=[0]", "LP:8000", "手卡:5", "前场:", "<>", "场地|<无>", "●→＼＼再见",
                "◎→抽牌" },
            { 0, 7 } },
        { "a note's further lines", { "◎→对(7)修改备注为：一", "二", "[4] ●→抽牌" }, { 0, 2 } },
        { "a leading line that is no sentence", { "对手的信息：", "◎→抽牌" }, { 0, 1 } },
        { "an arrow further on is no sentence", { "[5] ●→修改备注为：a", "b→c" }, { 0 } },
    };
    for (const Case &c : cases) {
        QList<int> starts;
        for (const Replay::Entry &entry : Replay::entries(c.lines))
            starts << entry.firstLine;
        EXPECT_EQ(starts, c.starts) << c.name;
    }
}

TEST(ReplayReport, EachHalfTakesTheSentencesOfItsOwnSide)
{
    CardDatabase cards;
    ForbiddenList forbidden;
    Replay replay(cards, forbidden, ProgramFolder(QString()));
    // The saver's own sentences are numbered, whatever their marks; the peer's came without
    // numbers. A deck note may stand between an own sentence's number and its words.
    const QStringList lines { QStringLiteral("[1] ●→LP变为<7000>"), QStringLiteral("◎→LP损失<500>"),
        QStringLiteral("[2] →LP回复<100>"), QStringLiteral("→LP损失<1>"),
        QStringLiteral("[3] ●→从手卡~盖到场上(3)<??>"), QStringLiteral("[4] ●→对(3)修改备注为：第一行"),
        QStringLiteral("第二行"), QStringLiteral("[5] 卡组备注"), QStringLiteral("●→LP损失<1000>") };
    replay.load(gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    replay.seek(replay.count());
    EXPECT_EQ(replay.mirror(Replay::Saver).opponentLifePoints, 6100);
    EXPECT_EQ(replay.mirror(Replay::Peer).opponentLifePoints, 7499);
    const auto table = replay.table();
    EXPECT_EQ(table->ownLifePoints, QStringLiteral("6100"));
    EXPECT_EQ(table->opponentLifePoints, 7499);
    EXPECT_TRUE(table->own(3).visible);
    EXPECT_TRUE(table->own(3).faceDown());
    EXPECT_EQ(table->own(3).note, QStringLiteral("第一行\r\n第二行"));
    EXPECT_FALSE(table->opponent(3).visible);
    EXPECT_TRUE(table->logText().endsWith(QStringLiteral("●→LP损失<1000>")));
}

TEST(VkatoolReplay, PrintsTheTableRebuiltFromTheFirstSentences)
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("战报.txt"));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gbk::encode(QStringLiteral("[1] ◎→LP变为<7000>\r\n●→LP损失<500>\r\n[2] ◎→LP回复<100>\r\n")));
    file.close();
    const QString vkatool = QStringLiteral("tools/vkatool/vkatool");

    const struct Case
    {
        QStringList at;
        QString ownLp;
        int opponentLp;
    } cases[] = { { {}, QStringLiteral("7100"), 7500 },
        { { QStringLiteral("--at"), QStringLiteral("1") }, QStringLiteral("7000"), 8000 },
        { { QStringLiteral("--at"), QStringLiteral("0") }, QStringLiteral("8000"), 8000 } };
    for (const Case &c : cases) {
        const ToolRun run = runTool(vkatool, QStringList { QStringLiteral("replay"), report } + c.at);
        ASSERT_EQ(run.exitCode, 0) << c.at.join(' ').toStdString();
        const QJsonObject state = QJsonDocument::fromJson(run.output).object();
        EXPECT_EQ(state.value(QStringLiteral("own")).toObject().value(QStringLiteral("lp")).toString(), c.ownLp);
        EXPECT_EQ(state.value(QStringLiteral("opponent")).toObject().value(QStringLiteral("lp")).toInt(), c.opponentLp);
    }
    for (const QStringList &wrong : { QStringList { QStringLiteral("replay") },
             QStringList { QStringLiteral("replay"), dir.filePath(QStringLiteral("没有.txt")) },
             QStringList { QStringLiteral("replay"), report, QStringLiteral("--at"), QStringLiteral("x") },
             QStringList { QStringLiteral("replay"), report, QStringLiteral("--at") } })
        EXPECT_EQ(runTool(vkatool, wrong).exitCode, 1) << wrong.join(' ').toStdString();
}
