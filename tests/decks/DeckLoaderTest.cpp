#include "DeckFixture.h"

#include "common/LineFile.h"
#include "core/TablePiles.h"
#include "decks/DeckLoader.h"
#include "support/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class DeckLoaderTest : public DeckFixture
{
protected:
    void SetUp() override
    {
        DeckFixture::SetUp();
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/deck")));
    }

    QString writeDeck(const QString &name, const QStringList &lines) const
    {
        const QString path = root.filePath(QStringLiteral("data/deck/") + name + QStringLiteral(".deck"));
        EXPECT_TRUE(LineFile::write(path, lines));
        return path;
    }

    QString tempSavePath() const { return root.filePath(QStringLiteral("data/TempSave.txt")); }
    void writeTempSave(const QStringList &lines) const { ASSERT_TRUE(LineFile::write(tempSavePath(), lines)); }

    QStringList pile(TablePiles::Index index) const { return piles[index].CardInfos(); }

    // What the window hears: each load's outcome, in order.
    QList<bool> finishedLoads() const { return m_finished; }

    const QStringList legal
        = concat({ fillerLines(40), { QStringLiteral("[庚融合]"), QStringLiteral("####"), QStringLiteral("[乙]") } });
    const QStringList smallerLegal = concat({ repeated(QStringLiteral("[丁]"), 3), fillerLines(39) });

    QTemporaryDir root;
    TablePiles piles;
    ScriptedPrompts prompts;
    QString defaultName;
    DeckLoader loader { deck, piles, prompts, ProgramFolder(root.path()), [this] { return defaultName; } };

private:
    QList<bool> m_finished;
    QMetaObject::Connection m_recorder
        = QObject::connect(&loader, &DeckLoader::loadFinished, [this](bool accepted) { m_finished.append(accepted); });
};

TEST_F(DeckLoaderTest, AcceptedDeckFillsBothCopiesAndDeletesTempSave)
{
    writeTempSave(smallerLegal);
    deck.setDeckReport(QStringLiteral("上一次的报告"));

    loader.loadset(writeDeck(QStringLiteral("主力"), legal));

    EXPECT_TRUE(loader.DeckAccepted());
    EXPECT_EQ(deck.DeckReport(), QString());
    EXPECT_EQ(pile(TablePiles::CurrentMain), deck.pile(WorkingDeck::Main).CardInfos());
    EXPECT_EQ(pile(TablePiles::CurrentMain).size(), 40);
    EXPECT_EQ(pile(TablePiles::CurrentSide), QStringList({ Limited }));
    EXPECT_EQ(pile(TablePiles::CurrentExtra), QStringList({ Fusion }));
    for (auto [current, accepted] : { std::pair { TablePiles::CurrentMain, TablePiles::AcceptedMain },
             { TablePiles::CurrentSide, TablePiles::AcceptedSide },
             { TablePiles::CurrentExtra, TablePiles::AcceptedExtra } })
        EXPECT_EQ(pile(accepted), pile(current));
    EXPECT_FALSE(QFile::exists(tempSavePath()));
    EXPECT_EQ(finishedLoads(), QList<bool>({ true }));

    // Each copy is emptied before the next accepted deck goes in.
    loader.loadset(writeDeck(QStringLiteral("小"), smallerLegal));
    EXPECT_EQ(pile(TablePiles::AcceptedMain), deck.pile(WorkingDeck::Main).CardInfos());
    EXPECT_EQ(pile(TablePiles::AcceptedMain).size(), 42);
    EXPECT_TRUE(pile(TablePiles::CurrentSide).isEmpty());
    EXPECT_TRUE(pile(TablePiles::AcceptedExtra).isEmpty());
}

