/*
 * Tests hand commands on a CommandFixture: placing hand cards on the field automatically or
 * through a placement dialog, sending them to piles singly, at random or all at once, activating
 * in hand, revealing, shuffling, scrolling and adding named cards. HandFixture adds a switch for
 * automatic placement, helpers that give cards, select the k-th hand card, occupy zones and push
 * pile cards, and views of the sent sentences and the hand's names. Tests check sentences, the
 * zones and piles afterwards, and prompt messages.
 */
#include "CommandFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Entries shared by tests: a field spell, which goes in zone 0, and a trap.
const QString FieldSpell = QStringLiteral("[场地魔法][原野] ");
const QString Trap = QStringLiteral("[反击陷阱][丙] ");

// A table with hand cards; sentences are compared without their number and role mark.
class HandFixture : public CommandFixture
{
public:
    // With AutoSummonZone on, summon and set commands choose a zone themselves. With it off, they
    // stay unavailable until a placement opener exists.
    void autoPlacement(bool on) { settings.switches[Settings::AutoSummonZone] = on ? 1 : 0; }
    void giveHand(const QStringList &entries)
    {
        for (const QString &entry : entries)
            ops.HandCardAdd(entry);
    }
    // Hand slots follow slot 10, so k = 1 selects slot 11 and k = 2 selects slot 12.
    void selectHand(int k) { select(TableModel::OwnSlotArea, 10 + k); }
    void fillField(std::initializer_list<int> zones)
    {
        for (int zone : zones)
            ops.FieldCardAdd(Normal, zone, 10);
    }
    // Unlike the field fixture's version, this pushes count more cards regardless of how many the
    // pile already holds.
    void fillPile(int pile, int count)
    {
        for (int i = 0; i < count; ++i)
            table.piles[pile].PushData(Normal, 0);
    }
    QStringList bodies() const
    {
        QStringList out;
        for (const QString &line : sent)
            out << line.mid(line.indexOf(QStringLiteral("●→")) + 2);
        return out;
    }
    // Reads storedName from slot 11 up to slot 10 + HandCount, giving the hand's entries in order.
    QStringList hand() const
    {
        QStringList out;
        for (int k = 1; k <= table.HandCount(); ++k)
            out << table.own(10 + k).storedName;
        return out;
    }
};

// taken lists the zones occupied before the press, and zone is where the card must land.
struct AutoCase
{
    const char *name;
    QString entry;
    QString command;
    std::vector<int> taken;
    int zone;
    QString sentence;
    int denote;
    int statue;
};

// The taken lists fix the search order: monsters try 8, 7, 9, 6, then 10, and spells try 3, 2, 4,
// then 1. A summon or activation lands face up, a set monster face down in defence, and a set
// spell face down and upright.
TEST(HandCommandsTest, AutomaticPlacementTakesTheFirstFreeZoneOfTheRow)
{
    const QString M = TableFixture::Monster;
    const QString S = TableFixture::Spell;
    const AutoCase cases[] = {
        { "summon", M, "mnuBeckonHand", { 8, 7 }, 9, "从手卡~召唤<" + M + ">(9)", 1, 0 },
        { "set monster", M, "mnuSetHand", {}, 8, "从手卡~取一张怪兽卡盖到场上(8)", 0, 1 },
        { "special", M, "mnuBeckonSPHand", { 8, 7, 9, 6 }, 10, "从手卡~特殊召唤<" + M + ">(10)", 1, 0 },
        // A summon of a spell is an activation.
        { "spell", S, "mnuBeckonHand", { 3 }, 2, "从手卡~发动<" + S + ">(2)", 1, 0 },
        { "set spell", S, "mnuSetHand", { 3, 2, 4 }, 1, "从手卡~取一张魔/陷卡盖到场上(1)", 0, 0 },
        { "field spell", FieldSpell, "mnuBeckonHand", {}, 0, "从手卡~发动<" + FieldSpell + ">(0)", 1, 0 },
    };
    for (const AutoCase &c : cases) {
        SCOPED_TRACE(c.name);
        HandFixture f;
        f.autoPlacement(true);
        f.giveHand({ TableFixture::Normal, c.entry });
        for (int zone : c.taken)
            f.ops.FieldCardAdd(c.entry == M ? TableFixture::Normal : S, zone, 10);
        f.selectHand(2);
        ASSERT_TRUE(f.press(c.command));
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
        const CardSlot &card = f.table.own(c.zone);
        EXPECT_EQ(card.storedName, c.entry);
        EXPECT_EQ(card.Denote, c.denote);
        EXPECT_EQ(card.Statue, c.statue);
        // The placed hand card is gone, the new zone is selected, and Summoning is clear once
        // placement ends.
        EXPECT_EQ(f.hand(), QStringList { TableFixture::Normal });
        EXPECT_EQ(f.table.SelectedSlot, c.zone);
        EXPECT_FALSE(f.table.Summoning);
    }
}

