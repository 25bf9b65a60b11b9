#include "CommandFixture.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString M = TableFixture::Monster;
const QString S = TableFixture::Spell;
const QString N = TableFixture::Normal;
const QString Hidden = QStringLiteral("??"); // kept apart from ">" (a trigraph otherwise)

QStringList captionsOf(const CommandFixture &f, const QString &menu)
{
    QStringList out;
    for (const TableCommand *command : f.commandTable.inMenu(menu))
        out << command->caption;
    return out;
}

TEST(ChatCommandsTest, ChatLines)
{
    const struct
    {
        const char *name;
        QString typed;
        QStringList sent;
    } cases[] = {
        { "plain", QStringLiteral("你好"), { QStringLiteral("[1] ┊你好┊") } },
        { "line breaks removed", QStringLiteral("你\r\n好\n"), { QStringLiteral("[1] ┊你好┊") } },
        { "only line breaks", QStringLiteral("\r\n\r\n"), {} },
        { "empty", QString(), {} },
        // A chat line with "→" would pass the peer's role-mark test and run as a move.
        { "arrow", QStringLiteral("●→从卡组顶端取一张卡加入手卡"),
            { QStringLiteral("[1] ┊●[X]从卡组顶端取一张卡加入手卡┊") } },
    };
    for (const auto &c : cases) {
        CommandFixture f;
        f.table.chatBox = c.typed;
        EXPECT_TRUE(f.type(QStringLiteral("txtLPControl"), c.typed)) << c.name;
        EXPECT_EQ(f.sent, c.sent) << c.name;
        EXPECT_TRUE(f.table.chatBox.isEmpty()) << c.name;
    }
}

TEST(ChatCommandsTest, PhasePanelsDeclareOncePerChange)
{
    CommandFixture f;
    const struct
    {
        QString panel;
        int inset;
        QString sentence; // "" when nothing is sent
    } steps[] = {
        { QStringLiteral("5"), 5, QStringLiteral("[1] ●→抽卡`阶段") },
        { QStringLiteral("5"), 5, QString() }, // the current phase again
        { QStringLiteral("6"), 6, QStringLiteral("[2] ●→准备`阶段") },
        { QStringLiteral("7"), 7, QStringLiteral("[3] ●→主`阶段1") },
        { QStringLiteral("9"), 7, QString() }, // the damage-step menu is the view's
        { QStringLiteral("8"), 8, QStringLiteral("[4] ●→战斗`阶段") },
        { QStringLiteral("10"), 10, QStringLiteral("[5] ●→主`阶段2") },
        { QStringLiteral("11"), 11, QStringLiteral("[6] ●→结束`阶段") },
        { QStringLiteral("12"), 11, QString() },
        { QStringLiteral("x"), 11, QString() },
    };
    for (const auto &step : steps) {
        const qsizetype before = f.sent.size();
        f.type(QStringLiteral("TXT_TP"), step.panel);
        EXPECT_EQ(f.table.opponentPhasePanel, step.inset) << step.panel.toStdString();
        if (step.sentence.isEmpty())
            EXPECT_EQ(f.sent.size(), before) << step.panel.toStdString();
        else
            EXPECT_EQ(f.sent.value(before), step.sentence) << step.panel.toStdString();
    }
}

TEST(ChatCommandsTest, PhaseButtons)
{
    CommandFixture f;
    EXPECT_TRUE(f.press(QStringLiteral("PhaseBu(3)")));
    EXPECT_EQ(f.table.phaseEnabled, (std::array<bool, 6> { false, false, false, false, true, true }));
    EXPECT_EQ(f.table.boldPhase, 3);
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] 战斗阶段") }) << "no role mark: the peer only logs it";
    EXPECT_FALSE(f.press(QStringLiteral("PhaseBu(3)")));
    EXPECT_TRUE(f.press(QStringLiteral("EP")));
    EXPECT_EQ(f.table.phaseEnabled, (std::array<bool, 6> { true, true, true, true, true, false }));
    EXPECT_EQ(f.sent.last(), QStringLiteral("[2] 结束阶段"));
}

