/*
 * Tests how the receiving side of a duel link reads the opponent's sentences from the log and
 * mirrors them onto its own table. A DuelFixture pairs a sender and a receiver. Each test writes a
 * sentence through say or send, or feeds a raw line to the reader, then checks the receiver's
 * table model, piles, counter boxes and histories. Table-driven tests build a fresh fixture for
 * every case, so no table state carries from one case to the next. The cases fix which lines count
 * as the opponent's moves, how zone numbers and amounts are parsed and bounded, and which
 * sentences must leave the table untouched.
 */
#include "DuelFixture.h"

#include <gtest/gtest.h>

namespace {

// Shorthands for the opponent's piles as the receiver sees them, used as indices into d.pile.
constexpr int Graveyard = TablePiles::OpponentGraveyard;
constexpr int Banished = TablePiles::OpponentBanished;
// Card texts shared by the tests; stored names and pile contents are compared against these exact
// strings.
const QString M = DuelFixture::Monster;
const QString S = DuelFixture::Spell;
const QString N = DuelFixture::Normal;

// The receiver's role mark decides which log lines are the opponent's moves. Only a line whose
// first arrow is preceded by nothing but the other side's mark, or by no mark, is mirrored.
TEST(SentenceReaderTest, MirrorsOnlyTheOpponentsLinesAndAlwaysShowsLifePoints)
{
    const struct
    {
        // The receiver's own mark. An empty mark means no role yet, and then no line is mirrored.
        QString receiverMark;
        QString line;
        // When true, the draw of two lands in the hand and one entry goes into both histories;
        // when false, all three stay at zero.
        bool mirrored;
    } cases[] = {
        { QStringLiteral("●"), QStringLiteral("◎→抽取(2)张卡"), true },
        { QStringLiteral("●"), QStringLiteral("●→抽取(2)张卡"), false }, // own sentence
        { QStringLiteral("●"), QStringLiteral("◎抽取(2)张卡"), false }, // no arrow: chat
        { QString(), QStringLiteral("◎→抽取(2)张卡"), false }, // no role yet
        { QStringLiteral("◎"), QStringLiteral("→抽取(2)张卡"), true }, // sender without role
        { QStringLiteral("●"), QStringLiteral("◎→抽取(2)张卡<●>"), true }, // the mark in a card text
        { QStringLiteral("●"), QStringLiteral(" ◎→抽取(2)张卡"), true },
        // The mark counts only at the start, right before the first arrow.
        { QStringLiteral("●"), QStringLiteral("┊好的→抽取(2)张卡┊"), false }, // a chat line
        { QStringLiteral("●"), QStringLiteral("我是◎→抽取(2)张卡"), false },
        { QStringLiteral("●"), QStringLiteral("<[通常魔法][→] >抽取(2)张卡→"), false },
        { QStringLiteral("◎"), QStringLiteral("●●→抽取(2)张卡"), false },
    };
    for (const auto &c : cases) {
        DuelFixture d;
        // The mark must be set before the line is read, because the reader compares the line's
        // leading mark against it.
        d.receiver.history.RoleMark = c.receiverMark;
        int shown = 0;
        // Counts table refreshes, so the test can check that a refresh happens even for a line
        // that is not mirrored.
        QObject::connect(&d.receiver.table, &TableModel::changed, [&shown] { ++shown; });
        // Feeds one raw log line, bypassing the sender, so that lines a sender would never write
        // can be tested too.
        d.reader.WithHistory(c.line);
        EXPECT_EQ(d.hand(), c.mirrored ? 2 : 0) << c.line.toStdString();
        EXPECT_EQ(d.receiver.history.list(ActionHistory::OpponentSentences).MsgNum(), c.mirrored ? 1 : 0);
        EXPECT_EQ(d.receiver.history.list(ActionHistory::WholeLog).MsgNum(), c.mirrored ? 1 : 0);
        // Even chat, own lines and lines read before a role is set must still refresh the
        // life-point display.
        EXPECT_GE(shown, 1) << "the opponent's life points are shown after every line";
    }
}

TEST(SentenceReaderTest, ArrowsInsideChatLinesAndNamesAreNoMoves)
{
    DuelFixture d;
    d.place(7, M);
    // The sender files a chat line that contains an arrow and a life-point phrase; it must not be
    // read as a move.
    d.sender.history.History(HistoryArgs::of(6, 1, 1, 1, QStringLiteral("┊好的→LP变为<0>┊"))); // a chat line
    // The card name itself holds an arrow and a life-point phrase. The sentence still adds one
    // card to the hand, but nothing inside the name is acted on.
    d.say(QStringLiteral("添加一张手牌[通常魔法][→LP变为<0>] "));
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 8000);
    EXPECT_EQ(d.hand(), 1);
    // The monster placed in zone 7 must stay, since no part of either line names a field move.
    EXPECT_TRUE(d.opponent(7).visible);
}

TEST(SentenceReaderTest, FilesThePreparedLineAndRunsOncePerLogChange)
{
    DuelFixture d;
    // The backtick in the phase text is part of the sender's wording; the filed entry checked
    // below shows it as a tilde.
    d.say(QStringLiteral("抽卡`阶段"));
    d.say(QStringLiteral("抽取(1)张卡"));
    VsMsg &opponents = d.receiver.history.list(ActionHistory::OpponentSentences);
    // GetMsgV(1) returns the first filed sentence, so the history is read with indices starting at
    // one.
    int first = 1;
    // The filed entry carries the opponent mark and the arrow, which shows that the prepared line
    // is filed rather than the bare sentence.
    EXPECT_EQ(opponents.GetMsgV(first), QStringLiteral("◎→抽卡~阶段"));
    EXPECT_EQ(d.hand(), 1);

    // The same text again is no change of the log, so the draw is not repeated.
    d.receiver.table.setLogText(d.receiver.table.logText());
    // Setting the log to its current text must not count as new text; otherwise the draw would be
    // applied a second time.
    EXPECT_EQ(d.hand(), 1);
    EXPECT_EQ(opponents.MsgNum(), 2);

    // A full-state block is mirrored but not filed.
    d.sender.ops.announceField();
    // Neither history grows: the field announcement changes the table but is not filed as a
    // sentence.
    EXPECT_EQ(opponents.MsgNum(), 2);
    EXPECT_EQ(d.receiver.history.list(ActionHistory::WholeLog).MsgNum(), 2);
}

