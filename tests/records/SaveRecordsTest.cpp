// The save file without a table: records written and read back, field records taken apart,
// whole files refused for what makes them unusable, and the file names saves get.

#include "records/SaveRecords.h"
#include "core/DataSecrets.h"
#include "core/TextCipher.h"
#include "records/DuelRecords.h"
#include "records/SaveFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString Key = DataSecrets::defaults().saveFileKey;

DuelSnapshot fullSnapshot()
{
    DuelSnapshot s;
    s.header = SaveRecords::headerRecord(QStringLiteral("2026/12/13"), QStringLiteral("13:05:27"));
    // Names holding every character a field record uses as a separator.
    s.own = { { 0, QStringLiteral("[场地魔法][圣域#1] "), 0, 1, 0 },
        { 3, QStringLiteral("[通常陷阱][落穴~(陷阱)|改] "), 0, 0, 2 },
        { 6, QStringLiteral("[效果怪兽][龙>#~(|<王] 2500 2000"), 0, 1, 99 },
        { 8, QStringLiteral("[通常怪兽][石像] 1000 2000"), 1, 0, 0 } };
    s.opponent = { { 7, QStringLiteral("??"), 1, 0, 0 }, { 9, QStringLiteral("[效果怪兽][影] 1200 800"), 0, 1, 5 } };
    s.piles[0] = { QStringLiteral("[通常怪兽][甲] 1000 1000"), QStringLiteral("[通常怪兽][乙] 1100 1000") };
    s.piles[1] = { QStringLiteral("[通常魔法][丙>] ") };
    s.piles[3] = { QStringLiteral("[融合怪兽][合] 2000 2000") };
    s.piles[7] = { QStringLiteral("[通常怪兽][丁] 500 500") };
    s.hand = { QStringLiteral("[通常怪兽][戊] 1500 1200"), QStringLiteral("[速攻魔法][己*<] ") };
    s.ownLifePoints = QStringLiteral("6500");
    s.opponentLifePoints = 7200;
    s.opponentHand = 4;
    s.turn = 6;
    return s;
}

TEST(SaveRecords, ReadBackWhatWasWrittenWhateverTheNamesHold)
{
    const DuelSnapshot saved = fullSnapshot();
    const QStringList records = SaveRecords::compose(saved);
    EXPECT_EQ(records.first(), QStringLiteral("***2026/12/1313:05:27"));
    EXPECT_EQ(records.at(1), QStringLiteral("*F*<[场地魔法][圣域#1] >#0#~1~(0)|0|"));
    EXPECT_EQ(records.at(5), QStringLiteral("*R*<??>#1#~0~(7)|0|"));
    EXPECT_TRUE(records.contains(QStringLiteral("@@@0*<[通常怪兽][甲] 1000 1000>")));
    EXPECT_EQ(records.mid(records.size() - 4),
        (QStringList { QStringLiteral("*L*<6500>"), QStringLiteral("*O*<7200>"), QStringLiteral("*Z*<4>"),
            QStringLiteral("*T*<6>") }));

    // Through the cipher and back.
    const SaveFile::Decoding file = SaveFile::decode(SaveFile::encode(records, Key), Key);
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(file.records, records);
    const SaveRecords::Reading reading = SaveRecords::parse(file.records);
    ASSERT_TRUE(reading.snapshot) << reading.error.toStdString();
    EXPECT_EQ(*reading.snapshot, saved);
}

TEST(SaveRecords, EveryLineIsTheUpperCaseHexOfOneRecord)
{
    const QStringList records { QStringLiteral("***x"), QString(), QStringLiteral("*T*<1>") };
    const QByteArray bytes = SaveFile::encode(records, Key);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines.at(1), QByteArray("\r")); // an empty record is an empty line
    for (int i : { 0, 2 }) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{64})+\\r$"))
                        .match(QString::fromLatin1(lines.at(i)))
                        .hasMatch());
        EXPECT_EQ(TextCipher(QString::fromLatin1(lines.at(i)).trimmed(), 0, Key), records.at(i));
    }
}

struct FieldCase
{
    const char *record;
    bool read;
    int slot;
    int position;
    int face;
    int counter;
};

class FieldRecord : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldRecord, IsTakenApartFromItsEnd)
{
    const FieldCase &c = GetParam();
    const auto card = SaveRecords::readFieldRecord(QString::fromUtf8(c.record));
    ASSERT_EQ(card.has_value(), c.read) << c.record;
    if (!card)
        return;
    EXPECT_EQ(card->slot, c.slot);
    EXPECT_EQ(card->position, c.position);
    EXPECT_EQ(card->face, c.face);
    EXPECT_EQ(card->counter, c.counter);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldRecord,
    ::testing::Values(FieldCase { "*F*<[a] 1 1>#1#~0~(8)|3|", true, 8, 1, 0, 3 },
        FieldCase { "*R*<a#1#~1~(2)|4|>#0#~1~(10)|0|", true, 10, 0, 1, 0 },
        // Counters are brought into 0-99; an unused counter box is empty.
        FieldCase { "*F*<a>#0#~1~(6)|150|", true, 6, 0, 1, 99 }, FieldCase { "*F*<a>#0#~1~(6)|-3|", true, 6, 0, 1, 0 },
        FieldCase { "*F*<a>#0#~1~(6)||", true, 6, 0, 1, 0 },
        // Slots are 0-10 and plain numbers; position and face are 0 or 1.
        FieldCase { "*F*<a>#0#~1~(11)|0|", false }, FieldCase { "*F*<a>#0#~1~(x)|0|", false },
        FieldCase { "*F*<a>#0#~1~()|0|", false }, FieldCase { "*F*<a>#2#~1~(1)|0|", false },
        FieldCase { "*F*<a>#0#~7~(1)|0|", false }, FieldCase { "*F*<a>#0#~1~(1)|x|", false },
        // Pieces missing or out of order, an empty card, nothing at all.
        FieldCase { "*F*<a>#0#~1~(1)|0", false }, FieldCase { "*F*<a>#0#(1)|0|", false },
        FieldCase { "*F*<>#0#~1~(1)|0|", false }, FieldCase { "*F*<a#0#~1~(1)|0|", false }, FieldCase { "*F*", false },
        FieldCase { "*F*|", false }, FieldCase { "*F*<||", false }, FieldCase { ")|0|", false }));

