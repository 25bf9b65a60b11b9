#include "MakerFixture.h"

#include <gtest/gtest.h>

namespace {

// An entry window over an empty main list, confirming into it.
struct EntryFixture : MakerFixture
{
    EntryFixture()
    {
        writeDiy(TwoCards);
        start();
    }
    CardEntry &open()
    {
        m().addCard();
        return *lastEntry();
    }
};

TEST(CardEntryTest, BuildsTheKindLineOfEachClass)
{
    const struct
    {
        const char *tab;
        const char *line;
    } cases[] = {
        { "效果怪兽", "效果怪兽,种族：龙,属性：光,星级：7,攻击：2500,防御：-1,效果：效果" },
        { "普通怪兽", "普通怪兽,种族：龙,属性：光,星级：7,攻击：2500,防御：-1,效果：" },
        { "速攻魔法", "魔法种类：速攻,效果：效果" },
        { "反击陷阱", "陷阱种类：反击,效果：效果" },
    };
    for (const auto &c : cases) {
        EntryFixture f;
        CardEntry &e = f.open();
        e.setName(QStringLiteral("新"));
        e.setRace(QStringLiteral("龙"));
        e.setAttribute(QStringLiteral("光"));
        e.setLevelText(QStringLiteral("6.5星"));
        e.setAtkText(QStringLiteral(" 2500"));
        e.setDefText(QStringLiteral("-1"));
        e.setEffect(QStringLiteral("效果"));
        ASSERT_TRUE(e.selectTab(int(DiyRecord::Kinds().indexOf(QString::fromUtf8(c.tab)))));
        EXPECT_EQ(e.effectEnabled(), QString::fromUtf8(c.tab) != QStringLiteral("普通怪兽"));
        ASSERT_TRUE(e.confirm()) << c.tab;
        EXPECT_EQ(f.m().List1().last(), QStringLiteral("[新]"));
        EXPECT_EQ(f.m().List2().last(), QString::fromUtf8(c.line));
        EXPECT_EQ(f.m().currentRow(), 2);
        EXPECT_TRUE(f.m().edited());
        EXPECT_TRUE(f.m().openEntries().isEmpty());
        // The effect remembered for the next window is the one stored.
        EXPECT_EQ(f.settings->read(QStringLiteral("数据"), QStringLiteral("ceff"), QStringLiteral("?")),
            QString::fromUtf8(c.line).section(QStringLiteral("效果："), -1))
            << c.tab;
    }
}

TEST(CardEntryTest, RefusesWhatWouldBreakTheFileAndKeepsTheWindowOpen)
{
    const struct
    {
        const char *box;
        const char *text;
        const char *message;
    } cases[] = {
        { "txtname", "", "卡名不能为空!" },
        { "txtname", "a]b", "卡名中不能有\"[\"或\"]\"!" },
        { "Combo2", "龙,族", "种族和属性中不能有\",\"!" },
        { "Text2", "32768", "星级必须在-32768到32767之间!" },
        { "Text3", "99999", "攻击必须在-32768到32767之间!" },
        { "Text4", "-32769", "防守必须在-32768到32767之间!" },
        { "txtname", "甲", "已经有一张同名的卡片了!" },
    };
    for (const auto &c : cases) {
        EntryFixture f;
        CardEntry &e = f.open();
        e.setName(QStringLiteral("新"));
        ASSERT_TRUE(e.type(QString::fromUtf8(c.box), QString::fromUtf8(c.text)));
        EXPECT_FALSE(e.confirm()) << c.box << c.text;
        EXPECT_EQ(f.prompts.messages().value(0), QString::fromUtf8(c.message)) << c.box << c.text;
        EXPECT_EQ(f.m().List1().size(), 2);
        EXPECT_EQ(f.m().openEntries().size(), 1);
    }
    // A line break typed into the name becomes ",": the file keeps one line per field.
    EntryFixture f;
    CardEntry &e = f.open();
    e.setName(QStringLiteral("a\r\nb"));
    e.setEffect(QStringLiteral("一\n二"));
    ASSERT_TRUE(e.confirm());
    EXPECT_EQ(f.m().List1().last(), QStringLiteral("[a,b]"));
    EXPECT_TRUE(f.m().List2().last().endsWith(QStringLiteral("效果：一,二")));
}

TEST(CardEntryTest, TheEffectBoxRefusesEnterAndNormalMonsters)
{
    EntryFixture f;
    CardEntry &e = f.open();
    e.enterInEffect();
    e.selectTab(0);
    e.setEffect(QStringLiteral("x"));
    EXPECT_EQ(f.prompts.messages(),
        QStringList({ QStringLiteral("请不要回车,会导致错误!"), QStringLiteral("普通怪兽不能输入效果!") }));
    EXPECT_FALSE(e.monsterFrameVisible() == false);
    e.selectTab(6);
    EXPECT_FALSE(e.monsterFrameVisible());
    EXPECT_EQ(e.caption(), QStringLiteral("卡片录入"));
    e.setName(QStringLiteral("甲"));
    EXPECT_EQ(e.caption(), QStringLiteral("卡片录入：[甲]"));
}

TEST(CardEntryTest, ClearSetsLevelOneAndTheFirstTab)
{
    EntryFixture f;
    CardEntry &e = f.open();
    e.setName(QStringLiteral("x"));
    e.clear();
    EXPECT_EQ(e.fields().level, QStringLiteral("1"));
    EXPECT_EQ(e.fields().kind, QStringLiteral("普通怪兽"));
    EXPECT_TRUE(e.fields().name.isEmpty());
    EXPECT_TRUE(e.fields().race.isEmpty());
}

TEST(CardEntryTest, RemembersNewRacesAndTheLastValues)
{
    EntryFixture f;
    CardEntry &first = f.open();
    EXPECT_EQ(first.fields().level, QStringLiteral("4"));
    EXPECT_EQ(first.fields().race, QStringLiteral("战士"));
    first.setName(QStringLiteral("新"));
    first.setRace(QStringLiteral("幻神"));
    first.setAtkText(QStringLiteral("1234"));
    ASSERT_TRUE(first.confirm());
    EXPECT_EQ(
        f.settings->read(QStringLiteral("种族列表"), QStringLiteral("ZZ_LIST1"), QString()), QStringLiteral("幻神"));
    EXPECT_TRUE(f.settings->read(QStringLiteral("属性列表"), QStringLiteral("SX_LIST1"), QString()).isEmpty());

    CardEntry &second = f.open();
    EXPECT_TRUE(second.races().contains(QStringLiteral("幻神")));
    EXPECT_EQ(second.fields().name, QStringLiteral("新")); // AUTO_SAVE is on by default
    EXPECT_EQ(second.fields().atk, QStringLiteral("1234"));
    second.selectTab(5);
    second.setName(QStringLiteral("魔"));
    second.setRace(QStringLiteral("另一个"));
    ASSERT_TRUE(second.confirm());
    EXPECT_TRUE(f.settings->read(QStringLiteral("种族列表"), QStringLiteral("ZZ_LIST2"), QString()).isEmpty());

    f.settings->autoSave = false;
    CardEntry &third = f.open();
    EXPECT_TRUE(third.fields().name.isEmpty());
    EXPECT_EQ(third.fields().kind, QStringLiteral("效果怪兽"));
    third.close();
    EXPECT_EQ(f.settings->read(QStringLiteral("数据"), QStringLiteral("tab"), QString()), QStringLiteral("2"));
}

TEST(CardEntryTest, AllSlotsTakenRefusesAnotherWindow)
{
    EntryFixture f;
    for (int i = 0; i < DiyMaker::EntrySlots; ++i)
        f.m().addCard();
    EXPECT_EQ(f.m().openEntries().size(), DiyMaker::EntrySlots);
    EXPECT_TRUE(f.prompts.messages().isEmpty());
    f.m().addCard();
    EXPECT_EQ(f.prompts.messages().size(), 1);
    f.m().openEntries().first()->close();
    f.m().addCard();
    EXPECT_EQ(f.lastEntry()->NUM, DiyMaker::EntrySlots - 1);
    EXPECT_EQ(f.m().entry(0)->NUM, 0);
}

} // namespace
