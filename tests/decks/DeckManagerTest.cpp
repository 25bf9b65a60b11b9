// The deck manager over a deck folder in a temporary program folder: the lists, choosing a
// deck, import, export, rename, delete, the default deck and the editor.

#include "DeckFixture.h"

#include "common/LineFile.h"
#include "core/Md5.h"
#include "core/Settings.h"
#include "core/TablePiles.h"
#include "decks/DeckFiles.h"
#include "decks/DeckLoader.h"
#include "decks/DeckManager.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

class DeckManagerTest : public DeckFixture
{
protected:
    void SetUp() override
    {
        DeckFixture::SetUp();
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/deck")));
    }

    QString deckFile(const QString &name) const
    {
        return QDir::cleanPath(root.filePath(QStringLiteral("data/deck/") + name + QStringLiteral(".deck")));
    }
    QString writeDeck(const QString &name, const QStringList &lines) const
    {
        EXPECT_TRUE(LineFile::write(deckFile(name), lines));
        return deckFile(name);
    }
    // A file outside the deck folder, as a player would import it.
    QString writeText(const QString &file, const QStringList &lines) const
    {
        const QString path = outside.filePath(file);
        EXPECT_TRUE(LineFile::write(path, lines));
        return path;
    }
    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList deckNames() const
    {
        QStringList names;
        for (const auto &item : manager->decks())
            names << item.name;
        names.sort();
        return names;
    }
    int rowOf(const QString &name) const
    {
        for (size_t i = 0; i < manager->decks().size(); ++i)
            if (manager->decks()[i].name == name)
                return int(i);
        return -1;
    }

    DeckManager &open()
    {
        manager = std::make_unique<DeckManager>(
            DeckManagerServices { deck, loader, settings, ProgramFolder(root.path()), prompts,
                [this](const QString &title, const QString &filter) {
                    dialogs << title + QLatin1Char('|') + filter;
                    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
                },
                [this](const QString &title, const QString &filter, const QString &suggested) {
                    dialogs << title + QLatin1Char('|') + filter + QLatin1Char('|') + suggested;
                    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
                },
                [this](const QString &report) { reports << report; } });
        manager->start = [this](const QString &program, const QStringList &arguments) {
            started << (QStringList { program } + arguments);
            return true;
        };
        manager->openWithDesktop = [this](const QString &path) {
            started << QStringList { QStringLiteral("desktop"), path };
            return true;
        };
        manager->random = [this](int) { return randomValue; };
        return *manager;
    }

    const QStringList legal
        = concat({ fillerLines(40), { QStringLiteral("[庚融合]"), QStringLiteral("####"), QStringLiteral("[乙]") } });
    const QStringList other = concat({ repeated(QStringLiteral("[丁]"), 3), fillerLines(39) });

    QTemporaryDir root;
    QTemporaryDir outside;
    TablePiles piles;
    ScriptedPrompts prompts;
    Settings settings;
    DeckLoader loader { deck, piles, prompts, ProgramFolder(root.path()), [this] { return settings.DefaultSetName; } };
    QStringList dialogs;
    QStringList fileAnswers;
    QStringList reports;
    QList<QStringList> started;
    int randomValue = 7;
    std::unique_ptr<DeckManager> manager;
};