// With the monster row and zone 0 all taken, the press still succeeds but only shows a no-room
// message. Double-clicking the field spell adds two messages, one for the occupied field zone and
// one for no room. Nothing moves or is sent.
TEST(HandCommandsTest, AutomaticPlacementWithoutRoomChangesNothing)
{
    HandFixture f;
    f.autoPlacement(true);
    f.giveHand({ TableFixture::Monster, FieldSpell });
    f.fillField({ 6, 7, 8, 9, 10, 0 });
    f.selectHand(1);
    EXPECT_TRUE(f.press(QStringLiteral("mnuBeckonHand")));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("没地方放卡了！") });

    f.prompts.messages.clear();
    f.selectHand(2);
    EXPECT_TRUE(f.press(QStringLiteral("CardO(12):dblclick")));
    EXPECT_EQ(f.prompts.messages,
        (QStringList { QStringLiteral("你已经发动场地魔法了！"), QStringLiteral("没地方放卡了！") }));
    EXPECT_EQ(f.hand(), (QStringList { TableFixture::Monster, FieldSpell }));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_FALSE(f.table.Summoning);

    // A placement already running refuses a second one.
    f.table.Summoning = true;
    // Zone 8 is freed so only the Summoning flag can stop the placement. The zone stays empty and
    // both cards stay in the hand.
    f.ops.CardDel(8);
    f.selectHand(1);
    f.press(QStringLiteral("mnuBeckonHand"));
    EXPECT_TRUE(f.table.own(8).isEmpty());
    EXPECT_EQ(f.table.HandCount(), 2);
}

// Without automatic placement and with no opener installed, the placement commands and in-hand
// activation of the trap are refused. Once an opener is set, the presses succeed and call it with
// judge true for the hand summon and false for the menu-bar special summon. The trap is kept as
// PendingCard, with PendingChoice expected to be 39.
TEST(HandCommandsTest, PlacementDialogPathStaysClosedUntilTheDialogExists)
{
    HandFixture f;
    f.giveHand({ TableFixture::Monster, Trap });
    f.selectHand(1);
    for (const char *name :
        { "mnuSetHand", "mnuBeckonHand", "mnuBeckonSPHand", "mnuSet", "mnuSPBeckon", "CardO(11):dblclick" })
        EXPECT_FALSE(f.press(QString::fromLatin1(name))) << name;
    f.selectHand(2);
    EXPECT_FALSE(f.press(QStringLiteral("mnu_Actinhand")));
    EXPECT_EQ(f.table.HandCount(), 2);

    QList<bool> judged;
    // The stub never runs the callback it receives, so nothing is placed; it only records each
    // judge flag.
    f.windows.openers.placement = [&](bool judge, std::function<void()>) { judged << judge; };
    EXPECT_TRUE(f.press(QStringLiteral("mnuBeckonHand")));
    EXPECT_TRUE(f.press(QStringLiteral("mnuSPBeckon")));
    EXPECT_EQ(judged, (QList<bool> { true, false }));
    EXPECT_EQ(f.table.PendingCard, Trap);
    EXPECT_EQ(f.table.PendingChoice, 39);
}

