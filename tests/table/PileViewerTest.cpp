// The three pile windows as plain objects: the pile viewer frmstack, the top-X viewer
// frmSpecialStack and the face-down banished viewer frmSpecialOut.

#include "table/windows/PileViewer.h"
#include "table/windows/FaceDownViewer.h"
#include "table/windows/TopViewer.h"

#include "CommandFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a table with seven known cards and installs the pile viewer openers; each test case
// constructs its own fixture instead of reusing one.
class ViewerFixture : public CommandFixture
{
public:
    ViewerFixture()
    {
        // The first list alternates a card's description line with its effect text, using
        // QString() where there is none, so it holds seven cards. Only the light dragon and the
        // spell have effect text, and both contain 抽, which the effect text filter test relies on.
        cards.load(
            { QStringLiteral("[光龙]效果怪兽,种族：龙,属性：光,星级：8,攻击：3000,防御：2500"),
                QStringLiteral("送往墓地时抽1张"),
                QStringLiteral("[暗龙]效果怪兽,种族：龙,属性：暗,星级：9,攻击：3200,防御：2000"), QString(),
                QStringLiteral("[光兵]普通怪兽,种族：战士,属性：光,星级：4,攻击：1500,防御：1000"), QString(),
                QStringLiteral("[五星]效果怪兽,种族：龙,属性：光,星级：5,攻击：2000,防御：0"), QString(),
                QStringLiteral("[魔]魔法种类：速攻"), QStringLiteral("抽2张"), QStringLiteral("[陷]陷阱种类：反击"),
                QString(), QStringLiteral("[融]融合怪兽,种族：龙,属性：暗,星级：8,攻击：2800,防御：2000"), QString() },
            {}, {});
        // openViewer and the tests reach the windows through windows.openers, so the openers are
        // installed before any test opens a viewer.
        PileViewer::installOpeners(CommandServices { services(), ops, dialogs, windows, random, scheduler });
        table.TurnNumber = 1;
    }

    static QString entry(int n)
    {
        // Each entry is the pile line of the card loaded at the same index: type and name in
        // brackets, then attack and defence. For the spell and the trap the stats are left empty
        // after the trailing space.
        static const QStringList entries { QStringLiteral("[效果怪兽][光龙] 3000 2500"),
            QStringLiteral("[效果怪兽][暗龙] 3200 2000"), QStringLiteral("[普通怪兽][光兵] 1500 1000"),
            QStringLiteral("[效果怪兽][五星] 2000 0"), QStringLiteral("[速攻魔法][魔] "),
            QStringLiteral("[反击陷阱][陷] "), QStringLiteral("[融合怪兽][融] 2800 2000") };
        // Valid n runs from 0 to 6, the same numbering that the cases' entry lists use.
        return entries.at(n);
    }
    // Light dragon (8), dark dragon (9), warrior (4), dragon (5), spell, trap, fusion.
    void fillAll(int pile)
    {
        // Pushes entry 0 first, so unfiltered rows 0 to 6 show entries 0 to 6 and the last row has
        // position 7, as the opening test checks.
        for (int i = 0; i < 7; ++i)
            table.piles[pile].PushData(entry(i), 0);
    }

    PileViewer &openViewer(int pile)
    {
        table.CurrentArea = pile;
        windows.openers.pileViewer(pile);
        // Expects the opener to have put a PileViewer on top; qobject_cast gives null for any
        // other window.
        return *qobject_cast<PileViewer *>(windows.top());
    }

    QStringList bodies() const
    {
        QStringList out;
        for (const QString &line : sent) {
            // Sentences carry their message number and role mark; a raw text neither.
            const qsizetype mark = line.indexOf(QStringLiteral("●→"));
            // mid(mark + 2) skips both marker characters, so a line ending in ●→切洗卡组 yields 切洗卡组.
            // A line without the marker, such as a pile copy, is kept whole.
            out << (mark < 0 ? line : line.mid(mark + 2));
        }
        return out;
    }
    static QStringList entriesOf(const PileViewer &v)
    {
        QStringList out;
        for (const PileViewer::Row &row : v.rows())
            out << row.entry;
        return out;
    }
};

