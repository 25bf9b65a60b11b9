/*
 * Tests the deck and pile commands by filling the own piles with card texts, pressing command
 * names and checking pile order, hand slots, the stripped sentence bodies and the prompt messages.
 * Prompt answers are queued before the press that asks for them. The window openers are stubbed so
 * viewers and the placement dialog can be seen or left absent. Multi-card mode, toggled by
 * frmmain:F10, moves cards through the MoveScheduler with pauses, and waitIdle runs the event loop
 * until those steps finish.
 */
#include "CommandFixture.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A table whose own deck holds the given cards (the last one on top).
class PileFixture : public CommandFixture
{
public:
    // Returns a reference into table.piles, so changes made through it reach the table directly.
    tessStack &deck() { return table.piles[TablePiles::OwnDeck]; }
    tessStack &pile(int index) { return table.piles[index]; }
    // Entries are pushed in order, so the last one ends on top.
    void fill(int index, const QStringList &entries)
    {
        for (const QString &entry : entries)
            table.piles[index].PushData(entry, 0);
    }
    // Card names are numbered 兵0 to 兵(count-1); for example, fillDeck(25) puts 兵24 on top.
    void fillDeck(int count)
    {
        for (int i = 0; i < count; ++i)
            deck().PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
    }
    // Keeps the text after the two-character "●→" marker. A line without the marker gets indexOf
    // -1 + 2 = 1, which drops only its first character.
    QStringList bodies() const
    {
        QStringList out;
        for (const QString &line : sent)
            out << line.mid(line.indexOf(QStringLiteral("●→")) + 2);
        return out;
    }
    // Runs the event loop until every delayed step has run.
    bool waitIdle()
    {
        // Returns at once when idle, because becameIdle would never fire and the loop would wait
        // for the timeout.
        if (scheduler.idle())
            return true;
        QEventLoop loop;
        QObject::connect(&scheduler, &MoveScheduler::becameIdle, &loop, &QEventLoop::quit);
        // A 20-second cap stops a stuck scheduler from hanging the test; the caller then sees
        // false.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return scheduler.idle();
    }
    // Exposes PileCommands so tests can stub ctrlHeld and query topCardsBusy.
    PileCommands &piles() { return commands.piles(); }
};

const QString A = QStringLiteral("[普通怪兽][A] 100 100");
const QString B = QStringLiteral("[普通怪兽][B] 200 200");
const QString C = QStringLiteral("[普通怪兽][C] 300 300");

// The deck holds A, B, C with C on top. The first draw takes C with a plain sentence. The Ctrl
// double-click draws B with its name shown, and after mnu_autodrawhis the next draw shows A. The
// last draw finds the deck empty and sends the defeat sentence.
TEST(PileCommandsTest, Draw)
{
    PileFixture f;
    f.fill(TablePiles::OwnDeck, { A, B, C });
    f.press(QStringLiteral("mnuDraw"));
    EXPECT_TRUE(f.sent.isEmpty()) << "no draw before first or second player is chosen";

    // TurnNumber 0 blocks drawing; setting it to 1 allows draws.
    f.table.TurnNumber = 1;
    // The draw sentence begins with this phrase.
    f.settings.phrases[4] = QStringLiteral("我的回合,");
    f.press(QStringLiteral("mnuDraw"));
    f.piles().ctrlHeld = [] { return true; };
    f.press(QStringLiteral("imgStack(0):dblclick"));
    f.piles().ctrlHeld = [] { return false; };
    f.press(QStringLiteral("mnu_autodrawhis"));
    EXPECT_TRUE(f.commandTable.find(QStringLiteral("mnu_autodrawhis"))->checked());
    f.press(QStringLiteral("mnuDraw"));
    f.press(QStringLiteral("mnuDraw"));
    EXPECT_EQ(f.bodies(),
        (QStringList {
            "我的回合,抽牌", "我的回合,抽牌{抽到" + B + "}", "我的回合,抽牌{抽到" + A + "}", "玩家卡组空,败北!" }));
    EXPECT_EQ(f.table.HandCount(), 3);
    EXPECT_EQ(f.table.own(11).storedName, C);
    EXPECT_EQ(f.table.LastDrawn, A);

    f.sent.clear();
    // Reports LastDrawn, which holds A, the last card drawn.
    f.press(QStringLiteral("mnu_BeforDraw"));
    EXPECT_EQ(f.bodies(), QStringList { "刚才抽到的卡是:" + A });
}

