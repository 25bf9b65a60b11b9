#include "core/ui/FormSkins.h"
#include "table/PopupChooser.h"
#include "table/RecentDecks.h"
#include "table/ui/Card_Box.h"
#include "table/ui/MenuBuilder.h"
#include "table/ui/frmmain.h"

#include "CommandFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The table window over a command table that holds, besides every registered command, a few
// made-up ones whose runs are counted; the window is built once they are all added, as the
// program builds it after registering.
class MenuWindow : public CommandFixture
{
public:
    void addCounted(const QString &name, const QString &caption, const QStringList &menus,
        const QKeySequence &shortcut = {}, bool separatorBefore = false)
    {
        TableCommand command;
        command.name = name;
        command.caption = caption;
        command.menus = menus;
        command.shortcut = shortcut;
        command.separatorBefore = separatorBefore;
        command.run = [this, name] { runs.append(name); };
        command.enabled = [this, name] { return !refused.contains(name); };
        commandTable.add(command);
    }

    frmmain &open()
    {
        window = std::make_unique<frmmain>(services(), ops, commandTable, recent, QStringLiteral("TST-20090622"));
        window->show();
        return *window;
    }

    void loadAndDeal()
    {
        writeDeck(QStringLiteral("测试"), 40);
        loader.reload(QStringLiteral("测试"));
        ops.StartDuel(true);
        ASSERT_EQ(table.HandCount(), 5);
    }

    // The pop-up menu open now, if any.
    static QMenu *shownMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    static QStringList texts(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *entry : menu->actions())
            out << (entry->isSeparator() ? QStringLiteral("---") : entry->text());
        return out;
    }

    QStringList runs;
    QStringList refused;
    RecentDecks recent;
    std::unique_ptr<frmmain> window;
};

void mouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(widget->width() / 2, widget->height() / 2);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *widget, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseButtonPress, button);
}

// As a double-click arrives: press, release, double-click, release.
void doubleClick(QWidget *widget)
{
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease })
        mouse(widget, type, Qt::LeftButton);
}

// The names of a menu's command entries, in order, and of its sub-menus.
QStringList entryNames(const QMenu *menu)
{
    QStringList out;
    for (const QAction *entry : menu->actions()) {
        if (!entry->isSeparator())
            out << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
    }
    return out;
}

QStringList commandNames(const CommandTable &table, const QString &path)
{
    QStringList out;
    for (const TableCommand *command : table.inMenu(path))
        out << command->name;
    return out;
}

TEST(TableMenusTest, RightClickSelectsTheSlotAndPopsItsMenu)
{
    MenuWindow f;
    const QString counters = PopupChooser::MonsterMenu + QStringLiteral("/指示物操作");
    f.addCounted(QStringLiteral("测试甲"), QStringLiteral("甲"), { PopupChooser::MonsterMenu });
    f.addCounted(QStringLiteral("测试乙"), QStringLiteral("乙"), { PopupChooser::MonsterMenu }, {}, true);
    f.addCounted(QStringLiteral("测试丙"), QStringLiteral("丙"), { counters });
    f.addCounted(QStringLiteral("测试丁"), QStringLiteral("丁"), { PopupChooser::MonsterMenu },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    f.refused << QStringLiteral("测试乙");
    frmmain &window = f.open();
    f.ops.FieldCardAdd(TableFixture::Monster, 7, 10);

    press(window.CardO(7), Qt::RightButton);
    EXPECT_EQ(f.table.CurrentArea, TableModel::OwnSlotArea);
    EXPECT_EQ(f.table.SelectedSlot, 7);
    QMenu *menu = f.shownMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), PopupChooser::MonsterMenu);
    // Every command of the path, in the order added, the counter sub-menu where its first
    // command stands.
    QStringList expected = commandNames(f.commandTable, PopupChooser::MonsterMenu);
    QStringList shown = entryNames(menu);
    ASSERT_TRUE(shown.removeOne(counters));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(entryNames(menu->findChild<QMenu *>(counters)), commandNames(f.commandTable, counters));

    QAction *second = window.findChild<QAction *>(QStringLiteral("测试乙"));
    ASSERT_NE(second, nullptr);
    const QList<QAction *> entries = menu->actions();
    const qsizetype at = entries.indexOf(second);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(entries[at - 1]->isSeparator());
    EXPECT_FALSE(second->isEnabled()) << "the rule refused it when the menu opened";
    EXPECT_EQ(second->text(), QStringLiteral("乙"));
    QAction *last = window.findChild<QAction *>(QStringLiteral("测试丁"));
    EXPECT_EQ(last->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    window.findChild<QAction *>(QStringLiteral("测试甲"))->trigger();
    EXPECT_EQ(f.runs, QStringList { QStringLiteral("测试甲") });
    menu->hide();

    // A spell/trap zone has its own menu; an opponent's card has none.
    f.ops.FieldCardAdd(TableFixture::Spell, 3, 10);
    press(window.CardO(3), Qt::RightButton);
    ASSERT_NE(f.shownMenu(), nullptr);
    EXPECT_EQ(f.shownMenu()->objectName(), PopupChooser::SpellTrapMenu);
    f.shownMenu()->hide();
    press(window.CardR(7), Qt::RightButton);
    EXPECT_EQ(f.shownMenu(), nullptr);
    EXPECT_EQ(f.table.CurrentArea, TableModel::OpponentSlotArea);
}

