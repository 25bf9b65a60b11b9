#include "CommandFixture.h"

#include "core/AttackPhrases.h"
#include "table/TableGeometry.h"

#include <gtest/gtest.h>

namespace {

const QString M = TableFixture::Monster; // [效果怪兽][甲] 1800 1500
const QString S = TableFixture::Spell;
const QString N = TableFixture::Normal;
const QString Trap = QStringLiteral("[反击陷阱][丙] ");

// One table for every drop: own monster 7 face up in attack position, own monster 9 face
// down in defence, spell 1 face up, trap 2 face down; the hand holds a monster and a spell;
// the opponent has a face-up monster in 8 and a face-down one in 7; deck, graveyard and
// banished zone hold cards.
class DropFixture : public CommandFixture
{
public:
    DropFixture()
    {
        phrases.setLines({ QStringLiteral("[甲]#看招!#") });
        commands.field().setAttackPhrases(&phrases);
        ops.FieldCardAdd(M, 7, 29);
        ops.FieldCardAdd(M, 9, 9);
        ops.FieldCardAdd(S, 1, 19);
        ops.FieldCardAdd(Trap, 2, 9);
        ops.HandCardAdd(M);
        ops.HandCardAdd(S);
        opponentCard(8, N, true);
        opponentCard(7, M, false);
        table.piles[TablePiles::OwnDeck].PushData(N);
        table.piles[TablePiles::OwnDeck].PushData(S);
        table.piles[TablePiles::OwnGraveyard].PushData(Trap);
        table.piles[TablePiles::OwnBanished].PushData(N);
        table.TurnNumber = 1;
    }

    void opponentCard(int slot, const QString &entry, bool faceUp)
    {
        CardSlot &card = table.opponent(slot);
        ops.CardInit(card, entry);
        card.CardOwner = CardSlot::Opponent;
        card.Denote = faceUp ? 1 : 0;
        card.visible = true;
    }

    DropActions &drops() { return commands.drops(); }
    // A drag from own slot `slot` (pressed first, as the mouse does) or from a pile.
    DragSource fromOwn(int slot) { return drops().pressOwnCard(slot); }
    DragSource fromPile(int pile) { return drops().pressPile(pile); }

    QString last() const
    {
        if (sent.isEmpty())
            return {};
        const QString &line = sent.last();
        return line.mid(line.indexOf(QStringLiteral("●→")) + 2);
    }