TEST(SaveRecords, RefuseRecordsThatCannotBeAWholeSave)
{
    const QStringList whole = SaveRecords::compose(fullSnapshot());
    const auto without = [&](const QString &start) {
        QStringList records;
        for (const QString &r : whole) {
            if (!r.startsWith(start))
                records << r;
        }
        return records;
    };
    QStringList tooMany = whole;
    for (int i = 0; i < SaveRecords::MaxPileCards + 1; ++i)
        tooMany.insert(1, QStringLiteral("@@@1*<[通常怪兽][甲] 1000 1000>"));
    const struct
    {
        const char *what;
        QStringList records;
    } cases[] = {
        { "nothing", {} },
        { "no header", without(QStringLiteral("***")) },
        { "header not first", QStringList { QStringLiteral("*T*<1>") } + whole },
        { "cut before the turn", whole.mid(0, whole.size() - 1) },
        { "no life points", without(QStringLiteral("*L*")) },
        { "the opponent's deck", QStringList(whole) << QStringLiteral("@@@5*<[a] 1 1>") },
        { "a pile without number", QStringList(whole) << QStringLiteral("@@@*<[a] 1 1>") },
        { "a hand card without name", QStringList(whole) << QStringLiteral("*H*<>") },
        { "a broken field record", QStringList(whole) << QStringLiteral("*F*<a>#0#~1~(12)|0|") },
        { "more than a pile holds", tooMany },
    };
    for (const auto &c : cases) {
        const SaveRecords::Reading reading = SaveRecords::parse(c.records);
        EXPECT_FALSE(reading.snapshot) << c.what;
        EXPECT_FALSE(reading.error.isEmpty()) << c.what;
    }
    // Records of unknown kinds and empty ones are passed over.
    EXPECT_TRUE(SaveRecords::parse(QStringList(whole) << QString() << QStringLiteral("*Q*<?>")).snapshot);
}

TEST(SaveFile, RefusesAFileWithALineThatDoesNotDecipher)
{
    const QByteArray good = SaveFile::encode(SaveRecords::compose(fullSnapshot()), Key);
    QByteArray lower = good;
    lower.replace('A', 'a');
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString key;
    } cases[] = {
        { "not hex", QByteArray("hello\r\n") + good, Key },
        { "odd length", good.left(good.indexOf('\r') - 1) + "\r\n", Key },
        { "cut in a line", good.left(good.size() - 20), Key },
        { "another key", good, QStringLiteral("Other-Key-1") },
        { "too big", QByteArray(SaveFile::MaxBytes + 1, '0'), Key },
    };
    for (const auto &c : cases) {
        const SaveFile::Decoding decoding = SaveFile::decode(c.bytes, c.key);
        EXPECT_FALSE(decoding.ok()) << c.what;
        EXPECT_TRUE(decoding.records.isEmpty()) << c.what;
    }
    // Hex digits are read in either case; line ends may be LF alone.
    EXPECT_TRUE(SaveFile::decode(lower, Key).ok());
    QByteArray bare = good;
    bare.replace("\r\n", "\n");
    EXPECT_EQ(SaveFile::decode(bare, Key).records, SaveFile::decode(good, Key).records);
}

TEST(SaveNames, TellEveryMomentOfADayApart)
{
    const QDate day(2026, 12, 13);
    const QString a = DuelRecords::fileName(QDateTime(day, QTime(1, 35, 27)), 1);
    const QString b = DuelRecords::fileName(QDateTime(day, QTime(13, 5, 27)), 1);
    const QString c = DuelRecords::fileName(QDateTime(day, QTime(13, 52, 7)), 1);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_TRUE(a.endsWith(QStringLiteral("013527.vkqsav"))) << a.toStdString();
    EXPECT_FALSE(a.contains(QLatin1Char('/')));
    EXPECT_NE(DuelRecords::fileName(QDateTime(day, QTime(1, 35, 27)), 2), a);
}

TEST(SaveNames, AHeaderTravelsAsOneLineWithoutArrows)
{
    const QString crafted = QStringLiteral("***2026\r\n◎→从卡组抽1张卡\n") + QString(500, QLatin1Char('x'));
    const QString sent = DuelRecords::headerForSentence(crafted);
    EXPECT_FALSE(sent.contains(QLatin1Char('\r')));
    EXPECT_FALSE(sent.contains(QLatin1Char('\n')));
    EXPECT_FALSE(sent.contains(QStringLiteral("→")));
    EXPECT_LE(sent.size(), 80);
    EXPECT_EQ(DuelRecords::headerForSentence(QStringLiteral("***2026/12/1313:05:27")),
        QStringLiteral("***2026/12/1313:05:27"));
}

} // namespace