// The own deck, graveyard and banished piles keep the buttons that would move a card into the pile
// itself visible but inert. The own extra pile hides its hand and deck moves, and the opponent's
// piles hide the whole action group.
TEST(PileViewerTest, OpensWithTitleCaptionAndTheButtonsOfItsPile)
{
    struct Case
    {
        int pile;
        const char *caption;
        QStringList disabled; // visible, not usable
        QStringList hidden;
    };
    // Every action control; the opponent's graveyard and banished piles hide all of them.
    const QStringList group { "加入手牌", "特殊召唤", "送入墓地", "除外", "cmdtodeck(0)", "cmdtodeck(1)", "复制牌堆",
        "效果发动", "mnu_Sendallstack(0)", "mnu_Sendallstack(3)", "特别操作/发送卡数统计" };
    const Case cases[] = {
        { 0, "己方卡组|,,,,,|*:7张:*", { "cmdtodeck(0)", "cmdtodeck(1)", "mnu_Sendallstack(0)" }, {} },
        { 1, "己方墓地|,,,,,|*:7张:*", { "送入墓地", "mnu_Sendallstack(1)" }, {} },
        { 2, "己方除外区|,,,,,|*:7张:*", { "除外", "mnu_Sendallstack(2)" }, {} },
        { 3, "己方额外牌堆|,,,,,|*:7张:*", {},
            { "加入手牌", "cmdtodeck(0)", "cmdtodeck(1)", "mnu_Sendallstack(0)", "mnu_Sendallstack(3)" } },
        { 6, "对方墓地|,,,,,|*:7张:*", {}, group },
        { 7, "对方除外区|,,,,,|*:7张:*", {}, group },
    };
    for (const Case &c : cases) {
        ViewerFixture f;
        f.fillAll(c.pile);
        PileViewer &v = f.openViewer(c.pile);
        EXPECT_TRUE(f.table.PileViewerOpen);
        EXPECT_EQ(v.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(v.rows().size(), 7u);
        // Positions count from 1, so the seventh row has position 7, while row indexes count from
        // 0.
        EXPECT_EQ(v.rows().back().position, 7);
        EXPECT_EQ(v.selectedRow(), -1);
        // Each disabled control must exist and be visible, yet pressing it returns false.
        for (const QString &name : c.disabled) {
            const WindowControl *control = v.windowControls().find(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_TRUE(control->isVisible()) << c.pile << name.toStdString();
            EXPECT_FALSE(v.press(name)) << c.pile << name.toStdString();
        }
        for (const QString &name : c.hidden) {
            EXPECT_FALSE(v.windowControls().find(name)->isVisible()) << c.pile << name.toStdString();
            EXPECT_FALSE(v.press(name)) << c.pile << name.toStdString();
        }
        // Filters and 退出 stay everywhere.
        EXPECT_TRUE(v.press(QStringLiteral("怪兽/所有")));
        EXPECT_TRUE(v.press(QStringLiteral("退出")));
        EXPECT_FALSE(f.table.PileViewerOpen);
        EXPECT_FALSE(f.windows.anyOpen());
    }
}

// Filters from different menus add up, a menu's 所有 item clears only that menu's narrower fields,
// and 复位 clears every field. The caption echoes each filter in its field, along with the listed
// count.
TEST(PileViewerTest, FiltersCombineUntilResetOrAnAllItem)
{
    struct Case
    {
        QStringList presses;
        QList<int> listed; // entry numbers
        const char *filters;
    };
    // 8↑ takes only the level 9 dark dragon, while 5-8 takes both level 8 cards and the level 5
    // dragon. Dragon with light leaves entries 0 and 3 because the other dragons are dark. 所有
    // under 怪兽 drops the race but keeps the monster kind. 陷阱/通常 lists nothing because the only
    // trap is a 反击 trap.
    const Case cases[] = {
        { { "怪兽/等级/8↑" }, { 1 }, "怪兽,,,8↑,," },
        { { "怪兽/等级/5-8" }, { 0, 3, 6 }, "怪兽,,,5-8,," },
        { { "怪兽/等级/4" }, { 2 }, "怪兽,,,4,," },
        { { "怪兽/种族/龙", "怪兽/属性/光" }, { 0, 3 }, "怪兽,龙,光,,," },
        { { "怪兽/种族/龙", "怪兽/所有" }, { 0, 1, 2, 3, 6 }, "怪兽,,,,," },
        { { "怪兽/类型/效果" }, { 0, 1, 3 }, "效果怪兽,,,,," },
        { { "怪兽/种族/龙", "复位" }, { 0, 1, 2, 3, 4, 5, 6 }, ",,,,," },
        { { "魔法/所有" }, { 4 }, "魔法,,,,," },
        { { "魔法/速攻" }, { 4 }, "速攻魔法,,,,," },
        { { "陷阱/反击" }, { 5 }, "反击陷阱,,,,," },
        { { "陷阱/通常" }, {}, "通常陷阱,,,,," },
    };
    for (const Case &c : cases) {
        ViewerFixture f;
        f.fillAll(TablePiles::OwnGraveyard);
        PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
        // A press that returns false stops the whole test, since the list check of the case would
        // mean nothing after it.
        for (const QString &item : c.presses)
            ASSERT_TRUE(v.press(item)) << item.toStdString();
        QStringList expected;
        for (int n : c.listed)
            expected << ViewerFixture::entry(n);
        EXPECT_EQ(ViewerFixture::entriesOf(v), expected) << c.presses.join(' ').toStdString();
        EXPECT_EQ(v.caption(),
            QStringLiteral("己方墓地|") + QString::fromUtf8(c.filters)
                + QStringLiteral("|*:%1张:*").arg(expected.size()));
    }
}

// The answers feed three prompts in order. 抽 keeps the light dragon and the spell, the empty
// answer clears the effect filter, and 龙 then filters by name.
TEST(PileViewerTest, TextFiltersAskAndAnEmptyAnswerOnlyClears)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
    f.prompts.answers << QStringLiteral("抽") << QString() << QStringLiteral("龙");
    v.press(QStringLiteral("按字符查看/按效果查看"));
    EXPECT_EQ(ViewerFixture::entriesOf(v), (QStringList { ViewerFixture::entry(0), ViewerFixture::entry(4) }));
    // An empty answer clears the effect text filter but keeps the two rows listed until the next
    // filtering.
    v.press(QStringLiteral("按字符查看/按效果查看"));
    EXPECT_TRUE(v.filter(PileViewer::EffectText).isEmpty());
    EXPECT_EQ(v.rows().size(), 2u); // not filtered again
    v.press(QStringLiteral("按字符查看/按卡名查看"));
    // The cleared effect filter no longer applies. 龙 matches the names 光龙 and 暗龙 across the whole
    // pile rather than the dragon race, so 五星 and 融 stay out.
    EXPECT_EQ(ViewerFixture::entriesOf(v), (QStringList { ViewerFixture::entry(0), ViewerFixture::entry(1) }));
    // Every press asks, even the one that clears, and each recorded prompt text begins with |.
    EXPECT_EQ(f.prompts.inputs,
        (QStringList { "|输入卡片效果中包含的字符", "|输入卡片效果中包含的字符", "|输入卡名中包含的字符" }));
}

// With no selection the row buttons show a message instead of acting. After a move the selection
// keeps its row index, clamped to the last row.
TEST(PileViewerTest, RowButtonsSendMoveAndKeepTheSelection)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnDeck);
    PileViewer &v = f.openViewer(TablePiles::OwnDeck);
    // Each press returns true even though it only shows the no-selection message.
    for (const char *button : { "加入手牌", "送入墓地", "除外" })
        EXPECT_TRUE(v.press(QString::fromUtf8(button)));
    EXPECT_EQ(f.prompts.messages, QStringList(3, QStringLiteral("请先选择一张卡!")));
    EXPECT_TRUE(v.press(QStringLiteral("效果发动")));
    EXPECT_TRUE(f.sent.isEmpty());

    // The name is hidden only for the hand, and only from the deck.
    ASSERT_TRUE(v.select(2));
    // chkName starts checked; unchecking it keeps the card name out of the hand sentence below.
    ASSERT_TRUE(v.check(QStringLiteral("chkName"), false));
    v.press(QStringLiteral("加入手牌"));
    EXPECT_EQ(f.table.HandCount(), 1);
    // Removing row 2 shifts entry 3 up into row 2, which is still selected.
    EXPECT_EQ(v.selectedRow(), 2);
    EXPECT_EQ(v.rows()[2].entry, ViewerFixture::entry(3));
    v.press(QStringLiteral("送入墓地")); // row 3 is the dragon of level 5 now
    v.select(0);
    v.press(QStringLiteral("除外"));
    // Entries 2, 3 and 0 have left, leaving entries 1, 4, 5 and 6, so row 3 is the fusion. It goes
    // to the extra pile instead of the hand.
    v.select(3); // the fusion: to the extra deck
    v.press(QStringLiteral("加入手牌"));
    EXPECT_EQ(f.bodies(),
        (QStringList { "从卡组取一张卡加入手卡", "将<[效果怪兽][五星] 2000 0>从~卡组~送往墓地",
            "将卡组的<[效果怪兽][光龙] 3000 2500>从游戏中除外", "<[融合怪兽][融] 2800 2000>从卡组返回额外牌堆" }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].CardInfos(), QStringList { ViewerFixture::entry(3) });
    EXPECT_EQ(f.table.piles[TablePiles::OwnBanished].CardInfos(), QStringList { ViewerFixture::entry(0) });
    EXPECT_EQ(f.table.piles[TablePiles::OwnExtra].CardInfos(), QStringList { ViewerFixture::entry(6) });
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].CardInfos(),
        (QStringList { ViewerFixture::entry(1), ViewerFixture::entry(4), ViewerFixture::entry(5) }));
    EXPECT_EQ(v.caption(), QStringLiteral("己方卡组|,,,,,|*:3张:*"));
    EXPECT_EQ(v.selectedRow(), 2); // the last row once the list became shorter

    f.sent.clear();
    // 效果发动 sends the caption and then the selected card, here entry 5 at row 2. 复制牌堆 sends the raw
    // list with each entry followed by CRLF, and the count item sends the caption alone.
    v.press(QStringLiteral("效果发动"));
    v.press(QStringLiteral("复制牌堆"));
    v.press(QStringLiteral("特别操作/发送卡数统计"));
    EXPECT_EQ(f.bodies(),
        (QStringList { "己方卡组|,,,,,|*:3张:*[反击陷阱][陷] 效果发~动",
            ViewerFixture::entry(1) + "\r\n" + ViewerFixture::entry(4) + "\r\n" + ViewerFixture::entry(5) + "\r\n",
            "己方卡组|,,,,,|*:3张:*" }));
}