// The search starts at 8, which the card still occupies, so it lands face down in 7. The sentence
// names the source zone 8 and the old zone is emptied.
TEST(HandCommandsTest, MenuBarPlacementMovesAFieldCardAndNamesItsZone)
{
    HandFixture f;
    f.autoPlacement(true);
    f.ops.FieldCardAdd(TableFixture::Monster, 8, 10);
    f.table.own(8).note = QStringLiteral("旧注释");
    f.select(TableModel::OwnSlotArea, 8);
    ASSERT_TRUE(f.press(QStringLiteral("mnuSet")));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("从怪兽区(8)~取一张怪兽卡盖到场上(7)") });
    EXPECT_TRUE(f.table.own(8).isEmpty());
    EXPECT_EQ(f.table.own(7).storedName, TableFixture::Monster);
    EXPECT_EQ(f.table.own(7).Denote, 0);
}

// mnuSendHand(k) puts the selected card on top of pile k (0 deck, 1 graveyard, 2 banished). Only
// the deck sentence hides the name, and the rest of the hand closes up in order.
TEST(HandCommandsTest, HandCardToAPile)
{
    const QString M = TableFixture::Monster;
    const struct
    {
        int k;
        QString sentence;
    } cases[] = {
        { 0, "一张卡从手卡(2)~放回卡组顶端" },
        { 1, "将<" + M + ">从~手卡~送往墓地" },
        { 2, "将手卡的<" + M + ">从游戏中除外" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.k);
        HandFixture f;
        f.giveHand({ TableFixture::Normal, M, TableFixture::Spell });
        f.selectHand(2);
        ASSERT_TRUE(f.press(QStringLiteral("mnuSendHand(%1)").arg(c.k)));
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
        EXPECT_EQ(f.table.piles[c.k].TopData(), M);
        EXPECT_EQ(f.hand(), (QStringList { TableFixture::Normal, TableFixture::Spell }));
    }
}

TEST(HandCommandsTest, FullDestinationsChangeNothingAndSendNothing)
{
    HandFixture f;
    f.giveHand({ TableFixture::Monster, TableFixture::Spell });
    f.fillPile(TablePiles::OwnGraveyard, tessStack::Capacity);
    f.selectHand(1);
    // With the graveyard full, each of the three presses succeeds but the hand keeps both cards
    // and the graveyard stays at capacity.
    EXPECT_TRUE(f.press(QStringLiteral("mnuSendHand(1)")));
    EXPECT_TRUE(f.press(QStringLiteral("mnuRndHand(1)")));
    EXPECT_TRUE(f.press(QStringLiteral("sendallH(1)")));
    EXPECT_EQ(f.table.HandCount(), 2);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), tessStack::Capacity);

    // 254 banished cards leave room for one, not for the whole hand.
    f.fillPile(TablePiles::OwnBanished, tessStack::Capacity - 1);
    EXPECT_TRUE(f.press(QStringLiteral("sendallH(2)")));
    EXPECT_EQ(f.table.HandCount(), 2);
    EXPECT_TRUE(f.sent.isEmpty());

    // A full hand takes no named card and nothing is told.
    for (int i = 0; i < TableModel::MaxHand; ++i)
        f.ops.HandCardAdd(TableFixture::Normal);
    // A name is queued so the refusal comes from the full hand rather than from a cancelled
    // prompt.
    f.prompts.answers << QStringLiteral("[甲]");
    EXPECT_TRUE(f.press(QStringLiteral("mnu_handcardAdd")));
    EXPECT_EQ(f.table.HandCount(), TableModel::MaxHand);
    EXPECT_TRUE(f.sent.isEmpty());
}

