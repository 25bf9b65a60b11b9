// vkatool's save commands and scripted duels whose copies keep their folders: a save written
// by one process is restored by another.

#include "core/DataSecrets.h"
#include "records/SaveFile.h"

#include "InstalledCopy.h"
#include "SavedState.h"
#include "ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Vkatool = QStringLiteral("tools/vkatool/vkatool");

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The last state line a duel run printed, copy A or B, without what a save does not keep.
QJsonObject lastState(const ToolRun &run, const QString &copy)
{
    const QStringList lines = run.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return savedPart(QJsonDocument::fromJson(lines.isEmpty() ? QByteArray() : lines.last().toUtf8())
                         .object()
                         .value(copy)
                         .toObject());
}

class VkatoolSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (installation.path().isEmpty())
            GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
    }

    ToolRun duel(const QString &keep, const QStringList &lines)
    {
        const QString script = dir.filePath(QStringLiteral("script.txt"));
        writeText(script, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return runTool(
            Vkatool, { QStringLiteral("duel"), QStringLiteral("--keep"), keep, installation.path(), script });
    }

    InstalledCopy installation;
    QTemporaryDir dir;
};

TEST_F(VkatoolSave, EncodesPlainRecordsAndDecodesThemAgain)
{
    const QStringList records { QStringLiteral("***2026/12/1313:05:27"),
        QStringLiteral("*F*<[通常怪兽][甲] 1 1>#1#~0~(8)|3|"), QString(), QStringLiteral("*T*<3>") };
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString save = dir.filePath(QStringLiteral("x.vkqsav"));
    writeText(plain, records.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(runTool(Vkatool, { QStringLiteral("save"), QStringLiteral("encode"), plain, save }).exitCode, 0);
    QFile file(save);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(SaveFile::decode(file.readAll(), DataSecrets::defaults().saveFileKey).records, records);
    const ToolRun decoded = runTool(Vkatool, { QStringLiteral("save"), QStringLiteral("decode"), save });
    EXPECT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(decoded.text(), records.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    writeText(save, QStringLiteral("not a save\r\n"));
    EXPECT_EQ(runTool(Vkatool, { QStringLiteral("save"), QStringLiteral("decode"), save }).exitCode, 1);
}

TEST_F(VkatoolSave, ASaveWrittenByOneDuelIsRestoredByAnother)
{
    const QString first = dir.filePath(QStringLiteral("first"));
    const ToolRun saving = duel(first,
        { QStringLiteral("seed 3"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
            QStringLiteral("A press imgfir"), QStringLiteral("B press imgsec"), QStringLiteral("wait"),
            QStringLiteral("A select pile 0"), QStringLiteral("A press mnuDraw"), QStringLiteral("A press mnuDraw"),
            QStringLiteral("A type TXT_LP -1200"), QStringLiteral("B type TXT_LP -700"), QStringLiteral("A press 结束"),
            QStringLiteral("wait"), QStringLiteral("A press 储存战局"), QStringLiteral("wait"),
            QStringLiteral("state") });
    ASSERT_EQ(saving.exitCode, 0) << saving.text().toStdString();
    const QStringList saves = QDir(first + QStringLiteral("/A")).entryList({ QStringLiteral("*.vkqsav") });
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(QDir(first + QStringLiteral("/B")).entryList({ QStringLiteral("*.vkqsav") }).isEmpty());
    const QJsonObject before = lastState(saving, QStringLiteral("A"));
    // The life points moved, so their restoring shows.
    EXPECT_NE(
        before.value(QStringLiteral("own")).toObject().value(QStringLiteral("lp")).toString(), QStringLiteral("8000"));

    const ToolRun loading = duel(dir.filePath(QStringLiteral("second")),
        { QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
            QStringLiteral("A answer ") + first + QStringLiteral("/A/") + saves.first(),
            QStringLiteral("A press 读取战局"), QStringLiteral("wait"), QStringLiteral("state") });
    ASSERT_EQ(loading.exitCode, 0) << loading.text().toStdString();
    EXPECT_EQ(lastState(loading, QStringLiteral("A")), before);
    EXPECT_TRUE(loading.text().contains(QStringLiteral("读入战局 [***")));
}

TEST_F(VkatoolSave, AHandMadeSavePlacesItsFieldCards)
{
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString save = dir.filePath(QStringLiteral("made.vkqsav"));
    writeText(plain,
        QStringLiteral("***手工\n*F*<[通常怪兽][石像#1] 1000 2000>#1#~0~(8)|150|\n*F*<[场地魔法][圣域] >#0#~1~(0)||\n"
                       "*R*<??>#1#~0~(7)|2|\n@@@1*<[通常怪兽][甲] 1000 1000>\n*H*<[通常怪兽][乙] 1 1>\n"
                       "*L*<4000>\n*O*<3000>\n*Z*<2>\n*T*<9>\n"));
    ASSERT_EQ(runTool(Vkatool, { QStringLiteral("save"), QStringLiteral("encode"), plain, save }).exitCode, 0);
    const ToolRun loading = duel(dir.filePath(QStringLiteral("made")),
        { QStringLiteral("A answer ") + save, QStringLiteral("A press 读取战局"), QStringLiteral("wait"),
            QStringLiteral("state") });
    ASSERT_EQ(loading.exitCode, 0) << loading.text().toStdString();
    const QJsonObject a = lastState(loading, QStringLiteral("A"));
    const QJsonObject own = a.value(QStringLiteral("own")).toObject();
    const QJsonObject monster = own.value(QStringLiteral("field")).toArray().at(8).toObject();
    EXPECT_EQ(monster.value(QStringLiteral("name")).toString(), QStringLiteral("[通常怪兽][石像#1] 1000 2000"));
    EXPECT_EQ(monster.value(QStringLiteral("statue")).toInt(), 1);
    EXPECT_EQ(monster.value(QStringLiteral("denote")).toInt(), 0);
    EXPECT_EQ(monster.value(QStringLiteral("counter")).toString(), QStringLiteral("99"));
    EXPECT_EQ(own.value(QStringLiteral("field")).toArray().at(0).toObject().value(QStringLiteral("denote")).toInt(), 1);
    EXPECT_EQ(own.value(QStringLiteral("piles")).toObject().value(QStringLiteral("0")).toArray().size(), 0);
    EXPECT_EQ(own.value(QStringLiteral("hand")).toArray().size(), 1);
    EXPECT_EQ(own.value(QStringLiteral("lp")).toString(), QStringLiteral("4000"));
    const QJsonObject opponent = a.value(QStringLiteral("opponent")).toObject();
    EXPECT_EQ(opponent.value(QStringLiteral("hand")).toInt(), 2);
    EXPECT_EQ(opponent.value(QStringLiteral("lp")).toInt(), 3000);
    EXPECT_EQ(
        opponent.value(QStringLiteral("field")).toArray().at(7).toObject().value(QStringLiteral("counter")).toString(),
        QStringLiteral("2"));
    EXPECT_EQ(a.value(QStringLiteral("turn")).toInt(), 9);
}

TEST_F(VkatoolSave, KeptFoldersOfAnEarlierRunAreNotOverwritten)
{
    const QString keep = dir.filePath(QStringLiteral("kept"));
    ASSERT_EQ(duel(keep, { QStringLiteral("state") }).exitCode, 0);
    EXPECT_TRUE(QFile::exists(keep + QStringLiteral("/A/data")));
    EXPECT_TRUE(QFile::exists(keep + QStringLiteral("/B/data")));
    EXPECT_EQ(duel(keep, { QStringLiteral("state") }).exitCode, 1);
}

} // namespace
