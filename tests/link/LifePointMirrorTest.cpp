// What the opponent's copy makes of the life-point, phase, chat and chance sentences: its
// picture of the sender's half must stay equal to the sender's own half.
#include "DuelFixture.h"

#include "common/NumberReader.h"
#include "table/CommandTable.h"
#include "table/MoveScheduler.h"
#include "table/RandomSource.h"
#include "table/commands/TableCommands.h"
#include "table/windows/TableWindows.h"

#include "ScriptedTableDialogs.h"

#include <gtest/gtest.h>

namespace {

// Short names for the fixture's card entries, used throughout the table below.
const QString M = DuelFixture::Monster;
const QString S = DuelFixture::Spell;
const QString N = DuelFixture::Normal;

// A duel whose sender runs its commands by name.
class CommandDuel : public DuelFixture
{
public:
    // commandTable and the services are declared before commands, so they exist when TableCommands
    // is built. Seed 7 makes coin, die and random-number outcomes repeat from run to run.
    CommandDuel()
        : commands(CommandServices { sender.services(), sender.ops, dialogs, windows, random, scheduler }, commandTable)
    {
        random.seed(7);
    }

    bool press(const QString &name) { return commandTable.run(name); }
    bool type(const QString &control, const QString &text) { return commandTable.enterText(control, text); }

    // The sender's half: hand, monsters, spells, piles and life points.
    void buildSendersHalf()
    {
        // Each card added to the sender's hand is matched by one Rhandcard on the receiver, so the
        // hand counts agree before any command runs.
        for (int i = 0; i < 3; ++i) {
            sender.ops.HandCardAdd(N);
            mirror.Rhandcard(1);
        }
        for (int i = 0; i < 20; ++i)
            sender.table.piles[TablePiles::OwnDeck].PushData(N);
        sender.ops.FieldCardAdd(M, 7, 10);
        sender.table.counters[7] = QStringLiteral("2");
        // The receiver's picture is built by hand alongside the sender's half, including the
        // counter on slot 7, which the receiver marks as shown at index 7 + 11.
        place(7, M);
        counter(7) = QStringLiteral("2");
        receiver.table.counterShown[7 + 11] = true;
        sender.ops.FieldCardAdd(N, 8, 0);
        place(8, N, 0, 1);
        sender.ops.FieldCardAdd(S, 2, 10);
        place(2, S);
        sender.table.piles[TablePiles::OwnGraveyard].PushData(M);
        pile(TablePiles::OpponentGraveyard).PushData(M);
    }

    // Everything public of the sender's half against the receiver's picture of it.
    void expectMirrored(const std::string &step)
    {
        // Visibility is compared for every slot. Position and state are compared only for visible
        // cards, and the name only when face up, since a face-down name is private. Counters are
        // parsed leniently, so different spellings of the same number match. The hand is compared
        // only by its count.
        for (int slot = 0; slot < TableModel::FieldSlots; ++slot) {
            const CardSlot &own = sender.table.own(slot);
            const CardSlot &seen = opponent(slot);
            EXPECT_EQ(seen.visible, own.visible) << step << " slot " << slot;
            if (!own.visible)
                continue;
            EXPECT_EQ(seen.Denote, own.Denote) << step << " slot " << slot;
            EXPECT_EQ(seen.Statue, own.Statue) << step << " slot " << slot;
            if (!own.faceDown())
                EXPECT_EQ(seen.storedName, own.storedName) << step << " slot " << slot;
            EXPECT_EQ(NumberReader::lenient(counter(slot)), NumberReader::lenient(sender.table.counters[slot]))
                << step << " slot " << slot;
        }
        EXPECT_EQ(hand(), sender.table.HandCount()) << step;
        EXPECT_EQ(
            pile(TablePiles::OpponentGraveyard).CardInfos(), sender.table.piles[TablePiles::OwnGraveyard].CardInfos())
            << step;
        EXPECT_EQ(
            pile(TablePiles::OpponentBanished).CardInfos(), sender.table.piles[TablePiles::OwnBanished].CardInfos())
            << step;
        // The receiver keeps a number while the sender keeps text; parsing the text lets the two
        // be compared.
        EXPECT_EQ(qint64(receiver.table.opponentLifePoints), NumberReader::lenient(sender.table.ownLifePoints)) << step;
    }

