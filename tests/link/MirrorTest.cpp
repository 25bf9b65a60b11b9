/*
 * Tests the receiving side of the mirror. A DuelFixture pairs a sender and a receiver, and each
 * test hands the receiver a field statement, a turn-end summary in its log, single sentences or
 * direct mirror calls. It then checks the receiver's picture of the opponent's slots, hand count,
 * life points, deck count, piles and chat clock. The sender's half is built straight through its
 * table and ops, not by play. Failing or out-of-range input is checked to leave the picture
 * unchanged or only partly read.
 */
#include "DuelFixture.h"

#include <gtest/gtest.h>

namespace {

// The receiver's own indices for the sender's graveyard and banished pile, as they appear from its
// side.
constexpr int Graveyard = TablePiles::OpponentGraveyard;
constexpr int Banished = TablePiles::OpponentBanished;
const QString M = DuelFixture::Monster;
const QString S = DuelFixture::Spell;
const QString N = DuelFixture::Normal;
const QString FieldSpell = QStringLiteral("[场地魔法][丁] ");

// The sender's half: monsters 6 face-up attack with 2 counters, 7 face-down defence, 10
// face-up defence; spells 2 face up with 1 counter, 3 face down; a field spell with 3
// counters; 4 hand cards, 3 deck cards, 7200 LP.
void buildSendersHalf(TableFixture &t)
{
    // The sender keeps life points as text, while the receiver's opponentLifePoints is compared as
    // a number below.
    t.table.ownLifePoints = QStringLiteral("7200");
    for (int i = 0; i < 4; ++i)
        t.ops.HandCardAdd(N);
    for (int i = 0; i < 3; ++i)
        t.table.piles[TablePiles::OwnDeck].PushData(N);
    // A third argument of 10 gives a face-up card and 0 a face-down defence one, as the checks for
    // slots 6 and 7 confirm. Slot 10 comes out face-up and is then turned to defence by setting
    // Statue.
    t.ops.FieldCardAdd(M, 6, 10);
    t.table.counters[6] = QStringLiteral("2");
    t.ops.FieldCardAdd(M, 7, 0);
    t.ops.FieldCardAdd(N, 10, 10);
    t.table.own(10).Statue = 1;
    t.ops.FieldCardAdd(S, 2, 10);
    t.table.counters[2] = QStringLiteral("1");
    t.ops.FieldCardAdd(S, 3, 0);
    t.ops.FieldCardAdd(FieldSpell, 0, 10);
    t.table.counters[0] = QStringLiteral("3");
}

// Checks one opponent slot in full. A counter of "0" must be hidden and any other counter shown,
// so a slot without counters is passed "0".
void expectSlot(DuelFixture &d, int slot, const QString &name, int face, int statue, const QString &counter)
{
    const CardSlot &card = d.opponent(slot);
    EXPECT_TRUE(card.visible) << slot;
    EXPECT_EQ(card.CardName(), name) << slot;
    EXPECT_EQ(card.Denote, face) << slot;
    EXPECT_EQ(card.Statue, statue) << slot;
    EXPECT_EQ(d.counter(slot), counter) << slot;
    EXPECT_EQ(d.counterShown(slot), counter != QStringLiteral("0")) << slot;
}

TEST(MirrorTest, FieldStatementRoundTrip)
{
    DuelFixture d;
    buildSendersHalf(d.sender);
    d.place(9, M);
    d.place(4, S);
    // The note is set on the receiver's side before the statement, so the check below shows that
    // rebuilding the slots keeps it.
    d.opponent(4).note = QStringLiteral("留");
    d.giveHand(1);
    d.pile(Graveyard).PushData(M);
    d.pile(Banished).PushData(N);

    d.sender.ops.announceField();

    expectSlot(d, 0, FieldSpell, 1, 0, QStringLiteral("3"));
    expectSlot(d, 2, S, 1, 0, QStringLiteral("1"));
    expectSlot(d, 3, QStringLiteral("??"), 0, 0, QStringLiteral("0"));
    expectSlot(d, 6, M, 1, 0, QStringLiteral("2"));
    expectSlot(d, 7, QStringLiteral("??"), 0, 1, QStringLiteral("0"));
    expectSlot(d, 10, N, 1, 1, QStringLiteral("0"));
    for (int slot : { 1, 4, 5, 8, 9 })
        EXPECT_FALSE(d.opponent(slot).visible) << slot;
    EXPECT_EQ(d.opponent(4).note, QStringLiteral("留")) << "notes survive the rebuild";
    EXPECT_EQ(d.hand(), 4);
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 7200);
    EXPECT_EQ(d.receiver.table.RstDeckNum, 3);
    EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ M }));
    EXPECT_EQ(d.pile(Banished).CardInfos(), QStringList({ N }));
    EXPECT_EQ(d.clockStarts, 0);
}

