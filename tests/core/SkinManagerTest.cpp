#include "core/SkinManager.h"

#include "common/LineFile.h"
#include "common/ProfileIni.h"
#include "common/ProgramFolder.h"
#include "core/Settings.h"
#include "core/ui/FormSkins.h"

#include "ScriptedPrompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Data\frm with the skins 甲 (complete, folder A with its table picture), 乙 (no author),
// 丙 (a folder that leads out of Data\frm) and 丁 (everything, contact included).
class SkinManagerTest : public ::testing::Test
{
protected:
    SkinManagerTest()
    {
        skin(QStringLiteral("甲"),
            { QStringLiteral("Name=甲皮"), QStringLiteral("Author=某人"), QStringLiteral("foloder=A") });
        skin(QStringLiteral("乙"), { QStringLiteral("Name=乙皮"), QStringLiteral("foloder=B") });
        skin(QStringLiteral("丙"),
            { QStringLiteral("Name=丙皮"), QStringLiteral("Author=某人"), QStringLiteral("foloder=..\\..\\data") });
        skin(QStringLiteral("丁"),
            { QStringLiteral("Name=丁皮"), QStringLiteral("Author=某人"), QStringLiteral("foloder=D"),
                QStringLiteral("Version=2"), QStringLiteral("url=http://example.org"), QStringLiteral("Date=2026"),
                QStringLiteral("IM=12345") });
        touch(QStringLiteral("Data/frm/A/frmmain.jpg"));
        touch(QStringLiteral("Data/frm/frmmain.bmp"));
    }