TEST(DeckFilesName, IsTheFilesBaseName)
{
    const struct
    {
        const char *path;
        const char *name;
    } cases[] = {
        { "/home/p/decks/烈焰.txt", "烈焰" },
        { "C:\\decks\\潮汐.deck", "潮汐" },
        { "/tmp/a.b.txt", "a.b" },
        { "/tmp/无扩展名", "无扩展名" },
        { "/tmp/dir.d/file", "file" },
        { "/tmp/.txt", "" },
        { "/tmp/folder/", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeckFiles::nameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST_F(DeckManagerTest, OpensWithTheFoldersDecksAndTheDefaultDeck)
{
    open();
    EXPECT_EQ(manager->caption(), QStringLiteral("卡组构成"));
    EXPECT_EQ(manager->rowCount(), 0);
    EXPECT_TRUE(manager->cards().empty());
    EXPECT_EQ(manager->Label2(), QStringLiteral("选择的卡组：[未选择]"));
    EXPECT_EQ(loader.SelectedDeckName(), QString());

    writeDeck(QStringLiteral("主力"), legal);
    writeDeck(QStringLiteral("备用"), other);
    ASSERT_TRUE(LineFile::write(root.filePath(QStringLiteral("data/deck/说明.txt")), legal));
    settings.DefaultSetName = QStringLiteral("主力");
    open();
    EXPECT_EQ(deckNames(), QStringList({ QStringLiteral("主力"), QStringLiteral("备用") }));
    EXPECT_EQ(manager->decks()[size_t(rowOf(QStringLiteral("备用")))].path, deckFile(QStringLiteral("备用")));
    EXPECT_EQ(manager->selectedRow(), rowOf(QStringLiteral("主力")));
    EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("主力"));
    EXPECT_TRUE(loader.DeckAccepted());
    EXPECT_FALSE(manager->loading());

    // Main pile first, then side, then extra, each from its bottom.
    ASSERT_EQ(manager->cards().size(), 42u);
    EXPECT_EQ(manager->cards()[0].section, QStringLiteral("主卡组"));
    EXPECT_EQ(manager->cards()[0].entry, deck.pile(WorkingDeck::Main).CardInfo(1));
    EXPECT_TRUE(manager->cards()[0].key.startsWith(QStringLiteral("sc_1_")));
    EXPECT_EQ(manager->cards()[40].section, QStringLiteral("副卡组"));
    EXPECT_EQ(manager->cards()[40].entry, Limited);
    EXPECT_EQ(manager->cards()[41].section, QStringLiteral("额外卡组"));
    EXPECT_EQ(manager->cards()[41].entry, Fusion);
    EXPECT_TRUE(manager->cards()[41].key.startsWith(QStringLiteral("sx_1_")));
}

TEST_F(DeckManagerTest, ChoosingADeckLoadsItAndShowsErrorsOnlyForARefusedOne)
{
    writeDeck(QStringLiteral("主力"), legal);
    writeDeck(QStringLiteral("坏"), concat({ fillerLines(40), { QStringLiteral("[无此卡]") } }));
    open();
    EXPECT_FALSE(manager->controls().contains(QStringLiteral("Command7")));

    ASSERT_TRUE(manager->select(rowOf(QStringLiteral("坏"))));
    EXPECT_EQ(manager->Label2(), QStringLiteral("选择的卡组：坏"));
    EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("坏"));
    EXPECT_FALSE(loader.DeckAccepted());
    // The list shows what was read even though the deck is refused.
    EXPECT_EQ(manager->cards().size(), 40u);
    ASSERT_TRUE(manager->press(QStringLiteral("查看错误")));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("[无此卡]--导入失败!"))) << reports[0].toStdString();

    ASSERT_TRUE(manager->select(rowOf(QStringLiteral("主力"))));
    EXPECT_TRUE(loader.DeckAccepted());
    EXPECT_EQ(piles[TablePiles::AcceptedMain].Count(), 40);
    EXPECT_FALSE(manager->press(QStringLiteral("Command7")));
    EXPECT_FALSE(manager->select(manager->rowCount()));
}