    AttackPhrases phrases;
};

DropTarget own(int slot)
{
    return { DropTarget::OwnSlot, slot, {} };
}
DropTarget opponent(int slot)
{
    return { DropTarget::OpponentSlot, slot, {} };
}
DropTarget pile(int index)
{
    return { DropTarget::Pile, index, {} };
}
DropTarget at(int x, int y)
{
    return { DropTarget::Table, 0, { x, y } };
}
const DropTarget Info { DropTarget::OpponentInfo, 0, {} };

// Points of the table: over the opponent's side, the hand row, a monster zone column (3 is
// the middle one, zone 8), a spell/trap row column, the field-spell column, right of zone 5.
const DropTarget OpponentSide = at(5000, 1000);
const DropTarget HandRow = at(5000, 8500);
const DropTarget MonsterColumn3 = at(5100, 5200);
const DropTarget MonsterColumn1 = at(2300, 5200);
const DropTarget SpellColumn3 = at(5100, 6400);
const DropTarget FieldColumn = at(1000, 5200);
const DropTarget DeckColumn = at(9500, 5200);

struct CardDrop
{
    const char *name;
    int from; // own slot
    DropTarget to;
    bool ctrl;
    QString sentence; // "" for no sentence
    QString hint;
};

TEST(DropActionsTest, OwnCardDropsSayTheirSentences)
{
    const CardDrop cases[] = {
        { "face-up card onto an own face-up card", 7, own(1), false, "(7)<" + M + ">选择我方-(1)- " + S + "为效果对象",
            "指定为效果对象" },
        { "onto an own face-down card", 7, own(2), false, "(7)<" + M + ">选择我方-(2) - ?? 为效果对象",
            "指定为效果对象" },
        { "face-down card onto an own card", 9, own(1), false, "", "" },
        { "onto itself", 7, own(7), false, "", "" },
        { "hand card onto an own field card", 11, own(1), false, "", "" },
        { "monster onto an opponent monster attacks", 7, opponent(8), false, "(7)<" + M + ">攻击-(8)- " + N + "看招!",
            "攻击!" },
        { "a face-down target is ??", 7, opponent(7), false, "(7)<" + M + ">攻击-(7)- ??看招!", "攻击!" },
        { "Ctrl chooses instead", 7, opponent(8), true, "(7)<" + M + ">选择-(8)- " + N + "为效果对象看招!",
            "指定为对象!" },
        { "a spell chooses", 1, opponent(8), false, "(1)<" + S + ">选择-(8)- " + N + "为效果对象", "指定为对象!" },
        { "a face-down monster still attacks, named", 9, opponent(8), false, "(9)<" + M + ">攻击-(8)- " + N + "看招!",
            "攻击!" },
        { "onto the information box", 7, Info, false, "(7)" + M + "直接攻击!看招!", "直接攻击" },
        { "over the opponent's side", 7, OpponentSide, false, "<" + M + ">直接攻击", "直接攻击" },
        { "a defence monster cannot attack directly", 9, OpponentSide, false, "", "" },
        { "a field card to the hand row", 7, HandRow, false, "从场上(7)取<" + M + ">加入手卡", "放回手卡" },
        { "a hand card to the hand row", 11, HandRow, false, "", "放回手卡" },
        { "a field card onto a hand card", 1, own(12), false, "从场上(1)取<" + S + ">加入手卡", "" },
        { "hand monster summoned", 11, MonsterColumn3, false, "从手卡~召唤<" + M + ">(8)", "召唤" },
        { "hand monster set", 11, MonsterColumn3, true, "从手卡~取一张怪兽卡盖到场上(8)", "放置" },
        { "hand monster in the spell row is activated", 11, SpellColumn3, false, "从手卡~发动<" + M + ">(3)", "发动" },
        { "hand spell into the field-spell zone", 12, FieldColumn, false, "从手卡~发动<" + S + ">(0)", "发动" },
        { "set in the spell row", 12, SpellColumn3, true, "从手卡~取一张魔/陷卡盖到场上(3)", "放置" },
        { "a field monster moves, named by its zone", 7, MonsterColumn1, false, "从怪兽区(7)~召唤<" + M + ">(6)", "" },
        { "a face-down field card does not move", 9, MonsterColumn1, false, "", "" },
        { "an occupied zone takes nothing", 11, at(3700, 5200), false, "", "召唤" },
        { "right of zone 5 nothing", 11, DeckColumn, false, "", "" },
        { "hand card to the graveyard", 11, pile(1), false, "将<" + M + ">从~手卡~送往墓地", "送入墓地" },
        { "hand card to the deck unnamed", 11, pile(0), false, "一张卡从手卡(1)~放回卡组顶端", "放回卡组顶端" },
        { "hand card to the deck named with Ctrl", 12, pile(0), true, "<" + S + ">从手卡(2)~放回卡组顶端",
            "放回卡组顶端(显示卡名)" },
        { "field card banished", 7, pile(2), false, "将场上(7)的<" + M + ">从游戏中除外", "除外" },
        { "field card to the extra deck", 7, pile(3), false, "<" + M + ">从场上(7)返回额外牌堆", "送回额外牌堆" },
    };
    for (const CardDrop &c : cases) {
        SCOPED_TRACE(c.name);
        DropFixture f;
        const DragSource source = f.fromOwn(c.from);
        ASSERT_FALSE(source.isNothing());
        EXPECT_EQ(f.table.SelectedSlot, c.from) << "the press selects the card";
        const DropPreview preview = f.drops().preview(source, c.to, c.ctrl);
        EXPECT_EQ(preview.hint, c.hint);
        EXPECT_EQ(f.drops().drop(source, c.to, c.ctrl), !c.sentence.isEmpty());
        EXPECT_EQ(f.last(), c.sentence);
        EXPECT_EQ(f.sent.size(), c.sentence.isEmpty() ? 0 : 1);
    }
}

TEST(DropActionsTest, PlacedCardsLieAsTheyWereSaid)
{
    DropFixture f;
    f.drops().drop(f.fromOwn(11), MonsterColumn3, true);
    EXPECT_TRUE(f.table.own(8).faceDown());
    EXPECT_TRUE(f.table.own(8).sideways());
    EXPECT_EQ(f.table.HandCount(), 1) << "the hand card left";
    EXPECT_EQ(f.table.PendingChoice, 9);
    EXPECT_EQ(f.table.SelectedSlot, 8) << "the new card is selected";

    EXPECT_FALSE(f.drops().drop(f.fromOwn(11), at(2300, 6400), false)) << "zone 1 is taken";
    EXPECT_EQ(f.table.own(1).storedName, S);
    EXPECT_EQ(f.table.HandCount(), 1);
    f.drops().drop(f.fromOwn(11), SpellColumn3, false);
    EXPECT_FALSE(f.table.own(3).faceDown());
    EXPECT_EQ(f.table.own(3).storedName, S);
    EXPECT_EQ(f.table.HandCount(), 0);

    f.drops().drop(f.fromOwn(7), MonsterColumn1, false);
    EXPECT_TRUE(f.table.own(7).isEmpty());
    EXPECT_EQ(f.table.own(6).storedName, M);
    EXPECT_FALSE(f.table.own(6).faceDown());
    EXPECT_EQ(f.table.CurrentArea, int(TableModel::OwnSlotArea));
    EXPECT_EQ(f.table.SelectedSlot, 6);
}

TEST(DropActionsTest, CardsReachTheirPiles)
{
    DropFixture f;
    f.drops().drop(f.fromOwn(12), pile(0), true);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].TopData(), S);
    EXPECT_EQ(f.table.HandCount(), 1);
    f.drops().drop(f.fromOwn(7), pile(1), false);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].TopData(), M);
    EXPECT_TRUE(f.table.own(7).isEmpty());

    // A full deck refuses the named card before anything is said.
    while (f.table.piles[TablePiles::OwnDeck].Count() < tessStack::Capacity)
        f.table.piles[TablePiles::OwnDeck].PushData(N);
    f.sent.clear();
    EXPECT_FALSE(f.drops().drop(f.fromOwn(11), pile(0), true));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.HandCount(), 1);
}