TEST(SentenceReaderTest, CardToHand)
{
    DuelFixture d;
    // Graveyard order N, M, N; the next steps check which copy a take removes.
    d.pile(Graveyard).PushData(N);
    d.pile(Graveyard).PushData(M);
    d.pile(Graveyard).PushData(N);

    // A draw from the top of the deck adds to the hand and leaves the graveyard at three cards.
    d.send(0, 10, 0, 1, M, 0, 1); // 从卡组顶端取一张卡加入手卡
    EXPECT_EQ(d.hand(), 1);
    EXPECT_EQ(d.pile(Graveyard).Count(), 3);

    // Only the first matching N is removed, leaving M and then N.
    d.send(0, 11, 0, 0, N); // 从墓地取<N>加入手卡: the first N goes
    EXPECT_EQ(d.hand(), 2);
    EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ M, N }));

    d.place(7, M);
    // The sender needs the card in its own zone 7 so that its sentence names that zone.
    d.sender.ops.FieldCardAdd(M, 7, 10);
    d.send(0, 18, 7, 0, M); // 从场上(7)取<M>加入手卡
    // The zone is emptied because the card moved to the hand.
    EXPECT_FALSE(d.opponent(7).visible);
    EXPECT_EQ(d.hand(), 3);

    // Two plain sentences, each adding one card, take the hand from three to five.
    d.say(QStringLiteral("抽牌"));
    d.say(QStringLiteral("添加一张手牌") + S);
    EXPECT_EQ(d.hand(), 5);

    // Group 1 wins over the graveyard group: the card is taken, not put back.
    d.say(QStringLiteral("从墓地取<") + M + QStringLiteral(">加入手卡送往墓地"));
    EXPECT_EQ(d.hand(), 6);
    // M leaves the graveyard and nothing is put back, so only N is left.
    EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ N }));
}

TEST(SentenceReaderTest, PlacementFaceAndPosition)
{
    const struct
    {
        // These four values are passed straight to d.send after the group number 1; their meaning
        // follows the sentence shown beside each case.
        int chosen, index, extra, ss;
        QString card;
        // Expected zone, face (Denote), position (Statue), and hand size starting from three
        // cards.
        int slot, face, statue, handAfter;
    } cases[] = {
        { 9, 12, 7, 0, QString(), 7, 0, 1, 2 }, // 从手卡~取一张怪兽卡盖到场上(7)
        { 9, 12, 3, 0, QString(), 3, 0, 0, 2 }, // 从手卡~取一张魔/陷卡盖到场上(3)
        { 29, 12, 8, 0, M, 8, 1, 0, 2 }, // 从手卡~召唤<M>(8)
        { 19, 12, 2, 0, S, 2, 1, 0, 2 }, // 从手卡~发动<S>(2)
        { 11, 0, 4, 0, S, 4, 1, 0, 3 }, // 从墓地~发动<S>(4)
        { 31, 0, 9, 1, M, 9, 1, 0, 3 }, // ...特殊召唤<M>(9)呈攻击表示
        { 31, 0, 9, 2, M, 9, 1, 1, 3 }, // ...呈守备表示
        { 31, 0, 9, 4, M, 9, 0, 1, 3 }, // ...呈背面守备表示
        { 33, 0, 6, 0, M, 6, 1, 0, 3 }, // 从额外牌堆~特殊召唤<M>(6)
        { 56, 0, 8, 0, M, 8, 1, 1, 3 }, // ~特殊召唤<M>(8)呈防守表示
        { 46, 0, 0, 0, S, 0, 1, 0, 3 }, // ~特殊召唤<S>(0)呈攻击表示
    };
    for (const auto &c : cases) {
        DuelFixture d;
        // Three cards in hand, so placements from the hand leave two and placements from elsewhere
        // leave three.
        d.giveHand(3);
        d.send(1, c.chosen, c.index, c.extra, c.card, c.ss);
        // The sender's last own sentence labels every failure, so a broken case shows which
        // sentence it was.
        const QString sent = d.sender.history.list(ActionHistory::OwnSentences).GetTop();
        const CardSlot &slot = d.opponent(c.slot);
        EXPECT_TRUE(slot.visible) << sent.toStdString();
        // Set cards arrive with an empty stored name, because the sentence does not name them.
        EXPECT_EQ(slot.storedName, c.card) << sent.toStdString();
        EXPECT_EQ(slot.Denote, c.face) << sent.toStdString();
        EXPECT_EQ(slot.Statue, c.statue) << sent.toStdString();
        EXPECT_EQ(d.hand(), c.handAfter) << sent.toStdString();
    }
}

TEST(SentenceReaderTest, PlacementTakesTheCardFromWhereItWas)
{
    DuelFixture d;
    d.pile(Graveyard).PushData(M);
    // The card taken from the graveyard leaves it empty, and the pile image must not be left
    // showing a card back.
    d.send(1, 31, 0, 9, M, 2); // from the graveyard
    EXPECT_EQ(d.pile(Graveyard).Count(), 0);
    EXPECT_NE(d.receiver.table.pileImages[Graveyard].face, TableModel::PileImage::Back);

    // The sender holds the card in zone 9 so that its sentence can name a move from 9 to 10.
    d.sender.ops.FieldCardAdd(M, 9, 10);
    d.send(1, 39, 9, 10, M, 1); // 从怪兽区(9)~特殊召唤<M>(10)呈攻击表示
    // A move between zones empties the old zone and fills the new one under the same name.
    EXPECT_FALSE(d.opponent(9).visible);
    EXPECT_TRUE(d.opponent(10).visible);
    EXPECT_EQ(d.opponent(10).CardName(), M);
}

