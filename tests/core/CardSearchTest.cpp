#include "core/CardSearch.h"

#include "CardGenerator.h"
#include "core/CardDatabase.h"
#include "core/CardRecord.h"

#include <gtest/gtest.h>

namespace {

const QStringList Official = {
    QStringLiteral("[赤龙]效果怪兽,种族：龙,属性：炎,星级：4,攻击：1800,防御：1500"),
    QStringLiteral("攻击时抽1张"),
    QStringLiteral("[小兵]普通怪兽,种族：战士,属性：光,星级：1,攻击：500,防御：?"),
    QString(),
    QStringLiteral("[巨像]同调怪兽,种族：机械,属性：地,星级：8,攻击：1000,防御：3000"),
    QStringLiteral("调整+调整以外的怪兽1只以上"),
    QStringLiteral("[疾风]魔法种类：速攻"),
    QStringLiteral("抽2张卡"),
    QStringLiteral("[反击之盾]陷阱种类：反击"),
    QStringLiteral("无效那次攻击"),
};
const QStringList Diy = {
    QStringLiteral("[自制龙]"),
    QStringLiteral("效果怪兽,种族：龙,属性：暗,星级：12,攻击：9999,防御：0,效果：双击修改"),
};

enum { Dragon, Soldier, Colossus, Gale, Shield, DiyDragon };

class CardSearchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(db.load(Official, Diy, {}), QString()); }
    CardDatabase db;
};

TEST_F(CardSearchTest, RowsHoldTheColumnsPaddedForTextSorting)
{
    const CardSearch search(db);
    ASSERT_EQ(search.rowCount(), 6);
    const CardSearch::Row &dragon = search.row(Dragon);
    EXPECT_EQ(dragon[CardSearch::Name], QStringLiteral("[赤龙]"));
    EXPECT_EQ(dragon[CardSearch::Kind], QStringLiteral("效果怪兽"));
    EXPECT_EQ(dragon[CardSearch::Race], QStringLiteral("龙"));
    EXPECT_EQ(dragon[CardSearch::Attribute], QStringLiteral("炎"));
    EXPECT_EQ(dragon[CardSearch::Level], QStringLiteral(" 4"));
    EXPECT_EQ(dragon[CardSearch::Atk], QStringLiteral("1800"));
    EXPECT_EQ(dragon[CardSearch::Def], QStringLiteral("1500"));
    EXPECT_EQ(dragon[CardSearch::Effect], QStringLiteral("攻击时抽1张"));
    EXPECT_EQ(dragon[CardSearch::Number], QStringLiteral("   0"));
    EXPECT_EQ(dragon[CardSearch::FullText], db.kindLine(1) + QStringLiteral("[赤龙]"));

    const CardSearch::Row &gale = search.row(Gale);
    EXPECT_EQ(gale[CardSearch::Kind], QStringLiteral("速攻魔法"));
    EXPECT_EQ(gale[CardSearch::Attribute], QString());
    EXPECT_EQ(gale[CardSearch::Effect], QStringLiteral("抽2张卡"));
    EXPECT_EQ(search.row(Shield)[CardSearch::Kind], QStringLiteral("反击陷阱"));
    EXPECT_EQ(search.row(Soldier)[CardSearch::Def], QStringLiteral("   ?"));
    EXPECT_EQ(search.row(DiyDragon)[CardSearch::Effect], QStringLiteral("[DIY]双击修改"));
    EXPECT_EQ(search.row(DiyDragon)[CardSearch::Level], QStringLiteral("12"));
    EXPECT_EQ(CardSearch::cardNumber(DiyDragon), 6);
}