// The monster's effect is announced from the hand and the card stays there. The trap is placed
// automatically into zone 3 face up, which moves the token to hand position 2. Pressing on the
// token then sends nothing and leaves two cards.
TEST(HandCommandsTest, ActivateInHand)
{
    HandFixture f;
    f.autoPlacement(true);
    f.giveHand({ TableFixture::Monster, Trap, QStringLiteral("[Token][羊] 0 0") });
    f.selectHand(1);
    ASSERT_TRUE(f.press(QStringLiteral("mnu_Actinhand")));
    f.selectHand(2);
    ASSERT_TRUE(f.press(QStringLiteral("mnu_Actinhand")));
    EXPECT_EQ(f.bodies(),
        (QStringList { "己方手牌<" + TableFixture::Monster + ">效果发动", "从手卡~发动<" + Trap + ">(3)" }));
    EXPECT_EQ(f.table.own(3).Denote, 1);
    // A token does nothing.
    f.selectHand(2);
    f.press(QStringLiteral("mnu_Actinhand"));
    EXPECT_EQ(f.sent.size(), 2);
    EXPECT_EQ(f.table.HandCount(), 2);
}

// With an empty hand, each random command only shows a message. With one card, both the random
// show and the random discard pick it, and the discard puts it in the graveyard.
TEST(HandCommandsTest, RandomHandActions)
{
    HandFixture f;
    for (const char *name : { "mnuRndHand(0)", "mnuRndHand(1)", "mnuRndHand(2)", "mnu_Rnd_Hand_Show" })
        f.press(QString::fromLatin1(name));
    EXPECT_EQ(f.prompts.messages, QStringList(4, QStringLiteral("手卡为0!")));
    EXPECT_TRUE(f.sent.isEmpty());

    f.giveHand({ TableFixture::Monster });
    f.press(QStringLiteral("mnu_Rnd_Hand_Show"));
    f.press(QStringLiteral("mnuRndHand(1)"));
    EXPECT_EQ(f.bodies(),
        (QStringList {
            "随机显示一张手卡为：" + TableFixture::Monster, "随机舍弃~手卡~<" + TableFixture::Monster + ">" }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].TopData(), TableFixture::Monster);
    EXPECT_EQ(f.table.HandCount(), 0);

    // Every card of a larger hand can be the one.
    QSet<QString> chosen;
    // Each round refills three distinct cards, banishes one at random, and sends the rest to the
    // deck so the next round starts the same way. All three must be chosen at least once.
    for (int round = 0; round < 40; ++round) {
        f.giveHand({ QStringLiteral("[兵0]"), QStringLiteral("[兵1]"), QStringLiteral("[兵2]") });
        f.press(QStringLiteral("mnuRndHand(2)"));
        chosen << f.table.piles[TablePiles::OwnBanished].TopData();
        f.press(QStringLiteral("sendallH(0)"));
    }
    EXPECT_EQ(chosen.size(), 3);
}