TEST(SentenceReaderTest, TokensFillTheFirstEmptyMonsterZones)
{
    DuelFixture d;
    const QString token = QStringLiteral("Token  0/0");
    d.place(7, M);
    // Three tokens go into the first empty monster zones. Zone 7 holds M, so 6, 8 and 9 are
    // filled, 10 stays empty and M is not overwritten.
    d.send(1, 46, 0, 30, token); // ~特殊召唤3个<Token  0/0>呈攻击表示
    for (int slot : { 6, 8, 9 })
        EXPECT_EQ(d.opponent(slot).storedName, token) << slot;
    EXPECT_EQ(d.opponent(7).storedName, M);
    EXPECT_FALSE(d.opponent(10).visible);

    d.send(1, 56, 0, 20, token); // two more in defence; only zone 10 is left
    EXPECT_EQ(d.opponent(10).storedName, token);
    // Defence tokens arrive face up (Denote 1) in defence position (Statue 1).
    EXPECT_EQ(d.opponent(10).Statue, 1);
    EXPECT_EQ(d.opponent(10).Denote, 1);
    EXPECT_EQ(d.opponent(7).storedName, M);

    // Tokens never reach a pile.
    d.send(2, 8, 6, 0, token);
    // Banishing a token also only clears its zone.
    d.send(9, 8, 8, 0, token);
    EXPECT_FALSE(d.opponent(6).visible);
    EXPECT_FALSE(d.opponent(8).visible);
    EXPECT_EQ(d.pile(Graveyard).Count(), 0);
    // Neither the graveyard nor the banished pile gains a card from either token sentence.
    EXPECT_EQ(d.pile(Banished).Count(), 0);
}

TEST(SentenceReaderTest, SendToOpponentsGraveyardLandsInOwnGraveyard)
{
    DuelFixture d;
    d.place(7, M);
    // A token in zone 8, so the test can check that it does not land in the own graveyard.
    d.place(8, QStringLiteral("[Token 0]"));
    d.say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">送入对手墓地"));
    d.say(QStringLiteral("己方场上(8)<[Token 0]>送入对手墓地"));
    EXPECT_FALSE(d.opponent(7).visible);
    EXPECT_FALSE(d.opponent(8).visible);
    // Only M arrives: the receiver's own graveyard takes the card, and the token just leaves the
    // field.
    EXPECT_EQ(d.receiver.table.piles[TablePiles::OwnGraveyard].CardInfos(), QStringList({ M }));
    // The own graveyard image must change from blank once it holds a card.
    EXPECT_NE(d.receiver.table.pileImages[TablePiles::OwnGraveyard].face, TableModel::PileImage::Blank);
    // The opponent's graveyard stays empty, so the card is not counted twice.
    EXPECT_EQ(d.pile(Graveyard).Count(), 0);

    // The slot must be a plain number here; the card still goes to the graveyard.
    d.place(7, M);
    // "7号" is not a plain zone number, so zone 7 keeps its card, yet a second M still reaches the
    // own graveyard.
    d.say(QStringLiteral("己方场上(7号)<") + M + QStringLiteral(">送入对手墓地"));
    EXPECT_TRUE(d.opponent(7).visible);
    EXPECT_EQ(d.receiver.table.piles[TablePiles::OwnGraveyard].Count(), 2);
}

TEST(SentenceReaderTest, ToTheGraveyard)
{
    const struct
    {
        int chosen, index;
        int emptied; // opponent slot emptied, -1 none
        // Size of the hand after the sentence, starting from two cards.
        int handAfter; // of 2
    } cases[] = {
        { 8, 7, 7, 2 }, // 将<M>从~场上(7)~送往墓地
        { 18, 7, 7, 2 }, // ~场上(7)~的<M>被破坏
        { 28, 7, 7, 2 }, // 将~场上(7)~的<M>解~放
        { 39, 0, -1, 1 }, // 随机舍弃~手卡~<M>
        { 9, 0, -1, 1 }, // 将<M>从~手卡~送往墓地
        { 0, 0, -1, 2 }, // 将<M>从~卡组顶端~送往墓地
    };
    for (const auto &c : cases) {
        DuelFixture d;
        d.giveHand(2);
        d.place(7, M);
        d.send(2, c.chosen, c.index, 0, M);
        const std::string sent = d.sender.history.list(ActionHistory::OwnSentences).GetTop().toStdString();
        // Zone 7 is emptied only in the cases that name it; hand and deck cases leave it in place.
        EXPECT_EQ(d.opponent(7).visible, c.emptied != 7) << sent;
        EXPECT_EQ(d.hand(), c.handAfter) << sent;
        // Whatever the source (field, hand or deck top), the graveyard ends up holding exactly M.
        EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ M })) << sent;
    }
}

TEST(SentenceReaderTest, ZoneNumberInTheWhereTextIsStrict)
{
    // A zone text with trailing letters, a value of 256 or more, a negative value or an empty text
    // is rejected.
    for (const QString &zone : { QStringLiteral("7a"), QStringLiteral("256"), QStringLiteral("-1"), QString() }) {
        DuelFixture d;
        d.place(7, M);
        d.say(QStringLiteral("将<") + M + QStringLiteral(">从~场上(") + zone + QStringLiteral(")~送往墓地"));
        // A rejected zone means zone 7 keeps its card.
        EXPECT_TRUE(d.opponent(7).visible) << zone.toStdString();
        EXPECT_EQ(d.pile(Graveyard).Count(), 1) << "the next step still runs";
    }
    DuelFixture d;
    d.place(7, M);
    // Spaces around the number are allowed, so this sentence clears zone 7.
    d.say(QStringLiteral("将<") + M + QStringLiteral(">从~场上( 7 )~送往墓地"));
    EXPECT_FALSE(d.opponent(7).visible);
}