// The end-of-turn summary as a chat display shows it, below the sender's header line with
// the time. Face-down cards read "??" (kept apart here from "?" + "?>", a trigraph).
QString turnEndLog(const QString &lifePoints, const QString &phrase = QStringLiteral("你小子小心啊!"))
{
    const QString hidden = QStringLiteral("??");
    return QStringLiteral("对手 13:05:09\r\n[7] ◎→=[13:5:9]==回合结束==<3>=[1]\r\nLP:") + lifePoints
        + QStringLiteral("\r\n手卡:4\r\n卡组:30\r\n墓地:2\r\n除外:1 (背面：2)\r\n前场:\r\n     <>\r\n     <(2)表攻|")
        + M + QStringLiteral(">\r\n     <里守|") + hidden + QStringLiteral(">\r\n     <>\r\n     <表守|") + N
        + QStringLiteral(">\r\n后场:<><") + S + QStringLiteral("><") + hidden
        + QStringLiteral("><><>\r\n场地|<无>\r\n◎→＼＼") + phrase;
}

TEST(MirrorTest, TurnEndSummaryWithChatClock)
{
    DuelFixture d;
    d.place(0, FieldSpell);
    // Only the log text is set; the checks below show the receiver reads the summary from that
    // alone.
    d.receiver.table.setLogText(turnEndLog(QStringLiteral("7200")));

    // The summary's field line is empty, so the field spell placed beforehand is taken away.
    EXPECT_FALSE(d.opponent(0).visible);
    expectSlot(d, 2, S, 1, 0, QStringLiteral("0"));
    expectSlot(d, 3, QStringLiteral("??"), 0, 0, QStringLiteral("0"));
    expectSlot(d, 7, M, 1, 0, QStringLiteral("2"));
    expectSlot(d, 8, QStringLiteral("??"), 0, 1, QStringLiteral("0"));
    expectSlot(d, 10, N, 1, 1, QStringLiteral("0"));
    // The "(2)" that became slot 7's counter is not kept in its stored name.
    EXPECT_EQ(d.opponent(7).storedName, M) << "the counter is not part of the entry";
    EXPECT_EQ(d.hand(), 4);
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 7200);
    EXPECT_EQ(d.receiver.table.RstDeckNum, 30);
    // The time from the summary is taken as the chat clock {13, 5, 9}, and the clock is started
    // once.
    EXPECT_EQ(d.receiver.table.chatClock, (std::array<int, 3> { 13, 5, 9 }));
    EXPECT_EQ(d.clockStarts, 1);
}

TEST(MirrorTest, TurnEndPhraseIsNoMove)
{
    DuelFixture d;
    // The phrase reads like a draw and an LP change, but it sits in the summary's closing line. So
    // hand, LP and the opponent-sentence history all stay as the summary left them.
    d.receiver.table.setLogText(turnEndLog(QStringLiteral("7200"), QStringLiteral("你抽牌吧,LP变为<0>")));
    EXPECT_EQ(d.hand(), 4);
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 7200);
    EXPECT_EQ(d.receiver.history.list(ActionHistory::OpponentSentences).MsgNum(), 0);
}

TEST(MirrorTest, FailureEndsTheFullStateReadOnly)
{
    DuelFixture d;
    d.receiver.table.opponentLifePoints = 500;
    // The LP line fails to parse. The hand line before it has already been applied, while LP keeps
    // its earlier 500 and the clock, which comes later, never starts.
    d.receiver.table.setLogText(turnEndLog(QStringLiteral("99999999999"))); // beyond 32 bits
    EXPECT_EQ(d.hand(), 4) << "lines before the failure were read";
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 500);
    EXPECT_EQ(d.clockStarts, 0) << "lines after it were not";

    // A block without the lines before it: the field is emptied, nothing else happens.
    d.place(7, M);
    // A lone closing marker with none of the summary's lines before it only clears the opponent
    // field.
    d.receiver.table.setLogText(QStringLiteral("[1] ◎→＼＼"));
    EXPECT_FALSE(d.opponent(7).visible);
    EXPECT_EQ(d.hand(), 4);
}

