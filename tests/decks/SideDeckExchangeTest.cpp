#include "DeckFixture.h"

#include "core/TablePiles.h"
#include "decks/SideDeckExchange.h"
#include "support/ScriptedPrompts.h"

#include <memory>

namespace {

// A legal deck as the deck manager accepted it: 40 plain monsters (three copies each of the
// first thirteen, one of the fourteenth) and a fusion monster in the extra pile; on the side
// a fusion monster, a fourth copy of [填充01], a plain monster, a limited spell and a forbidden
// monster.
class SideDeckExchangeTest : public DeckFixture
{
protected:
    void SetUp() override
    {
        DeckFixture::SetUp();
        accept(concat({ fillerLines(40),
            { QStringLiteral("[庚融合]"), QStringLiteral("####"), QStringLiteral("[庚融合]"),
                QStringLiteral("[填充01]"), QStringLiteral("[丁]"), QStringLiteral("[乙]"),
                QStringLiteral("[甲]") } }));
    }

    // Reads the lines and copies the deck into the current and the accepted copy, as the deck
    // manager does with a deck it accepts.
    void accept(const QStringList &lines)
    {
        deck.readDeckLines(lines);
        ASSERT_TRUE(deck.CheckDeck()) << deck.DeckLimitText().toStdString();
        for (auto [from, current, accepted] : { std::tuple { WorkingDeck::Main, 10, 13 },
                 std::tuple { WorkingDeck::Side, 11, 14 }, std::tuple { WorkingDeck::Extra, 12, 15 } }) {
            piles[current].CopyFrom(deck.pile(from), true);
            piles[accepted].CopyFrom(deck.pile(from), true);
        }
    }

    SideDeckExchange &open()
    {
        exchange = std::make_unique<SideDeckExchange>(
            deck, piles, prompts, [this](const QString &report) { reports << report; });
        return *exchange;
    }

    QStringList pile(WorkingDeck::Pile which) const { return deck.pile(which).CardInfos(); }
    QStringList copy(int index) const { return piles[index].CardInfos(); }
    // The entry of the plain monster [填充NN].
    static QString filler(int n)
    {
        return QStringLiteral("[普通怪兽][填充%1] 500 500").arg(n, 2, 10, QLatin1Char('0'));
    }