TEST(SentenceReaderTest, LifePointsAreHeldBeyond16Bit)
{
    const struct
    {
        // Indices into the life-point menu.
        int chosen; // 0 变为, 1 回复, 2 损失
        QString amount;
        // Only the leading digits are read, as "12abc" giving 12 shows. A text with no digits
        // reads as 0. Results beyond the 16-bit range are kept as they are.
        qint64 expected; // from 8000
    } cases[] = {
        { 2, QStringLiteral("1000"), 7000 },
        { 1, QStringLiteral("500"), 8500 },
        { 0, QStringLiteral("0"), 0 },
        { 0, QStringLiteral("-32768"), -32768 },
        { 0, QStringLiteral("12abc"), 12 },
        { 0, QStringLiteral("abc"), 0 },
        { 1, QStringLiteral("24767"), 32767 },
        { 1, QStringLiteral("24768"), 32768 },
        { 2, QStringLiteral("40769"), -32769 },
        { 0, QStringLiteral("32768"), 32768 },
        { 0, QStringLiteral("2147483647"), 2147483647 },
        { 2, QStringLiteral("99999999999"), 8000 }, // an amount beyond 32 bits is not read
        { 2, QStringLiteral("-99999999999"), 8000 },
    };
    // Each case starts from 8000, so the expected value is 8000 changed by one amount.
    for (const auto &c : cases) {
        DuelFixture d;
        // Group 3 is the life-point group; the amount text is passed as the card argument.
        d.send(3, c.chosen, 0, 0, c.amount);
        EXPECT_EQ(d.receiver.table.opponentLifePoints, c.expected) << c.chosen << " " << c.amount.toStdString();
    }

    // "LP翻倍" three times from 8000.
    DuelFixture d;
    for (const char *amount : { "8000", "16000", "32000" })
        d.send(3, 1, 1, 0, QLatin1String(amount));
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 64000);
    // A loss of 100000 from 64000 gives -36000, so the total may go below zero.
    d.send(3, 2, 2, 0, QStringLiteral("100000"));
    EXPECT_EQ(d.receiver.table.opponentLifePoints, -36000);
}

TEST(SentenceReaderTest, FaceAndPositionChanges)
{
    DuelFixture d;
    // place takes the zone, the name, then face and position: here face up, in defence.
    d.place(7, M, 1, 1);
    d.send(4, 0, 7, 0, M); // (7)<M>变为里侧表示: position stays
    EXPECT_EQ(d.opponent(7).Denote, 0);
    EXPECT_EQ(d.opponent(7).Statue, 1);
    EXPECT_EQ(d.opponent(7).CardName(), QStringLiteral("??"));
    d.send(4, 1, 7, 0, M); // 打开
    EXPECT_EQ(d.opponent(7).Denote, 1);
    EXPECT_EQ(d.opponent(7).Statue, 1);
    // The card is turned face down by hand first, so the activation must turn it face up again.
    d.opponent(7).Denote = 0;
    d.send(4, 2, 7, 0, M); // 效果发动
    EXPECT_EQ(d.opponent(7).Denote, 1);

    // The position words come from the sender's own slot.
    d.sender.ops.FieldCardAdd(M, 7, 0); // face down, sideways
    d.opponent(7).Denote = 0;
    // With the sender's card face down, the flip turns the mirror face up in attack position
    // (Statue 0).
    d.send(5, 0, 7, 0, M); // 反转
    EXPECT_EQ(d.opponent(7).Denote, 1);
    EXPECT_EQ(d.opponent(7).Statue, 0);
    // The sender's slot is now face up in attack, so its sentence changes the position to defence.
    d.sender.table.own(7).Denote = 1;
    d.sender.table.own(7).Statue = 0;
    d.send(5, 0, 7, 0, M); // 改为防守表示
    EXPECT_EQ(d.opponent(7).Statue, 1);
    d.sender.table.own(7).Statue = 1;
    d.send(5, 0, 7, 0, M); // 改为攻击表示
    EXPECT_EQ(d.opponent(7).Statue, 0);

    // Without a zone number nothing happens.
    d.say(QStringLiteral("己方手牌<") + M + QStringLiteral(">效果发动"));
    // Only zone 7 was ever filled, so any other visible zone would mean the sentence placed a
    // card.
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot)
        EXPECT_EQ(d.opponent(slot).visible, slot == 7);
}

TEST(SentenceReaderTest, Banish)
{
    DuelFixture d;
    d.giveHand(1);
    d.place(7, M);
    d.pile(Graveyard).PushData(N);
    d.send(9, 8, 7, 0, M); // 将场上(7)的<M>从游戏中除外
    d.send(9, 1, 0, 0, N); // 将墓地的<N>从游戏中除外
    d.send(9, 39, 0, 0, S); // 随机将手卡的<S>从游戏中除外
    EXPECT_FALSE(d.opponent(7).visible);
    EXPECT_EQ(d.pile(Graveyard).Count(), 0);
    EXPECT_EQ(d.hand(), 0);
    // Banished cards are added in the order of the sentences: field, then graveyard, then hand.
    EXPECT_EQ(d.pile(Banished).CardInfos(), QStringList({ M, N, S }));
}

TEST(SentenceReaderTest, BackToTheDeckAndTheExtraDeck)
{
    DuelFixture d;
    d.giveHand(2);
    d.place(7, M);
    d.place(6, M);
    d.pile(Graveyard).PushData(N);
    d.pile(Graveyard).PushData(S);
    d.send(10, 1, 0, 0, N); // <N>从墓地~放回卡组顶端
    // This sentence takes an unnamed card from the hand, so the hand drops from two to one.
    d.send(10, 9, 13, 0, M); // 一张卡从手卡(3)~放回卡组顶端
    d.send(10, 8, 7, 1, M); // <M>从场上(7)~放回卡组底端
    EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ S }));
    EXPECT_EQ(d.hand(), 1);
    EXPECT_FALSE(d.opponent(7).visible);

    // Returns to the extra deck clear the zone or graveyard entry just like returns to the main
    // deck.
    d.send(12, 8, 6, 0, M); // <M>从场上(6)返回额外牌堆
    d.send(12, 1, 0, 0, S); // <S>从墓地返回额外牌堆
    EXPECT_FALSE(d.opponent(6).visible);
    EXPECT_EQ(d.pile(Graveyard).Count(), 0);
}