TEST(MirrorTest, WholeRowHandAndPileMoves)
{
    // Each case gives one whole-row, hand or pile sentence and what the receiver must then hold.
    // That is the graveyard, the banished pile, the hand count, and whether the monsters in 6 and
    // 8 and the spells in 2 and 0 are still shown.
    const struct
    {
        QString sentence;
        QStringList graveyard;
        QStringList banished;
        int hand;
        bool monstersShown;
        bool spellsShown;
    } cases[] = {
        { QStringLiteral("己方场上所有怪兽卡|~%1~%2~全部送往墓地").arg(M, N), { M, N, S, M, N }, { N }, 3, false,
            true },
        { QStringLiteral("己方场上所有怪兽卡|~Token  0/0~%1~全部送往墓地").arg(M), { M, N, S, M }, { N }, 3, false,
            true },
        { QStringLiteral("己方场上所有魔/陷卡|~%1~[??]~(2)全部加入手卡").arg(S), { M, N, S }, { N }, 5, true, false },
        { QStringLiteral("己方所有手卡|~%1~%2~全部从游戏中除外").arg(M, N), { M, N, S }, { N, M, N }, 0, true, true },
        { QStringLiteral("己方所有手卡|~全部放回卡组顶端"), { M, N, S }, { N }, 0, true, true },
        { QStringLiteral("己方墓地|,,,,,|*:2张:*~%1~%2~全部从游戏中除外").arg(M, S), { N }, { N, M, S }, 3, true,
            true },
        { QStringLiteral("己方除外区|,,,,,|*:1张:*~%1~(1)张全部加入手卡").arg(N), { M, N, S }, {}, 4, true, true },
        { QStringLiteral("己方墓地|,,,,,|*:1张:*~%1~全部放回卡组顶端/额外卡堆").arg(M), { N, S }, { N }, 3, true,
            true },
        { QStringLiteral("己方墓地|,,,,,|*:1张:*~%1~(99999)张全部加入手卡").arg(M), { N, S }, { N },
            TableModel::MaxOpponentHand, true, true },
    };
    // Every case starts from the same board, e.g. graveyard {M, N, S} plus both monsters gives {M,
    // N, S, M, N}. A "Token" entry is not added to a pile, and "(2)" to the hand makes 3 + 2 = 5.
    // "(99999)" is capped at MaxOpponentHand.
    for (const auto &c : cases) {
        DuelFixture d;
        d.place(6, M);
        d.place(8, N);
        d.place(2, S);
        d.place(0, FieldSpell);
        d.giveHand(3);
        for (const QString &card : { M, N, S })
            d.pile(Graveyard).PushData(card);
        d.pile(Banished).PushData(N);

        d.say(c.sentence);
        const std::string sentence = c.sentence.toStdString();
        EXPECT_EQ(d.pile(Graveyard).CardInfos(), c.graveyard) << sentence;
        EXPECT_EQ(d.pile(Banished).CardInfos(), c.banished) << sentence;
        EXPECT_EQ(d.hand(), c.hand) << sentence;
        EXPECT_EQ(d.opponent(6).visible && d.opponent(8).visible, c.monstersShown) << sentence;
        EXPECT_EQ(d.opponent(2).visible && d.opponent(0).visible, c.spellsShown) << sentence;
        // The banished pile's image is blank exactly when that pile ends up empty.
        EXPECT_EQ(d.receiver.table.pileImages[Banished].face == TableModel::PileImage::Blank, c.banished.isEmpty())
            << sentence;
    }
}

// Each call names a slot outside 0 to 10, works on an empty hand, moves past zone 10 or gets empty
// text. Afterwards no slot is shown and the hand stays at 0.
TEST(MirrorTest, StepsOutsideTheTableAreSkipped)
{
    DuelFixture d;
    d.mirror.RFieldAdd(M, -1, 1, 0);
    d.mirror.RFieldAdd(M, 11, 1, 0);
    d.mirror.RCardDelRea(11, true);
    d.mirror.RCardDelRea(-1, true);
    d.mirror.Rhandcard(2);
    d.mirror.Rhandcard(0);
    d.mirror.RCardMove(QStringLiteral("(10)<x>向右移动"), M); // no zone 11: the card leaves zone 10
    d.mirror.RSendAll(QString());
    d.mirror.RFieldInfo(QString());
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot)
        EXPECT_FALSE(d.opponent(slot).visible) << slot;
    EXPECT_EQ(d.hand(), 0);
}

} // namespace