TEST_F(DeckManagerTest, ControlsThatNeedADeckWaitForOneAndTheUnusedOnesStayHidden)
{
    writeDeck(QStringLiteral("主力"), legal);
    open();
    const QStringList needDeck { QStringLiteral("Command2"), QStringLiteral("Command5"), QStringLiteral("Command9"),
        QStringLiteral("Command10"), QStringLiteral("Command11"), QStringLiteral("OutDeck"),
        QStringLiteral("SetDefault"), QStringLiteral("EditName"), QStringLiteral("EditDeck"),
        QStringLiteral("DelDeck") };
    for (const QString &name : needDeck)
        EXPECT_FALSE(manager->controls().contains(name)) << name.toStdString();
    for (const char *name : { "Command1", "Command4", "Command6", "InDeck", "UseDeck" })
        EXPECT_TRUE(manager->controls().contains(QString::fromLatin1(name))) << name;

    manager->select(0);
    for (const QString &name : needDeck)
        EXPECT_TRUE(manager->controls().contains(name)) << name.toStdString();
    for (const char *name : { "Command3", "UpdateDeck", "禁限卡表设置" })
        EXPECT_FALSE(manager->press(QString::fromUtf8(name))) << name;

    for (const char *name : { "确定", "UseDeck" }) {
        open();
        EXPECT_TRUE(manager->press(QString::fromUtf8(name)));
        EXPECT_FALSE(manager->isOpen()) << name;
    }
}

TEST_F(DeckManagerTest, ImportStoresALegalDeckAndChoosesIt)
{
    writeDeck(QStringLiteral("主力"), other);
    const QString source = writeText(QStringLiteral("新卡组.txt"), legal);
    open();
    fileAnswers << source;
    ASSERT_TRUE(manager->press(QStringLiteral("导入")));

    EXPECT_EQ(dialogs, QStringList({ QStringLiteral("读取牌组|文本文件 (*.txt);;卡组文件 (*.deck);;所有文件 (*.*)") }));
    EXPECT_EQ(bytes(deckFile(QStringLiteral("新卡组"))), bytes(source));
    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("导入完成，你的卡组有40张卡,副卡组有1张") }));
    EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("新卡组"));
    EXPECT_EQ(manager->selectedRow(), rowOf(QStringLiteral("新卡组")));
    EXPECT_EQ(piles[TablePiles::AcceptedMain].Count(), 40);
    EXPECT_EQ(settings.DefaultSetName, QString());

    // A cancelled dialog imports nothing.
    prompts.messages.clear();
    ASSERT_TRUE(manager->press(QStringLiteral("InDeck")));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DeckManagerTest, ImportOfADeckThatBreaksTheRulesKeepsItAndPointsToTheErrors)
{
    settings.switches[Settings::ImportedDeckIsDefault] = 1;
    const QString source = writeText(QStringLiteral("太少.txt"), fillerLines(30));
    open();
    manager->doimports(source, QString());

    EXPECT_TRUE(QFile::exists(deckFile(QStringLiteral("太少"))));
    EXPECT_EQ(prompts.messages,
        QStringList({ QStringLiteral("导入完成，该卡组存在错误，你可以点击【查看错误】\r\n了解问题并修改卡组。") }));
    EXPECT_TRUE(manager->controls().contains(QStringLiteral("Command7")));
    // The setting makes every import the default, and the settings file says so.
    EXPECT_EQ(settings.DefaultSetName, QStringLiteral("太少"));
    Settings read;
    LoadSettings(read, ProgramFolder(root.path()));
    EXPECT_EQ(read.DefaultSetName, QStringLiteral("太少"));
}

