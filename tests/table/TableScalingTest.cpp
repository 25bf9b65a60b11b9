// The table at any size: resizing the window scales every part of the table by one factor,
// keeping its proportions and centring it, and the places a click or a drop finds are the
// places drawn there. The shortcut keys of the window follow the player's bindings.
#include "common/Twips.h"
#include "core/ShortcutBindings.h"
#include "table/FloatingCardInfo.h"
#include "table/RecentDecks.h"
#include "table/TableGeometry.h"
#include "table/ui/CardInfoPanel.h"
#include "table/ui/Card_Box.h"
#include "table/ui/MenuBuilder.h"
#include "table/ui/TableStatusBar.h"
#include "table/ui/frmmain.h"

#include "CommandFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QSize TableTwips(TableGeometry::WindowWidth, TableGeometry::WindowHeight);

class ScaledTable : public CommandFixture
{
public:
    ScaledTable()
    {
        window.view()->setDropActions(&commands.drops());
        window.show();
        table.TurnNumber = 1;
        ops.FieldCardAdd(TableFixture::Monster, 8, 0); // face down, so sideways
        ops.FieldCardAdd(TableFixture::Spell, 2, 10);
        ops.HandCardAdd(TableFixture::Monster);
        table.counters[8] = QStringLiteral("3");
        table.counterShown[8] = true;
        table.notify();
    }

    TableView *view() const { return window.view(); }
    // Gives the table itself this size.
    void resizeTable(const QSize &size)
    {
        window.resize(window.size() - view()->size() + size);
        QCoreApplication::processEvents();
        ASSERT_EQ(view()->size(), size);
    }
    Twips::Scale scale() const { return Twips::Scale::fit(view()->size(), TableTwips); }

    RecentDecks recent;
    frmmain window { services(), ops, commandTable, recent, QStringLiteral("TST-20090622") };
};

struct SizeCase
{
    const char *what;
    QSize size;
};

class TableScalingTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(TableScalingTest, EveryPartScalesByOneFactorWithinTheTable)
{
    ScaledTable f;
    f.resizeTable(GetParam().size);
    const Twips::Scale scale = f.scale();
    const QRect area = scale.rect(QRect(QPoint(), TableTwips));
    // Proportions kept: the table fills one direction and is centred in the other.
    EXPECT_TRUE(f.view()->rect().contains(area));
    EXPECT_TRUE(qAbs(area.width() - f.view()->width()) <= 1 || qAbs(area.height() - f.view()->height()) <= 1);
    EXPECT_LE(qAbs(area.left() - (f.view()->width() - area.right() - 1)), 1);
    EXPECT_LE(qAbs(area.top() - (f.view()->height() - area.bottom() - 1)), 1);

    const struct
    {
        const char *name;
        QWidget *widget;
        QRect twips;
    } cases[] = {
        { "CardO 8 sideways", f.window.CardO(8), { 4785, 5175, 1215, 810 } },
        { "CardO 2", f.window.CardO(2), { 3615, 6195, 810, 1215 } },
        { "first hand card", f.window.CardO(11), TableGeometry::handSlot(1, f.table.HandOffset) },
        { "deck", f.window.imgStack(0), { 9075, 6195, 810, 1215 } },
        { "counter of slot 8", f.window.TXT_counter(8),
            TableGeometry::counterBox(8, TableGeometry::ownSlot(8, f.table.own(8).Statue)) },
        { "TXT_info", f.window.TXT_info(), { 10920, 120, 4275, 7215 - 3100 - 100 } },
        { "info panel", f.window.infoPanel(), { 10920, 120 + 7215 - 3100, 4335, 3100 } },
        { "txtLPControl", f.window.txtLPControl(), { 10890, 7755, 4365, 1095 } },
        { "imgsec", f.window.imgsec(), { 9960, 7455, 735, 435 } },
        { "TXT_Rinfo", f.window.TXT_Rinfo(), { 105, 2415, 750, 270 } },
        { "status bar", f.window.TXT_TP(),
            { 0, TableGeometry::WindowHeight - TableStatusBar::Height, TableGeometry::WindowWidth,
                TableStatusBar::Height } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->geometry(), scale.rect(c.twips));
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(c.widget->geometry()));
    }
    // Inside the panel, relative to it.
    EXPECT_EQ(f.window.infoPanel()->TXT_cardeffect()->geometry(), scale.inner(QRect(2135, 0, 2220, 3090)));

    // Text grows with the table; a box with a font of its own keeps its size to the rest.
    const int plainText = QFontInfo(QApplication::font()).pixelSize();
    EXPECT_EQ(f.view()->font().pixelSize(), qRound(plainText * scale.factor));
    EXPECT_EQ(f.window.imgsec()->font().pixelSize(), qRound(plainText * scale.factor));
    EXPECT_EQ(f.window.TXT_counter(8)->font().pixelSize(), qRound(11 * scale.factor));
}

