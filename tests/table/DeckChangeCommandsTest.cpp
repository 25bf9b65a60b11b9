// "重新选择卡组": the sentences around the deck manager and the new table after it.

#include "CommandFixture.h"

#include "decks/DeckManager.h"

#include <gtest/gtest.h>

namespace {

class DeckChangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.writeDeck(QStringLiteral("甲组"), 40);
        f.writeDeck(QStringLiteral("乙组"), 45);
        f.windows.openers.deckManager = [this](std::function<void()> then) {
            f.windows.open(std::make_unique<DeckManager>(DeckManagerServices { f.deck, f.loader, f.settings, f.folder,
                               f.prompts, [](const QString &, const QString &) { return QString(); },
                               [](const QString &, const QString &, const QString &) { return QString(); },
                               [](const QString &) {} }),
                std::move(then));
        };
    }

    CommandFixture f;
};

TEST_F(DeckChangeCommandsTest, ClosingTheManagerSetsUpANewDuelWithTheChosenDeck)
{
    f.loader.reload(QStringLiteral("甲组"));
    f.ops.reset();
    f.table.piles[TablePiles::OwnGraveyard].PushData(TableFixture::Monster);
    f.table.ownLifePoints = QStringLiteral("1000");

    ASSERT_TRUE(f.press(QStringLiteral("重新选择卡组")));
    EXPECT_EQ(f.sent, QStringList({ QStringLiteral("[1] ●→开启更换卡组") }));
    auto *manager = qobject_cast<DeckManager *>(f.windows.find(QStringLiteral("SelectDeck")));
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(f.commands.deckChange().deckChange());
    int row = -1;
    for (size_t i = 0; i < manager->decks().size(); ++i)
        if (manager->decks()[i].name == QStringLiteral("乙组"))
            row = int(i);
    ASSERT_TRUE(manager->select(row));
    // Nothing changes on the table while the window is open.
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), 1);

    ASSERT_TRUE(manager->press(QStringLiteral("确定")));
    EXPECT_FALSE(f.windows.anyOpen());
    EXPECT_FALSE(f.commands.deckChange().deckChange());
    // The new duel numbers its sentences from 1 again.
    EXPECT_EQ(f.sent.last(), QStringLiteral("[1] ●→更换新卡组-检查卡组中..."));
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), 0);
    EXPECT_EQ(f.table.ownLifePoints, TableModel::StartLifePoints);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 45);
}

TEST_F(DeckChangeCommandsTest, IsDisabledWithoutTheWindow)
{
    f.windows.openers.deckManager = nullptr;
    EXPECT_FALSE(f.press(QStringLiteral("重新选择卡组")));
    EXPECT_TRUE(f.sent.isEmpty());
}

} // namespace