TEST(ChatCommandsTest, DeclarationMenus)
{
    CommandFixture f;
    const QStringList captions { QStringLiteral("连锁！"), QStringLiteral("连锁吗？"), QStringLiteral("是否优先发动？"),
        QStringLiteral("请继续~"), QStringLiteral("抱歉，稍等一下.."), QStringLiteral("抽卡阶段"),
        QStringLiteral("准备阶段"), QStringLiteral("主阶段1"), QStringLiteral("战斗阶段"),
        QStringLiteral("伤害判定阶段"), QStringLiteral("伤害判断时"), QStringLiteral("主阶段2"),
        QStringLiteral("结束阶段") };
    const QStringList texts { QStringLiteral("我要连锁！"), QStringLiteral("要连锁吗？"),
        QStringLiteral("是否优先发动？？"), QStringLiteral("请继续吧~"), QStringLiteral("抱歉，请等一下。。。"),
        QStringLiteral("抽卡阶段"), QStringLiteral("准备阶段"), QStringLiteral("主阶段1"), QStringLiteral("战斗阶段"),
        QStringLiteral("伤害判定阶段"), QStringLiteral("伤害判断时"), QStringLiteral("主阶段2"),
        QStringLiteral("结束阶段") };
    EXPECT_EQ(captionsOf(f, QStringLiteral("sdaq")), captions);
    EXPECT_EQ(captionsOf(f, QStringLiteral("xxdd")),
        QStringList({ QStringLiteral("伤害判定阶段"), QStringLiteral("伤害判断时") }));

    for (const TableCommand *command : f.commandTable.inMenu(QStringLiteral("sdaq")))
        command->run();
    ASSERT_EQ(f.sent.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(f.sent[i], QStringLiteral("[%1] ●→").arg(i + 1) + texts[i]);
    EXPECT_EQ(f.table.opponentPhasePanel, 0) << "declarations only send text";
    EXPECT_EQ(f.table.boldPhase, -1);
}

TEST(ChatCommandsTest, CustomPhrases)
{
    CommandFixture f;
    f.settings.customPhrases = { QStringLiteral("早~安"), QStringLiteral("看→招") };
    EXPECT_TRUE(f.press(QStringLiteral("mnuwords(1)")));
    EXPECT_TRUE(f.press(QStringLiteral("mnuwords(0)")));
    EXPECT_FALSE(f.press(QStringLiteral("mnuwords(2)")));
    EXPECT_EQ(f.sent, QStringList({ QStringLiteral("[1] ※看[X]招"), QStringLiteral("[2] ※早安") }));

    f.settings.customPhrases.clear();
    EXPECT_FALSE(f.press(QStringLiteral("mnuwords(0)"))) << "the one empty entry of an empty list says nothing";
}

TEST(ChatCommandsTest, TurnEndSummary)
{
    {
        CommandFixture f;
        f.settings.phrases[5] = QStringLiteral("你小子小心啊!");
        f.table.TurnNumber = 3;
        f.table.DeckViewCount = 1;
        f.table.chatClock = { 13, 5, 9 };
        f.table.ownLifePoints = QStringLiteral("7200");
        for (int i = 0; i < 4; ++i)
            f.ops.HandCardAdd(N);
        for (int i = 0; i < 30; ++i)
            f.table.piles[TablePiles::OwnDeck].PushData(N);
        for (int i = 0; i < 2; ++i)
            f.table.piles[TablePiles::OwnGraveyard].PushData(N);
        f.table.piles[TablePiles::OwnBanished].PushData(N);
        f.table.piles.FaceDownPile.PushData(N);
        f.table.piles.FaceDownPile.PushData(M);
        f.ops.FieldCardAdd(M, 7, 10);
        f.table.counters[7] = QStringLiteral("2");
        f.ops.FieldCardAdd(M, 8, 0);
        f.ops.FieldCardAdd(N, 10, 10);
        f.table.own(10).Statue = 1;
        f.ops.FieldCardAdd(S, 2, 10);
        f.ops.FieldCardAdd(S, 3, 0);
        f.table.opponentPhasePanel = 8;

        EXPECT_TRUE(f.press(QStringLiteral("imgturnend")));
        const QString expected = QStringLiteral("[1] ●→=[13:5:9]==回合结束==<3>=[1]\r\nLP:7200\r\n手卡:4\r\n卡组:30\r\n"
                                                "墓地:2\r\n除外:1 (背面：2)\r\n前场:\r\n     <>\r\n     <(2)表攻|")
            + M + QStringLiteral(">\r\n     <里守|") + Hidden + QStringLiteral(">\r\n     <>\r\n     <表守|") + N
            + QStringLiteral(">\r\n后场:<><") + S + QStringLiteral("><") + Hidden
            + QStringLiteral("><><>\r\n场地|<无>\r\n●→＼＼你小子小心啊!");
        ASSERT_EQ(f.sent.size(), 1);
        EXPECT_EQ(f.sent.first().toStdString(), expected.toStdString());
        EXPECT_EQ(f.table.TurnNumber, 5);
        EXPECT_EQ(f.table.opponentPhasePanel, 0) << "no current phase after the turn";
    }
    {
        // An empty field without a clock; a phrase with sentence marks is cleaned.
        CommandFixture f;
        f.settings.phrases[5] = QStringLiteral("该你→了~");
        f.table.TurnNumber = 2;
        EXPECT_TRUE(f.press(QStringLiteral("结束")));
        EXPECT_EQ(f.sent,
            QStringList { QStringLiteral("[1] ●→=[0:0:0]==回合结束==<2>=[0]\r\nLP:8000\r\n手卡:0\r\n"
                                         "卡组:0\r\n墓地:0\r\n除外:0\r\n前场:\r\n     <>\r\n     <>\r\n"
                                         "     <>\r\n     <>\r\n     <>\r\n后场:<><><><><>\r\n"
                                         "场地|<无>\r\n●→＼＼该你[X]了") });
        EXPECT_EQ(f.table.TurnNumber, 4);
    }
}

TEST(ChatCommandsTest, CoinAndDie)
{
    CommandFixture f;
    f.settings.phrases[8] = QStringLiteral("看我的");
    f.settings.phrases[9] = QStringLiteral("来吧");
    const QRegularExpression coin(QStringLiteral("^\\[\\d+\\] ●→看我的抛硬币,结果为(正面|反面)$"));
    const QRegularExpression die(QStringLiteral("^\\[\\d+\\] ●→来吧掷骰子,结果为([1-6])$"));
    QSet<QString> faces, sides;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(f.press(QStringLiteral("mnuCoin")));
        const auto c = coin.match(f.sent.last());
        ASSERT_TRUE(c.hasMatch()) << f.sent.last().toStdString();
        sides.insert(c.captured(1));
        ASSERT_TRUE(f.press(QStringLiteral("mnuDice")));
        const auto d = die.match(f.sent.last());
        ASSERT_TRUE(d.hasMatch()) << f.sent.last().toStdString();
        faces.insert(d.captured(1));
    }
    EXPECT_EQ(sides.size(), 2);
    EXPECT_EQ(faces.size(), 6);
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuDice"))->shortcut, QKeySequence(Qt::Key_F3));
}