// From the graveyard the fusion goes to the extra pile even when sent with 卡组顶部. cmdtodeck(1) puts
// a card at the deck bottom and cmdtodeck(0) puts it on top.
TEST(PileViewerTest, BackToTheDeckTopOrBottomAndExtraMonstersToTheExtraDeck)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    f.table.piles[TablePiles::OwnDeck].PushData(QStringLiteral("[普通怪兽][戊] 1000 1000"), 0);
    PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
    v.select(6);
    v.press(QStringLiteral("卡组顶部"));
    v.select(0);
    v.press(QStringLiteral("cmdtodeck(1)"));
    // Removing row 0 moved the dark dragon into row 0, so it is the card sent on top.
    v.select(0);
    v.press(QStringLiteral("cmdtodeck(0)"));
    EXPECT_EQ(f.bodies(),
        (QStringList { "<[融合怪兽][融] 2800 2000>从墓地返回额外牌堆",
            "<[效果怪兽][光龙] 3000 2500>从墓地~放回卡组底端", "<[效果怪兽][暗龙] 3200 2000>从墓地~放回卡组顶端" }));
    // CardInfos lists the deck from bottom to top: the light dragon below the card already there,
    // the dark dragon above it.
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].CardInfos(),
        (QStringList { ViewerFixture::entry(0), "[普通怪兽][戊] 1000 1000", ViewerFixture::entry(1) }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnExtra].Count(), 1);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), 4);
}