// An empty hand is revealed in its empty form, and showing a single card then gives the selection
// message. A one-card shuffle sends nothing. With slot 12 selected in the deck area, the
// single-card show names the second hand card.
TEST(HandCommandsTest, RevealShuffleAndScroll)
{
    HandFixture f;
    f.press(QStringLiteral("mnuHandOpen"));
    f.press(QStringLiteral("mnu_showsinglecard"));
    f.giveHand({ TableFixture::Monster });
    f.press(QStringLiteral("mnu_handcardchange"));
    f.giveHand({ TableFixture::Spell, TableFixture::Normal });
    f.press(QStringLiteral("mnuHandOpen"));
    f.select(TablePiles::OwnDeck, 12);
    f.press(QStringLiteral("mnu_showsinglecard"));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("请选择手牌!") });
    EXPECT_EQ(f.bodies(),
        (QStringList { "|--+>手卡:无\r\n",
            "|--+>手卡:[" + TableFixture::Monster + "][" + TableFixture::Spell + "][" + TableFixture::Normal + "]\r\n",
            "第2张手牌为:" + TableFixture::Spell }));

    f.sent.clear();
    // Shuffling keeps the same cards in some order, so the names are compared sorted, and every
    // hand slot ends with Denote 1.
    f.press(QStringLiteral("mnu_handcardchange"));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("切洗手牌") });
    QStringList shuffled = f.hand();
    shuffled.sort();
    QStringList before { TableFixture::Monster, TableFixture::Spell, TableFixture::Normal };
    before.sort();
    EXPECT_EQ(shuffled, before);
    for (int k = 11; k <= 13; ++k)
        EXPECT_EQ(f.table.own(k).Denote, 1);

    f.sent.clear();
    EXPECT_EQ(f.commandTable.find(QStringLiteral("左动手牌"))->shortcut, QKeySequence(Qt::CTRL | Qt::Key_Z));
    f.press(QStringLiteral("左动手牌"));
    f.press(QStringLiteral("左动手牌"));
    f.press(QStringLiteral("右动手牌"));
    // Two scrolls left and one right leave HandOffset at 49, and scrolling sends nothing.
    EXPECT_EQ(f.table.HandOffset, 49);
    EXPECT_TRUE(f.sent.isEmpty());
}

// Five prompts are answered in turn. A bracketed known name adds that card, plain text gets a DIY
// prefix with its arrow written as [X], an empty answer adds nothing, and the bracketed name that
// gives the fusion puts it on the extra deck.
TEST(HandCommandsTest, AddANamedCard)
{
    HandFixture f;
    f.prompts.answers << QStringLiteral("[甲]") << QStringLiteral("甲") << QString() << QStringLiteral("[甲乙]")
                      << QStringLiteral("A→B");
    for (int i = 0; i < 5; ++i)
        f.press(QStringLiteral("mnu_handcardAdd"));
    EXPECT_EQ(f.prompts.inputs.first(), QStringLiteral("|请输入卡片名称"));
    EXPECT_EQ(f.hand(), (QStringList { TableFixture::Monster, "DIY甲", "DIYA[X]B" }));
    // The fusion monster went onto the extra deck: the hand did not grow, so nothing is told.
    EXPECT_EQ(f.table.piles[TablePiles::OwnExtra].TopData(), TableFixture::Fusion);
    EXPECT_EQ(f.bodies(),
        (QStringList { "添加一张手牌" + TableFixture::Monster, "添加一张手牌DIY甲", "添加一张手牌DIYA[X]B" }));
}

// The first whole-hand send to the deck hides the names and leaves the cards in the reverse of
// hand order. The graveyard send names all three cards in reverse order, including the token, but
// only the two non-token cards reach the graveyard.
TEST(HandCommandsTest, WholeHandToAPile)
{
    HandFixture f;
    const QString token = QStringLiteral("[Token][羊] 0 0");
    f.giveHand({ TableFixture::Monster, TableFixture::Spell });
    f.press(QStringLiteral("sendallH(0)"));
    EXPECT_EQ(
        f.table.piles[TablePiles::OwnDeck].CardInfos(), (QStringList { TableFixture::Spell, TableFixture::Monster }));

    f.giveHand({ TableFixture::Monster, token, TableFixture::Spell });
    f.press(QStringLiteral("sendallH(1)"));
    EXPECT_EQ(f.bodies(),
        (QStringList { "己方所有手卡|~全部放回卡组顶端",
            "己方所有手卡|~" + TableFixture::Spell + "~" + token + "~" + TableFixture::Monster + "~全部送往墓地" }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].CardInfos(),
        (QStringList { TableFixture::Spell, TableFixture::Monster }));
    EXPECT_EQ(f.table.HandCount(), 0);
}

} // namespace