// With MaxHand cards already in hand, the plain draw, the top-to-hand command and a DrawX answer
// of 1 each leave both cards in the deck and send nothing.
TEST(PileCommandsTest, DrawIntoAFullHandChangesNothing)
{
    PileFixture f;
    f.table.TurnNumber = 1;
    f.fill(TablePiles::OwnDeck, { A, B });
    for (int i = 0; i < TableModel::MaxHand; ++i)
        f.ops.HandCardAdd(C);
    f.press(QStringLiteral("mnuDraw"));
    f.press(QStringLiteral("AddTOHANDCARD"));
    f.prompts.answers << QStringLiteral("1");
    f.press(QStringLiteral("mnu_DrawX"));
    EXPECT_EQ(f.deck().Count(), 2);
    EXPECT_TRUE(f.sent.isEmpty());
}

// The deck holds 3 cards. "3" and " 2abc" are accepted, the latter through its leading number 2.
// Answers above 3, including "1e999" and the 23-digit number, are refused as too many. Fractions,
// 0, negatives, empty text, letters and the full-width digit are refused as invalid.
TEST(PileCommandsTest, DrawXAnswers)
{
    const struct
    {
        QString answer;
        QString message; // "" when the draw goes through
    } cases[] = {
        { "3", "" },
        { " 2abc", "" },
        { "4", "卡组不够！" },
        { "1e999", "卡组不够！" },
        { "99999999999999999999999", "卡组不够！" },
        { "2.5", "表开玩笑~" },
        { "0", "表开玩笑~" },
        { "-1", "表开玩笑~" },
        { "", "表开玩笑~" },
        { "abc", "表开玩笑~" },
        { "３", "表开玩笑~" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        PileFixture f;
        f.fill(TablePiles::OwnDeck, { A, B, C });
        f.prompts.answers << c.answer;
        ASSERT_TRUE(f.press(QStringLiteral("mnu_DrawX")));
        EXPECT_EQ(f.prompts.inputs, QStringList { QStringLiteral("|输入抽取卡的张数") });
        if (c.message.isEmpty()) {
            // Derives the number drawn from what left the deck; for " 2abc" one card remains, so n
            // is 2.
            const int n = 3 - f.deck().Count();
            EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("抽取(%1)张卡").arg(n) });
            EXPECT_EQ(f.table.HandCount(), n);
            // The top card C is drawn first, so LastDrawn begins with a comma followed by C.
            EXPECT_TRUE(f.table.LastDrawn.startsWith(QLatin1Char(',') + C));
        } else {
            EXPECT_EQ(f.prompts.messages, QStringList { c.message });
            EXPECT_EQ(f.deck().Count(), 3);
            EXPECT_TRUE(f.sent.isEmpty());
        }
    }
}

TEST(PileCommandsTest, ViewersStayClosedUntilTheyExist)
{
    PileFixture f;
    f.fill(TablePiles::OwnDeck, { A });
    f.fill(TablePiles::OwnGraveyard, { B });
    // Each of these presses returns false while no viewer opener is set, and nothing is sent.
    for (const char *name : { "mnuWatchStack", "imgview", "imgStack(1):dblclick", "mnuGetX", "mnu_SEeBackout" })
        EXPECT_FALSE(f.press(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(f.sent.isEmpty());

    QList<int> shown;
    f.windows.openers.pileViewer = [&](int pile) { shown << pile; };
    f.press(QStringLiteral("imgStack(1):dblclick"));
    f.press(QStringLiteral("imgStack(2):dblclick"));
    // Only the empty pile 2 gives a message; pile 1 opens its viewer.
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("牌堆为空!") });
    f.select(TablePiles::OwnDeck, 0);
    f.press(QStringLiteral("imgview"));
    f.press(QStringLiteral("mnuWatchStack"));
    // Viewer 1 comes from the graveyard double-click. Each of imgview and mnuWatchStack opens
    // viewer 0, sends a sentence and raises DeckViewCount.
    EXPECT_EQ(shown, (QList<int> { 1, 0, 0 }));
    EXPECT_EQ(f.bodies(), (QStringList { "查看卡组", "查看卡组" }));
    EXPECT_EQ(f.table.DeckViewCount, 2);

    f.deck().Clear();
    f.sent.clear();
    f.press(QStringLiteral("imgview"));
    f.press(QStringLiteral("mnuWatchStack"));
    // mid(1) skips the message already shown for pile 2.
    EXPECT_EQ(f.prompts.messages.mid(1), (QStringList { "牌堆为空!", "卡组为空" }));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(shown.size(), 3);

    f.windows.openers.topViewer = [&] { shown << -1; };
    f.fill(TablePiles::OwnDeck, { A, B, C });
    // The answers 4, 0 and 1e999 are refused, while 3.4 and 2.4 are accepted as 3 and 2. This
    // differs from DrawX, which refuses 2.5.
    f.prompts.answers << QStringLiteral("4") << QStringLiteral("0") << QStringLiteral("1e999") << QStringLiteral("3.4")
                      << QStringLiteral("2.4");
    for (int i = 0; i < 5; ++i)
        f.press(QStringLiteral("mnuGetX"));
    EXPECT_EQ(f.bodies(), (QStringList { QStringLiteral("查看卡组上方3张卡"), QStringLiteral("查看卡组上方2张卡") }));
    EXPECT_EQ(f.table.PendingChoice, 2);
    EXPECT_EQ(shown.last(), -1);
}