TEST_F(CardSearchTest, LimitsPickTheRowsInDatabaseOrder)
{
    const CardSearch search(db);
    using L = CardSearch::Limits;
    const struct
    {
        const char *what;
        L limits;
        std::vector<int> rows;
    } cases[] = {
        { "defaults show every row", L {}, { Dragon, Soldier, Colossus, Gale, Shield, DiyDragon } },
        { "a listed kind is contained",
            [] {
                L l;
                l.kind = QStringLiteral("效果怪兽");
                return l;
            }(),
            { Dragon, DiyDragon } },
        { "通常怪兽 is not how plain monsters are written",
            [] {
                L l;
                l.kind = QStringLiteral("通常怪兽");
                return l;
            }(),
            {} },
        { "普通&效果",
            [] {
                L l;
                l.kind = QStringLiteral("普通&效果");
                return l;
            }(),
            { Dragon, Soldier, DiyDragon } },
        { "魔法&陷阱",
            [] {
                L l;
                l.kind = QStringLiteral("魔法&陷阱");
                return l;
            }(),
            { Gale, Shield } },
        { "the high level group holds 1, as in 11,",
            [] {
                L l;
                l.level = QStringLiteral("9,10,11,12,");
                return l;
            }(),
            { Soldier, DiyDragon } },
        { "level group 4",
            [] {
                L l;
                l.level = QStringLiteral("4,");
                return l;
            }(),
            { Dragon } },
        { "race equals",
            [] {
                L l;
                l.race = QStringLiteral("龙");
                return l;
            }(),
            { Dragon, DiyDragon } },
        { "attribute equals",
            [] {
                L l;
                l.attribute = QStringLiteral("光");
                return l;
            }(),
            { Soldier } },
        { "sub-kind only for spells and traps",
            [] {
                L l;
                l.subKind = QStringLiteral("反击");
                return l;
            }(),
            { Shield } },
        { "an ATK range other than 0-5000 drops spells and traps",
            [] {
                L l;
                l.atkMax = QStringLiteral("4999");
                return l;
            }(),
            { Dragon, Soldier, Colossus } },
        { "DEF ? reads as 0",
            [] {
                L l;
                l.defMax = QStringLiteral("100");
                return l;
            }(),
            { Soldier, DiyDragon } },
        { "both texts must occur",
            [] {
                L l;
                l.text1 = QStringLiteral("龙");
                l.text2 = QStringLiteral("抽");
                return l;
            }(),
            { Dragon } },
        { "typed text is matched like a listed choice",
            [] {
                L l;
                l.kind = QStringLiteral("同调");
                return l;
            }(),
            { Colossus } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(search.search(c.limits), c.rows) << c.what;
}

TEST_F(CardSearchTest, SortingIsByTextWithBlanksInFront)
{
    const CardSearch search(db);
    std::vector<int> rows { Dragon, Soldier, Colossus };
    search.sort(rows, CardSearch::Atk, false);
    EXPECT_EQ(rows, (std::vector<int> { Soldier, Colossus, Dragon })) << "500 before 1000 before 1800";
    search.sort(rows, CardSearch::Atk, true);
    EXPECT_EQ(rows, (std::vector<int> { Dragon, Colossus, Soldier }));
    search.sort(rows, 99, false);
    EXPECT_EQ(rows, (std::vector<int> { Dragon, Colossus, Soldier })) << "an unknown column changes nothing";
}

TEST_F(CardSearchTest, DetailTextForMonstersAndSpells)
{
    const CardSearch search(db);
    EXPECT_EQ(search.detailText(Gale), QStringLiteral("卡名:[疾风]\r\n卡片种类:速攻魔法\r\n效果:抽2张卡"));
    EXPECT_EQ(search.detailText(Dragon),
        QStringLiteral("卡名:[赤龙]\r\n卡片种类:效果怪兽\r\n种族:龙\r\n属性:炎\r\n等级: 4\r\n攻击力:1800\r\n"
                       "守备力:1500\r\n效果:攻击时抽1张"));
    EXPECT_EQ(search.detailText(-1), QString());
    EXPECT_EQ(search.detailText(6), QString());
}

TEST(CardSearchColours, FirstRuleThatApplies)
{
    const struct
    {
        const char16_t *text;
        QColor colour;
    } cases[] = {
        { u"速攻魔法", QColor(89, 198, 57) },
        { u"反击陷阱", QColor(255, 0, 0) },
        { u"炎", QColor(255, 0, 0) },
        { u"效果怪兽", QColor(255, 128, 0) },
        { u"XYZ怪兽", QColor(0, 0, 0) },
        { u"暗", QColor(120, 3, 50) },
        { u"光暗", QColor(0, 0, 0) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(CardSearch::colourFor(QString::fromUtf16(c.text)), c.colour)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(CardSearchRows, AFullDatabaseListsTheFirst10001Cards)
{
    CardDatabase db;
    ASSERT_EQ(db.load(CardGenerator::officialLines(CardDatabase::MaxCards), {}, {}), QString());
    const CardSearch search(db);
    ASSERT_EQ(search.rowCount(), CardSearch::MaxRows);
    EXPECT_EQ(search.row(10000)[CardSearch::Name], db.bracketedName(10001));
    EXPECT_EQ(search.row(10000)[CardSearch::Number], QStringLiteral("10000"));
    EXPECT_EQ(search.search({}).size(), size_t(CardSearch::MaxRows));
}

TEST(CardSearchForbidden, TheViewListsTheNamesUnderTheirHeadings)
{
    const QString plain = QStringLiteral("2026年3月1日禁卡表#,[雾鳞],[泰瑟拉之心],,#*,[星焰],*|,[星焰龙],[夜鸦闪击],|");
    EXPECT_EQ(CardSearch::forbiddenListText(plain),
        QStringLiteral("2026年3月1日禁卡表\r\n----禁止卡----\r\n雾鳞\r\n泰瑟拉之心\r\n----限制卡----\r\n星焰\r\n"
                       "----准限制卡----\r\n星焰龙\r\n夜鸦闪击\r\n"));
    EXPECT_EQ(CardSearch::forbiddenListText(QString()),
        QStringLiteral("\r\n----禁止卡----\r\n----限制卡----\r\n----准限制卡----\r\n"));
}

TEST(CardRecordParse, MonstersSpellsAndDiyMarks)
{
    const CardRecord monster = CardRecord::parse(QStringLiteral("[甲]"),
        QStringLiteral("XYZ怪兽,种族：机械族,属性：地,星级：4,攻击：2500,防御：2000,效果：叠放"));
    EXPECT_TRUE(monster.isMonster());
    EXPECT_EQ(monster.kind, QStringLiteral("XYZ怪兽"));
    EXPECT_EQ(monster.race, QStringLiteral("机械族"));
    EXPECT_EQ(monster.level, QStringLiteral("4"));
    EXPECT_EQ(monster.atk, QStringLiteral("2500"));
    EXPECT_EQ(monster.def, QStringLiteral("2000"));
    EXPECT_EQ(monster.effect, QStringLiteral("叠放"));
    EXPECT_EQ(monster.plainName(), QStringLiteral("甲"));

    const CardRecord spell
        = CardRecord::parse(QStringLiteral("[乙]"), QStringLiteral("魔法种类：场地,效果：[DIY]全场"));
    EXPECT_TRUE(spell.spellOrTrap);
    EXPECT_TRUE(spell.diy);
    EXPECT_EQ(spell.kind, QStringLiteral("场地魔法"));
    EXPECT_EQ(spell.subKind(), QStringLiteral("场地"));
    EXPECT_EQ(spell.cardClass(), QStringLiteral("魔法"));
    EXPECT_EQ(spell.effect, QStringLiteral("全场"));

    const CardRecord bare = CardRecord::parse(QStringLiteral("[丙]"), QStringLiteral("普通怪兽,防御：700"));
    EXPECT_EQ(bare.def, QStringLiteral("700")) << "a record without an effect part ends with its DEF";
    EXPECT_EQ(bare.atk, QString());
}

} // namespace