struct PileDrop
{
    const char *name;
    int from;
    DropTarget to;
    bool ctrl;
    QString sentence;
    QString hint;
};

TEST(DropActionsTest, PileImageDrops)
{
    const QString draw = QStringLiteral("抽牌");
    const PileDrop cases[] = {
        { "deck to the hand row draws", 0, HandRow, false, draw, "抽卡，按住Ctrl则显示名称。" },
        { "Ctrl shows the card", 0, HandRow, true, draw + "{抽到" + S + "}", "回手卡" },
        { "graveyard to the hand row", 1, HandRow, false, "从墓地取<" + Trap + ">加入手卡", "回手卡" },
        { "banished zone to the hand row", 2, HandRow, false, "从除外区取<" + N + ">加入手卡", "回手卡" },
        { "deck to the graveyard", 0, pile(1), false, "将<" + S + ">从~卡组顶端~送往墓地", "送入墓地" },
        { "deck banished", 0, pile(2), false, "将卡组顶端的<" + S + ">从游戏中除外", "除外" },
        { "graveyard banished", 1, pile(2), false, "将墓地的<" + Trap + ">从游戏中除外", "除外" },
        { "banished to the graveyard", 2, pile(1), false, "将<" + N + ">从~除外区~送往墓地", "送入墓地" },
        { "onto itself", 1, pile(1), false, "", "" },
        { "onto the deck", 1, pile(0), false, "", "" },
        { "onto a hand card", 0, own(11), false, "", "" },
        { "elsewhere on the table", 0, MonsterColumn3, false, "", "" },
    };
    for (const PileDrop &c : cases) {
        SCOPED_TRACE(c.name);
        DropFixture f;
        const DragSource source = f.fromPile(c.from);
        ASSERT_FALSE(source.isNothing());
        EXPECT_EQ(f.table.CurrentArea, c.from);
        EXPECT_EQ(f.drops().preview(source, c.to, c.ctrl).hint, c.hint);
        const int deck = f.table.piles[TablePiles::OwnDeck].Count();
        const int hand = f.table.HandCount();
        EXPECT_EQ(f.drops().drop(source, c.to, c.ctrl), !c.sentence.isEmpty());
        EXPECT_EQ(f.last(), c.sentence);
        if (c.sentence.isEmpty())
            continue;
        if (c.to.kind == DropTarget::Table)
            EXPECT_EQ(f.table.HandCount(), hand + 1);
        if (c.from == TablePiles::OwnDeck)
            EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), deck - 1);
    }
}