TEST(PileCommandsTest, DeckCommands)
{
    PileFixture f;
    f.press(QStringLiteral("mnuWatchTop"));
    f.press(QStringLiteral("AddTOHANDCARD"));
    // The two presses on an empty deck produce a single message between them.
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("恭喜你：没牌了:(") });
    EXPECT_TRUE(f.sent.isEmpty());

    f.fill(TablePiles::OwnDeck, { A, B, C });
    f.press(QStringLiteral("mnuWatchTop"));
    EXPECT_EQ(f.prompts.messages.last(), "当前顶牌是" + C);
    f.press(QStringLiteral("AddTOHANDCARD"));
    EXPECT_EQ(f.table.own(11).storedName, C);
    EXPECT_FALSE(f.press(QStringLiteral("LBstack:click")));
    f.press(QStringLiteral("nu_deckturn"));
    // CardInfos lists the bottom card first: turning B-under-A-on-top over gives B, A, which puts
    // A on top for the next draw.
    EXPECT_EQ(f.deck().CardInfos(), (QStringList { B, A }));
    EXPECT_TRUE(f.table.deckTurnedOver);
    f.table.TurnNumber = 1;
    EXPECT_TRUE(f.press(QStringLiteral("LBstack:dblclick")));
    EXPECT_EQ(f.table.own(12).storedName, A);
    // The deck now holds B, A, C, so after the shuffle the sorted contents must equal A, B, C.
    f.fill(TablePiles::OwnDeck, { A, C });
    f.press(QStringLiteral("mnu_shuffle2"));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnu_shuffle2"))->shortcut, QKeySequence(Qt::Key_F1));
    QStringList shuffled = f.deck().CardInfos();
    shuffled.sort();
    EXPECT_EQ(shuffled, (QStringList { A, B, C }));
    EXPECT_EQ(f.bodies(),
        (QStringList { "查看了卡组顶牌", "从卡组顶端取<" + C + ">加入手卡", "卡组翻转", "抽牌", "卡组洗切" }));
}

TEST(PileCommandsTest, TopCardAwayInSingleMode)
{
    PileFixture f;
    f.fill(TablePiles::OwnDeck, { A, B, C });
    // Sending the top card C to the bottom turns A, B, C into C, A, B.
    f.press(QStringLiteral("mnuTopTo(0)"));
    EXPECT_EQ(f.deck().CardInfos(), (QStringList { C, A, B }));
    f.press(QStringLiteral("mnuTopTo(1)"));
    f.press(QStringLiteral("mnuTopTo(2)"));
    EXPECT_EQ(f.bodies(),
        (QStringList {
            "将顶牌放回卡组底部", "将<" + B + ">从~卡组顶端~送往墓地", "将卡组顶端的<" + A + ">从游戏中除外" }));
    EXPECT_EQ(f.pile(TablePiles::OwnGraveyard).TopData(), B);
    EXPECT_EQ(f.pile(TablePiles::OwnBanished).TopData(), A);
    // Single-card mode moves at once and leaves no delayed steps.
    EXPECT_TRUE(f.scheduler.idle());

    // A full graveyard takes no card and nothing is told.
    f.sent.clear();
    // The graveyard already holds B, so Capacity - 1 more pushes fill it.
    for (int i = 1; i < tessStack::Capacity; ++i)
        f.pile(TablePiles::OwnGraveyard).PushData(A, 0);
    f.press(QStringLiteral("mnuTopTo(1)"));
    EXPECT_EQ(f.deck().CardInfos(), QStringList { C });
    EXPECT_TRUE(f.sent.isEmpty());
}

