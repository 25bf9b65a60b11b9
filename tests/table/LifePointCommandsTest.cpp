/*
 * Tests the life-point commands by setting the own life points and the life-point box, pressing a
 * command name, and checking the new life points, the sentences in sent and what the box holds
 * afterwards. The three cmdlp buttons read their amount from the box, while the quick menus carry
 * their own amount. Entering text in TXT_LP behaves like the loss button. With the ResetAtZeroLife
 * switch on, a fall to 0 restarts the duel exactly once.
 */
#include "CommandFixture.h"

#include <gtest/gtest.h>

namespace {

// Starts at "8000" unless a test passes other life points; the model keeps life points as text.
class LifePointFixture : public CommandFixture
{
public:
    explicit LifePointFixture(const QString &lifePoints = QStringLiteral("8000")) { table.ownLifePoints = lifePoints; }
    // Restarting at 0 is off by default, so only tests that call this see a restart.
    void autoRestart() { settings.switches[Settings::ResetAtZeroLife] = 1; }
    // The box must be filled before the press because the button reads its amount from it; the
    // press result is passed through unchanged.
    bool pressWith(const QString &button, const QString &box)
    {
        table.lifePointBox = box;
        return press(button);
    }
    // Counts restarts by the " Duel!!" ending that the restart sentence carries.
    int restarts() const { return int(sent.filter(QStringLiteral(" Duel!!")).size()); }
};

struct ButtonCase
{
    const char *name;
    QString lifePoints;
    QString box;
    QString button;
    QString expectedLifePoints;
    // Left empty when the command must change nothing and send nothing.
    QStringList expectedSent;
    QString expectedBox; // what the box holds afterwards
};

TEST(LifePointCommandsTest, Buttons)
{
    // Serves both as the start value and as the expected value for presses that change nothing.
    const QString unchanged = QStringLiteral("8000");
    // Worked cases: "set" evaluates (1000+500)*2 to 3000; "fraction toward zero" loses 7/2 = 3,
    // leaving 7997; "failure sets 0" sets 0 because the failed "((2))" counts as 0. "more than 32
    // bits" would give 2147483000+1000 = 2147484000, above 2147483647, so nothing changes and the
    // box keeps "1000". "up to the edge" lands exactly on 2147483647 and is accepted.
    const ButtonCase cases[] = {
        { "loss", unchanged, QStringLiteral("1000"), QStringLiteral("cmdlp(2)"), QStringLiteral("7000"),
            { QStringLiteral("[1] ●→LP损失<1000>") }, QString() },
        { "gain", unchanged, QStringLiteral("500"), QStringLiteral("cmdlp(1)"), QStringLiteral("8500"),
            { QStringLiteral("[1] ●→LP回复<500>") }, QString() },
        { "set", unchanged, QStringLiteral("(1000+500)*2"), QStringLiteral("cmdlp(0)"), QStringLiteral("3000"),
            { QStringLiteral("[1] ●→LP变为<3000>") }, QString() },
        { "expression loss", unchanged, QStringLiteral("2*(3+4)"), QStringLiteral("cmdlp(2)"), QStringLiteral("7986"),
            { QStringLiteral("[1] ●→LP损失<14>") }, QString() },
        { "empty box sets 0", unchanged, QString(), QStringLiteral("cmdlp(0)"), QStringLiteral("0"),
            { QStringLiteral("[1] ●→LP变为<0>") }, QString() },
        { "failure sets 0", unchanged, QStringLiteral("((2))"), QStringLiteral("cmdlp(0)"), QStringLiteral("0"),
            { QStringLiteral("[1] ●→LP变为<0>") }, QString() },
        { "failure loses nothing", unchanged, QStringLiteral("((2))"), QStringLiteral("cmdlp(2)"), unchanged, {},
            QString() },
        { "zero gains nothing", unchanged, QStringLiteral("abc"), QStringLiteral("cmdlp(1)"), unchanged, {},
            QString() },
        { "below 0", QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("cmdlp(2)"), QStringLiteral("-500"),
            { QStringLiteral("[1] ●→LP损失<1500>") }, QString() },
        { "fraction toward zero", unchanged, QStringLiteral("7/2"), QStringLiteral("cmdlp(2)"), QStringLiteral("7997"),
            { QStringLiteral("[1] ●→LP损失<3>") }, QString() },
        // Values that do not fit change nothing and send nothing; the box keeps the text.
        { "beyond 32 bits", unchanged, QStringLiteral("99999999999"), QStringLiteral("cmdlp(0)"), unchanged, {},
            QStringLiteral("99999999999") },
        { "64-bit overflow", unchanged, QStringLiteral("9223372036854775807+1"), QStringLiteral("cmdlp(2)"), unchanged,
            {}, QStringLiteral("9223372036854775807+1") },
        { "more than 32 bits", QStringLiteral("2147483000"), QStringLiteral("1000"), QStringLiteral("cmdlp(1)"),
            QStringLiteral("2147483000"), {}, QStringLiteral("1000") },
        { "less than 32 bits", QStringLiteral("-2147483000"), QStringLiteral("1000"), QStringLiteral("cmdlp(2)"),
            QStringLiteral("-2147483000"), {}, QStringLiteral("1000") },
        { "up to the edge", QStringLiteral("2147483000"), QStringLiteral("647"), QStringLiteral("cmdlp(1)"),
            QStringLiteral("2147483647"), { QStringLiteral("[1] ●→LP回复<647>") }, QString() },
        { "set high", unchanged, QStringLiteral("40000"), QStringLiteral("cmdlp(0)"), QStringLiteral("40000"),
            { QStringLiteral("[1] ●→LP变为<40000>") }, QString() },
    };
    // A fresh fixture per case keeps sent and the box from leaking between cases.
    for (const ButtonCase &c : cases) {
        LifePointFixture f(c.lifePoints);
        // The press reports true even when the amount is refused and nothing changes.
        EXPECT_TRUE(f.pressWith(c.button, c.box)) << c.name;
        EXPECT_EQ(f.table.ownLifePoints, c.expectedLifePoints) << c.name;
        EXPECT_EQ(f.sent, c.expectedSent) << c.name;
        EXPECT_EQ(f.table.lifePointBox, c.expectedBox) << c.name;
    }
}

// 1000+500*2 evaluates to 2000, multiplication first, so 8000 drops to 6000 and the box is
// emptied.
TEST(LifePointCommandsTest, EnterInTheBoxLoses)
{
    LifePointFixture f;
    EXPECT_TRUE(f.type(QStringLiteral("TXT_LP"), QStringLiteral("1000+500*2")));
    EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("6000"));
    EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ●→LP损失<2000>") });
    EXPECT_TRUE(f.table.lifePointBox.isEmpty());
}

