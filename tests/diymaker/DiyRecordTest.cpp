/*
 * Tests the card-record text conversions against literal inputs with exact expected outputs, so
 * the expected strings spell out the formats. A kind line is a comma-joined run of labelled
 * fields, and the display text has one labelled field per line. The tests cover both directions of
 * that conversion, parsing a kind line into Fields, and the checks on names, fields, picture names
 * and file names. They also cover the DiyFiles readers for a plain card file and for a pack.
 */
#include "diymaker/DiyRecord.h"
#include "common/TextHelpers.h"
#include "diymaker/DiyFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace DiyRecord;

// CardToDisplay writes the name after "卡名：", then the kind after "卡片种类：", then one labelled field
// per line, all joined by CRLF; the effect keeps its inner comma because it is the last field.
TEST(DiyRecordTest, CardTextShowsOneFieldPerLineAndReadsBackToTheSameKindLine)
{
    const QString monster
        = QStringLiteral("效果怪兽,种族：战士,属性：光,星级：4,攻击：1800,防御：1500,效果：抽1张,然后丢1张");
    const QString display = CardToDisplay(QStringLiteral("[甲]"), monster);
    EXPECT_EQ(display,
        QStringLiteral(
            "卡名：[甲]\r\n卡片种类：效果怪兽\r\n种族：战士\r\n属性：光\r\n星级：4\r\n攻击：1800\r\n防御：1500\r\n"
            "效果：抽1张,然后丢1张"));
    // Each line goes to display text and back; equality shows the round trip keeps monsters,
    // spells and traps intact, including an empty effect.
    const QStringList lines
        = { monster, QStringLiteral("魔法种类：速攻,效果：抽2张"), QStringLiteral("陷阱种类：反击,效果："),
              QStringLiteral("普通怪兽,种族：龙,属性：暗,星级：8,攻击：3000,防御：2500,效果：") };
    for (const QString &line : lines) {
        QString name;
        EXPECT_EQ(DisplayToCard(CardToDisplay(QStringLiteral("[乙]"), line), &name), line);
        EXPECT_EQ(name, QStringLiteral("[乙]"));
    }
    // The text box of the widget ends its lines with LF alone.
    QString name;
    // Input with LF alone still parses, and the display kind "永续陷阱" turns back into the trap line
    // "陷阱种类：永续".
    EXPECT_EQ(DisplayToCard(QStringLiteral("卡名：[丙]\n卡片种类：永续陷阱\n效果：x"), &name),
        QStringLiteral("陷阱种类：永续,效果：x"));
    EXPECT_EQ(name, QStringLiteral("[丙]"));
}

TEST(DiyRecordTest, ParsesKindLinesIntoTheEntryFieldsOrRefuses)
{
    // Everything after "效果：" is taken as the effect, so "a,b" keeps its comma.
    const auto monster
        = ParseKindLine(QStringLiteral("融合怪兽,种族：龙,属性：暗,星级：7,攻击：2500,防御：2000,效果：a,b"));
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->kind, QStringLiteral("融合怪兽"));
    EXPECT_EQ(monster->race, QStringLiteral("龙"));
    EXPECT_EQ(monster->attribute, QStringLiteral("暗"));
    EXPECT_EQ(monster->level, QStringLiteral("7"));
    EXPECT_EQ(monster->atk, QStringLiteral("2500"));
    EXPECT_EQ(monster->def, QStringLiteral("2000"));
    EXPECT_EQ(monster->effect, QStringLiteral("a,b"));
    const auto spell = ParseKindLine(QStringLiteral("魔法种类：速攻,效果：抽2张"));
    ASSERT_TRUE(spell);
    // A spell's kind is held as its tab name, the subkind plus "魔法", and BuildKindLine turns it
    // back into the labelled form.
    EXPECT_EQ(spell->kind, QStringLiteral("速攻魔法"));
    EXPECT_EQ(BuildKindLine(*spell), QStringLiteral("魔法种类：速攻,效果：抽2张"));

    // Refused lines: an unknown monster kind, a missing label, an unknown spell subkind, a spell
    // or trap line without its effect label, unlabelled text and the empty string.
    for (const char *bad : { "XYZ怪兽,种族：龙,属性：暗,星级：4,攻击：1,防御：1,效果：", // no such tab
             "效果怪兽,种族：龙,属性：暗,星级：4,防御：1,效果：", // a label missing
             "魔法种类：奇怪,效果：", "陷阱种类：普通", "什么都不是", "" })
        EXPECT_FALSE(ParseKindLine(QString::fromUtf8(bad))) << bad;
}