// The deck holds 19 cards in multi-card mode. "21" gets its own message, while "20" passes that
// check but exceeds the 19 cards. "3000000000" and "1e999" get a third message.
TEST(PileCommandsTest, MultipleModeAnswers)
{
    const struct
    {
        QString answer;
        QString message;
    } cases[] = {
        { "21", "数字过大" },
        { "0", "请输入大于0的整数" },
        { "abc", "请输入大于0的整数" },
        { "", "请输入大于0的整数" },
        { "-5", "请输入大于0的整数" },
        { "3000000000", "你疯了吗？" },
        { "1e999", "你疯了吗？" },
        { "20", "你已经没有牌可以操作了。" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        PileFixture f;
        f.fillDeck(19);
        f.press(QStringLiteral("frmmain:F10"));
        f.prompts.answers << c.answer;
        f.press(QStringLiteral("mnuTopTo(1)"));
        EXPECT_EQ(f.prompts.inputs, QStringList { QStringLiteral("设置|请选择处理的卡片数额") });
        EXPECT_EQ(f.prompts.messages, QStringList { c.message });
        EXPECT_EQ(f.deck().Count(), 19);
        EXPECT_TRUE(f.sent.isEmpty());
    }
}

TEST(PileCommandsTest, MultipleModeMovesOneCardPerPause)
{
    PileFixture f;
    f.fillDeck(25);
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuTopTo(1)"))->caption, QStringLiteral("将顶牌送往墓地"));
    f.press(QStringLiteral("frmmain:F10"));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuTopTo(1)"))->caption, QStringLiteral("将最上方X张牌送往墓地"));
    EXPECT_EQ(f.commandTable.inMenu(QStringLiteral("卡组操作/顶牌操作")).at(1)->name, QStringLiteral("mnuTopTo(0)"));

    // With 25 cards, 兵24, 兵23 and 兵22 go to the graveyard in that order, leaving 22 cards with 兵22
    // on top of the graveyard.
    f.prompts.answers << QStringLiteral("3");
    f.press(QStringLiteral("mnuTopTo(1)"));
    // The first card goes at once, the others after their pauses; meanwhile the move refuses a second.
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_TRUE(f.piles().topCardsBusy());
    // The press returns false while the earlier move is still busy.
    EXPECT_FALSE(f.press(QStringLiteral("mnuTopTo(2)")));
    ASSERT_TRUE(f.waitIdle());
    EXPECT_FALSE(f.piles().topCardsBusy());
    EXPECT_EQ(f.sent.size(), 3);
    EXPECT_EQ(f.pile(TablePiles::OwnGraveyard).TopData(), QStringLiteral("[普通怪兽][兵22] 500 500"));
    EXPECT_EQ(f.deck().Count(), 22);

    f.press(QStringLiteral("frmmain:F10"));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuTopTo(1)"))->caption, QStringLiteral("将顶牌送往墓地"));
}

// The deck holds 兵0 to 兵2. 兵2 is banished at once, and the draw during the pause takes 兵1, so the
// move stops with 兵0 left.
TEST(PileCommandsTest, MultipleModeStopsWhenTheDeckChangesDuringAPause)
{
    PileFixture f;
    f.table.TurnNumber = 1;
    f.fillDeck(3);
    f.press(QStringLiteral("frmmain:F10"));
    f.prompts.answers << QStringLiteral("3");
    f.press(QStringLiteral("mnuTopTo(2)"));
    // The player draws the next card during the pause: it is not sent away after it left.
    f.press(QStringLiteral("mnuDraw"));
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.bodies(),
        (QStringList { QStringLiteral("将卡组顶端的<[普通怪兽][兵2] 500 500>从游戏中除外"), QStringLiteral("抽牌") }));
    EXPECT_EQ(f.deck().Count(), 1);
    EXPECT_EQ(f.table.HandCount(), 1);
    EXPECT_FALSE(f.piles().topCardsBusy());
}