TEST_F(DeckManagerTest, RefusedImportsChangeNothing)
{
    writeDeck(QStringLiteral("主力"), other);
    settings.DefaultSetName = QStringLiteral("主力");
    QByteArray big(DeckFiles::MaxImportBytes + 1, 'x');
    const QString bigPath = outside.filePath(QStringLiteral("大.txt"));
    ASSERT_TRUE(LineFile::writeBytes(bigPath, big));
    // A folder where the deck file would go: the write fails whatever the user may do.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/deck/占用.deck")));

    const struct
    {
        const char *what;
        QString path;
        QString name;
        QList<bool> yesNo;
        QString message; // "" when the error report shows instead
    } cases[] = {
        { "an unknown card", writeText(QStringLiteral("错卡.txt"), concat({ legal, { QStringLiteral("[无此卡]") } })),
            {}, {}, {} },
        { "a file too large", bigPath, {}, {}, QStringLiteral("文件超过1MB，不是卡组文件，无法导入") },
        { "a missing file", outside.filePath(QStringLiteral("无.txt")), {}, {},
            QStringLiteral("无法读取文件：") + QDir::toNativeSeparators(outside.filePath(QStringLiteral("无.txt"))) },
        { "a name leaving the folder", writeText(QStringLiteral("好.txt"), legal), QStringLiteral("../好"), {},
            QStringLiteral("卡组名称不能含有“/”或“\\”，也不能只由“.”组成") },
        { "an empty name", writeText(QStringLiteral(".txt"), legal), {}, {}, QStringLiteral("卡组名称不能为空") },
        { "a failed write", writeText(QStringLiteral("占用.txt"), legal), {}, { true }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open();
        const QStringList deckBefore = deck.pile(WorkingDeck::Main).CardInfos();
        const QStringList filesBefore = QDir(root.filePath(QStringLiteral("data/deck"))).entryList(QDir::Files);
        ASSERT_EQ(deckBefore.size(), 42);
        prompts.messages.clear();
        prompts.yesNo = c.yesNo;
        reports.clear();

        manager->doimports(c.path, c.name);

        EXPECT_EQ(QDir(root.filePath(QStringLiteral("data/deck"))).entryList(QDir::Files), filesBefore);
        // The working deck is the one the table shows, not an empty or an unsaved one.
        EXPECT_EQ(deck.pile(WorkingDeck::Main).CardInfos(), deckBefore);
        EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("主力"));
        for (const QString &m : prompts.messages)
            EXPECT_FALSE(m.startsWith(QStringLiteral("导入完成"))) << m.toStdString();
        if (!c.message.isEmpty())
            EXPECT_EQ(prompts.messages, QStringList({ c.message }));
        // Only a deck with unknown cards has a report to show.
        EXPECT_EQ(reports.size(), c.message.isEmpty() && c.yesNo.isEmpty() ? 1 : 0);
    }
}

TEST_F(DeckManagerTest, AnImportWithUnknownCardsShowsTheReportWithoutEarlierFindings)
{
    writeDeck(QStringLiteral("超限"), concat({ fillerLines(38), repeated(QStringLiteral("[乙]"), 2) }));
    settings.DefaultSetName = QStringLiteral("超限");
    open();
    ASSERT_TRUE(deck.DeckReport().contains(QStringLiteral("数目过多")));

    manager->doimports(writeText(QStringLiteral("错卡.txt"), { QStringLiteral("标题行"), QStringLiteral("[丁]") }), {});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("标题行--导入失败!\r\n\r\n你主卡组有效卡片为：1\r\n")))
        << reports[0].toStdString();
    EXPECT_FALSE(reports[0].contains(QStringLiteral("数目过多")));
    EXPECT_FALSE(QFile::exists(deckFile(QStringLiteral("错卡"))));
}

TEST_F(DeckManagerTest, ANameClashOverwritesOrPrefixes)
{
    const QString source = writeText(QStringLiteral("主力.txt"), legal);
    const QString prefix = TextMd5(QStringLiteral("sc_7")).mid(1, 2);

    writeDeck(QStringLiteral("主力"), other);
    open();
    prompts.yesNo = { false };
    manager->doimports(source, QString());
    EXPECT_EQ(prompts.questions, QStringList({ QStringLiteral("卡组管理|找到同名卡组，是否覆盖") }));
    EXPECT_EQ(bytes(deckFile(prefix + QStringLiteral("主力"))), bytes(source));
    EXPECT_NE(bytes(deckFile(QStringLiteral("主力"))), bytes(source));
    EXPECT_EQ(loader.SelectedDeckName(), prefix + QStringLiteral("主力"));

    // The prefix goes before the name again until a name is free.
    prompts.yesNo = { false };
    manager->doimports(source, QString());
    EXPECT_TRUE(QFile::exists(deckFile(prefix + prefix + QStringLiteral("主力"))));

    prompts.yesNo = { true };
    manager->doimports(source, QString());
    EXPECT_EQ(bytes(deckFile(QStringLiteral("主力"))), bytes(source));
    EXPECT_EQ(deckNames().size(), 3);
}