// Whole list moves act on the listed rows only and report all the moved cards in one sentence.
TEST(PileViewerTest, WholeListMoves)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
    EXPECT_TRUE(v.press(QStringLiteral("mnu_Sendallstack(3)")));
    // 加入手卡 leaves the extra-deck monster in the pile and in the list shown afterwards.
    EXPECT_EQ(f.table.HandCount(), 6);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].CardInfos(), QStringList { ViewerFixture::entry(6) });
    EXPECT_EQ(ViewerFixture::entriesOf(v), QStringList { ViewerFixture::entry(6) });
    // The sentence starts with a caption counting the moved cards, six rather than the seven in
    // the pile, then each moved entry followed by ~.
    QString expected = QStringLiteral("己方墓地|,,,,,|*:6张:*~");
    for (int i = 0; i < 6; ++i)
        expected += ViewerFixture::entry(i) + QLatin1Char('~');
    EXPECT_EQ(f.bodies(), QStringList { expected + QStringLiteral("(6)张全部加入手卡") });

    // The viewed pile as destination does nothing; 返回卡组顶端 sends extra monsters home.
    f.sent.clear();
    EXPECT_FALSE(v.press(QStringLiteral("送入墓地")));
    EXPECT_FALSE(v.press(QStringLiteral("mnu_Sendallstack(1)")));
    EXPECT_TRUE(f.sent.isEmpty());
    // The only listed card is the fusion, which goes to the extra pile and leaves the list empty.
    v.press(QStringLiteral("全列表操作/返回卡组顶端"));
    EXPECT_EQ(f.bodies(),
        QStringList { QStringLiteral("己方墓地|,,,,,|*:1张:*~[融合怪兽][融] 2800 2000~全部放回卡组顶端/额外卡堆") });
    EXPECT_EQ(f.table.piles[TablePiles::OwnExtra].Count(), 1);
    EXPECT_EQ(v.rows().size(), 0u);
    f.sent.clear();
    // An empty list only shows a message.
    v.press(QStringLiteral("mnu_Sendallstack(2)"));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("没有可操作的卡！") });
    EXPECT_TRUE(f.sent.isEmpty());
}