TEST(LifePointCommandsTest, QuickMenus)
{
    struct
    {
        const char *command;
        QString lifePoints;
        QString expected;
        QString sentence;
    } cases[] = {
        { "LP翻倍", QStringLiteral("8000"), QStringLiteral("16000"), QStringLiteral("[1] ●→LP回复<8000>") },
        { "LP减半", QStringLiteral("8000"), QStringLiteral("4000"), QStringLiteral("[1] ●→LP损失<4000>") },
        { "LP减半", QStringLiteral("4001"), QStringLiteral("2001"), QStringLiteral("[1] ●→LP损失<2000>") },
        { "lpadd(4)", QStringLiteral("8000"), QStringLiteral("9000"), QStringLiteral("[1] ●→LP回复<1000>") },
        { "lpsub(4)", QStringLiteral("8000"), QStringLiteral("5600"), QStringLiteral("[1] ●→LP损失<2400>") },
        { "-800", QStringLiteral("8000"), QStringLiteral("7200"), QStringLiteral("[1] ●→LP损失<800>") },
    };
    // lpadd(4) and lpsub(4) pick the fifth amount after the doubling or halving entry: +1000 and
    // -2400 in the menus checked below. "LP减半" on 4001 loses 2000 and leaves 2001.
    for (const auto &c : cases) {
        LifePointFixture f(c.lifePoints);
        // Shows that the menu amounts ignore whatever the box holds.
        f.table.lifePointBox = QStringLiteral("123"); // replaced by the amount
        EXPECT_TRUE(f.press(QString::fromUtf8(c.command))) << c.command;
        EXPECT_EQ(f.table.ownLifePoints, c.expected) << c.command;
        EXPECT_EQ(f.sent, QStringList { c.sentence }) << c.command;
    }

    // Doubling 1500000000 gives 3000000000, past the 32-bit limit, so nothing changes and nothing
    // is sent.
    LifePointFixture f(QStringLiteral("1500000000"));
    EXPECT_TRUE(f.press(QStringLiteral("LP翻倍")));
    EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("1500000000")) << "3000000000 does not fit 32 bits";
    EXPECT_TRUE(f.sent.isEmpty());

    // Menu order is fixed: the doubling or halving entry comes first, then the amounts in
    // ascending order.
    QStringList gains, losses;
    for (const TableCommand *command : f.commandTable.inMenu(QStringLiteral("addLPmenu")))
        gains << command->caption;
    for (const TableCommand *command : f.commandTable.inMenu(QStringLiteral("delLPmenu")))
        losses << command->caption;
    EXPECT_EQ(gains,
        QStringList({ QStringLiteral("LP翻倍"), QStringLiteral("+100"), QStringLiteral("+200"), QStringLiteral("+300"),
            QStringLiteral("+500"), QStringLiteral("+1000") }));
    EXPECT_EQ(losses,
        QStringList({ QStringLiteral("LP减半"), QStringLiteral("-100"), QStringLiteral("-300"), QStringLiteral("-800"),
            QStringLiteral("-1500"), QStringLiteral("-2400") }));
}