TEST(SentenceReaderTest, NewDuelOfTheOpponent)
{
    const struct
    {
        QString sentence;
        bool extraShown;
    } cases[] = {
        { QStringLiteral("2009年3月1日禁卡表<开始吧> 先攻"), true },
        { QStringLiteral("2009年3月1日禁卡表后攻[额外卡组为空]"), false },
        { QStringLiteral("2009年3月1日禁卡表后攻[13:5:9][额外卡组为空]"), false },
    };
    for (const auto &c : cases) {
        DuelFixture d;
        d.giveHand(7);
        d.place(3, S);
        d.opponent(3).note = QStringLiteral("备忘");
        d.pile(Graveyard).PushData(M);
        d.pile(Banished).PushData(M);
        d.receiver.table.opponentLifePoints = 100;
        d.say(c.sentence);
        // A new duel sets the opponent's hand to five whatever it held before, here seven.
        EXPECT_EQ(d.hand(), 5);
        EXPECT_FALSE(d.opponent(3).visible);
        // Zones, their notes, both piles and the life points return to the start state.
        EXPECT_TRUE(d.opponent(3).note.isEmpty());
        EXPECT_EQ(d.pile(Graveyard).Count() + d.pile(Banished).Count(), 0);
        EXPECT_EQ(d.receiver.table.pileImages[Graveyard].face, TableModel::PileImage::Blank);
        EXPECT_EQ(d.receiver.table.opponentLifePoints, 8000);
        // The extra-deck pile shows a back unless the sentence reports an empty extra deck.
        EXPECT_EQ(d.receiver.table.pileImages[TablePiles::OpponentExtra].face,
            c.extraShown ? TableModel::PileImage::Back : TableModel::PileImage::Blank)
            << c.sentence.toStdString();
    }
}

TEST(SentenceReaderTest, RestartAndNewDeckResetTheOpponentsHalf)
{
    // Each sentence resets the opponent's half: hand, zones and life points.
    for (const QString &sentence : { QStringLiteral("2009年3月1日禁卡表 DUEL!!"), QStringLiteral("读入新卡组"),
             QStringLiteral("更换新卡组-检查卡组中...") }) {
        DuelFixture d;
        d.giveHand(3);
        d.place(9, M);
        d.receiver.table.opponentLifePoints = 1;
        d.say(sentence);
        EXPECT_EQ(d.hand(), 0);
        EXPECT_FALSE(d.opponent(9).visible);
        EXPECT_EQ(d.receiver.table.opponentLifePoints, 8000);
    }
    DuelFixture d;
    d.giveHand(3);
    d.sender.ops.restart(); // the sender's own "重新开局" sentence
    // The restart done through the sender's own operations also clears the hand.
    EXPECT_EQ(d.hand(), 0);
}

TEST(SentenceReaderTest, Phases)
{
    const struct
    {
        QString text;
        int panel;
    } cases[] = {
        { QStringLiteral("抽卡`阶段"), 5 }, { QStringLiteral("准备`阶段"), 6 }, { QStringLiteral("主`阶段1"), 7 },
        { QStringLiteral("战斗`阶段"), 8 }, { QStringLiteral("主`阶段2"), 10 }, { QStringLiteral("结束^阶段"), 11 },
        { QStringLiteral("伤害判定阶段"), 3 }, // no phase panel: unchanged
    };
    for (const auto &c : cases) {
        DuelFixture d;
        // Preset to 3 so that a sentence without a matching phase visibly leaves the panel
        // unchanged.
        d.receiver.table.opponentPhasePanel = 3;
        d.say(c.text);
        EXPECT_EQ(d.receiver.table.opponentPhasePanel, c.panel) << c.text.toStdString();
    }
}

TEST(SentenceReaderTest, MoveToTheNeighbourZone)
{
    DuelFixture d;
    // Face up in defence, with a note and a counter, all of which must travel with the card.
    d.place(7, M, 1, 1);
    d.opponent(7).note = QStringLiteral("备忘");
    d.counter(7) = QStringLiteral("2");
    // The box flag set here is the one the move must carry to zone 6.
    d.receiver.table.counterShown[18] = true;
    d.say(QStringLiteral("(7)<") + M + QStringLiteral(">向左移动"));
    EXPECT_FALSE(d.opponent(7).visible);
    EXPECT_TRUE(d.opponent(7).note.isEmpty());
    // The vacated zone's counter text is reset to "0" and its box is hidden.
    EXPECT_EQ(d.counter(7), QStringLiteral("0"));
    EXPECT_FALSE(d.counterShown(7));
    const CardSlot &moved = d.opponent(6);
    EXPECT_TRUE(moved.visible);
    EXPECT_EQ(moved.storedName, M);
    EXPECT_EQ(moved.Denote, 1);
    EXPECT_EQ(moved.Statue, 1);
    EXPECT_EQ(moved.note, QStringLiteral("备忘"));
    EXPECT_EQ(d.counter(6), QStringLiteral("2"));
    EXPECT_TRUE(d.counterShown(6));

    // A face-down card moves under the name the sentence gives it, still face down.
    d.place(5, M, 0, 0);
    // Moving right from zone 5 lands in zone 6, which was emptied by the move before.
    d.say(QStringLiteral("(5)<[??]>向右移动"));
    EXPECT_FALSE(d.opponent(5).visible);
    EXPECT_EQ(d.opponent(6).Denote, 0);
    // The face-down card keeps its hidden name.
    EXPECT_EQ(d.opponent(6).CardName(), QStringLiteral("??"));
}