// A move that does not fit entirely moves nothing: the graveyard has room for exactly three cards
// and the banished pile has none.
TEST(PileViewerTest, AFullDestinationKeepsEveryCardAndSendsNothing)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnDeck);
    for (int i = 0; i < tessStack::Capacity - 3; ++i)
        f.table.piles[TablePiles::OwnGraveyard].PushData(ViewerFixture::entry(4), 0);
    for (int i = 0; i < tessStack::Capacity; ++i)
        f.table.piles[TablePiles::OwnBanished].PushData(ViewerFixture::entry(4), 0);
    PileViewer &v = f.openViewer(TablePiles::OwnDeck);
    v.press(QStringLiteral("mnu_Sendallstack(1)")); // 7 cards, room for 3
    v.select(0);
    // Banishing a single card fails as well, since the banished pile is full.
    v.press(QStringLiteral("除外"));
    v.press(QStringLiteral("怪兽/等级/8↑"));
    // Only the dark dragon is listed under 8↑, yet it still does not fit the full banished pile,
    // so the deck keeps all seven cards.
    v.press(QStringLiteral("mnu_Sendallstack(2)"));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 7);
    v.press(QStringLiteral("复位"));
    v.press(QStringLiteral("怪兽/种族/龙")); // four dragons: three fit
    // Four cards for three places, so nothing moves.
    v.press(QStringLiteral("mnu_Sendallstack(1)"));
    EXPECT_TRUE(f.sent.isEmpty());
    v.press(QStringLiteral("怪兽/属性/光")); // two light dragons fit
    // Entries 0 and 3 fit, so one sentence is sent and the graveyard reaches Capacity - 1.
    v.press(QStringLiteral("mnu_Sendallstack(1)"));
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), tessStack::Capacity - 1);

    // The hand holds 250 cards.
    f.sent.clear();
    v.press(QStringLiteral("复位"));
    while (f.table.HandCount() < TableModel::MaxHand)
        f.ops.HandCardAdd(ViewerFixture::entry(4));
    v.select(0);
    // A full hand refuses both the single card and the whole list; the deck keeps the five cards
    // left after the two light dragons went.
    v.press(QStringLiteral("加入手牌"));
    v.press(QStringLiteral("mnu_Sendallstack(3)"));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 5);
}

// The typed name text appears raw in the caption. The sent caption swaps ~, |, <, ( for their
// full-width forms and → for [X], so the marks that sentences use cannot appear inside it. No card
// name matches, hence 0 cards.
TEST(PileViewerTest, TypedFilterTextsCannotSplitTheSentence)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
    f.prompts.answers << QStringLiteral("~|<(→");
    v.press(QStringLiteral("按字符查看/按卡名查看"));
    EXPECT_EQ(v.caption(), QStringLiteral("己方墓地|,,,,~|<(→,|*:0张:*"));
    EXPECT_EQ(v.sentCaption(), QStringLiteral("己方墓地|,,,,～｜＜（[X],|*:0张:*"));
    v.press(QStringLiteral("特别操作/发送卡数统计"));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("己方墓地|,,,,～｜＜（[X],|*:0张:*") });
}