TEST_F(DeckManagerTest, ThePrefixSearchGivesUp)
{
    // Every name the tries would reach is taken.
    const QString prefix = TextMd5(QStringLiteral("sc_7")).mid(1, 2);
    QString name = QStringLiteral("主力");
    for (int i = 0; i <= DeckManager::MaxNameTries; ++i) {
        writeDeck(name, other);
        name.prepend(prefix);
    }
    open();
    const int decks = manager->rowCount();
    prompts.yesNo = { false };
    manager->doimports(writeText(QStringLiteral("主力.txt"), legal), QString());
    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("找不到未使用的卡组名称，导入已取消") }));
    EXPECT_EQ(manager->rowCount(), decks);
    EXPECT_EQ(deck.pile(WorkingDeck::Main).Count(), 0);
}

TEST_F(DeckManagerTest, DroppedFilesAreOfferedOneByOne)
{
    const QString first = writeText(QStringLiteral("甲.txt"), legal);
    const QString second = writeText(QStringLiteral("乙.txt"), other);
    open();
    prompts.yesNo = { false, true };
    manager->dropFiles({ first, second });
    EXPECT_EQ(prompts.questions,
        QStringList({ QStringLiteral("|发现卡组：") + first + QStringLiteral("\r\n是否导入？"),
            QStringLiteral("|发现卡组：") + second + QStringLiteral("\r\n是否导入？") }));
    EXPECT_EQ(deckNames(), QStringList({ QStringLiteral("乙") }));

    // The deck's own file dropped on the list stays as it is.
    const QByteArray before = bytes(deckFile(QStringLiteral("乙")));
    prompts.questions.clear();
    prompts.messages.clear();
    prompts.yesNo = { true, true };
    ASSERT_TRUE(manager->type(QStringLiteral("ListView1"), deckFile(QStringLiteral("乙"))));
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(bytes(deckFile(QStringLiteral("乙"))), before);
    EXPECT_EQ(deckNames(), QStringList({ QStringLiteral("乙") }));
}

TEST_F(DeckManagerTest, ExportCopiesTheDeckFile)
{
    writeDeck(QStringLiteral("主力"), legal);
    open();
    manager->select(0);
    const QString target = outside.filePath(QStringLiteral("导出.txt"));

    const struct
    {
        const char *what;
        QString answer;
        QStringList messages;
    } cases[] = {
        { "cancelled", QString(), {} },
        { "written", target, { QStringLiteral("导出成功") } },
        { "a folder that is not there", outside.filePath(QStringLiteral("无/导出.txt")), {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        prompts.messages.clear();
        dialogs.clear();
        fileAnswers = { c.answer };
        ASSERT_TRUE(manager->press(QStringLiteral("导出")));
        EXPECT_EQ(dialogs, QStringList({ QStringLiteral("导出牌组|文本文件 (*.txt)|主力.txt") }));
        if (c.answer == target) {
            EXPECT_EQ(prompts.messages, c.messages);
            EXPECT_EQ(bytes(target), bytes(deckFile(QStringLiteral("主力"))));
        } else if (!c.answer.isEmpty()) {
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("导出失败：")))
                << prompts.messages[0].toStdString();
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty());
        }
    }
}