TEST(SentenceReaderTest, OnlyAZoneMoveMovesACard)
{
    const QString fieldSpell = QStringLiteral("[场地魔法][丁] ");
    DuelFixture d;
    d.place(0, fieldSpell);
    d.place(7, M);
    d.say(QStringLiteral("卡片有移动")); // the pile viewer's reorder
    // A direction without a zone number does not move anything.
    d.say(QStringLiteral("<") + M + QStringLiteral(">向右移动")); // no zone
    // A zone without a direction does not move anything either.
    d.say(QStringLiteral("将(7)<") + M + QStringLiteral(">移动"));
    EXPECT_EQ(d.opponent(0).storedName, fieldSpell);
    // Nothing was moved into zone 1 or zone 8.
    EXPECT_FALSE(d.opponent(1).visible);
    EXPECT_TRUE(d.opponent(7).visible);
    EXPECT_FALSE(d.opponent(8).visible);
}

TEST(SentenceReaderTest, FreeWordsSelectNoGroup)
{
    const QString fieldSpell = QStringLiteral("[场地魔法][丁] ");
    DuelFixture d;
    d.place(0, fieldSpell);
    d.place(6, M);
    d.place(7, N);
    d.giveHand(2);
    d.pile(Graveyard).PushData(S);

    // The note text contains move words, but only the note changes and the hand stays at two.
    d.say(QStringLiteral("己方场上(6)<") + M + QStringLiteral(">修改备注为：被破坏时加入手卡"));
    EXPECT_EQ(d.opponent(6).note, QStringLiteral("被破坏时加入手卡"));
    EXPECT_EQ(d.hand(), 2);

    // A typed attack target that contains a move word must not move the card.
    d.say(QStringLiteral("(6)<") + M + QStringLiteral(">攻击-(7)- 移动要塞")); // dragged onto a monster
    // The target's card text contains numbers and brackets, and none of them is read as a zone or
    // an amount.
    d.say(QStringLiteral("(6)<") + M + QStringLiteral(">选择-(7)- [效果怪兽][反转] 1 1为效果对象"));
    d.sender.ops.FieldCardAdd(M, 6, 20);
    d.send(8, 0, 6, 0, QStringLiteral("移动要塞被破坏")); // the attack menu's typed target
    // The add sentence adds one card, but its free text asking to send everything to the graveyard
    // is ignored.
    d.say(QStringLiteral("添加一张手牌DIY全部送往墓地"));
    // The revealed card's name reads like a take from the graveyard, and it must not be acted on.
    d.say(QStringLiteral("随机显示一张手卡为：[通常魔法][从墓地取回加入手卡] "));
    d.say(QStringLiteral("LP变为0吧抛硬币,结果为正面")); // a duel phrase before the coin

    // Of all these sentences, only the add sentence changes the hand, taking it from two to three.
    EXPECT_EQ(d.hand(), 3) << "only the named card was added";
    EXPECT_EQ(d.pile(Graveyard).CardInfos(), QStringList({ S }));
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 8000);
    EXPECT_EQ(d.opponent(0).storedName, fieldSpell);
    EXPECT_EQ(d.opponent(6).storedName, M);
    EXPECT_EQ(d.opponent(7).storedName, N);
    // Zone 7 stays face up; none of the phrases above flips or clears it.
    EXPECT_EQ(d.opponent(7).Denote, 1);
}

TEST(SentenceReaderTest, ActivationWithATargetKeepsTheCardEntry)
{
    DuelFixture d;
    d.place(3, S, 0, 0);
    // The activation turns the set card face up; the target text after the name must not replace
    // its stored name.
    d.send(4, 2, 3, 0, S + QStringLiteral("选择[效果怪兽][选择者] 1 1为对象"));
    EXPECT_EQ(d.opponent(3).storedName, S);
    EXPECT_EQ(d.opponent(3).Denote, 1);
    d.send(4, 2, 3, 0, S + QStringLiteral("选择为对象")); // an empty answer
    EXPECT_EQ(d.opponent(3).storedName, S);
}

TEST(SentenceReaderTest, NoteOfSeveralLinesArrivesWhole)
{
    DuelFixture d;
    d.place(7, M);
    // The note spans several lines; its last line looks like an opponent's move.
    const QString note = QStringLiteral("第一行\r\n第二行\r\n◎→LP变为<0>");
    d.say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">修改备注为：") + note);
    EXPECT_EQ(d.opponent(7).note, note);
    // The line inside the note is part of the note, so the life points stay at 8000.
    EXPECT_EQ(d.receiver.table.opponentLifePoints, 8000) << "a note's line is no move";
    // The whole note is one filed sentence.
    EXPECT_EQ(d.receiver.history.list(ActionHistory::OpponentSentences).MsgNum(), 1);

    // The next messages stand on their own.
    d.sender.history.History(HistoryArgs::of(6, 1, 1, 1, QStringLiteral("┊好的┊")));
    d.receiver.table.appendLog(QStringLiteral("\r\n对手的信息：\r\n随便说说"));
    d.say(QStringLiteral("抽牌"));
    EXPECT_EQ(d.opponent(7).note, note);
    // The draw after them is read on its own.
    EXPECT_EQ(d.hand(), 1);
    d.say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">修改备注为：短"));
    EXPECT_EQ(d.opponent(7).note, QStringLiteral("短"));
}

