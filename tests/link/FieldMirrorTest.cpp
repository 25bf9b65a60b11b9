#include "CommandDuelFixture.h"
#include "link/MirrorPromise.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString M = TableFixture::Monster;
const QString N = TableFixture::Normal;
const QString S = TableFixture::Spell;
const QString F = TableFixture::Fusion;
const QString Trap = QStringLiteral("[反击陷阱][丙] ");
const QString FieldSpell = QStringLiteral("[场地魔法][原野] ");
const QString Token = QStringLiteral("[衍生物][羊Token] 0 0");
constexpr int Own = TableModel::OwnSlotArea;
constexpr int OpponentBox = TableModel::FieldSlots;

// The field commands' duel: the sender's sentences mirrored on the receiver.
class FieldDuel : public CommandDuelFixture
{
public:
    // Lays out the sender's field (monsters 6 face-up attack, 7 set, 8 face-up defence;
    // spells 2 face up, 3 set; a field spell; two hand cards) and lets the receiver learn it
    // from the field statement.
    void layOut()
    {
        put(6, M, true, 0);
        put(7, N, false, 1);
        put(8, M, true, 1);
        put(2, S, true, 0);
        put(3, Trap, false, 0);
        put(0, FieldSpell, true, 0);
        sender.ops.HandCardAdd(N);
        sender.ops.HandCardAdd(S);
        sender.ops.announceField();
    }
    void put(int slot, const QString &entry, bool faceUp, int statue)
    {
        sender.ops.FieldCardAdd(entry, slot, faceUp ? 10 : 0);
        sender.table.own(slot).Statue = statue;
    }
    bool press(const QString &name, int slot)
    {
        sender.select(Own, slot);
        return sender.press(name);
    }
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return sender.scheduler.idle(); }, 5000);
    }

    // The receiver's picture of the sender's half equals that half in all that is public.
    void expectMirrored(const QString &step)
    {
        EXPECT_EQ(MirrorDifferences(sender.table, receiver.table).join(QLatin1Char('\n')).toStdString(), "")
            << step.toStdString();
    }
};

struct Step
{
    const char *command;
    int slot;
};

TEST(FieldMirrorTest, PositionFaceActivationCountersAndNotes)
{
    FieldDuel d;
    d.layOut();
    d.expectMirrored(QStringLiteral("laid out"));
    d.sender.dialogs.noteAnswers = { QStringLiteral("守住"), QStringLiteral("魔") };
    const Step steps[] = {
        { "mnuStatueMon", 7 }, // flip the set monster
        { "mnuStatueMon", 8 }, // defence to attack
        { "mnuDenoteMon", 8 }, // face down
        { "mnuDenoteMon", 8 }, // face up again
        { "mnuStartupMon", 6 },
        { "mnuDenoteMag", 3 },
        { "mnuDenoteMag", 2 },
        { "mnuStartupMag", 2 },
        { "指示物操作/增加", 6 },
        { "指示物操作/增加", 6 },
        { "指示物操作/减少", 6 },
        { "指示物操作/增加", 0 },
        { "指示物操作/清空", 0 },
        { "mnu_tag3", 6 },
        { "mnu_tag4", 2 },
        { "mnu_tag1", 6 }, // closed without 确定: the note stays and is said again
        { "mnuStatue", 6 },
        { "mnuDenote", 3 },
    };
    for (const Step &step : steps) {
        EXPECT_TRUE(d.press(QString::fromUtf8(step.command), step.slot)) << step.command;
        d.expectMirrored(QString::fromUtf8(step.command) + QLatin1Char(' ') + QString::number(step.slot));
    }
}

TEST(FieldMirrorTest, FaceDownDefenceArrivesInTwoSteps)
{
    FieldDuel d;
    d.layOut();
    ASSERT_TRUE(d.press(QStringLiteral("mnuDefDenoteMon"), 6));
    d.expectMirrored(QStringLiteral("during the pause"));
    ASSERT_TRUE(d.waitIdle());
    EXPECT_EQ(d.receiver.table.opponent(6).Denote, 0);
    EXPECT_EQ(d.receiver.table.opponent(6).Statue, 1);
    d.expectMirrored(QStringLiteral("after the pause"));
}

TEST(FieldMirrorTest, SingleCardsLeaveTheField)
{
    const Step steps[] = {
        { "mnuSend(0)", 6 },
        { "mnuSendMon(1)", 7 },
        { "mnuSendMon(2)", 8 },
        { "mnuSend(3)", 2 },
        { "mnuToBottom", 3 },
        { "mnuToHandMag", 0 },
        { "mnuOffer", 6 },
        { "mnuToHandMon", 7 },
        { "mnu_delreal", 8 },
        { "mnu_delreal", 11 },
        { "mnuSend(1)", 11 },
    };
    // Each step on a freshly laid-out table, so every card leaves from every state.
    for (const Step &step : steps) {
        FieldDuel d;
        d.layOut();
        EXPECT_TRUE(d.press(QString::fromUtf8(step.command), step.slot)) << step.command;
        d.expectMirrored(QString::fromUtf8(step.command) + QLatin1Char(' ') + QString::number(step.slot));
    }
    // A fusion monster goes back to the extra deck, a token nowhere.
    FieldDuel d;
    d.layOut();
    d.put(9, F, true, 0);
    d.put(10, Token, true, 1);
    d.sender.ops.announceField();
    ASSERT_TRUE(d.press(QStringLiteral("mnuSend(0)"), 9));
    ASSERT_TRUE(d.press(QStringLiteral("mnuSend(1)"), 10));
    d.expectMirrored(QStringLiteral("fusion and token"));
}