    ScriptedTableDialogs dialogs;
    TableWindows windows;
    RandomSource random;
    MoveScheduler scheduler;
    CommandTable commandTable;
    TableCommands commands;
};

TEST(LifePointMirrorTest, LifePointChanges)
{
    CommandDuel d;
    d.buildSendersHalf();
    d.expectMirrored("start");

    const struct
    {
        const char *step;
        QString command;
        QString box;
    } steps[] = {
        { "loss", QStringLiteral("cmdlp(2)"), QStringLiteral("1000") },
        { "gain", QStringLiteral("cmdlp(1)"), QStringLiteral("(200+300)*2") },
        { "set", QStringLiteral("cmdlp(0)"), QStringLiteral("7/2*1000") },
        { "double", QStringLiteral("LP翻倍"), QString() },
        { "halve", QStringLiteral("LP减半"), QString() },
        { "quick loss", QStringLiteral("lpsub(3)"), QString() },
        { "refused: beyond 32 bits after the gain", QStringLiteral("cmdlp(1)"), QStringLiteral("2147483647") },
        { "refused: beyond 32 bits", QStringLiteral("cmdlp(2)"), QStringLiteral("99999999999") },
        { "below zero", QStringLiteral("cmdlp(2)"), QStringLiteral("9000") },
    };
    // Each command reads its amount from lifePointBox, which may hold an expression such as
    // "(200+300)*2"; the box is left empty for commands that take no amount. The two steps named
    // refused must leave both pictures equal. After them the 9000 loss ends at -7000, so life
    // points stood at 2000 before it and a result below zero is kept.
    for (const auto &step : steps) {
        d.sender.table.lifePointBox = step.box;
        EXPECT_TRUE(d.press(step.command)) << step.step;
        d.expectMirrored(step.step);
    }
    EXPECT_EQ(d.sender.table.ownLifePoints, QStringLiteral("-7000"));
}

TEST(LifePointMirrorTest, RestartAtZeroClearsBothPictures)
{
    CommandDuel d;
    d.buildSendersHalf();
    // With this switch on, the test expects typing 8000 to reset life points to 8000 and clear
    // slot 7, with the receiver cleared to match.
    d.sender.settings.switches[Settings::ResetAtZeroLife] = 1;
    d.type(QStringLiteral("TXT_LP"), QStringLiteral("8000"));
    EXPECT_EQ(d.sender.table.ownLifePoints, QStringLiteral("8000"));
    EXPECT_FALSE(d.sender.table.own(7).visible);
    d.expectMirrored("after the restart");
}

// Sentences that only speak: the receiver's picture does not move, even when the text holds
// the words of a move.
TEST(LifePointMirrorTest, SpokenSentencesMoveNothing)
{
    CommandDuel d;
    d.buildSendersHalf();
    d.sender.settings.customPhrases = { QStringLiteral("→从卡组顶端取一张卡加入手卡") };
    d.sender.settings.phrases[8] = QStringLiteral("→从卡组顶端取一张卡加入手卡");
    // Answer for the step that asks for input; it too carries the wording of a move.
    d.sender.prompts.answers << QStringLiteral("3→从卡组顶端取一张卡加入手卡");

    const struct
    {
        const char *step;
        std::function<bool()> act;
    } steps[] = {
        { "chat",
            [&] { return d.type(QStringLiteral("txtLPControl"), QStringLiteral("→从卡组顶端取一张卡加入手卡")); } },
        { "phrase", [&] { return d.press(QStringLiteral("mnuwords(0)")); } },
        { "coin", [&] { return d.press(QStringLiteral("mnuCoin")); } },
        { "die", [&] { return d.press(QStringLiteral("mnuDice")); } },
        { "random number", [&] { return d.press(QStringLiteral("mnu_Randa")); } },
        { "declaration", [&] { return d.press(QStringLiteral("连锁！")); } },
        { "damage step", [&] { return d.press(QStringLiteral("伤害判断时")); } },
        { "phase button", [&] { return d.press(QStringLiteral("PhaseBu(2)")); } },
    };
    for (const auto &step : steps) {
        EXPECT_TRUE(step.act()) << step.step;
        d.expectMirrored(step.step);
    }
}

TEST(LifePointMirrorTest, PhasePanelsShowOnBothStatusBars)
{
    CommandDuel d;
    // After each panel number typed into TXT_TP, both tables must hold the same opponentPhasePanel
    // value; the last one is 11.
    for (const char *panel : { "5", "7", "8", "11" }) {
        d.type(QStringLiteral("TXT_TP"), QString::fromLatin1(panel));
        EXPECT_EQ(d.receiver.table.opponentPhasePanel, d.sender.table.opponentPhasePanel) << panel;
    }
    EXPECT_EQ(d.receiver.table.opponentPhasePanel, 11);
}

TEST(LifePointMirrorTest, TurnEndSummaryRebuildsTheHalf)
{
    CommandDuel d;
    d.buildSendersHalf();
    d.sender.settings.phrases[5] = QStringLiteral("该你了");
    d.sender.table.ownLifePoints = QStringLiteral("6500");
    d.sender.table.TurnNumber = 1;
    // Moves the receiver did not see: the summary brings its picture up to date.
    d.sender.ops.FieldCardAdd(M, 10, 10);
    d.sender.table.own(10).Statue = 1;
    d.sender.ops.FieldCardAdd(S, 4, 0);
    d.sender.ops.CardDel(2);
    d.sender.ops.HandCardAdd(M);

    EXPECT_TRUE(d.press(QStringLiteral("imgturnend")));
    d.expectMirrored("turn end");
    // 20 is the deck count built in buildSendersHalf. The turn number goes from 1 to 3 after the
    // turn end.
    EXPECT_EQ(d.receiver.table.RstDeckNum, 20);
    EXPECT_EQ(d.sender.table.TurnNumber, 3);
}

} // namespace