TEST_P(TableScalingTest, ClicksAndDropsFindWhatIsDrawnThere)
{
    ScaledTable f;
    // Where things are at the plain size, as twips points.
    const QPoint points[] = {
        QRect(4785, 5175, 1215, 810).center(), // the sideways monster
        QRect(3615, 6195, 810, 1215).center(), // the spell
        TableGeometry::handSlot(1, f.table.HandOffset).center(), TableGeometry::pileImage(0).center(),
        QPoint(5000, 4000), // the bare field
        QRect(105, 2415, 750, 270).center(), // the opponent's life points
    };
    std::vector<DropTarget> plain;
    for (const QPoint &twips : points)
        plain.push_back(f.view()->dropTargetAt(Twips::point(twips.x(), twips.y())));

    f.resizeTable(GetParam().size);
    const Twips::Scale scale = f.scale();
    for (size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        const DropTarget target = f.view()->dropTargetAt(scale.point(points[i]));
        EXPECT_EQ(target.kind, plain[i].kind);
        EXPECT_EQ(target.index, plain[i].index);
        EXPECT_LE((target.at - plain[i].at).manhattanLength(), 2 * 15);
    }

    // A real click on the spell where it is drawn selects it.
    QWidget *under = f.view()->childAt(scale.point(points[1]));
    ASSERT_EQ(under, f.window.CardO(2));
    const QPoint local = under->mapFrom(f.view(), scale.point(points[1]));
    QMouseEvent press(QEvent::MouseButtonPress, local, under->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(under, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, under->mapToGlobal(local), Qt::LeftButton, {}, {});
    QApplication::sendEvent(under, &release);
    EXPECT_EQ(f.table.CurrentArea, TableModel::OwnSlotArea);
    EXPECT_EQ(f.table.SelectedSlot, 2);
    EXPECT_EQ(f.window.shpOChosen()->geometry(), f.window.CardO(2)->geometry());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableScalingTest,
    ::testing::Values(SizeCase { "plain", Twips::size(TableGeometry::WindowWidth, TableGeometry::WindowHeight) },
        SizeCase { "double", Twips::size(2 * TableGeometry::WindowWidth, 2 * TableGeometry::WindowHeight) },
        SizeCase { "one_and_a_half", QSize(1539, 953) }, SizeCase { "wide", QSize(1900, 700) },
        SizeCase { "tall_and_small", QSize(600, 900) }),
    [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.what); });

TEST(TableShortcutsTest, DefaultKeysOfTheCommandTableNeverClash)
{
    ScaledTable f;
    const ShortcutBindings bindings = f.window.shortcutBindings({});
    EXPECT_EQ(bindings.all().size(), f.commandTable.all().size());
    EXPECT_TRUE(bindings.stored().isEmpty()) << bindings.stored().firstKey().toStdString();
}

TEST(TableShortcutsTest, WindowKeysFollowTheStoredBindings)
{
    ScaledTable f;
    // Two commands with a key of their own, and one without.
    std::vector<const TableCommand *> keyedCommands;
    const TableCommand *plain = nullptr;
    for (const TableCommand &command : f.commandTable.all()) {
        if (command.menus.isEmpty())
            continue;
        if (!command.shortcut.isEmpty())
            keyedCommands.push_back(&command);
        else if (!plain)
            plain = &command;
    }
    ASSERT_GE(keyedCommands.size(), 2u);
    ASSERT_NE(plain, nullptr);
    const TableCommand *keyed = keyedCommands[0];
    const TableCommand *other = keyedCommands[1];
    const auto action = [&](const TableCommand *command) { return f.window.menus().action(command->name); };

    // The first command's key moves to the command without one; the second loses its key.
    f.settings.shortcuts = { { keyed->name, QString() },
        { plain->name, keyed->shortcut.toString(QKeySequence::PortableText) }, { other->name, QString() } };
    f.window.setShortcuts(f.settings.shortcuts);
    EXPECT_TRUE(action(keyed)->shortcut().isEmpty());
    EXPECT_TRUE(action(other)->shortcut().isEmpty());
    EXPECT_EQ(action(plain)->shortcut(), keyed->shortcut);
    // Window-wide, so the key works with every menu closed.
    EXPECT_TRUE(f.window.actions().contains(action(plain)));

    // A window opened on stored bindings starts with them.
    RecentDecks recent;
    frmmain second(f.services(), f.ops, f.commandTable, recent, QStringLiteral("TST-20090622"));
    EXPECT_EQ(second.menus().action(plain->name)->shortcut(), keyed->shortcut);
    EXPECT_TRUE(second.menus().action(keyed->name)->shortcut().isEmpty());

    f.window.setShortcuts({});
    EXPECT_EQ(action(keyed)->shortcut(), keyed->shortcut);
    EXPECT_EQ(action(other)->shortcut(), other->shortcut);
    EXPECT_TRUE(action(plain)->shortcut().isEmpty());
}

} // namespace