TEST(SentenceReaderTest, AddedTextOfALogThatLosesLinesAtItsStart)
{
    const QString head
        = QStringLiteral("[1] ◎→从卡组顶端取一张卡加入手卡，这一行比较长比较长比较长比较长比较长比较长比较长");
    // Two long lines, a message header and a third long line, all joined by CRLF.
    const QString before = head + QStringLiteral("\r\n") + head + QStringLiteral("\r\n对手的信息：\r\n") + head;
    // The log without its first line; the leading line feed is kept.
    const QString kept = before.mid(before.indexOf(QLatin1Char('\n')));
    const struct
    {
        QString before, now;
        // Number of characters counted as new. If the end of the old log is found in the new text,
        // only what follows it counts; otherwise the whole new text counts.
        qsizetype added;
    } cases[] = {
        { QString(), QStringLiteral("abc"), 3 }, { before, before + QStringLiteral("\r\nX"), 3 },
        { before, QStringLiteral("\r\n") + kept + QStringLiteral("\r\nXY"), 4 }, // the link's trimming
        { before, kept + QStringLiteral("\r\nXY"), 4 }, // the log's own limit
        { before, QStringLiteral("别的\r\nXY"), 6 }, // nothing kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(SentenceReader::addedLength(c.before, c.now), c.added) << c.now.toStdString();
}

TEST(SentenceReaderTest, ShufflingSetCardsClearsTheirCountersAndNotes)
{
    DuelFixture d;
    d.place(6, M);
    d.place(7, M, 0, 0);
    // A face-down monster with no name; the shuffle must treat it like the named one.
    d.place(9, QString(), 0, 1);
    d.place(3, S, 0, 0);
    for (int slot : { 6, 7, 9, 3 }) {
        d.opponent(slot).note = QStringLiteral("留");
        d.counter(slot) = QStringLiteral("2");
    }
    d.say(QStringLiteral("盖牌(怪兽)洗切"));
    // The face-down monsters in zones 7 and 9 stay set in defence but lose names, notes and
    // counters, because the shuffle hides which card is where.
    for (int slot : { 7, 9 }) {
        EXPECT_TRUE(d.opponent(slot).visible) << slot;
        EXPECT_EQ(d.opponent(slot).Denote, 0) << slot;
        EXPECT_EQ(d.opponent(slot).Statue, 1) << slot;
        EXPECT_TRUE(d.opponent(slot).storedName.isEmpty()) << "which card is where is not known";
        EXPECT_TRUE(d.opponent(slot).note.isEmpty()) << slot;
        EXPECT_EQ(d.counter(slot), QStringLiteral("0")) << slot;
    }
    EXPECT_EQ(d.opponent(6).note, QStringLiteral("留")) << "face-up cards are not shuffled";
    EXPECT_EQ(d.counter(6), QStringLiteral("2"));
    // A set spell keeps its counter until the spell and trap shuffle.
    EXPECT_EQ(d.counter(3), QStringLiteral("2"));

    d.say(QStringLiteral("盖牌(魔陷)洗切"));
    EXPECT_TRUE(d.opponent(3).note.isEmpty());
    EXPECT_EQ(d.counter(3), QStringLiteral("0"));
    // The spell shuffle clears the note and counter but leaves the card in place.
    EXPECT_TRUE(d.opponent(3).visible);
}

TEST(SentenceReaderTest, CountersOfOneCard)
{
    DuelFixture d;
    d.place(7, M);
    d.say(QStringLiteral("(7)<") + M + QStringLiteral(">的指示物加一,现为3"));
    EXPECT_EQ(d.counter(7), QStringLiteral("3"));
    // A face-up card's box shows while its counter is above zero and hides when the counter is
    // cleared to zero.
    EXPECT_TRUE(d.counterShown(7));
    d.say(QStringLiteral("清空(7)<") + M + QStringLiteral(">的指示物,现为0"));
    EXPECT_EQ(d.counter(7), QStringLiteral("0"));
    EXPECT_FALSE(d.counterShown(7));

    // Face down: the text changes, the box keeps its visibility.
    d.place(8, M, 0, 1);
    d.say(QStringLiteral("(8)<") + M + QStringLiteral(">的指示物加一,现为2"));
    EXPECT_EQ(d.counter(8), QStringLiteral("2"));
    // A face-down card's counter text changes, but its box stays hidden.
    EXPECT_FALSE(d.counterShown(8));

    // A zone that does not exist changes nothing.
    d.say(QStringLiteral("(11)<") + M + QStringLiteral(">的指示物加一,现为4"));
    d.say(QStringLiteral("(-1)<") + M + QStringLiteral(">的指示物加一,现为4"));
    // Zones 11 and -1 are out of range, so no box may hold the "4" those sentences gave.
    for (int box = 0; box < TableModel::CounterBoxes; ++box)
        EXPECT_NE(d.receiver.table.counters[box], QStringLiteral("4"));
}

TEST(SentenceReaderTest, CountersOfAWholeRow)
{
    DuelFixture d;
    d.place(6, M);
    // Face down, so the row sentence leaves its counter of 5 untouched.
    d.place(7, M, 0, 1); // face down: untouched
    d.place(2, S);
    d.counter(6) = QStringLiteral("2");
    d.counter(7) = QStringLiteral("5");
    d.counter(2) = QStringLiteral("1");
    d.say(QStringLiteral("己方场上所有正面显示的怪兽卡的指示物加1"));
    EXPECT_EQ(d.counter(6), QStringLiteral("3"));
    EXPECT_EQ(d.counter(7), QStringLiteral("5"));
    EXPECT_EQ(d.counter(2), QStringLiteral("1"));
    // An empty zone gets no counter from a row sentence.
    EXPECT_EQ(d.counter(8), QStringLiteral("0")) << "an empty zone has no counter";
    EXPECT_TRUE(d.counterShown(6)) << "a counter shows as on the sender's table";
    EXPECT_FALSE(d.counterShown(7)) << "a face-down card's box is left alone";

    d.say(QStringLiteral("己方场上所有正面显示的魔/陷卡的指示物减1"));
    EXPECT_EQ(d.counter(2), QStringLiteral("0"));
    // The spell row sentence leaves the monster row alone.
    EXPECT_EQ(d.counter(6), QStringLiteral("3"));
    d.say(QStringLiteral("己方场上所有正面显示的怪兽卡的指示物清空"));
    EXPECT_EQ(d.counter(6), QStringLiteral("0"));
    EXPECT_FALSE(d.counterShown(6)) << "an empty box hides";
    EXPECT_EQ(d.counter(7), QStringLiteral("5"));

    // The sender keeps its boxes within 0-99, and so does the mirror.
    d.counter(6) = QStringLiteral("99");
    d.say(QStringLiteral("己方场上所有正面显示的怪兽卡的指示物加1"));
    // 99 plus 1 stays 99.
    EXPECT_EQ(d.counter(6), QStringLiteral("99"));
    d.say(QStringLiteral("己方场上所有正面显示的魔/陷卡的指示物减1"));
    // 0 minus 1 stays 0.
    EXPECT_EQ(d.counter(2), QStringLiteral("0"));
}

TEST(SentenceReaderTest, TransferOfControl)
{
    DuelFixture d;
    d.place(8, M, 1, 1);
    d.counter(8) = QStringLiteral("2");
    d.opponent(8).note = QStringLiteral("借来的");
    // The receiver's own zone 6 is occupied, so the taken card goes to the next free zone, 7.
    d.receiver.ops.FieldCardAdd(N, 6, 10);
    d.say(QStringLiteral("场上(8)<") + M + QStringLiteral(">转移控制权"));

    const CardSlot &mine = d.receiver.table.own(7);
    EXPECT_TRUE(mine.visible);
    EXPECT_EQ(mine.storedName, M);
    EXPECT_EQ(mine.Denote, 1);
    EXPECT_EQ(mine.Statue, 1);
    EXPECT_EQ(mine.note, QStringLiteral("借来的"));
    // Counter text and box visibility move to the receiver's own box for zone 7.
    EXPECT_EQ(d.receiver.table.counters[7], QStringLiteral("2"));
    EXPECT_TRUE(d.receiver.table.counterShown[7]);
    EXPECT_FALSE(d.opponent(8).visible);
    // The opponent's zone, its note and its counter are cleared.
    EXPECT_TRUE(d.opponent(8).note.isEmpty());
    EXPECT_EQ(d.counter(8), QStringLiteral("0"));

    // No free own monster zone: nothing happens.
    for (int zone = 8; zone <= 10; ++zone)
        d.receiver.ops.FieldCardAdd(N, zone, 10);
    // With zones 6 and 7 already taken, zones 6 to 10 are now all full.
    d.place(9, M);
    d.say(QStringLiteral("场上(9)<") + M + QStringLiteral(">转移控制权"));
    EXPECT_TRUE(d.opponent(9).visible);
}

TEST(SentenceReaderTest, TearUp)
{
    DuelFixture d;
    d.giveHand(3);
    d.place(7, M);
    d.say(QStringLiteral("将(7)<") + M + QStringLiteral(">撕掉!"));
    EXPECT_FALSE(d.opponent(7).visible);
    // Tearing up from zone 12 takes one card from the hand, leaving two.
    d.say(QStringLiteral("将(12)<") + M + QStringLiteral(">撕掉!"));
    EXPECT_EQ(d.hand(), 2);
    // An out-of-range zone such as 300 changes nothing.
    d.say(QStringLiteral("将(300)<") + M + QStringLiteral(">撕掉!"));
    EXPECT_EQ(d.hand(), 2);
}

TEST(SentenceReaderTest, Notes)
{
    DuelFixture d;
    d.place(7, M);
    // Only the first colon separates the command, so the note keeps its own colon.
    d.say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">修改备注为：先手：优先"));
    EXPECT_EQ(d.opponent(7).note, QStringLiteral("先手：优先"));
    // Zone 12 is not a field slot, so no zone may receive this note.
    d.say(QStringLiteral("己方场上(12)<") + M + QStringLiteral(">修改备注为：无处"));
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot)
        EXPECT_NE(d.opponent(slot).note, QStringLiteral("无处"));
}