// Only closing the own deck asks about shuffling. A no keeps the order and sends nothing, while a
// yes changes the order of the twenty cards and sends one sentence. Either answer closes the
// viewer.
TEST(PileViewerTest, ClosingTheDeckAsksWhetherToShuffle)
{
    for (bool yes : { false, true }) {
        ViewerFixture f;
        for (int i = 0; i < 20; ++i)
            f.table.piles[TablePiles::OwnDeck].PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
        const QStringList before = f.table.piles[TablePiles::OwnDeck].CardInfos();
        PileViewer &v = f.openViewer(TablePiles::OwnDeck);
        // The answer is queued before closeBox asks.
        f.prompts.yesNo << yes;
        v.closeBox();
        EXPECT_EQ(f.prompts.questions, QStringList { QStringLiteral("|是否切洗卡组？") });
        EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].CardInfos() == before, !yes);
        EXPECT_EQ(f.bodies(), yes ? QStringList { QStringLiteral("切洗卡组") } : QStringList());
        EXPECT_FALSE(f.table.PileViewerOpen);
    }
    // Closing the graveyard asks no question.
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    f.openViewer(TablePiles::OwnGraveyard).closeBox();
    EXPECT_TRUE(f.prompts.questions.isEmpty());
}

// Special summon hands the selected card to the placement opener and refreshes the list once the
// opener calls back.
TEST(PileViewerTest, SpecialSummonGoesThroughThePlacementDialog)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnGraveyard);
    f.table.piles[TablePiles::OwnGraveyard].PushData(ViewerFixture::entry(1), 0);
    PileViewer &v = f.openViewer(TablePiles::OwnGraveyard);
    EXPECT_FALSE(v.press(QStringLiteral("特殊召唤"))); // no dialog yet
    QList<bool> judged;
    f.windows.openers.placement = [&](bool judge, std::function<void()> then) {
        judged << judge;
        EXPECT_TRUE(f.table.PileViewerOpen);
        // The dialog takes the card off the viewed pile.
        f.table.piles[f.table.CurrentArea].popdata(f.table.PileViewerPosition);
        f.table.PendingCard = QStringLiteral("132");
        then();
    };
    v.press(QStringLiteral("特殊召唤"));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("请先选择一张卡!") });
    v.select(7); // the second dark dragon: the lowest equal card leaves, as the peer's does
    v.press(QStringLiteral("特殊召唤"));
    EXPECT_EQ(judged, QList<bool> { true });
    EXPECT_EQ(f.table.PendingChoice, 31);
    // Row 7 holds the pushed dark dragon at position 8, but the position chosen is 2, the first
    // one holding the same entry.
    EXPECT_EQ(f.table.PileViewerPosition, 2);
    EXPECT_EQ(v.rows().size(), 7u);
    // Positions count from 1. With position 2 removed the pile reads entries 0, 2, 3, 4, 5, 6, 1,
    // so position 7 is the dark dragon left behind.
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].CardInfo(7), ViewerFixture::entry(1));
}

