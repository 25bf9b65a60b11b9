/*
 * Makes drag-and-drop moves on the sender's table and checks after each one that the receiver's
 * picture of its opponent half matches the sender's own table. Each drop makes the sender say
 * sentences, which CommandDuelFixture delivers into the receiver's log, where the reader mirrors
 * them. DropDuel seeds ten deck cards and five hand cards, each announced by sentence, so the two
 * tables agree before any drop. Placements, moves to piles and the hand, pile drops, and drops
 * that only target or attack are covered, and the last kind must change nothing on the receiver.
 */
#include "CommandDuelFixture.h"

#include "core/AttackPhrases.h"
#include "link/MirrorPromise.h"
#include "table/TableGeometry.h"

#include <gtest/gtest.h>

namespace {

const QString M = TableFixture::Monster;
const QString S = TableFixture::Spell;
const QString N = TableFixture::Normal;
// A trap entry in the same form as the fixture's entries, so it can be set face down and found by
// name.
const QString Trap = QStringLiteral("[反击陷阱][丙] ");

// Drops on the sender's table, mirrored on the receiver's picture of it.
class DropDuel : public CommandDuelFixture
{
public:
    DropDuel()
    {
        // Turn 1 and one attack phrase line let attack drops produce their sentences.
        sender.table.TurnNumber = 1;
        phrases.setLines({ QStringLiteral("[甲]#看招!#") });
        sender.commands.field().setAttackPhrases(&phrases);
        tessStack &deck = sender.table.piles[TablePiles::OwnDeck];
        for (int i = 0; i < 10; ++i)
            deck.PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
        // Every card reaches the receiver by a sentence, so its picture starts right.
        for (const QString &entry : { M, S, Trap, N, M })
            hand(entry);
    }

    DropActions &drops() { return sender.commands.drops(); }
    void hand(const QString &entry)
    {
        sender.ops.HandCardAdd(entry);
        sender.history.say(QStringLiteral("添加一张手牌") + entry);
    }
    // Hand slots start at FieldSlots, the first hand card being k = 1. Returns the first slot
    // whose stored name matches, so with two copies of M the earlier one moves, and -1 when none
    // does.
    int handSlotOf(const QString &entry) const
    {
        for (int k = 1; k <= sender.table.HandCount(); ++k)
            if (sender.table.own(TableModel::FieldSlots - 1 + k).storedName == entry)
                return TableModel::FieldSlots - 1 + k;
        return -1;
    }
    // Drags own slot `from` onto the place under a point (twips).
    bool dropCard(int from, const QPoint &at, bool ctrl = false)
    {
        const DragSource source = drops().pressOwnCard(from);
        return drops().drop(source, drops().targetAt(at), ctrl);
    }
    bool dropPile(int pile, const QPoint &at, bool ctrl = false)
    {
        const DragSource source = drops().pressPile(pile);
        return drops().drop(source, drops().targetAt(at), ctrl);
    }
    static QPoint zone(int slot) { return TableGeometry::ownSlot(slot, 0).center(); }
    static QPoint pile(int index) { return TableGeometry::pileImage(index).center(); }
    // Taken as a point inside the sender's hand row, so a drop there sends the card to the hand.
    static QPoint handRow() { return { 9000, 8600 }; }

    void expectMirrored(const char *step)
    {
        SCOPED_TRACE(step);
        // An empty list means no slot or pile differs between the two tables.
        EXPECT_EQ(MirrorDifferences(sender.table, receiver.table), QStringList());
    }

    AttackPhrases phrases;
};

TEST(DropMirrorTest, PlacementsByDropAreMirrored)
{
    DropDuel d;
    d.expectMirrored("the hand");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.zone(8)));
    d.expectMirrored("summoned into zone 8");
    // The ctrl flag sets the card instead of playing it face up.
    ASSERT_TRUE(d.dropCard(d.handSlotOf(Trap), d.zone(2), true));
    d.expectMirrored("a trap set in zone 2");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(N), d.zone(7), true));
    d.expectMirrored("a monster set in zone 7");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.zone(4)));
    d.expectMirrored("a monster activated in the spell/trap row");
    ASSERT_TRUE(d.dropCard(8, d.zone(10)));
    d.expectMirrored("a field monster moved to zone 10");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(S), d.zone(0)));
    d.expectMirrored("a spell in the field-spell zone");
    // After the move, the receiver's copy of zone 10 holds the monster and zone 8 is empty.
    EXPECT_EQ(d.receiver.table.opponent(10).storedName, M);
    EXPECT_TRUE(d.receiver.table.opponent(8).isEmpty());
}