TEST(FieldMirrorTest, OpponentGraveyardAndControlReachTheReceiversOwnHalf)
{
    FieldDuel d;
    d.layOut();
    d.sender.table.counters[8] = QStringLiteral("3");
    d.sender.table.own(8).note = QStringLiteral("借");
    d.sender.dialogs.noteAnswers = { QStringLiteral("借") };
    ASSERT_TRUE(d.press(QStringLiteral("mnu_tag3"), 8));
    ASSERT_TRUE(d.press(QStringLiteral("指示物操作/增加"), 8));

    ASSERT_TRUE(d.press(QStringLiteral("mnu_GetAA"), 8));
    d.expectMirrored(QStringLiteral("control given"));
    const CardSlot &given = d.sender.table.opponent(6);
    const CardSlot &taken = d.receiver.table.own(6);
    EXPECT_TRUE(taken.visible);
    EXPECT_EQ(taken.storedName, given.storedName);
    EXPECT_EQ(taken.Denote, given.Denote);
    EXPECT_EQ(taken.Statue, given.Statue);
    EXPECT_EQ(taken.note, given.note);
    EXPECT_EQ(d.receiver.table.counters[6], d.sender.table.counters[6 + OpponentBox]);

    ASSERT_TRUE(d.press(QStringLiteral("mnu_sendtoRtrash"), 7));
    d.expectMirrored(QStringLiteral("to the opponent's graveyard"));
    EXPECT_EQ(d.receiver.table.piles[TablePiles::OwnGraveyard].CardInfos(),
        d.sender.table.piles[TablePiles::OpponentGraveyard].CardInfos());
    EXPECT_EQ(d.receiver.table.piles[TablePiles::OwnGraveyard].CardInfos(), QStringList { N });
}

TEST(FieldMirrorTest, RowsMovesAndShuffles)
{
    const char *const rowCommands[] = { "sendallG(0)", "sendallG(1)", "sendallG(2)", "sendallG(3)", "sendall(0)",
        "sendall(1)", "sendall(2)", "sendall(3)", "全部处理怪兽/指示物操作/清空" };
    for (const char *command : rowCommands) {
        FieldDuel d;
        d.layOut();
        d.put(9, F, true, 0);
        d.put(10, Token, true, 1);
        d.sender.ops.announceField();
        EXPECT_TRUE(d.sender.press(QString::fromUtf8(command))) << command;
        d.expectMirrored(QString::fromUtf8(command));
    }

    FieldDuel d;
    d.layOut();
    ASSERT_TRUE(d.press(QStringLiteral("指示物操作/增加"), 2));
    d.sender.dialogs.noteAnswers = { QStringLiteral("移") };
    ASSERT_TRUE(d.press(QStringLiteral("mnu_tag4"), 2));
    const Step moves[] = { { "movecard(0)", 2 }, { "movecard(1)", 1 }, { "movecard(1)", 3 }, { "movecard(1)", 4 },
        { "movecard(1)", 5 }, { "movecard(0)", 7 }, { "movecard(1)", 8 }, { "movecard(1)", 9 } };
    for (const Step &step : moves) {
        d.press(QString::fromUtf8(step.command), step.slot);
        d.expectMirrored(QString::fromUtf8(step.command) + QLatin1Char(' ') + QString::number(step.slot));
    }

    FieldDuel e;
    e.layOut();
    e.put(9, M, false, 1);
    e.sender.ops.announceField();
    ASSERT_TRUE(e.sender.press(QStringLiteral("mnu_setcardchange(0)")));
    e.expectMirrored(QStringLiteral("set monsters shuffled"));
}

// A whole row's counters ("己方场上所有正面显示的怪兽卡的指示物加1"): a first counter shows on the
// picture as on the sender's table, and a box at 99 stays at 99.
TEST(FieldMirrorTest, RowCountersShowAndClampLikeTheSendersBoxes)
{
    for (const char *command : { "全部处理怪兽/指示物操作/增加", "全部处理魔陷/指示物操作/增加" }) {
        FieldDuel d;
        d.layOut();
        for (int box : { 6, 2 }) {
            d.sender.table.counters[box] = QStringLiteral("99");
            d.sender.table.counterShown[box] = true;
        }
        d.sender.ops.announceField();
        EXPECT_TRUE(d.sender.press(QString::fromUtf8(command))) << command;
        d.expectMirrored(QString::fromUtf8(command));
    }
}

// A named target travels inside the card text ("(6)<entry选择X为对象>效果发动").
TEST(FieldMirrorTest, ActivationWithATargetKeepsTheCardName)
{
    FieldDuel d;
    d.layOut();
    d.sender.settings.switches[Settings::AskEffectTarget] = 1;
    d.sender.prompts.answers = { QStringLiteral("乙") };
    ASSERT_TRUE(d.press(QStringLiteral("mnuStartupMon"), 6));
    d.expectMirrored(QStringLiteral("activation with a target"));
}

} // namespace
