// Two whole copies of the table, each with its outgoing path, direct link and sentence
// reader, linked over a real loopback socket: what one side does shows on the other.

#include "LinkFixture.h"

#include "link/MirrorOperations.h"
#include "link/SentenceReader.h"
#include "table/TableFixture.h"

#include <gtest/gtest.h>

namespace {

struct Copy
{
    TableFixture t;
    OutgoingPath out { t.table, t.forbidden, t.settings };
    DirectLink link { t.table, t.history, t.prompts };
    MirrorOperations mirror { t.table, t.ops };
    SentenceReader reader { t.table, t.history, t.ops, mirror };

    Copy()
    {
        t.history.RoleMark.clear();
        t.history.setSink([this](QString &text) { out.SendToPeer(text); });
        out.setTransportMode(TransportMode::Direct);
        out.setTransport(&link);
        wireDirectLink(out, link);
        reader.setTransportMode(int(TransportMode::Direct));
        reader.attach();
    }

    void history(int prefix, int chosen, int index, int extra, const QString &data, int ss = 0)
    {
        t.history.History(HistoryArgs::of(prefix, chosen, index, extra, data, ss));
    }
};

class DuelOverLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const quint16 port = freePort();
        ASSERT_TRUE(a.link.listen(port, QStringLiteral("甲")));
        ASSERT_TRUE(b.link.connectTo(QStringLiteral("127.0.0.1"), port, QStringLiteral("乙")));
        ASSERT_TRUE(waitFor([this] { return a.link.tagCheck() && b.link.tagCheck(); }));
        EXPECT_EQ(a.t.history.RoleMark, QStringLiteral("◎"));
        EXPECT_EQ(b.t.history.RoleMark, QStringLiteral("◎"));

        a.t.writeDeck(QStringLiteral("甲组"), 40);
        a.t.loader.reload(QStringLiteral("甲组"));
        a.t.ops.StartDuel(true);
        ASSERT_TRUE(waitFor([this] { return b.t.table.opponentHandCount() == 5; }));
    }

    CardSlot &seenByB(int slot) { return b.t.table.opponent(slot); }

    Copy a;
    Copy b;
};

TEST_F(DuelOverLink, OpeningDealShowsAsFiveHandCards)
{
    EXPECT_EQ(a.t.table.HandCount(), 5);
    EXPECT_EQ(b.t.table.opponentLifePoints, 8000);
    EXPECT_TRUE(b.t.table.logText().contains(QStringLiteral("2009年3月1日禁卡表先攻")));
    // Each side's own echo is not mirrored on itself.
    EXPECT_EQ(a.t.table.opponentHandCount(), 0);
}

TEST_F(DuelOverLink, PlacementsFacePositionAndLeavingTheField)
{
    const QString summoned = a.t.table.own(11).storedName;
    a.history(1, 29, 11, 7, summoned);
    a.t.ops.FieldCardAdd(summoned, 7, 29);
    a.t.ops.CardDel(11);
    a.history(1, 9, 11, 2, a.t.table.own(11).storedName); // a card set face down in zone 2
    ASSERT_TRUE(waitFor([this] { return seenByB(7).visible && seenByB(2).visible; }));
    EXPECT_EQ(seenByB(7).CardName(), summoned);
    EXPECT_EQ(seenByB(7).Denote, 1);
    EXPECT_EQ(seenByB(2).CardName(), QStringLiteral("??"));
    EXPECT_EQ(b.t.table.opponentHandCount(), 3);

    a.history(5, 0, 7, 0, summoned); // to defence
    ASSERT_TRUE(waitFor([this] { return seenByB(7).Statue == 1; }));

    a.history(2, 8, 7, 0, summoned); // to the graveyard
    ASSERT_TRUE(waitFor([this] { return !seenByB(7).visible; }));
    EXPECT_EQ(b.t.table.piles[TablePiles::OpponentGraveyard].TopData(), summoned);

    a.history(9, 1, 0, 0, summoned); // banished from the graveyard
    ASSERT_TRUE(waitFor([this] { return b.t.table.piles[TablePiles::OpponentBanished].Count() == 1; }));
    EXPECT_EQ(b.t.table.piles[TablePiles::OpponentGraveyard].Count(), 0);
}

TEST_F(DuelOverLink, LifePointsPhasesCountersNotesAndTokens)
{
    a.history(3, 2, 0, 0, QStringLiteral("1000"));
    ASSERT_TRUE(waitFor([this] { return b.t.table.opponentLifePoints == 7000; }));

    a.t.history.say(QStringLiteral("战斗`阶段"));
    ASSERT_TRUE(waitFor([this] { return b.t.table.opponentPhasePanel == 8; }));

    a.history(1, 40, 0, 23, QStringLiteral("[Token][衍生物] 0 0"));
    ASSERT_TRUE(waitFor([this] { return seenByB(6).visible && seenByB(7).visible; }));
    EXPECT_FALSE(seenByB(8).visible);

    a.t.history.say(QStringLiteral("(6)<[Token][衍生物] 0 0>的指示物加一,现为3"));
    ASSERT_TRUE(waitFor([this] { return b.t.table.counters[17] == QStringLiteral("3"); }));

    a.t.history.say(QStringLiteral("己方场上(6)<[Token][衍生物] 0 0>修改备注为：挡箭牌"));
    ASSERT_TRUE(waitFor([this] { return seenByB(6).note == QStringLiteral("挡箭牌"); }));

    // The "全部" moves, written as the commands will write them.
    a.t.history.say(QStringLiteral("己方场上所有怪兽卡|~[Token][衍生物] 0 0~[Token][衍生物] 0 0~全部送往墓地"));
    ASSERT_TRUE(waitFor([this] { return !seenByB(6).visible && !seenByB(7).visible; }));
    EXPECT_EQ(b.t.table.piles[TablePiles::OpponentGraveyard].Count(), 0); // tokens never enter a pile
}

TEST_F(DuelOverLink, FullStateBlockRebuildsTheField)
{
    a.t.ops.FieldCardAdd(TableFixture::Monster, 8, 0); // face-down defence
    a.t.ops.FieldCardAdd(TableFixture::Spell, 1, 10);
    a.t.table.counters[1] = QStringLiteral("2");
    a.t.ops.announceField();
    ASSERT_TRUE(waitFor([this] { return seenByB(8).visible && seenByB(1).visible; }));
    EXPECT_EQ(seenByB(8).CardName(), QStringLiteral("??"));
    EXPECT_EQ(seenByB(8).Statue, 1);
    EXPECT_EQ(seenByB(1).CardName(), TableFixture::Spell);
    EXPECT_EQ(b.t.table.counters[12], QStringLiteral("2"));
    EXPECT_EQ(b.t.table.RstDeckNum, 35);
}

TEST_F(DuelOverLink, BothDirectionsAndARestart)
{
    b.history(3, 1, 0, 0, QStringLiteral("500"));
    ASSERT_TRUE(waitFor([this] { return a.t.table.opponentLifePoints == 8500; }));

    a.t.ops.restart();
    ASSERT_TRUE(waitFor([this] { return b.t.table.opponentHandCount() == 0; }));
    EXPECT_EQ(b.t.table.opponentLifePoints, 8000);
}

} // namespace