TEST(DiyRecordTest, NamesAndFieldsThatWouldBreakTheFileAreRefused)
{
    // A name must be bracketed and not blank, with no inner bracket and no tab; commas and
    // punctuation inside are accepted.
    EXPECT_TRUE(NameLineError(QStringLiteral("[甲乙]")).isEmpty());
    EXPECT_TRUE(NameLineError(QStringLiteral("[a,b!]")).isEmpty());
    for (const char *bad : { "[]", "[  ]", "[a[b]", "[a]b]", "甲", "[甲", "[a\tb]" })
        EXPECT_FALSE(NameLineError(QString::fromUtf8(bad)).isEmpty()) << bad;

    // A comma would split the kind line and a CR would break the line, so either one in a field is
    // refused.
    Fields f;
    f.race = QStringLiteral("龙,族");
    EXPECT_FALSE(FieldsError(f).isEmpty());
    f.race = QStringLiteral("龙");
    f.attribute = QStringLiteral("a\rb");
    EXPECT_FALSE(FieldsError(f).isEmpty());
    // Once the kind is a spell, race and attribute are not written, so the CR in the attribute no
    // longer counts.
    f.kind = QStringLiteral("普通魔法"); // a spell writes no race or attribute
    EXPECT_TRUE(FieldsError(f).isEmpty());

    // Each of CRLF, LF and CR becomes a single comma.
    EXPECT_EQ(JoinLines(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a,b,c,d"));
    EXPECT_FALSE(IsWellFormedKindLine(QStringLiteral("魔法种类：普通,效果：a\rb")));
    EXPECT_FALSE(IsWellFormedKindLine(QStringLiteral("魔法种类：普通")));
    // The check is on the line's shape only: this XYZ line passes although ParseKindLine refuses
    // the same kind.
    EXPECT_TRUE(IsWellFormedKindLine(QStringLiteral("XYZ怪兽,种族：龙,属性：暗,星级：4,攻击：1,防御：1,效果：")));
}

TEST(DiyRecordTest, PictureNamesDropWhatAFileNameCannotHoldAndUnsafeNamesAreRefused)
{
    // The brackets are stripped and every character in the listed set is dropped, leaving "abcd".
    EXPECT_EQ(PictureBaseName(QStringLiteral("[a:b?c!%,\\/*<>\"|d]")), QStringLiteral("abcd"));
    EXPECT_EQ(PictureBaseName(QStringLiteral("[甲]")), QStringLiteral("甲"));
    EXPECT_TRUE(FileNameError(QStringLiteral("newcards")).isEmpty());
    EXPECT_TRUE(FileNameError(QStringLiteral("卡包 1")).isEmpty());
    // Refused: empty or blank, a path separator or parent reference, a drive colon, a reserved
    // device name even with an extension, a control character, and a 101-character name.
    for (const QString &bad : { QString(), QStringLiteral(" "), QStringLiteral("../x"), QStringLiteral("a/b"),
             QStringLiteral("a\\b"), QStringLiteral("c:x"), QStringLiteral(".."), QStringLiteral("CON"),
             QStringLiteral("lpt1.txt"), QStringLiteral("a\nb"), QString(101, QLatin1Char('x')) })
        EXPECT_FALSE(FileNameError(bad).isEmpty()) << bad.toStdString();
}

TEST(DiyFilesTest, CardFileKeepsTheFirstOfEqualNamesAndSkipsEmptyLines)
{
    // Names are compared trimmed, so " [甲] " repeats "[甲]" and is dropped with its k2; empty lines
    // are skipped between name and kind, and the trailing "[丙]" has no kind line and is dropped.
    const DiyFiles::Cards cards = DiyFiles::parseCardFile(
        { QStringLiteral("[甲]"), QStringLiteral("k1"), QString(), QStringLiteral(" [甲] "), QStringLiteral("k2"),
            QString(), QStringLiteral("[乙]"), QString(), QStringLiteral("k3"), QStringLiteral("[丙]") });
    EXPECT_EQ(cards.names, QStringList({ QStringLiteral("[甲]"), QStringLiteral("[乙]") }));
    EXPECT_EQ(cards.kinds, QStringList({ QStringLiteral("k1"), QStringLiteral("k3") }));
}

TEST(DiyFilesTest, PackReadsRecordsSkipsCommentsAndReportsWhatItCannotStore)
{
    const QString spell = QStringLiteral("魔法种类：速攻,效果：抽2张");
    // The "//@" notices are kept, and plain "//" comments are skipped. noticeAt gives the number
    // of cards stored before each notice: 0 before [甲] and 1 after it. "[]" is a bad name, and
    // "[乙]" is followed by a line that is not a kind, so both are reported.
    const DiyFiles::Pack pack = DiyFiles::parsePack({ QStringLiteral("//@作者:某人"), QStringLiteral("[甲]"),
        QStringLiteral("// 一条注释"), spell, QStringLiteral("[]"), spell, QStringLiteral("[乙]"),
        QStringLiteral("没有种类"), QStringLiteral("//@第二条"), QStringLiteral("[丙]"), spell, QStringLiteral("[丁]"),
        QString(), QStringLiteral("[戊]"), spell });
    EXPECT_EQ(pack.cards.names, QStringList({ QStringLiteral("[甲]"), QStringLiteral("[丙]") }));
    EXPECT_EQ(pack.cards.kinds, QStringList({ spell, spell }));
    EXPECT_EQ(pack.notices, QStringList({ QStringLiteral("//@作者:某人"), QStringLiteral("//@第二条") }));
    EXPECT_EQ(pack.noticeAt, QList<qsizetype>({ 0, 1 }));
    // The empty line ends the pack, so [丁] has no kind line.
    EXPECT_EQ(pack.malformed, QStringList({ QStringLiteral("[]"), QStringLiteral("[乙]"), QStringLiteral("[丁]") }));
}

} // namespace