TEST_F(DeckManagerTest, RenameRefusesBadNamesAndNeverReplacesADeck)
{
    writeDeck(QStringLiteral("主力"), legal);
    writeDeck(QStringLiteral("备用"), other);
    settings.DefaultSetName = QStringLiteral("主力");

    const struct
    {
        const char *what;
        QStringList answers; // none: cancelled
        QString message;
    } cases[] = {
        { "cancelled", {}, QStringLiteral("卡组名称不能为空") },
        { "empty", { QString() }, QStringLiteral("卡组名称不能为空") },
        { "an existing deck", { QStringLiteral("备用") }, QStringLiteral("请不要使用重复的卡组名称") },
        { "the same name", { QStringLiteral("主力") }, QStringLiteral("请不要使用重复的卡组名称") },
        { "out of the folder", { QStringLiteral("../主力2") },
            QStringLiteral("卡组名称不能含有“/”或“\\”，也不能只由“.”组成") },
        { "dots", { QStringLiteral("..") }, QStringLiteral("卡组名称不能含有“/”或“\\”，也不能只由“.”组成") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open();
        manager->select(rowOf(QStringLiteral("主力")));
        prompts.messages.clear();
        prompts.answers = c.answers;
        ASSERT_TRUE(manager->press(QStringLiteral("修改名称")));
        EXPECT_EQ(prompts.inputs.last(), QStringLiteral("卡组改名|请输入新名称"));
        EXPECT_EQ(prompts.messages, QStringList({ c.message }));
        EXPECT_EQ(deckNames(), QStringList({ QStringLiteral("主力"), QStringLiteral("备用") }));
        EXPECT_EQ(bytes(deckFile(QStringLiteral("备用"))), bytes(writeText(QStringLiteral("x.txt"), other)));
        EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("data/主力2.deck"))));
    }
}

TEST_F(DeckManagerTest, RenameMovesTheFileAndTheDefaultFollows)
{
    const QByteArray content = bytes(writeDeck(QStringLiteral("主力"), legal));
    writeDeck(QStringLiteral("备用"), other);
    for (const QString &defaultName : { QStringLiteral("主力"), QStringLiteral("备用") }) {
        SCOPED_TRACE(defaultName.toStdString());
        settings.DefaultSetName = defaultName;
        open();
        manager->select(rowOf(QStringLiteral("主力")));
        prompts.answers = { QStringLiteral("新名") };
        ASSERT_TRUE(manager->press(QStringLiteral("EditName")));
        EXPECT_EQ(bytes(deckFile(QStringLiteral("新名"))), content);
        EXPECT_FALSE(QFile::exists(deckFile(QStringLiteral("主力"))));
        EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("新名"));
        EXPECT_EQ(manager->selectedRow(), rowOf(QStringLiteral("新名")));
        EXPECT_EQ(
            settings.DefaultSetName, defaultName == QStringLiteral("主力") ? QStringLiteral("新名") : defaultName);
        ASSERT_TRUE(QFile::rename(deckFile(QStringLiteral("新名")), deckFile(QStringLiteral("主力"))));
    }
    Settings read;
    LoadSettings(read, ProgramFolder(root.path()));
    EXPECT_EQ(read.DefaultSetName, QStringLiteral("新名"));
}

TEST_F(DeckManagerTest, DeleteAsksFirstAndLeavesTheDefaultName)
{
    writeDeck(QStringLiteral("主力"), legal);
    settings.DefaultSetName = QStringLiteral("主力");
    open();
    manager->select(0);
    prompts.yesNo = { false };
    ASSERT_TRUE(manager->press(QStringLiteral("删除卡组")));
    EXPECT_EQ(prompts.questions, QStringList({ QStringLiteral("删除卡组|确定要删除“主力”吗？") }));
    EXPECT_TRUE(QFile::exists(deckFile(QStringLiteral("主力"))));

    prompts.yesNo = { true };
    ASSERT_TRUE(manager->press(QStringLiteral("DelDeck")));
    EXPECT_FALSE(QFile::exists(deckFile(QStringLiteral("主力"))));
    EXPECT_EQ(manager->rowCount(), 0);
    EXPECT_EQ(settings.DefaultSetName, QStringLiteral("主力"));
}