// The restart's own writes of the life points ("0", then "8000") must not restart again:
// exactly one " Duel!!" and one reset per fall to 0.
TEST(LifePointCommandsTest, FallingToZeroRestartsOnce)
{
    {
        LifePointFixture f(QStringLiteral("1000"));
        f.autoRestart();
        // A card in slot 7 makes the reset visible, because the restart hides it.
        f.ops.FieldCardAdd(TableFixture::Monster, 7, 10);
        EXPECT_TRUE(f.pressWith(QStringLiteral("cmdlp(2)"), QStringLiteral("1500")));
        // One loss sentence and one restart sentence. The restart's own writes of "0" and "8000"
        // must not add a second restart.
        ASSERT_EQ(f.sent.size(), 2);
        EXPECT_EQ(f.sent[0], QStringLiteral("[1] ●→LP损失<1500>"));
        // Only the end of the restart sentence is compared.
        EXPECT_TRUE(f.sent[1].endsWith(QStringLiteral("2009年3月1日禁卡表 Duel!!"))) << f.sent[1].toStdString();
        EXPECT_FALSE(f.table.own(7).visible) << "the table was reset";
        // After the reset the life points read 8000, not the -500 that the loss produced.
        EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("8000"));
        EXPECT_FALSE(f.ops.InputF5);
    }
    {
        LifePointFixture f;
        f.autoRestart();
        // An empty box with the set button sets 0, which also triggers the restart.
        EXPECT_TRUE(f.pressWith(QStringLiteral("cmdlp(0)"), QString()));
        EXPECT_EQ(f.sent.first(), QStringLiteral("[1] ●→LP变为<0>"));
        EXPECT_EQ(f.restarts(), 1);
    }
    {
        // Without the setting the life points stay below 0.
        LifePointFixture f(QStringLiteral("1000"));
        EXPECT_TRUE(f.pressWith(QStringLiteral("cmdlp(2)"), QStringLiteral("1500")));
        EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("-500"));
        EXPECT_EQ(f.restarts(), 0);
    }
    {
        // Life points that already read 0 do not change, so nothing restarts.
        LifePointFixture f(QStringLiteral("0"));
        f.autoRestart();
        // The set sentence is still sent even though the value does not change.
        EXPECT_TRUE(f.pressWith(QStringLiteral("cmdlp(0)"), QStringLiteral("0")));
        EXPECT_EQ(f.sent, QStringList { QStringLiteral("[1] ●→LP变为<0>") });
    }
}

} // namespace