// Face-down banishing gives each card the next serial and stores it as serial#entry. Its sentence
// calls the card [卡片]-serial, and the face-down viewer shows only these labels.
TEST(PileViewerTest, FaceDownBanishingNumbersTheCardsAndTheViewerWorksOnThem)
{
    ViewerFixture f;
    f.fillAll(TablePiles::OwnDeck);
    f.fillAll(TablePiles::OwnGraveyard);
    PileViewer &v = f.openViewer(TablePiles::OwnDeck);
    v.press(QStringLiteral("特别操作/从卡组背面除外")); // no row: nothing
    for (int i = 0; i < 3; ++i) {
        // Selecting row 0 each time takes entries 0, 1 and 2 in turn.
        v.select(0);
        v.press(QStringLiteral("特别操作/从卡组背面除外"));
    }
    EXPECT_EQ(f.bodies(),
        (QStringList { "从卡组~背面除外一张卡 <[卡片]-1>", "从卡组~背面除外一张卡 <[卡片]-2>",
            "从卡组~背面除外一张卡 <[卡片]-3>" }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 4);
    EXPECT_EQ(f.table.piles.FaceDownPile.CardInfos(),
        (QStringList {
            "1#" + ViewerFixture::entry(0), "2#" + ViewerFixture::entry(1), "3#" + ViewerFixture::entry(2) }));

    ASSERT_TRUE(v.press(QStringLiteral("特别操作/查看背面除外区")));
    auto *out = qobject_cast<FaceDownViewer *>(f.windows.top());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->rows(), (QStringList { "[卡片]-1", "[卡片]-2", "[卡片]-3" }));
    // The seed fixes the shuffle. Afterwards the labels still read 1 to 3 in row order while the
    // same three cards sit behind them, so the check compares sorted card lists.
    f.random.seed(3);
    f.sent.clear();
    out->press(QStringLiteral("卡堆洗切"));
    EXPECT_EQ(out->rows(), (QStringList { "[卡片]-1", "[卡片]-2", "[卡片]-3" }));
    QStringList cards;
    for (const QString &entry : f.table.piles.FaceDownPile.CardInfos())
        cards << FaceDownViewer::cardOf(entry);
    cards.sort();
    QStringList all { ViewerFixture::entry(0), ViewerFixture::entry(1), ViewerFixture::entry(2) };
    all.sort();
    EXPECT_EQ(cards, all);

    // Row 1 is position 2, so this is the card behind label -2 after the shuffle.
    const QString second = FaceDownViewer::cardOf(f.table.piles.FaceDownPile.CardInfo(2));
    // With no row selected 查看 sends nothing. A view names the card only once 操作时公开卡名 is checked.
    // With it checked the hand sentence names the card and its serial, while the unchecked move to
    // the deck top names only the label.
    out->press(QStringLiteral("查看"));
    out->select(1);
    out->press(QStringLiteral("查看"));
    out->check(QStringLiteral("操作时公开卡名"), true);
    out->press(QStringLiteral("查看"));
    out->press(QStringLiteral("加入手牌"));
    out->select(0);
    out->check(QStringLiteral("操作时公开卡名"), false);
    out->press(QStringLiteral("回卡组顶端"));
    EXPECT_EQ(f.bodies(),
        (QStringList { "切洗了背面除外区", "查看了己方背面除外的[卡片]-2",
            "查看了己方背面除外的[卡片]-2，该卡是" + second, "将<" + second + ">从~背面除外~返回手牌~该卡编号-2",
            "将<[卡片]-1>从~背面除外~返回卡组顶端" }));
    EXPECT_EQ(f.prompts.messages.last(), "[除外卡片]-2 是:" + second);
    // Rows 1 and 0 have left, so only label -3 remains.
    EXPECT_EQ(out->rows(), QStringList { "[卡片]-3" });
    EXPECT_EQ(f.table.HandCount(), 1);
    out->press(QStringLiteral("退出"));
    // Exiting returns to the pile viewer beneath.
    EXPECT_EQ(f.windows.top(), &v);

    // From the graveyard the card was public: the sentence names it. A new duel counts from 1.
    v.closeBox();
    PileViewer &grave = f.openViewer(TablePiles::OwnGraveyard);
    grave.select(2);
    f.sent.clear();
    grave.press(QStringLiteral("特别操作/从卡组背面除外"));
    EXPECT_EQ(f.bodies(), QStringList { "从墓地~背面除外一张卡 <[卡片]-4，该卡是" + ViewerFixture::entry(2) + ">" });
    grave.closeBox();
    f.ops.NewTable();
    EXPECT_EQ(f.table.piles.FaceDownSerial, 0);
}