TEST_F(DeckManagerTest, SetDefaultSavesTheSettings)
{
    writeDeck(QStringLiteral("主力"), legal);
    open();
    manager->select(0);
    ASSERT_TRUE(manager->press(QStringLiteral("设为默认")));
    EXPECT_EQ(settings.DefaultSetName, QStringLiteral("主力"));
    Settings read;
    LoadSettings(read, ProgramFolder(root.path()));
    EXPECT_EQ(read.DefaultSetName, QStringLiteral("主力"));

    // A deck whose file went away meanwhile is not made the default.
    settings.DefaultSetName.clear();
    QFile::remove(deckFile(QStringLiteral("主力")));
    ASSERT_TRUE(manager->press(QStringLiteral("SetDefault")));
    EXPECT_EQ(settings.DefaultSetName, QString());
}

TEST_F(DeckManagerTest, EditStartsTheEditorWithTheDeckPathAsOneArgument)
{
    const QString path = QDir::toNativeSeparators(writeDeck(QStringLiteral("我的 \"卡组\"; rm -rf"), legal));
    const QString tool = writeText(QStringLiteral("editor"), {});
    const QString notepad = root.filePath(QStringLiteral("data/notepad.exe"));

    const struct
    {
        const char *what;
        QString tool;
        bool notepad;
        QStringList started;
    } cases[] = {
        { "the configured editor", tool, true, { tool, QStringLiteral("/deck:") + path } },
        { "a configured editor that is not there", outside.filePath(QStringLiteral("无")), true,
            { QDir::cleanPath(notepad), path } },
        { "no notepad either", QString(), false, { QStringLiteral("desktop"), path } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.notepad)
            ASSERT_TRUE(LineFile::write(notepad, {}));
        else
            QFile::remove(notepad);
        settings.CardEditTool = c.tool;
        open();
        manager->select(0);
        started.clear();
        prompts.messages.clear();
        ASSERT_TRUE(manager->press(QStringLiteral("修改卡组")));
        EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("修改完成后请在列表重新选择卡组") }));
        ASSERT_EQ(started.size(), 1);
        QStringList got = started[0];
        got[0] = got[0] == QStringLiteral("desktop") ? got[0] : QDir::cleanPath(got[0]);
        if (got.size() > 1 && got[0] == QStringLiteral("desktop"))
            got[1] = QDir::toNativeSeparators(got[1]);
        EXPECT_EQ(got, c.started);
    }

    // A program that does not start is reported.
    manager->start = [](const QString &, const QStringList &) { return false; };
    settings.CardEditTool = tool;
    prompts.messages.clear();
    manager->press(QStringLiteral("EditDeck"));
    EXPECT_EQ(prompts.messages.value(1), QStringLiteral("无法启动") + QDir::toNativeSeparators(tool));
}

TEST_F(DeckManagerTest, ASecondChoiceWhileADeckIsReadMustWait)
{
    writeDeck(QStringLiteral("主力"), legal);
    writeDeck(QStringLiteral("备用"), other);
    open();
    bool framed = false;
    int clicks = 0;
    deck.keepResponsive = [&] {
        framed = framed || manager->loading();
        if (clicks++ == 0) {
            manager->select(rowOf(QStringLiteral("备用")));
            manager->doimports(writeText(QStringLiteral("甲.txt"), legal), QString());
            manager->closeBox();
        }
    };
    manager->select(rowOf(QStringLiteral("主力")));
    deck.keepResponsive = nullptr;

    EXPECT_TRUE(framed);
    EXPECT_EQ(prompts.messages, QStringList({ QStringLiteral("请稍等~"), QStringLiteral("请稍等~") }));
    EXPECT_EQ(loader.SelectedDeckName(), QStringLiteral("主力"));
    EXPECT_EQ(deck.pile(WorkingDeck::Main).Count(), 40);
    EXPECT_FALSE(QFile::exists(deckFile(QStringLiteral("甲"))));
    EXPECT_TRUE(manager->isOpen());
    EXPECT_FALSE(manager->loading());
}

} // namespace