TEST(PileCommandsTest, PileMenuOnTheTopCard)
{
    const QString F = TableFixture::Fusion;
    const struct
    {
        int pile;
        QString command;
        QString sentence;
        int destination;
    } cases[] = {
        { 1, "mnu_deck_hand", "从墓地取<" + A + ">加入手卡", -1 },
        { 2, "mnu_deck_hand", "从除外区取<" + A + ">加入手卡", -1 },
        { 1, "mnu_Deck_send(0)", "<" + A + ">从墓地~放回卡组顶端", 0 },
        { 2, "mnu_Deck_send(1)", "将<" + A + ">从~除外区~送往墓地", 1 },
        { 1, "mnu_Deck_send(2)", "将墓地的<" + A + ">从游戏中除外", 2 },
        { 1, "mnu_deck_xgfd", "己方墓地<" + A + ">效果发~动", 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.command + QString::number(c.pile)).toStdString());
        PileFixture f;
        // Filling B then A puts A on top, so every command acts on A. A destination of -1 means
        // hand slot 11.
        f.fill(c.pile, { B, A });
        f.ops.clickPile(c.pile);
        ASSERT_TRUE(f.press(c.command));
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
        if (c.destination < 0)
            EXPECT_EQ(f.table.own(11).storedName, A);
        else
            EXPECT_EQ(f.pile(c.destination).TopData(), A);
    }

    PileFixture f;
    // The three presses on two Fusion cards give two returns to the extra pile; the graveyard ends
    // empty and the hand gets nothing.
    f.fill(TablePiles::OwnGraveyard, { F, F });
    f.ops.clickPile(TablePiles::OwnGraveyard);
    f.press(QStringLiteral("mnu_Deck_send(1)"));
    f.press(QStringLiteral("mnu_deck_hand"));
    f.press(QStringLiteral("mnu_Deck_send(0)"));
    EXPECT_EQ(f.bodies(), (QStringList { "<" + F + ">从墓地返回额外牌堆", "<" + F + ">从墓地返回额外牌堆" }));
    EXPECT_EQ(f.pile(TablePiles::OwnExtra).Count(), 2);
    EXPECT_EQ(f.table.HandCount(), 0);
    EXPECT_EQ(f.pile(TablePiles::OwnGraveyard).Count(), 0);

    // A full destination keeps the card where it is.
    f.sent.clear();
    f.fill(TablePiles::OwnGraveyard, { A });
    // Fills the banished pile to Capacity so that the send to it is refused.
    for (int i = 0; i < tessStack::Capacity; ++i)
        f.pile(TablePiles::OwnBanished).PushData(B, 0);
    f.press(QStringLiteral("mnu_Deck_send(2)"));
    EXPECT_EQ(f.pile(TablePiles::OwnGraveyard).Count(), 1);
    EXPECT_TRUE(f.sent.isEmpty());

    // The special summon needs the placement dialog; it reports a placed card as "132".
    EXPECT_FALSE(f.press(QStringLiteral("mnu_Deck_Summon")));
    // The stub checks that judge is true and that PendingChoice is 31. It then writes PendingCard
    // and runs the continuation, which empties the graveyard.
    f.windows.openers.placement = [&](bool judge, std::function<void()> then) {
        EXPECT_TRUE(judge);
        EXPECT_EQ(f.table.PendingChoice, 31);
        f.table.PendingCard = QStringLiteral("132");
        then();
    };
    EXPECT_TRUE(f.press(QStringLiteral("mnu_Deck_Summon")));
    EXPECT_EQ(f.pile(TablePiles::OwnGraveyard).Count(), 0);
}

TEST(PileCommandsTest, PileImageGestures)
{
    PileFixture f;
    f.fill(TablePiles::OwnGraveyard, { A });
    // A click selects area 1 and shows its count in the status text.
    f.press(QStringLiteral("imgStack(1):click"));
    EXPECT_EQ(f.table.CurrentArea, 1);
    EXPECT_EQ(f.table.statusText, QStringLiteral("己方墓地(1):双击查看"));
    f.press(QStringLiteral("imgStack(0):rightclick"));
    EXPECT_EQ(f.table.CurrentArea, 0);
    EXPECT_EQ(f.table.hintText, QStringLiteral("按下F10可以在单卡和多卡处理切换！"));
    EXPECT_EQ(PileCommands::popupMenu(0), QStringLiteral("卡组操作/顶牌操作"));
    EXPECT_EQ(PileCommands::popupMenu(2), QStringLiteral("mnu_SpecialStack"));
    // Area 6 has no popup menu, so popupMenu returns empty text.
    EXPECT_TRUE(PileCommands::popupMenu(6).isEmpty());
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnu_DrawX"))->shortcut, QKeySequence(Qt::Key_F2));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("frmmain:F10"))->shortcut, QKeySequence(Qt::Key_F10));
}

} // namespace