TEST(DropMirrorTest, CardsToPilesAndTheHandAreMirrored)
{
    DropDuel d;
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.zone(8)));
    ASSERT_TRUE(d.dropCard(d.handSlotOf(Trap), d.zone(2), true));
    ASSERT_TRUE(d.dropCard(d.handSlotOf(S), d.pile(1)));
    d.expectMirrored("a hand card to the graveyard");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(N), d.pile(0), true));
    d.expectMirrored("a hand card onto the deck, named");
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.pile(0)));
    d.expectMirrored("a hand card onto the deck");
    ASSERT_TRUE(d.dropCard(2, d.pile(2)));
    d.expectMirrored("a set trap banished");
    ASSERT_TRUE(d.dropCard(8, d.handRow()));
    d.expectMirrored("a monster back to the hand");
    // Five hand cards, less five dropped out, plus the monster returned from zone 8, leave one.
    EXPECT_EQ(d.receiver.table.opponentHandCount(), 1);
}

TEST(DropMirrorTest, PileDropsAreMirrored)
{
    DropDuel d;
    ASSERT_TRUE(d.dropPile(TablePiles::OwnDeck, d.pile(1)));
    d.expectMirrored("deck top to the graveyard");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnDeck, d.pile(2)));
    d.expectMirrored("deck top banished");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnGraveyard, d.pile(2)));
    d.expectMirrored("graveyard to banished");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnBanished, d.pile(1)));
    d.expectMirrored("banished to graveyard");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnBanished, d.handRow()));
    d.expectMirrored("banished to the hand");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnGraveyard, d.handRow()));
    d.expectMirrored("graveyard to the hand");
    ASSERT_TRUE(d.dropPile(TablePiles::OwnDeck, d.handRow(), true));
    d.expectMirrored("a draw");
    // Each pile drop moves one card; banished, graveyard and a draw each add one to the five hand
    // cards, giving 8.
    EXPECT_EQ(d.receiver.table.opponentHandCount(), 8);
}

TEST(DropMirrorTest, TargetsAndAttacksMoveNothing)
{
    DropDuel d;
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.zone(8)));
    ASSERT_TRUE(d.dropCard(d.handSlotOf(Trap), d.zone(2), true));
    // A card whose name holds a sentence keyword: dropped on the life-point box it must not
    // turn the receiver's face-down trap up.
    const QString odd = QStringLiteral("DIY打开(2)送往墓地");
    d.hand(odd);
    ASSERT_TRUE(d.dropCard(d.handSlotOf(M), d.zone(9)));
    // A card placed straight into the sender's opponent slot 8 gives the attacks and targets a
    // card to aim at, with no sentence about it.
    CardSlot &opponent = d.sender.table.opponent(8);
    d.sender.ops.CardInit(opponent, N);
    opponent.CardOwner = CardSlot::Opponent;
    opponent.Denote = 1;
    opponent.visible = true;
    const auto sentences = [&d] { return d.receiver.table.logText().count(QStringLiteral("对手的信息：")); };
    const qsizetype before = sentences();
    const QPoint info = TableGeometry::opponentInfo().center();
    // Six drops that only target, attack or point at the info box. Each must add exactly one
    // sentence and move nothing, and the name holding keywords must not flip the set trap on the
    // receiver.
    EXPECT_TRUE(d.dropCard(8, TableGeometry::opponentSlot(8, 0).center()));
    EXPECT_TRUE(d.dropCard(8, TableGeometry::opponentSlot(8, 0).center(), true));
    EXPECT_TRUE(d.dropCard(8, { 5000, 800 }));
    EXPECT_TRUE(d.dropCard(8, info));
    EXPECT_TRUE(d.dropCard(9, d.zone(2)));
    EXPECT_TRUE(d.dropCard(d.handSlotOf(odd), info));
    EXPECT_EQ(sentences(), before + 6);
    d.expectMirrored("targets and attacks");
    EXPECT_TRUE(d.receiver.table.opponent(2).faceDown());
}

} // namespace