// The top viewer lists the top X cards of the own deck, deepest first. It refers to cards by their
// deck position counted from the bottom.
TEST(TopViewerTest, ListsTheTopCardsAndMovesThemOneByOne)
{
    ViewerFixture f;
    for (int i = 0; i < 5; ++i)
        f.table.piles[TablePiles::OwnDeck].PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
    f.prompts.answers << QStringLiteral("3");
    // The answer 3 shows 兵2, 兵3 and 兵4: 兵4 is on top at position 5 and 兵2 sits at position 3.
    ASSERT_TRUE(f.press(QStringLiteral("mnuGetX")));
    auto *top = qobject_cast<TopViewer *>(f.windows.top());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->caption(), QStringLiteral("己方卡组上方3张卡"));
    EXPECT_EQ(
        top->rows(), (QStringList { "[普通怪兽][兵2] 500 500", "[普通怪兽][兵3] 500 500", "[普通怪兽][兵4] 500 500" }));
    EXPECT_EQ(top->lowestPosition(), 3);

    f.sent.clear();
    top->press(QStringLiteral("加入手卡")); // no row: nothing
    top->select(2);
    EXPECT_EQ(top->nowindex(), 5);
    top->press(QStringLiteral("下移")); // already the top card
    EXPECT_TRUE(f.sent.isEmpty());
    // CMD_up(0) swaps the top card with the one beneath, so 兵3 becomes the top. The selection
    // follows 兵4 to row 1 and position 4.
    top->press(QStringLiteral("CMD_up(0)"));
    EXPECT_EQ(top->selectedRow(), 1);
    EXPECT_EQ(top->nowindex(), 4);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].TopData(), QStringLiteral("[普通怪兽][兵3] 500 500"));
    top->select(0);
    top->press(QStringLiteral("上移")); // the deepest shown card
    // Only one 卡片有移动 sentence comes and the hand takes the card at position 3, 兵2, so the press at
    // the deepest row left the order alone.
    top->press(QStringLiteral("加入手卡"));
    EXPECT_EQ(top->rows(), (QStringList { "[普通怪兽][兵4] 500 500", "[普通怪兽][兵3] 500 500" }));
    EXPECT_EQ(top->caption(), QStringLiteral("己方卡组上方2张卡"));
    top->select(0);
    // Each later move reports position 3. 兵4 is third from the bottom of 兵0, 兵1, 兵4, 兵3, and once
    // it leaves 兵3 is third until it goes to the bottom.
    top->press(QStringLiteral("送入墓地"));
    top->select(0);
    top->press(QStringLiteral("回卡组底部"));
    EXPECT_TRUE(top->rows().isEmpty());
    EXPECT_EQ(f.bodies(),
        (QStringList { "卡片有移动", "己方卡组第3张加入手卡", "己方卡组第3张<[普通怪兽][兵4] 500 500>送往墓地",
            "己方卡组第3张返回卡组底部" }));
    // The deck is listed bottom first: 兵3 now lies under 兵0 and 兵1.
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].CardInfos(),
        (QStringList { "[普通怪兽][兵3] 500 500", "[普通怪兽][兵0] 500 500", "[普通怪兽][兵1] 500 500" }));
    top->press(QStringLiteral("退出"));
    EXPECT_FALSE(f.windows.anyOpen());
}

TEST(TopViewerTest, SendsTheListAndSummonsThroughThePlacementDialog)
{
    ViewerFixture f;
    for (int i = 0; i < 4; ++i)
        f.table.piles[TablePiles::OwnDeck].PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
    // Setting PendingChoice beforehand gives the count without a prompt, here two cards.
    f.table.PendingChoice = 2;
    f.windows.openers.topViewer();
    auto *top = qobject_cast<TopViewer *>(f.windows.top());
    ASSERT_NE(top, nullptr);
    // Each listed entry is sent prefixed by its position and ended by CRLF.
    top->press(QStringLiteral("发送卡组"));
    EXPECT_EQ(f.bodies(), QStringList { "3[普通怪兽][兵2] 500 500\r\n4[普通怪兽][兵3] 500 500\r\n" });

    bool place = false;
    f.windows.openers.placement = [&](bool, std::function<void()> then) {
        EXPECT_TRUE(f.table.FromTopViewer);
        EXPECT_EQ(f.table.TopViewerPosition, 4);
        EXPECT_EQ(f.table.PendingChoice, 30);
        if (place)
            f.table.PendingCard = QStringLiteral("132");
        then();
    };
    top->press(QStringLiteral("特殊召唤"));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("请先选择一张卡!") });
    top->select(1);
    top->press(QStringLiteral("特殊召唤")); // cancelled
    // A cancel clears FromTopViewer and leaves both the deck and the list as they were.
    EXPECT_FALSE(f.table.FromTopViewer);
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 4);
    EXPECT_EQ(top->rows().size(), 2);
    place = true;
    top->select(1);
    top->press(QStringLiteral("特殊召唤"));
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 3);
    EXPECT_EQ(top->rows(), QStringList { "[普通怪兽][兵2] 500 500" });
}

} // namespace
