// Two whole copies of the table over the simulated messenger: each types its sentences into its
// chat window, both logs follow the one display, and each reader mirrors the other's moves.

#include "ChatFixture.h"

#include "link/MirrorPromise.h"

#include <gtest/gtest.h>

namespace {

class ChatDuel : public ::testing::Test, public ChatFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(linkBoth());
        a.t.writeDeck(QStringLiteral("甲组"), 40);
        a.t.loader.reload(QStringLiteral("甲组"));
        b.t.writeDeck(QStringLiteral("乙组"), 40);
        b.t.loader.reload(QStringLiteral("乙组"));
        a.t.ops.StartDuel(true);
        ASSERT_TRUE(waitFor([this] { return b.t.table.opponentHandCount() == 5; }));
        b.t.ops.StartDuel(false);
        ASSERT_TRUE(waitFor([this] { return a.t.table.opponentHandCount() == 5 && idle(); }));
    }

    bool idle() const
    {
        return !a.chat.sending() && !b.chat.sending() && b.t.table.logText() == conversation.text()
            && a.t.table.logText() == conversation.text();
    }
    bool settled()
    {
        return waitFor([this] { return idle(); });
    }
    CardSlot &seenByB(int slot) { return b.t.table.opponent(slot); }
    CardSlot &seenByA(int slot) { return a.t.table.opponent(slot); }
    void expectPromise()
    {
        ASSERT_TRUE(settled());
        EXPECT_EQ(MirrorDifferences(a.t.table, b.t.table), QStringList());
        EXPECT_EQ(MirrorDifferences(b.t.table, a.t.table), QStringList());
    }
};

TEST_F(ChatDuel, LinkUpGivesEachSideItsRoleAndTheDealShowsOnBoth)
{
    EXPECT_EQ(a.t.history.RoleMark, QStringLiteral("●"));
    EXPECT_EQ(b.t.history.RoleMark, QStringLiteral("◎"));
    EXPECT_EQ(b.t.table.chatClock[0], 12); // read from the header of A's announcement
    EXPECT_TRUE(b.chat.clockKnown());
    EXPECT_TRUE(conversation.text().contains(QStringLiteral("2009年3月1日禁卡表先攻")));
    // Each side's own lines are in its log but not mirrored on itself.
    EXPECT_EQ(a.t.table.HandCount(), 5);
    EXPECT_EQ(a.t.table.opponentHandCount(), 5);
    EXPECT_TRUE(controlsDisabled(chatA));
    EXPECT_TRUE(controlsDisabled(chatB));
    expectPromise();
}

TEST_F(ChatDuel, ADozenMovesBothWaysKeepTheMirrorPromise)
{
    const QString summoned = a.t.table.own(11).storedName;
    a.history(1, 29, 11, 7, summoned);
    a.t.ops.FieldCardAdd(summoned, 7, 29);
    a.t.ops.CardDel(11);
    const QString set = b.t.table.own(11).storedName;
    b.history(1, 9, 11, 2, set); // set face down in zone 2
    b.t.ops.FieldCardAdd(set, 2, 9);
    b.t.ops.CardDel(11);
    ASSERT_TRUE(waitFor([this] { return seenByB(7).visible && seenByA(2).visible; }));
    EXPECT_EQ(seenByB(7).CardName(), summoned);
    EXPECT_EQ(seenByA(2).CardName(), QStringLiteral("??"));

    a.history(5, 0, 7, 0, summoned); // to defence
    a.t.table.own(7).Statue = 1;
    b.history(3, 2, 0, 0, QStringLiteral("1000"));
    b.t.table.ownLifePoints = QStringLiteral("7000");
    a.history(3, 1, 0, 0, QStringLiteral("500"));
    a.t.table.ownLifePoints = QStringLiteral("8500");
    ASSERT_TRUE(waitFor([this] { return seenByB(7).Statue == 1 && a.t.table.opponentLifePoints == 7000; }));
    EXPECT_TRUE(waitFor([this] { return b.t.table.opponentLifePoints == 8500; }));

    a.t.history.say(QStringLiteral("战斗`阶段"));
    b.t.history.say(QStringLiteral("主`阶段2"));
    ASSERT_TRUE(waitFor([this] { return b.t.table.opponentPhasePanel == 8 && a.t.table.opponentPhasePanel == 10; }));

    a.history(2, 8, 7, 0, summoned); // to the graveyard
    a.t.ops.CardDel(7);
    a.t.table.piles[TablePiles::OwnGraveyard].PushData(summoned);
    ASSERT_TRUE(waitFor([this] { return !seenByB(7).visible; }));
    EXPECT_EQ(b.t.table.piles[TablePiles::OpponentGraveyard].TopData(), summoned);

    a.history(9, 1, 0, 0, summoned); // banished from the graveyard
    a.t.table.piles[TablePiles::OwnGraveyard].Clear();
    a.t.table.piles[TablePiles::OwnBanished].PushData(summoned);
    ASSERT_TRUE(waitFor([this] { return b.t.table.piles[TablePiles::OpponentBanished].Count() == 1; }));

    b.t.history.say(QStringLiteral("己方场上(2)<??>修改备注为：陷阱在此"));
    b.t.table.own(2).note = QStringLiteral("陷阱在此");
    ASSERT_TRUE(waitFor([this] { return seenByA(2).note == QStringLiteral("陷阱在此"); }));
    expectPromise();
}

TEST_F(ChatDuel, SentencesSentBackToBackAreEachReadInOrder)
{
    // Three sentences queue up at once; the display may show several new messages in one read.
    for (int i = 0; i < 3; ++i)
        a.history(3, 2, 0, 0, QStringLiteral("100"));
    ASSERT_TRUE(waitFor([this] { return b.t.table.opponentLifePoints == 7700; }));
    EXPECT_TRUE(settled());
    EXPECT_EQ(b.t.table.opponentLifePoints, 7700);
    EXPECT_EQ(conversation.text().count(QStringLiteral("损失")), 3);
}

TEST_F(ChatDuel, RestartAndLeavingEndTheLinkCleanly)
{
    b.t.ops.restart();
    ASSERT_TRUE(waitFor([this] { return a.t.table.opponentHandCount() == 0; }));
    a.chat.leave();
    EXPECT_FALSE(a.chat.linked());
    EXPECT_TRUE(a.t.history.RoleMark.isEmpty());
    ASSERT_TRUE(waitFor([this] { return controlsEnabled(chatA); }));
    EXPECT_TRUE(conversation.text().endsWith(QStringLiteral("关闭TessaraVarkona  2.7.2 Build 2")));
    EXPECT_TRUE(controlsDisabled(chatB));
}

} // namespace