TEST_F(DeckLoaderTest, RefusedDeckLeavesTheCopiesAsTheyWere)
{
    loader.loadset(writeDeck(QStringLiteral("主力"), legal));
    ASSERT_TRUE(loader.DeckAccepted());
    const QStringList acceptedMain = pile(TablePiles::AcceptedMain);

    const struct
    {
        const char *what;
        QStringList lines;
        QString reportStart;
    } cases[] = {
        { "an unknown line in an otherwise legal deck", concat({ legal, { QStringLiteral("[无此卡]") } }),
            QStringLiteral("[无此卡]--导入失败!\r\n\r\n") },
        { "a legal-looking deck that breaks a copy limit",
            concat({ fillerLines(38), repeated(QStringLiteral("[乙]"), 2) }), QStringLiteral("[乙]数目过多\r\n\r\n") },
        { "too few cards", fillerLines(12), QStringLiteral("你主卡组有效卡片为：12\r\n") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        loader.loadset(writeDeck(QStringLiteral("坏"), c.lines));
        EXPECT_FALSE(loader.DeckAccepted());
        EXPECT_TRUE(deck.DeckReport().startsWith(c.reportStart)) << deck.DeckReport().toStdString();
        EXPECT_EQ(deck.pile(WorkingDeck::Main).Count(), 0);
        EXPECT_EQ(deck.pile(WorkingDeck::Extra).Count(), 0);
        EXPECT_EQ(deck.pile(WorkingDeck::Side).Count(), 0);
        EXPECT_EQ(pile(TablePiles::CurrentMain), acceptedMain);
        EXPECT_EQ(pile(TablePiles::AcceptedMain), acceptedMain);
        EXPECT_EQ(pile(TablePiles::AcceptedSide), QStringList({ Limited }));
        EXPECT_EQ(finishedLoads().value(finishedLoads().size() - 1, true), false);
    }
}

TEST_F(DeckLoaderTest, TempSaveIsKeptWhenItIsTheDeckLoadedOrWhenTheDeckIsRefused)
{
    writeTempSave(legal);
    loader.loadset(tempSavePath());
    EXPECT_TRUE(loader.DeckAccepted());
    EXPECT_TRUE(QFile::exists(tempSavePath()));

    loader.loadset(writeDeck(QStringLiteral("坏"), fillerLines(3)));
    EXPECT_FALSE(loader.DeckAccepted());
    EXPECT_TRUE(QFile::exists(tempSavePath()));
}

TEST_F(DeckLoaderTest, ReloadChoosesTheNamedDeckElseTheDefault)
{
    writeDeck(QStringLiteral("甲组"), legal);
    writeDeck(QStringLiteral("默认"), smallerLegal);
    // Beside the deck folder, where a name must never reach.
    ASSERT_TRUE(LineFile::write(root.filePath(QStringLiteral("data/外面.deck")), legal));
    ASSERT_TRUE(LineFile::write(root.filePath(QStringLiteral("data/deck/...deck")), legal));

    const struct
    {
        const char *what;
        QString setname, defaultName;
        QString selected;
        int mainCount;
    } cases[] = {
        { "the named deck", QStringLiteral("甲组"), QStringLiteral("默认"), QStringLiteral("甲组"), 40 },
        { "a missing name falls back to the default", QStringLiteral("无此卡组"), QStringLiteral("默认"),
            QStringLiteral("默认"), 42 },
        { "an empty name loads the default", QString(), QStringLiteral("默认"), QStringLiteral("默认"), 42 },
        { "a name leaving the folder does not exist", QStringLiteral("../外面"), QStringLiteral("默认"),
            QStringLiteral("默认"), 42 },
        { "backslashes leave the folder too", QStringLiteral("..\\外面"), QStringLiteral("默认"),
            QStringLiteral("默认"), 42 },
        { "a name of dots only does not exist", QStringLiteral(".."), QStringLiteral("默认"), QStringLiteral("默认"),
            42 },
        { "a default leaving the folder does not exist", QString(), QStringLiteral("../外面"), QStringLiteral("之前"),
            0 },
        { "nothing to load", QStringLiteral("无此卡组"), QStringLiteral("也没有"), QStringLiteral("之前"), 0 },
        { "no default", QString(), QString(), QStringLiteral("之前"), 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        deck.ReadDeck(QString());
        loader.setSelectedDeckName(QStringLiteral("之前"));
        defaultName = c.defaultName;
        loader.reload(c.setname);
        EXPECT_EQ(loader.SelectedDeckName(), c.selected);
        EXPECT_EQ(deck.pile(WorkingDeck::Main).Count(), c.mainCount);
    }
}

TEST_F(DeckLoaderTest, DeckFilesAreTheFoldersDeckFiles)
{
    EXPECT_TRUE(loader.deckFiles().isEmpty());
    const QString a = writeDeck(QStringLiteral("甲组"), legal);
    const QString b = writeDeck(QStringLiteral("乙组"), legal);
    ASSERT_TRUE(LineFile::write(root.filePath(QStringLiteral("data/deck/说明.txt")), legal));
    QStringList files = loader.deckFiles();
    files.sort();
    QStringList expected { QDir::cleanPath(a), QDir::cleanPath(b) };
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(DeckLoaderTest, SecondLoadWhileReadingIsRefused)
{
    const QString first = writeDeck(QStringLiteral("主力"), legal);
    const QString second = writeDeck(QStringLiteral("小"), smallerLegal);
    // The program lets pending events run after each line; a click arriving then starts a load.
    deck.keepResponsive = [] { QCoreApplication::processEvents(); };
    QTimer::singleShot(0, &loader, [&] { loader.loadset(second); });
    loader.loadset(first);

    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("请稍等~") }));
    EXPECT_TRUE(loader.DeckAccepted());
    EXPECT_EQ(pile(TablePiles::AcceptedExtra), QStringList({ Fusion }));

    // The guard is released on the way out.
    loader.loadset(second);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(pile(TablePiles::AcceptedMain).size(), 42);
}

} // namespace