TEST(TableMenusTest, FaceDownDefenceIsOfferedOnlyForAFaceUpAttackMonster)
{
    MenuWindow f;
    frmmain &window = f.open();
    const struct
    {
        bool faceUp;
        int statue;
        bool offered;
    } cases[] = { { true, 0, true }, { true, 1, false }, { false, 1, false }, { false, 0, false } };
    for (const auto &c : cases) {
        f.ops.CardDel(7);
        f.ops.FieldCardAdd(TableFixture::Monster, 7, c.faceUp ? 10 : 0);
        f.table.own(7).Statue = c.statue;
        press(window.CardO(7), Qt::RightButton);
        QMenu *menu = f.shownMenu();
        ASSERT_NE(menu, nullptr);
        QAction *entry = window.findChild<QAction *>(QStringLiteral("mnuDefDenoteMon"));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isVisible(), c.offered) << c.faceUp << c.statue;
        EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("mnuStatueMon"))->isVisible());
        menu->hide();
    }
}

TEST(TableMenusTest, PopupChooserNamesTheMenuOfTheZone)
{
    TableFixture t;
    t.ops.HandCardAdd(TableFixture::Monster);
    const struct
    {
        bool own;
        int index;
        QString menu;
    } cases[] = {
        { true, 0, PopupChooser::SpellTrapMenu },
        { true, 5, PopupChooser::SpellTrapMenu },
        { true, 6, PopupChooser::MonsterMenu },
        { true, 10, PopupChooser::MonsterMenu },
        { true, 11, PopupChooser::HandMenu },
        { true, 12, QString() }, // no second hand card
        { false, 6, QString() },
        { false, 11, QString() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(PopupChooser::forSlot(t.table, c.own, c.index), c.menu) << c.own << " " << c.index;
    EXPECT_EQ(PopupChooser::forPile(0), PopupChooser::TopCardsMenu);
    EXPECT_EQ(PopupChooser::forPile(2), PopupChooser::PileMenu);
    EXPECT_EQ(PopupChooser::forPile(3), QString());
    EXPECT_EQ(PopupChooser::forPile(6), QString());
    EXPECT_TRUE(PopupChooser::isPopup(PopupChooser::MonsterMenu + QStringLiteral("/指示物操作")));
    EXPECT_FALSE(PopupChooser::isPopup(QStringLiteral("多重卡片操作/全部处理怪兽")));
}

TEST(TableMenusTest, ShortcutsRunTheirCommandsWindowWide)
{
    MenuWindow f;
    // Its only menu is a pop-up that is not open: the shortcut still works.
    f.addCounted(QStringLiteral("mnu_tag3"), QStringLiteral("修改备注"), { PopupChooser::MonsterMenu },
        QKeySequence(Qt::CTRL | Qt::Key_I));
    // A command on no menu at all.
    f.addCounted(QStringLiteral("mnuDice"), QStringLiteral("掷骰子"), {}, QKeySequence(Qt::Key_F3));
    frmmain &window = f.open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_EQ(f.runs, QStringList({ QStringLiteral("mnu_tag3"), QStringLiteral("mnuDice") }));

    // The shortcut asks the command's rule, however its menu showed it last.
    f.refused << QStringLiteral("mnuDice");
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_EQ(f.runs.size(), 2);

    // F5 restarts from anywhere in the window, also from the log box.
    f.loadAndDeal();
    window.TXT_info()->setFocus();
    QTest::keyClick(window.TXT_info(), Qt::Key_F5);
    EXPECT_EQ(f.table.HandCount(), 0);
}

TEST(TableMenusTest, TextBoxesAndButtonsReachTheCommandTable)
{
    MenuWindow f;
    QStringList typed;
    f.commandTable.addTextEntry(QStringLiteral("txtLPControl"), [&typed](const QString &text) { typed << text; });
    f.addCounted(QStringLiteral("imgturnend"), QStringLiteral("结束"), {});
    frmmain &window = f.open();

    // Enter in the LP box reaches its entry, which loses the value and empties the box.
    window.TXT_LP()->setFocus();
    QTest::keyClicks(window.TXT_LP(), QStringLiteral("1000+500"));
    EXPECT_EQ(f.table.lifePointBox, QStringLiteral("1000+500"));
    QTest::keyClick(window.TXT_LP(), Qt::Key_Return);
    EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("6500"));
    ASSERT_FALSE(f.sent.isEmpty());
    EXPECT_TRUE(f.sent.last().contains(QStringLiteral("1500"))) << f.sent.last().toStdString();
    EXPECT_EQ(window.TXT_LP()->text(), QString());

    // "+" acts on the box's value too.
    QTest::keyClicks(window.TXT_LP(), QStringLiteral("200"));
    QTest::mouseClick(window.cmdlp(1), Qt::LeftButton);
    EXPECT_EQ(f.table.ownLifePoints, QStringLiteral("6700"));

    // Ctrl+Enter breaks the chat line; Enter sends the whole box.
    window.txtLPControl()->setPlainText(QStringLiteral("你好"));
    window.txtLPControl()->moveCursor(QTextCursor::End);
    QTest::keyClick(window.txtLPControl(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(typed.isEmpty());
    QTest::keyClick(window.txtLPControl(), Qt::Key_Return);
    EXPECT_EQ(typed, QStringList { QStringLiteral("你好\n") });

    // A button follows its command's rule; one without a command stays disabled.
    f.table.notify();
    EXPECT_TRUE(window.imgturnend()->isEnabled());
    QTest::mouseClick(window.imgturnend(), Qt::LeftButton);
    EXPECT_EQ(f.runs, QStringList { QStringLiteral("imgturnend") });
    f.refused << QStringLiteral("imgturnend");
    f.table.notify();
    EXPECT_FALSE(window.imgturnend()->isEnabled());
}

TEST(TableMenusTest, ArrowButtonsOpenTheDeclarationAndPhraseMenus)
{
    MenuWindow f;
    frmmain &window = f.open();
    const struct
    {
        const char *button;
        QString menu;
    } cases[] = { { "Command4", PopupChooser::PhaseMenu }, { "Command3", PopupChooser::PhraseMenu } };
    for (const auto &c : cases) {
        auto *button = window.findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->text(), QStringLiteral("→"));
        button->click();
        QMenu *menu = f.shownMenu();
        ASSERT_NE(menu, nullptr) << c.button;
        EXPECT_EQ(menu->objectName(), c.menu);
        menu->hide();
    }
}

TEST(TableMenusTest, PileGesturesRunTheirCommands)
{
    MenuWindow f;
    f.addCounted(QStringLiteral("imgStack(0):dblclick"), QString(), {});
    f.addCounted(QStringLiteral("测试顶牌"), QStringLiteral("测试顶牌"), { PopupChooser::TopCardsMenu });
    frmmain &window = f.open();

    doubleClick(window.imgStack(0));
    EXPECT_EQ(f.runs, QStringList { QStringLiteral("imgStack(0):dblclick") });
    EXPECT_EQ(f.table.CurrentArea, 0);

    press(window.imgStack(0), Qt::RightButton);
    EXPECT_EQ(f.table.CurrentArea, 0);
    QMenu *shown = f.shownMenu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), PopupChooser::TopCardsMenu);
    EXPECT_EQ(entryNames(shown), commandNames(f.commandTable, PopupChooser::TopCardsMenu));
    shown->hide();
    // The same commands make the sub-menu of the menu bar's deck menu, sharing one action.
    QMenu *deckMenu = window.menuBar()->findChild<QMenu *>(PopupChooser::TopCardsMenu);
    ASSERT_NE(deckMenu, nullptr);
    EXPECT_TRUE(deckMenu->actions().contains(window.findChild<QAction *>(QStringLiteral("测试顶牌"))));

    // A pile without a menu only selects.
    press(window.imgStack(3), Qt::RightButton);
    EXPECT_EQ(f.table.CurrentArea, 3);
    EXPECT_EQ(f.shownMenu(), nullptr);
}