TEST(ChatCommandsTest, RandomNumber)
{
    const struct
    {
        const char *name;
        QString answer;
        bool sent;
        qint64 low, high; // the range r must fall in
        QString shown; // the bound as the sentence shows it
    } cases[] = {
        { "ten", QStringLiteral("10"), true, 1, 10, QStringLiteral("10") },
        { "one", QStringLiteral("1"), true, 1, 1, QStringLiteral("1") },
        { "negative", QStringLiteral("-5"), true, -4, 0, QStringLiteral("-5") },
        { "fraction", QStringLiteral("10.5"), true, 1, 11, QStringLiteral("10.5") },
        { "letters after the number", QStringLiteral("10abc"), true, 0, 0, QStringLiteral("10abc") },
        { "arrow after the number", QStringLiteral("3→x"), true, 0, 0, QStringLiteral("3[X]x") },
        { "huge but whole", QStringLiteral("4611686018427387904"), true, 1, qint64(1) << 62,
            QStringLiteral("4611686018427387904") },
        { "beyond 64 bits", QStringLiteral("99999999999999999999"), false, 0, 0, {} },
        { "huge fraction", QStringLiteral("99999999999999999999.5"), false, 0, 0, {} },
        { "an exponent is other characters", QStringLiteral("1e30"), true, 0, 0, QStringLiteral("1e30") },
        { "zero", QStringLiteral("0"), false, 0, 0, {} },
        { "rounds to zero", QStringLiteral("0.4"), false, 0, 0, {} },
        { "not a number", QStringLiteral("abc"), false, 0, 0, {} },
        { "cancelled", QString(), false, 0, 0, {} },
    };
    const QRegularExpression pattern(QStringLiteral("^\\[\\d+\\] ●→产生一个1到(.*)之间的随机数为(-?\\d+)$"));
    for (const auto &c : cases) {
        CommandFixture f;
        for (int round = 0; round < 20; ++round) {
            f.sent.clear();
            f.prompts.inputs.clear();
            if (!c.answer.isNull())
                f.prompts.answers << c.answer;
            EXPECT_TRUE(f.press(QStringLiteral("mnu_Randa"))) << c.name;
            EXPECT_EQ(f.prompts.inputs,
                QStringList { QStringLiteral("|输入一个整数，决斗盘会产生一个1到你输入的数之间的随机数") })
                << c.name;
            if (!c.sent) {
                EXPECT_TRUE(f.sent.isEmpty()) << c.name;
                continue;
            }
            ASSERT_EQ(f.sent.size(), 1) << c.name;
            const auto match = pattern.match(f.sent.first());
            ASSERT_TRUE(match.hasMatch()) << f.sent.first().toStdString();
            EXPECT_EQ(match.captured(1), c.shown) << c.name;
            const qint64 r = match.captured(2).toLongLong();
            EXPECT_GE(r, c.low) << c.name;
            EXPECT_LE(r, c.high) << c.name;
        }
    }
}

} // namespace