    TablePiles piles;
    ScriptedPrompts prompts;
    QStringList reports;
    std::unique_ptr<SideDeckExchange> exchange;
};

TEST_F(SideDeckExchangeTest, OpensWithTheDeckAboveAndTheSideBelow)
{
    SideDeckExchange &w = open();
    EXPECT_EQ(w.name(), QStringLiteral("frmsidedeck"));
    EXPECT_EQ(w.caption(), QStringLiteral("副卡组替换"));
    ASSERT_EQ(w.List1().size(), 41);
    EXPECT_EQ(w.List1().first(), filler(1));
    EXPECT_EQ(w.List1().last(), Fusion);
    EXPECT_EQ(w.List2(), (QStringList { Fusion, filler(1), Plain, Limited, Forbidden }));
    EXPECT_EQ(w.Text1(), QStringLiteral("0"));
    EXPECT_EQ(w.List1Index(), -1);
    EXPECT_EQ(w.List2Index(), -1);
}

TEST_F(SideDeckExchangeTest, AClickInOneListEnablesItsButtonAndClearsTheOtherList)
{
    SideDeckExchange &w = open();
    ASSERT_TRUE(w.select(3));
    EXPECT_EQ(w.controls(), (QStringList { "Command2", "Command3", "Command4", "Command5" }));
    ASSERT_TRUE(w.type(QStringLiteral("List2"), QStringLiteral("2")));
    EXPECT_EQ(w.List2Index(), 1);
    EXPECT_EQ(w.List1Index(), -1);
    EXPECT_EQ(w.controls(), (QStringList { "Command1", "Command3", "Command4", "Command5" }));
    EXPECT_TRUE(w.type(QStringLiteral("List1"), QStringLiteral("41")));
    EXPECT_EQ(w.List1Index(), 40);
    EXPECT_EQ(w.List2Index(), -1);

    // Rows outside the lists and unknown boxes are refused.
    EXPECT_FALSE(w.select(41));
    EXPECT_FALSE(w.selectSide(5));
    EXPECT_FALSE(w.type(QStringLiteral("List2"), QStringLiteral("0")));
    EXPECT_FALSE(w.type(QStringLiteral("Text1"), QStringLiteral("1")));
    EXPECT_EQ(w.List1Index(), 40);
}

TEST_F(SideDeckExchangeTest, TheNextRowIsSelectedAfterAMove)
{
    SideDeckExchange &w = open();
    // A middle row: the row now at the same position.
    w.selectSide(1);
    ASSERT_TRUE(w.press(QStringLiteral("↑↑↑")));
    EXPECT_EQ(w.List2(), (QStringList { Fusion, Plain, Limited, Forbidden }));
    EXPECT_EQ(w.List2Index(), 1);
    EXPECT_EQ(w.List1().last(), filler(1));
    // The last row: the new last row; then none once the list is empty.
    w.selectSide(3);
    w.press(QStringLiteral("Command1"));
    EXPECT_EQ(w.List2Index(), 2);
    for (int i = 0; i < 3; ++i)
        w.press(QStringLiteral("Command1"));
    EXPECT_TRUE(w.List2().isEmpty());
    EXPECT_EQ(w.List2Index(), -1);
    EXPECT_TRUE(pile(WorkingDeck::Side).isEmpty());
    // Nothing selected: nothing moves.
    const QStringList before = w.List1();
    w.press(QStringLiteral("Command1"));
    EXPECT_EQ(w.List1(), before);
}

// A sequence of clicks ("deck N" / "side N" select row N from 1, anything else is pressed)
// and what "确定" makes of it at the end.
struct ExchangeCase
{
    const char *name;
    std::vector<const char *> steps;
    int numi;
    int mainCards, extraCards, sideCards;
    bool confirmed;
    const char *message; // "" for none
    const char *finding; // in the deck error report, "" for no report
};

class ExchangeCases : public SideDeckExchangeTest, public ::testing::WithParamInterface<ExchangeCase>
{
};

TEST_P(ExchangeCases, ConfirmKeepsTheSizeAndTheRules)
{
    const ExchangeCase &c = GetParam();
    SideDeckExchange &w = open();
    for (const char *step : c.steps) {
        const QString s = QString::fromUtf8(step);
        if (s.startsWith(QLatin1String("deck ")))
            ASSERT_TRUE(w.select(s.mid(5).toInt() - 1)) << step;
        else if (s.startsWith(QLatin1String("side ")))
            ASSERT_TRUE(w.selectSide(s.mid(5).toInt() - 1)) << step;
        else
            ASSERT_TRUE(w.press(s)) << step;
    }
    EXPECT_EQ(w.numi(), c.numi);
    EXPECT_EQ(w.Text1(), QString::number(c.numi));
    EXPECT_EQ(deck.pile(WorkingDeck::Main).Count(), c.mainCards);
    EXPECT_EQ(deck.pile(WorkingDeck::Extra).Count(), c.extraCards);
    EXPECT_EQ(deck.pile(WorkingDeck::Side).Count(), c.sideCards);
    const QStringList accepted[] = { copy(13), copy(14), copy(15) };

    w.press(QStringLiteral("确定"));
    EXPECT_EQ(w.confirmed(), c.confirmed);
    EXPECT_EQ(w.isOpen(), !c.confirmed);
    EXPECT_EQ(prompts.messages, *c.message ? QStringList { QString::fromUtf8(c.message) } : QStringList());
    if (*c.finding) {
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports.first().startsWith(QString::fromUtf8(c.finding))) << reports.first().toStdString();
    } else {
        EXPECT_TRUE(reports.isEmpty());
    }
    if (c.confirmed) {
        EXPECT_EQ(copy(10), pile(WorkingDeck::Main));
        EXPECT_EQ(copy(11), pile(WorkingDeck::Side));
        EXPECT_EQ(copy(12), pile(WorkingDeck::Extra));
    } else {
        // A refused exchange leaves the current copy as it was.
        EXPECT_EQ(copy(10), accepted[0]);
        EXPECT_EQ(copy(11), accepted[1]);
        EXPECT_EQ(copy(12), accepted[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(Exchanges, ExchangeCases,
    ::testing::Values(ExchangeCase { "NothingMoved", {}, 0, 40, 1, 5, true, "", "" },
        ExchangeCase { "FusionUpGoesToTheExtraPile", { "side 1", "↑↑↑" }, 0, 40, 2, 4, true, "", "" },
        ExchangeCase { "ExtraMonsterDownLeavesTheMainDeck", { "deck 41", "↓↓↓" }, 0, 40, 0, 6, true, "", "" },
        ExchangeCase { "OneDownOneUp", { "deck 40", "↓↓↓", "side 3", "↑↑↑" }, 0, 40, 1, 5, true, "", "" },
        ExchangeCase { "OneUpOnly", { "side 3", "↑↑↑" }, 1, 41, 1, 4, false, "卡组数目必须与原来相同!", "" },
        ExchangeCase { "OneDownOnly", { "deck 1", "Command2" }, -1, 39, 1, 6, false, "卡组数目必须与原来相同!", "" },
        ExchangeCase {
            "FourthCopy", { "deck 40", "↓↓↓", "side 2", "↑↑↑" }, 0, 40, 1, 5, false, "", "[填充01]数目过多\r\n" },
        ExchangeCase {
            "ForbiddenCard", { "deck 1", "↓↓↓", "side 5", "↑↑↑" }, 0, 40, 1, 5, false, "", "放了禁卡[甲]\r\n" }),
    [](const ::testing::TestParamInfo<ExchangeCase> &info) { return info.param.name; });

TEST_F(SideDeckExchangeTest, TheReportShowsOnlyThisChecksFindings)
{
    // The last read refused a line; the exchange's report is about the exchanged deck alone.
    accept(concat({ fillerLines(40), { QStringLiteral("坏行"), QStringLiteral("####"), QStringLiteral("[填充01]") } }));
    ASSERT_FALSE(deck.DeckFailText().isEmpty());
    SideDeckExchange &w = open();
    w.select(39);
    w.press(QStringLiteral("↓↓↓"));
    w.selectSide(0);
    w.press(QStringLiteral("↑↑↑"));
    w.press(QStringLiteral("确定"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().contains(QStringLiteral("坏行"))) << reports.first().toStdString();
    EXPECT_TRUE(reports.first().startsWith(QStringLiteral("[填充01]数目过多\r\n\r\n\r\n当卡片无法识别时：")));
}

TEST_F(SideDeckExchangeTest, RestorePutsBackTheAcceptedDeckNotAnEarlierExchange)
{
    const QStringList acceptedMain = copy(13);
    const QStringList acceptedSide = copy(14);
    const QStringList acceptedExtra = copy(15);
    {
        SideDeckExchange &w = open();
        w.select(39);
        w.press(QStringLiteral("↓↓↓"));
        w.selectSide(2);
        w.press(QStringLiteral("↑↑↑"));
        w.press(QStringLiteral("确定"));
        ASSERT_TRUE(w.confirmed());
    }
    ASSERT_NE(copy(10), acceptedMain);

    SideDeckExchange &w = open();
    EXPECT_TRUE(w.List1().contains(Plain));
    w.selectSide(0);
    w.press(QStringLiteral("↑↑↑"));
    w.select(0);
    w.press(QStringLiteral("↓↓↓"));
    w.press(QStringLiteral("↓↓↓"));
    ASSERT_EQ(w.numi(), -2);
    w.press(QStringLiteral("还原"));
    EXPECT_EQ(w.numi(), 0);
    EXPECT_EQ(w.Text1(), QStringLiteral("0"));
    EXPECT_EQ(pile(WorkingDeck::Main), acceptedMain);
    EXPECT_EQ(pile(WorkingDeck::Side), acceptedSide);
    EXPECT_EQ(pile(WorkingDeck::Extra), acceptedExtra);
    EXPECT_EQ(copy(10), acceptedMain);
    EXPECT_EQ(copy(11), acceptedSide);
    EXPECT_EQ(copy(12), acceptedExtra);
    EXPECT_EQ(w.List1(), acceptedMain + acceptedExtra);
    EXPECT_EQ(w.List2(), acceptedSide);
    EXPECT_TRUE(w.isOpen());
    w.press(QStringLiteral("确定"));
    EXPECT_TRUE(w.confirmed());
}

TEST_F(SideDeckExchangeTest, RefreshRebuildsTheListsFromThePiles)
{
    SideDeckExchange &w = open();
    w.select(0);
    w.press(QStringLiteral("↓↓↓"));
    w.selectSide(0);
    w.press(QStringLiteral("↑↑↑"));
    // The fusion monster was added at the end of the list; refilled, it follows the main pile.
    ASSERT_EQ(w.List1().last(), Fusion);
    ASSERT_TRUE(w.press(QStringLiteral("刷新")));
    EXPECT_EQ(w.List1(), pile(WorkingDeck::Main) + pile(WorkingDeck::Extra));
    EXPECT_EQ(w.List2(), pile(WorkingDeck::Side));
    EXPECT_EQ(w.List1Index(), -1);
    EXPECT_EQ(w.numi(), -1);
}

TEST_F(SideDeckExchangeTest, OnlyASuccessfulConfirmCloses)
{
    const QStringList main = pile(WorkingDeck::Main);
    const QStringList side = pile(WorkingDeck::Side);
    const QStringList current = copy(10);
    SideDeckExchange &w = open();
    w.selectSide(2);
    w.press(QStringLiteral("↑↑↑"));
    w.select(0);
    w.press(QStringLiteral("↓↓↓"));
    const QStringList edited = pile(WorkingDeck::Main);

    // The close box (Alt+F4, Esc) is ignored: the edited piles stay with the open window.
    w.closeBox();
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(pile(WorkingDeck::Main), edited);

    // Unloaded with the table, the window leaves no unconfirmed exchange behind.
    w.close();
    EXPECT_EQ(pile(WorkingDeck::Main), main);
    EXPECT_EQ(pile(WorkingDeck::Side), side);
    EXPECT_EQ(copy(10), current);
    EXPECT_FALSE(w.press(QStringLiteral("确定")));
}

TEST_F(SideDeckExchangeTest, AFullPileTakesNoCard)
{
    deck.pile(WorkingDeck::Main).Clear();
    for (int i = 0; i < tessStack::Capacity; ++i)
        deck.pile(WorkingDeck::Main).PushData(filler(2));
    SideDeckExchange &w = open();
    w.selectSide(2);
    w.press(QStringLiteral("↑↑↑"));
    EXPECT_EQ(w.List2().size(), 5);
    EXPECT_EQ(pile(WorkingDeck::Side).size(), 5);
    EXPECT_EQ(w.numi(), 0);
}

} // namespace