    void skin(const QString &name, QStringList keys) const
    {
        keys.prepend(QStringLiteral("[Skins]"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("Data/frm")));
        EXPECT_TRUE(LineFile::write(m_dir.filePath(QStringLiteral("Data/frm/") + name + QStringLiteral(".ini")), keys));
    }
    void touch(const QString &suffix) const
    {
        const QString path = m_dir.filePath(suffix);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString relative(const QString &path) const
    {
        return path.isEmpty() ? QString() : QDir(m_dir.path()).relativeFilePath(path);
    }
    int indexOf(const SkinManager &m, const QString &entry) const { return int(m.entries().indexOf(entry)); }

    QTemporaryDir m_dir;
    ProgramFolder folder { m_dir.path() };
    Settings settings;
    ScriptedPrompts prompts;
};

TEST_F(SkinManagerTest, TheListStartsWithTheDefaultSkinAndSelectsTheConfiguredOne)
{
    SkinManager m(settings, folder, prompts);
    m.reload();
    EXPECT_EQ(m.entries(),
        QStringList({ SkinManager::DefaultEntry, QStringLiteral("丁"), QStringLiteral("丙"), QStringLiteral("乙"),
            QStringLiteral("甲") }));
    EXPECT_EQ(m.selected(), 0);
    EXPECT_EQ(relative(m.preview()), QStringLiteral("Data/frm/frmmain.bmp"));

    settings.DefaultSkin = QStringLiteral("甲");
    m.reload();
    EXPECT_EQ(m.selected(), indexOf(m, QStringLiteral("甲")));
    EXPECT_EQ(relative(m.preview()), QStringLiteral("Data/frm/A/frmmain.jpg"));
    EXPECT_EQ(m.information(), QStringList({ QStringLiteral("皮肤名称：甲皮"), QStringLiteral("作者：某人") }));

    settings.DefaultSkin = QStringLiteral("不存在");
    m.reload();
    EXPECT_EQ(m.selected(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(SkinManagerTest, InformationLinesShowOnlyWhatTheDefinitionHolds)
{
    SkinManager m(settings, folder, prompts);
    m.reload();
    m.choose(indexOf(m, QStringLiteral("丁")));
    EXPECT_EQ(m.information(),
        QStringList({ QStringLiteral("皮肤名称：丁皮"), QStringLiteral("作者：某人"), QStringLiteral("皮肤版本：2"),
            QStringLiteral("作者网址：http://example.org"), QStringLiteral("更新时间：2026"),
            QStringLiteral("联系方式：12345") }));
    EXPECT_EQ(relative(m.preview()), QStringLiteral("Data/frm/frmmain.bmp")) << "no own table picture: the shared one";
    m.choose(indexOf(m, QStringLiteral("甲")));
    EXPECT_FALSE(m.information().join(QString()).contains(QStringLiteral("联系方式")));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(SkinManagerTest, BrokenSkinsAreReportedOnceAndTheDefaultSkinIsChosen)
{
    const struct
    {
        const char16_t *skin;
        const char16_t *message;
        bool vanish;
    } cases[] = {
        { u"乙", u"不合法的皮肤1", false }, // no author
        { u"丙", u"不合法的皮肤1", false }, // a folder outside Data\frm
        { u"甲", u"选择了错误的皮肤2", true },
    };
    for (const auto &c : cases) {
        const QString skin = QString::fromUtf16(c.skin);
        ScriptedPrompts told;
        SkinManager m(settings, folder, told);
        m.reload();
        const int index = indexOf(m, skin);
        if (c.vanish)
            QFile::remove(m_dir.filePath(QStringLiteral("Data/frm/") + skin + QStringLiteral(".ini")));
        m.choose(index);
        EXPECT_EQ(told.messages, QStringList { QString::fromUtf16(c.message) }) << skin.toStdString();
        EXPECT_EQ(m.selected(), 0) << skin.toStdString();
        EXPECT_EQ(m.entries().contains(skin), !c.vanish) << "the list was refilled";
    }
}

TEST_F(SkinManagerTest, ApplyingStoresTheSkinForTheNextStart)
{
    settings.DefaultSkin = QStringLiteral("甲");
    SkinManager m(settings, folder, prompts);
    m.reload();
    m.choose(0);
    m.apply();
    EXPECT_EQ(settings.DefaultSkin, QString()) << "默认皮肤 is stored as nothing";
    EXPECT_EQ(prompts.messages.last(), QStringLiteral("将在下次启动VKA后生效"));
    EXPECT_EQ(prompts.messageTitles.last(), QStringLiteral("更改成功"));

    m.choose(indexOf(m, QStringLiteral("丁")));
    m.apply();
    EXPECT_EQ(settings.DefaultSkin, QStringLiteral("丁"));
    EXPECT_EQ(ProfileIni::readFile(folder.path(QStringLiteral("/data/vkaconfig.ini")), QStringLiteral("Config"),
                  QStringLiteral("DefaultSkin")),
        QStringLiteral("丁"));
}

// A configured skin without its author once made the list report it, refill, select it
// again and report it again without end.
TEST_F(SkinManagerTest, TheWindowReportsABrokenConfiguredSkinOnlyWhenChosen)
{
    settings.DefaultSkin = QStringLiteral("乙");
    auto *window = new FormSkins(settings, folder, prompts);
    EXPECT_TRUE(prompts.messages.isEmpty()) << "loading chooses nothing";
    EXPECT_EQ(window->Combo1()->currentText(), SkinManager::DefaultEntry);

    window->Combo1()->setCurrentIndex(window->Combo1()->findText(QStringLiteral("乙")));
    EXPECT_EQ(prompts.messages, QStringList { QStringLiteral("不合法的皮肤1") });
    EXPECT_EQ(window->Combo1()->currentText(), SkinManager::DefaultEntry);

    window->Combo1()->setCurrentIndex(window->Combo1()->findText(QStringLiteral("丁")));
    EXPECT_EQ(window->List1()->count(), 6);
    window->refreshButton()->click();
    EXPECT_EQ(prompts.messages.size(), 1);
    window->applyButton()->click();
    EXPECT_EQ(settings.DefaultSkin, QString()) << "the refill passes over the broken configured skin";
    delete window;
}

} // namespace