TEST(SentenceReaderTest, DrawSeveral)
{
    const struct
    {
        QString count;
        int hand;
    } cases[] = {
        { QStringLiteral("3"), 3 },
        { QStringLiteral("39"), 39 },
        { QStringLiteral("40"), 40 }, // the sender draws up to its whole deck
        { QStringLiteral("60"), 60 },
        { QStringLiteral("300"), TableModel::MaxOpponentHand },
        { QStringLiteral("0"), 0 },
        { QStringLiteral("-5"), 0 },
        { QStringLiteral("99999999999"), 0 },
        { QStringLiteral("2张"), 2 },
        { QStringLiteral("x"), 0 },
    };
    for (const auto &c : cases) {
        DuelFixture d;
        d.say(QStringLiteral("抽取(") + c.count + QStringLiteral(")张卡"));
        EXPECT_EQ(d.hand(), c.hand) << c.count.toStdString();
    }
}

TEST(SentenceReaderTest, HandNeverGrowsPastItsLimit)
{
    DuelFixture d;
    // Two below the limit, so five draws add only two cards.
    d.giveHand(TableModel::MaxOpponentHand - 2);
    for (int i = 0; i < 5; ++i)
        d.say(QStringLiteral("抽牌"));
    EXPECT_EQ(d.hand(), TableModel::MaxOpponentHand);
}

TEST(SentenceReaderTest, FailedSendEndsOnlyAChatLink)
{
    const QString notice = QStringLiteral("◎→[5] 连锁！ 消息没有发送成功");
    // The failure notice counts as a lost chat link only in transport mode 1.
    for (int mode : { 0, 1, 2 }) {
        DuelFixture d;
        d.reader.setTransportMode(mode);
        d.reader.WithHistory(notice);
        EXPECT_EQ(d.chatLosses, mode == 1 ? 1 : 0) << mode;
    }
    // Over a direct link the peer's words are only shown.
    DuelFixture d;
    d.reader.setTransportMode(2);
    // In mode 2 the same words are shown in the log and do not count as a loss.
    d.say(QStringLiteral("消息没有发送成功"));
    EXPECT_EQ(d.chatLosses, 0);
    EXPECT_TRUE(d.receiver.table.logText().endsWith(QStringLiteral("没有发送成功")));
}

} // namespace
