#include "core/ui/frmset.h"
#include "common/ProgramFolder.h"
#include "common/Twips.h"
#include "core/Settings.h"

#include "RecordingSettingsView.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

class frmsetTest : public ::testing::Test
{
protected:
    frmsetTest()
    {
        for (int n = 0; n < Settings::PhraseCount; ++n)
            settings.phrases[n] = QStringLiteral("语%1").arg(n);
        for (int n : { 0, 2, 7, 10 })
            settings.switches[n] = 1;
        settings.customPhrases = { QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙") };
    }

    ProgramFolder folder() const { return ProgramFolder(m_dir.path()); }

    Settings settings;
    ScriptedPrompts prompts;
    RecordingSettingsView view;

private:
    QTemporaryDir m_dir;
};

TEST_F(frmsetTest, LoadFillsBothPagesFromTheSettings)
{
    frmset window(settings, folder(), prompts, &view);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("设置"));
    EXPECT_EQ(window.minimumSize(), Twips::size(5700, 4425));
    EXPECT_EQ(window.maximumSize(), Twips::size(5700, 4425));

    for (int n = Settings::FirstDuelPhrase; n < Settings::PhraseCount; ++n)
        EXPECT_EQ(window.phraseBox(n)->text(), settings.phrases[n]) << n;
    EXPECT_TRUE(window.phraseBox(10)->isHidden());
    EXPECT_FALSE(window.phraseBox(9)->isHidden());
    EXPECT_EQ(entries(window.phraseList()), settings.customPhrases);

    for (int n = 0; n < Settings::SwitchCount; ++n) {
        EXPECT_EQ(window.setcheck(n)->isChecked(), settings.switchOn(n)) << n;
        EXPECT_EQ(window.setcheck(n)->isHidden(), n == Settings::NoSound) << n;
    }
    EXPECT_EQ(window.setcheck(3)->text(), QStringLiteral("回合结束自动储存战局(影响速度)"));
    EXPECT_EQ(window.setcheck(10)->text(), QStringLiteral("关闭底部信息条"));

    EXPECT_EQ(window.phrasesPageAction()->text(), QStringLiteral("自定语"));
    EXPECT_EQ(window.optionsPageAction()->text(), QStringLiteral("选项"));
    window.optionsPageAction()->trigger();
    EXPECT_TRUE(window.pages()->currentWidget()->isAncestorOf(window.setcheck(0)));
    window.phrasesPageAction()->trigger();
    EXPECT_TRUE(window.pages()->currentWidget()->isAncestorOf(window.phraseList()));
}

TEST_F(frmsetTest, PhraseListButtonsAddMoveDeleteAndReset)
{
    frmset window(settings, folder(), prompts, &view);
    QListWidget *list = window.phraseList();

    prompts.answers = { QStringLiteral("丁"), QString() };
    window.addButton()->click();
    EXPECT_EQ(prompts.inputs, QStringList({ QStringLiteral("增加自定语|请输入新的自定语") }));
    EXPECT_EQ(entries(list).last(), QStringLiteral("丁"));
    EXPECT_EQ(list->currentRow(), 3);
    window.addButton()->click(); // empty answer
    window.addButton()->click(); // cancelled
    EXPECT_EQ(list->count(), 4);

    window.upButton()->click();
    EXPECT_EQ(entries(list), QStringList({ "甲", "乙", "丁", "丙" }));
    EXPECT_EQ(list->currentRow(), 2);
    window.downButton()->click();
    window.downButton()->click(); // already last
    EXPECT_EQ(entries(list), QStringList({ "甲", "乙", "丙", "丁" }));
    EXPECT_EQ(list->currentRow(), 3);
    list->setCurrentRow(0);
    window.upButton()->click(); // already first
    EXPECT_EQ(entries(list).first(), QStringLiteral("甲"));

    list->setCurrentRow(1);
    window.deleteButton()->click();
    EXPECT_EQ(entries(list), QStringList({ "甲", "丙", "丁" }));

    window.resetButton()->click();
    EXPECT_EQ(entries(list), settings.customPhrases);
}

TEST_F(frmsetTest, AddingStopsWhenTheListIsFull)
{
    settings.customPhrases.clear();
    for (int n = 0; n < Settings::MaxCustomPhrases - 1; ++n)
        settings.customPhrases.append(QString::number(n));
    frmset window(settings, folder(), prompts, &view);
    prompts.answers = { QStringLiteral("满"), QStringLiteral("溢") };
    window.addButton()->click();
    window.addButton()->click();
    EXPECT_EQ(window.phraseList()->count(), Settings::MaxCustomPhrases);
    EXPECT_EQ(entries(window.phraseList()).last(), QStringLiteral("满"));
}

TEST_F(frmsetTest, ClosingWritesBackAndAppliesWithoutSaving)
{
    frmset window(settings, folder(), prompts, &view);
    window.phraseBox(4)->setText(QStringLiteral("抽到了→快~"));
    window.setcheck(0)->setChecked(false);
    window.setcheck(9)->setChecked(true);
    while (window.phraseList()->count() > 0) {
        window.phraseList()->setCurrentRow(0);
        window.deleteButton()->click();
    }
    window.show();
    window.close();

    EXPECT_EQ(settings.phrases[4], QStringLiteral("抽到了[X]快"));
    EXPECT_EQ(settings.phrases[10], QStringLiteral("语10"));
    const int expected[] = { 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1 };
    for (int n = 0; n < Settings::SwitchCount; ++n)
        EXPECT_EQ(settings.switches[n], expected[n]) << n;
    EXPECT_TRUE(settings.customPhrases.isEmpty());
    EXPECT_EQ(settings.DeckSavePath, DeckFolder(folder()));
    EXPECT_EQ(view.statusBarHidden, true);
    EXPECT_EQ(view.infoPanelFloating, true);
    EXPECT_EQ(view.menus, QList<QStringList>({ QStringList() }));
    EXPECT_TRUE(QDir(folder().root()).isEmpty());
}

} // namespace