TEST(DropActionsTest, EmptyPilesAndLostCards)
{
    DropFixture f;
    const DragSource deck = f.fromPile(TablePiles::OwnDeck);
    f.table.piles[TablePiles::OwnDeck].Clear();
    EXPECT_TRUE(f.drops().drop(deck, pile(1), false));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("你没有卡可以操作了！") });
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), 1);

    EXPECT_TRUE(f.fromPile(TablePiles::OwnDeck).isNothing()) << "an empty pile starts no drag";
    EXPECT_TRUE(f.fromPile(TablePiles::OwnExtra).isNothing());
    EXPECT_TRUE(f.fromOwn(5).isNothing()) << "an empty zone starts no drag";

    // The dragged card left while the drag ran: the drop does nothing.
    const DragSource card = f.fromOwn(7);
    f.ops.CardDel(7);
    f.ops.FieldCardAdd(S, 7, 19);
    EXPECT_FALSE(f.drops().preview(card, Info, false).acts);
    EXPECT_FALSE(f.drops().drop(card, Info, false));
    EXPECT_TRUE(f.sent.isEmpty());
}

TEST(DropActionsTest, EmptyTableOnlyWhileAnOwnCardIsSelected)
{
    DropFixture f;
    const DragSource source = f.fromOwn(11);
    f.ops.clickPile(TablePiles::OwnGraveyard);
    EXPECT_FALSE(f.drops().drop(source, MonsterColumn3, false));
    EXPECT_TRUE(f.table.own(8).isEmpty());
}

TEST(DropActionsTest, TargetsByPoint)
{
    DropFixture f;
    using G = DropTarget;
    struct Case
    {
        QPoint at;
        G::Kind kind;
        int index;
    } cases[] = {
        { { 2300, 5000 }, G::Table, 0 }, // empty monster zone 6
        { { 4000, 5000 }, G::OwnSlot, 7 },
        { { 6600, 5300 }, G::OwnSlot, 9 }, // sideways
        { { 2300, 6300 }, G::OwnSlot, 1 },
        { { 5100, 2900 }, G::OpponentSlot, 8 }, // opponent zone 8 lies above own zone 8
        { { 2300, 2900 }, G::Table, 0 }, // empty opponent zone 10
        { { 9100, 6300 }, G::Pile, 0 },
        { { 9100, 5000 }, G::Pile, 1 },
        { { 10000, 5000 }, G::Pile, 2 },
        { { 1000, 6300 }, G::Pile, 3 },
        { { 1000, 2900 }, G::Nothing, 0 }, // the opponent's graveyard
        { { 200, 2450 }, G::OpponentInfo, 0 },
        { { 930 + 10, 8000 }, G::OwnSlot, 11 },
        { { 2 * 930 + 10, 8000 }, G::OwnSlot, 12 },
        { { 4 * 930, 8000 }, G::Table, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        const DropTarget target = f.drops().targetAt(c.at);
        EXPECT_EQ(target.kind, c.kind);
        if (c.kind == G::OwnSlot || c.kind == G::OpponentSlot || c.kind == G::Pile)
            EXPECT_EQ(target.index, c.index);
        if (c.kind == G::Table)
            EXPECT_EQ(target.at, c.at);
    }
}

TEST(DropActionsTest, ZoneColumns)
{
    const std::pair<int, int> cases[] = { { 0, 0 }, { 2204, 0 }, { 2205, 1 }, { 3614, 1 }, { 3615, 2 }, { 7844, 4 },
        { 7845, 5 }, { 9074, 5 }, { 9075, 10 }, { 15000, 10 } };
    for (const auto &[x, column] : cases)
        EXPECT_EQ(TableGeometry::column(x), column) << x;
}

} // namespace
