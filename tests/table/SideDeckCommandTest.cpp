// "副卡组替换" on the table: its sentence, when it opens the side-deck window, and the deal
// that follows an exchange.
#include "CommandFixture.h"

#include "decks/SideDeckExchange.h"

#include <gtest/gtest.h>

namespace {

class SideDeckCommand : public ::testing::Test
{
protected:
    SideDeckCommand()
    {
        f.windows.openers.sideDeck = [this] {
            f.windows.open(std::make_unique<SideDeckExchange>(
                f.deck, f.table.piles, f.prompts, [this](const QString &report) { f.dialogs.showDeckError(report); }));
        };
    }

    // 40 normal monsters ([兵0] .. [兵13], the last once) and two fusions; the side holds
    // [戊] and the given lines.
    void loadDeck(const QStringList &side = { QStringLiteral("[戊]") })
    {
        f.writeDeck(QStringLiteral("测试"), 40, side.isEmpty() ? QStringList() : QStringList { "####" } + side);
        f.loader.reload(QStringLiteral("测试"));
        ASSERT_TRUE(f.loader.DeckAccepted());
        f.ops.reset();
        f.sent.clear();
    }

    SideDeckExchange *window() const { return qobject_cast<SideDeckExchange *>(f.windows.find("frmsidedeck")); }

    // Swaps the last [兵13] of the deck for the side's [戊].
    void exchange(SideDeckExchange &w)
    {
        ASSERT_EQ(w.List1().at(39), QStringLiteral("[普通怪兽][兵13] 500 500"));
        ASSERT_TRUE(w.select(39));
        ASSERT_TRUE(w.press(QStringLiteral("↓↓↓")));
        ASSERT_TRUE(w.selectSide(0));
        ASSERT_TRUE(w.press(QStringLiteral("↑↑↑")));
    }

    // The cards dealt: the own deck pile and the hand.
    QStringList dealt() const
    {
        QStringList cards = f.table.piles[TablePiles::OwnDeck].CardInfos();
        for (int k = 1; k <= f.table.HandCount(); ++k)
            cards << f.table.own(10 + k).storedName;
        cards.sort();
        return cards;
    }

    mutable CommandFixture f;
};

TEST_F(SideDeckCommand, SaysItAndOpensOnlyWithMainAndSideCards)
{
    // No deck yet.
    ASSERT_TRUE(f.press(QStringLiteral("副卡组替换")));
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ●→换SIDE……") });
    EXPECT_FALSE(f.windows.anyOpen());

    // A deck without side cards.
    loadDeck({});
    ASSERT_TRUE(f.press(QStringLiteral("mnu_sidedeck")));
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_FALSE(f.windows.anyOpen());

    loadDeck();
    ASSERT_TRUE(f.press(QStringLiteral("副卡组替换")));
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ●→换SIDE……") });
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->List2(), QStringList { TableFixture::Normal });
    window()->press(QStringLiteral("确定"));
    EXPECT_FALSE(f.windows.anyOpen());

    // Not during a duel.
    f.ops.StartDuel(true);
    EXPECT_FALSE(f.commandTable.find(QStringLiteral("副卡组替换"))->isEnabled());
}

TEST_F(SideDeckCommand, TheNextDealUsesTheConfirmedExchange)
{
    loadDeck();
    f.press(QStringLiteral("副卡组替换"));
    ASSERT_NE(window(), nullptr);
    exchange(*window());
    window()->press(QStringLiteral("确定"));
    ASSERT_FALSE(f.windows.anyOpen());

    QStringList expected = f.deck.pile(WorkingDeck::Main).CardInfos();
    expected.sort();
    ASSERT_TRUE(expected.contains(TableFixture::Normal));
    f.ops.StartDuel(true);
    EXPECT_EQ(f.table.HandCount(), 5);
    EXPECT_EQ(dealt(), expected);
    EXPECT_EQ(f.table.piles[TablePiles::OwnSide].CardInfos(), QStringList { "[普通怪兽][兵13] 500 500" });

    // A restart refills the table from the exchanged copy too.
    f.press(QStringLiteral("mnu_restart"));
    QStringList refilled = f.table.piles[TablePiles::OwnDeck].CardInfos();
    refilled.sort();
    EXPECT_EQ(refilled, expected);
}

TEST_F(SideDeckCommand, AnUnconfirmedExchangeIsNeverDealt)
{
    loadDeck();
    QStringList accepted = f.deck.pile(WorkingDeck::Main).CardInfos();
    accepted.sort();
    f.press(QStringLiteral("副卡组替换"));
    ASSERT_NE(window(), nullptr);
    exchange(*window());

    // The close request is ignored; leaving the table unloads the window.
    window()->closeBox();
    ASSERT_TRUE(f.windows.anyOpen());
    f.windows.closeAll();
    f.ops.StartDuel(true);
    EXPECT_EQ(dealt(), accepted);
    EXPECT_FALSE(dealt().contains(TableFixture::Normal));
}

TEST_F(SideDeckCommand, AFailedCheckShowsTheReportOverTheWindow)
{
    loadDeck({ QStringLiteral("[丙]") });
    f.press(QStringLiteral("副卡组替换"));
    ASSERT_NE(window(), nullptr);
    exchange(*window());
    window()->press(QStringLiteral("确定"));
    ASSERT_EQ(f.dialogs.deckErrors.size(), 1);
    EXPECT_TRUE(f.dialogs.deckErrors.first().startsWith(QStringLiteral("放了禁卡[丙]\r\n")));
    EXPECT_NE(window(), nullptr);
}

} // namespace