TEST(TableMenusTest, WindowsOfLaterWorkAreDisabledEntries)
{
    MenuWindow f;
    frmmain &window = f.open();
    QStringList disabled;
    QStringList game;
    const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->menu())
                walk(entry->menu());
            else if (!entry->isSeparator() && !entry->isEnabled())
                disabled << entry->text();
        }
    };
    for (QAction *top : window.menuBar()->actions()) {
        if (top->menu())
            walk(top->menu());
        else if (!top->isEnabled())
            disabled << top->text();
        if (top->text() == QStringLiteral("游戏(&G)")) {
            for (QAction *entry : top->menu()->actions())
                game << (entry->isSeparator() ? QStringLiteral("---") : entry->text());
        }
    }
    for (const char16_t *caption : { u"读取战局", u"储存战局", u"保存战报", u"内置卡查", u"记事本", u"使用教程" })
        EXPECT_TRUE(disabled.contains(QString::fromUtf16(caption))) << QString::fromUtf16(caption).toStdString();
    EXPECT_EQ(game.first(), QStringLiteral("重新开局"));
    EXPECT_EQ(game.last(), QStringLiteral("返回欢迎界面"));
    EXPECT_LT(game.indexOf(QStringLiteral("重新连接")), game.indexOf(QStringLiteral("读取战局")));
    // The deck manager's entry is the command's own, in its place after the restart.
    EXPECT_EQ(game.indexOf(QStringLiteral("重新选择卡组")), 1);
    EXPECT_NE(window.findChild<QAction *>(QStringLiteral("重新选择卡组")), nullptr);
    EXPECT_LT(game.indexOf(QStringLiteral("保存战报")), game.indexOf(QStringLiteral("先攻(一次性)")));
    EXPECT_LT(game.indexOf(QStringLiteral("后攻(一次性)")), game.indexOf(QStringLiteral("己方场地信息统计")));
}

TEST(TableMenusTest, TheSkinEntryOpensTheSkinManager)
{
    MenuWindow f;
    frmmain &window = f.open();
    auto *entry = window.findChild<QAction *>(QStringLiteral("mnu_skins"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("更换皮肤"));
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    auto *skins = window.findChild<FormSkins *>();
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->windowTitle(), QStringLiteral("皮肤管理"));
    EXPECT_EQ(skins->Combo1()->itemText(0), QStringLiteral("默认皮肤"));
    delete skins;
}

} // namespace
