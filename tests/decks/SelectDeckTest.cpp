// The deck manager's widget: its controls drive the window, files dropped on the deck list
// are offered for import, and nothing overlaps at the start size or the smallest size.

#include "DeckFixture.h"

#include "common/LineFile.h"
#include "common/Twips.h"
#include "core/Settings.h"
#include "core/TablePiles.h"
#include "decks/DeckLoader.h"
#include "decks/DeckManager.h"
#include "decks/ui/SelectDeck.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

namespace {

class SelectDeckTest : public DeckFixture
{
protected:
    void SetUp() override
    {
        DeckFixture::SetUp();
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data/deck")));
        for (const char *name : { "主力", "备用" })
            ASSERT_TRUE(LineFile::write(root.filePath(QStringLiteral("data/deck/%1.deck").arg(QString::fromUtf8(name))),
                concat({ fillerLines(40), { QStringLiteral("[庚融合]") } })));
        manager = std::make_unique<DeckManager>(DeckManagerServices { deck, loader, settings,
            ProgramFolder(root.path()), prompts, [](const QString &, const QString &) { return QString(); },
            [](const QString &, const QString &, const QString &) { return QString(); }, [](const QString &) {} });
        widget = new SelectDeck(*manager, nullptr);
        widget->show();
    }
    void TearDown() override { delete widget; }

    QPushButton *button(const char *name) const { return widget->findChild<QPushButton *>(QString::fromLatin1(name)); }

    QTemporaryDir root;
    TablePiles piles;
    ScriptedPrompts prompts;
    Settings settings;
    DeckLoader loader { deck, piles, prompts, ProgramFolder(root.path()), [] { return QString(); } };
    std::unique_ptr<DeckManager> manager;
    QPointer<SelectDeck> widget;
};

TEST_F(SelectDeckTest, ShowsTheListsAndTheControls)
{
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("卡组构成"));
    ASSERT_EQ(widget->ListView1()->count(), 2);
    EXPECT_EQ(widget->ListView1()->toolTip(), QStringLiteral("可以拖动卡组文件导入卡组！"));
    EXPECT_TRUE(widget->ListView1()->item(0)->toolTip().endsWith(QDir::toNativeSeparators(
        QStringLiteral("/data/deck/") + widget->ListView1()->item(0)->text() + QStringLiteral(".deck"))));
    EXPECT_EQ(widget->Label2()->text(), QStringLiteral("选择的卡组：[未选择]"));
    EXPECT_FALSE(widget->Frame3()->isVisible());
    EXPECT_EQ(
        widget->findChild<QLabel *>(QStringLiteral("Label6"))->text(), QStringLiteral("正在加载卡组。。。。。。"));

    const struct
    {
        const char *name;
        const char *caption;
        bool visible;
        bool enabled;
    } buttons[] = {
        { "Command1", "导入", true, true },
        { "Command2", "导出", true, false },
        { "Command3", "禁限卡表设置", false, false },
        { "Command4", "确定", true, true },
        { "Command5", "修改卡组", true, false },
        { "Command6", "刷新列表", true, true },
        { "Command7", "查看错误", false, true },
        { "Command9", "设为默认", true, false },
        { "Command10", "修改名称", true, false },
        { "Command11", "删除卡组", true, false },
    };
    for (const auto &b : buttons) {
        QPushButton *w = button(b.name);
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(w->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(w->isVisible(), b.visible) << b.name;
        if (b.visible)
            EXPECT_EQ(w->isEnabled(), b.enabled) << b.name;
    }

    // A click on a deck chooses and loads it; its cards fill the second list.
    QListWidget *decks = widget->ListView1();
    emit decks->itemClicked(decks->item(1));
    EXPECT_EQ(loader.SelectedDeckName(), decks->item(1)->text());
    EXPECT_EQ(widget->Label2()->text(), QStringLiteral("选择的卡组：") + decks->item(1)->text());
    ASSERT_EQ(widget->ListView2()->topLevelItemCount(), 41);
    EXPECT_EQ(widget->ListView2()->topLevelItem(40)->text(0), QStringLiteral("额外卡组"));
    EXPECT_EQ(widget->ListView2()->topLevelItem(40)->text(1), Fusion);
    EXPECT_TRUE(button("Command11")->isEnabled());

    {
        std::unique_ptr<QMenu> menu(widget->popupMenu());
        QStringList shown;
        for (QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                shown << action->objectName();
        EXPECT_EQ(shown,
            QStringList({ QStringLiteral("InDeck"), QStringLiteral("OutDeck"), QStringLiteral("UseDeck"),
                QStringLiteral("SetDefault"), QStringLiteral("EditName"), QStringLiteral("EditDeck"),
                QStringLiteral("DelDeck") }));
    }

    // "确定" closes the window and its widget.
    button("Command4")->click();
    EXPECT_FALSE(manager->isOpen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

TEST_F(SelectDeckTest, FilesDroppedOnTheDeckListAreOffered)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("新.txt"));
    ASSERT_TRUE(LineFile::write(path, fillerLines(40)));
    QWidget *target = widget->ListView1()->viewport();
    const QPoint at(10, 10);

    QMimeData text;
    text.setText(QStringLiteral("[丁]"));
    QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(path) });
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    prompts.yesNo = { true };
    QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);

    EXPECT_EQ(
        prompts.questions, QStringList({ QStringLiteral("|发现卡组：") + path + QStringLiteral("\r\n是否导入？") }));
    EXPECT_EQ(widget->ListView1()->count(), 3);
    EXPECT_EQ(widget->ListView1()->currentItem()->text(), QStringLiteral("新"));
}

TEST_F(SelectDeckTest, NothingOverlapsFromTheStartSizeDownToTheSmallest)
{
    for (const QSize size : { Twips::size(SelectDeck::StartWidth, SelectDeck::StartHeight),
             Twips::size(SelectDeck::MinWidth, SelectDeck::MinHeight), QSize(1200, 800) }) {
        widget->resize(size);
        QApplication::processEvents();
        EXPECT_GE(widget->width(), Twips::toPixels(SelectDeck::MinWidth));
        QList<QWidget *> placed;
        for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(widget) && child != widget->Frame3())
                placed << child;
        for (QWidget *a : placed) {
            EXPECT_TRUE(widget->rect().contains(a->geometry())) << a->objectName().toStdString();
            // Labels hold their whole text.
            if (auto *label = qobject_cast<QLabel *>(a))
                EXPECT_GE(label->width(), label->sizeHint().width()) << a->objectName().toStdString();
            for (QWidget *b : placed)
                if (a < b)
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
        // The three buttons keep their distance from the right edge.
        EXPECT_EQ(widget->width() - button("Command4")->geometry().left(), Twips::toPixels(1125));
    }
    // For a look at the window: VARKONA_SELECTDECK_PNG=FILE.
    if (!qEnvironmentVariableIsEmpty("VARKONA_SELECTDECK_PNG")) {
        widget->resize(Twips::size(SelectDeck::StartWidth, SelectDeck::StartHeight));
        manager->select(0);
        widget->grab().save(qEnvironmentVariable("VARKONA_SELECTDECK_PNG"));
    }
}

} // namespace
