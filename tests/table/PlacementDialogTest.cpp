#include "table/windows/PlacementDialog.h"

#include "CommandFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString M = TableFixture::Monster;
const QString S = TableFixture::Spell;
const QString FieldSpell = QStringLiteral("[场地魔法][原野] ");
const QString Token = QStringLiteral("Token  0/0");

// Every command with the placement dialog and the token window as the duel copy opens them.
class PlacementFixture : public CommandFixture
{
public:
    PlacementFixture() { Placement::installOpeners(windows, services(), ops); }

    PlacementDialog *dialog() const
    {
        return qobject_cast<PlacementDialog *>(windows.find(QStringLiteral("frmToken")));
    }
    bool in(const QString &control) { return dialog() && dialog()->press(control); }
    void fillField(std::initializer_list<int> zones)
    {
        for (int zone : zones)
            ops.FieldCardAdd(Normal, zone, 10);
    }
    // Sentences without their number and role mark.
    QStringList bodies() const
    {
        QStringList out;
        for (const QString &line : sent)
            out << line.mid(line.indexOf(QStringLiteral("●→")) + 2);
        return out;
    }
    void openFor(const QString &entry, int choice, bool judge = true, std::function<void()> then = {})
    {
        table.PendingCard = entry;
        table.PendingChoice = choice;
        windows.openers.placement(judge, std::move(then));
    }
};

TEST(PlacementDialogTest, JudgePressesTheFirstFreeZoneOfTheCardsRowAndOffersPositions)
{
    const struct
    {
        const char *name;
        QString entry;
        int choice;
        std::vector<int> taken;
        int pressed; // -1 none
        bool positions;
        int code;
    } cases[] = {
        { "special summon", M, 39, { 6 }, 7, true, 1 },
        { "set monster", M, 9, {}, 6, false, 2 },
        { "normal summon", M, 29, { 6, 7 }, 8, false, 1 },
        { "spell from the graveyard", S, 31, { 1 }, 2, false, 1 },
        { "field spell", FieldSpell, 31, {}, 0, false, 1 },
        { "field spell, zone 0 taken", FieldSpell, 31, { 0 }, -1, false, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementFixture f;
        for (int zone : c.taken)
            f.ops.FieldCardAdd(S, zone, 10);
        f.openFor(c.entry, c.choice);
        PlacementDialog *d = f.dialog();
        ASSERT_NE(d, nullptr);
        for (int zone = 0; zone < PlacementDialog::Zones; ++zone) {
            EXPECT_EQ(d->zonePressed(zone), zone == c.pressed) << zone;
            EXPECT_EQ(d->zoneEnabled(zone), f.table.own(zone).isEmpty()) << zone;
        }
        EXPECT_EQ(d->positionVisible(0), c.positions);
        EXPECT_EQ(d->positionVisible(1), c.positions);
        EXPECT_EQ(d->positionVisible(3), c.positions);
        EXPECT_FALSE(d->positionVisible(2));
        EXPECT_FALSE(d->press(QStringLiteral("加入手卡")));
        EXPECT_EQ(d->positionCode(), c.code);
        EXPECT_FALSE(d->tokenFrameShown());
        EXPECT_FALSE(d->type(QStringLiteral("txtNumber"), QStringLiteral("3")));
    }

    // With zone 0 taken a field spell has no zone: "确定" asks for one and the dialog stays.
    PlacementFixture f;
    f.ops.FieldCardAdd(FieldSpell, 0, 10);
    f.openFor(FieldSpell, 31);
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("请先选择放置区域!") });
    EXPECT_NE(f.dialog(), nullptr);
    EXPECT_TRUE(f.sent.isEmpty());
}

TEST(PlacementDialogTest, ZoneButtonsActAsOneRadioGroupOfToggles)
{
    PlacementFixture f;
    f.fillField({ 6 });
    f.openFor(M, 39);
    PlacementDialog *d = f.dialog();
    EXPECT_FALSE(d->press(QStringLiteral("opt_chose(6)"))); // holds a card
    EXPECT_FALSE(d->press(QStringLiteral("opt_chose(11)")));
    EXPECT_FALSE(d->press(QStringLiteral("没有的按钮")));
    EXPECT_TRUE(d->zonePressed(7));
    EXPECT_TRUE(d->press(QStringLiteral("opt_chose(9)")));
    EXPECT_FALSE(d->zonePressed(7));
    EXPECT_TRUE(d->zonePressed(9));
    EXPECT_TRUE(d->press(QStringLiteral("3"))); // by caption
    EXPECT_FALSE(d->zonePressed(9));
    EXPECT_TRUE(d->zonePressed(3));
    EXPECT_TRUE(d->press(QStringLiteral("opt_chose(3)"))); // pressed again: released
    EXPECT_FALSE(d->zonePressed(3));
    EXPECT_TRUE(d->press(QStringLiteral("optStatue(3)")));
    EXPECT_EQ(d->positionCode(), 4);
    EXPECT_TRUE(d->press(QStringLiteral("防守")));
    EXPECT_EQ(d->positionCode(), 2);
}

TEST(PlacementDialogTest, SpecialSummonFromTheGraveyardInEachPosition)
{
    const struct
    {
        const char *name;
        QString entry;
        QString position; // "" keeps the preselected one
        QString sentence;
        int zone;
        int denote;
        int statue;
    } cases[] = {
        { "attack", M, "", "从墓地~特殊召唤<" + M + ">(6)呈攻击表示", 6, 1, 0 },
        { "defence", M, "防守", "从墓地~特殊召唤<" + M + ">(6)呈守备表示", 6, 1, 1 },
        { "face-down defence", M, "背面守备", "从墓地~特殊召唤<" + M + ">(6)呈背面守备表示", 6, 0, 1 },
        // A spell goes to the spell/trap row and is activated.
        { "spell", S, "", "从墓地~发动<" + S + ">(1)", 1, 1, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementFixture f;
        f.table.piles[TablePiles::OwnGraveyard].PushData(TableFixture::Normal, 0);
        f.table.piles[TablePiles::OwnGraveyard].PushData(c.entry, 0);
        f.ops.clickPile(TablePiles::OwnGraveyard);
        ASSERT_TRUE(f.press(QStringLiteral("mnu_Deck_Summon")));
        if (!c.position.isEmpty())
            EXPECT_TRUE(f.in(c.position));
        EXPECT_TRUE(f.in(QStringLiteral("确定")));
        EXPECT_EQ(f.dialog(), nullptr);
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
        const CardSlot &slot = f.table.own(c.zone);
        EXPECT_EQ(slot.storedName, c.entry);
        EXPECT_EQ(slot.Denote, c.denote);
        EXPECT_EQ(slot.Statue, c.statue);
        EXPECT_EQ(f.table.PendingCard, PlacementDialog::Placed);
        EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].CardInfos(), QStringList { TableFixture::Normal });
    }
}

TEST(PlacementDialogTest, AMonsterActivatedInTheSpellRowKeepsTheFaceAndPositionItsSentenceTells)
{
    // The sentence of a card landing in zones 0-5 is an activation, which names no position.
    PlacementFixture f;
    f.table.piles[TablePiles::OwnGraveyard].PushData(M, 0);
    f.ops.clickPile(TablePiles::OwnGraveyard);
    ASSERT_TRUE(f.press(QStringLiteral("mnu_Deck_Summon")));
    EXPECT_TRUE(f.in(QStringLiteral("opt_chose(4)")));
    EXPECT_TRUE(f.in(QStringLiteral("背面守备")));
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(f.bodies(), QStringList { "从墓地~发动<" + M + ">(4)" });
    EXPECT_EQ(f.table.own(4).Denote, 1);
    EXPECT_EQ(f.table.own(4).Statue, 0);
}

TEST(PlacementDialogTest, HandCardsArePlacedAndTakenOffTheirSlot)
{
    PlacementFixture f;
    f.ops.HandCardAdd(TableFixture::Normal);
    f.ops.HandCardAdd(M);
    // A double-click sets the card: face down, sideways, no name told.
    ASSERT_TRUE(f.press(QStringLiteral("CardO(12):dblclick")));
    EXPECT_TRUE(f.in(QStringLiteral("opt_chose(8)")));
    EXPECT_TRUE(f.in(QStringLiteral("cmdOK")));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("从手卡~取一张怪兽卡盖到场上(8)") });
    EXPECT_EQ(f.table.HandCount(), 1);
    EXPECT_EQ(f.table.own(8).storedName, M);
    EXPECT_EQ(f.table.own(8).Denote, 0);
    EXPECT_EQ(f.table.own(8).Statue, 1);

    // The menu-bar item opens it unprepared: no zone chosen, no position offered.
    f.sent.clear();
    f.fillField({ 6 });
    f.select(TableModel::OwnSlotArea, 11);
    ASSERT_TRUE(f.press(QStringLiteral("mnuSPBeckon")));
    PlacementDialog *d = f.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->positionVisible(0));
    EXPECT_EQ(d->positionCode(), 0);
    EXPECT_TRUE(d->press(QStringLiteral("确定")));
    EXPECT_TRUE(d->press(QStringLiteral("opt_chose(8)")));
    EXPECT_TRUE(d->press(QStringLiteral("确定")));
    EXPECT_EQ(f.prompts.messages,
        (QStringList { QStringLiteral("请先选择放置区域!"), QStringLiteral("该位置已有卡片存在!") }));
    ASSERT_EQ(f.dialog(), d);
    EXPECT_TRUE(d->press(QStringLiteral("opt_chose(7)")));
    EXPECT_TRUE(d->press(QStringLiteral("确定")));
    EXPECT_EQ(f.bodies(), QStringList { "从手卡~特殊召唤<" + TableFixture::Normal + ">(7)" });
    EXPECT_EQ(f.table.HandCount(), 0);
    EXPECT_EQ(f.table.own(7).Denote, 1);
    EXPECT_EQ(f.table.own(7).Statue, 0);

    // A field card placed anew leaves its old zone, which the sentence names.
    f.sent.clear();
    f.ops.clickOwnSlot(7);
    ASSERT_TRUE(f.press(QStringLiteral("mnuSPBeckon")));
    EXPECT_TRUE(f.in(QStringLiteral("opt_chose(2)")));
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(f.bodies(), QStringList { "从怪兽区(7)~发动<" + TableFixture::Normal + ">(2)" });
    EXPECT_TRUE(f.table.own(7).isEmpty());
    EXPECT_EQ(f.table.own(2).storedName, TableFixture::Normal);
}

TEST(PlacementDialogTest, CancellingLeavesEverythingAndClearsTheTopViewerHandOver)
{
    PlacementFixture f;
    for (const QString &entry : { TableFixture::Normal, M, S })
        f.table.piles[TablePiles::OwnDeck].PushData(entry, 0);
    // As the top-X viewer hands over its second card from the top (deck position 2).
    f.ops.clickPile(TablePiles::OwnDeck);
    f.table.FromTopViewer = true;
    f.table.TopViewerPosition = 2;
    QStringList seen;
    const auto viewer = [&] {
        seen << f.table.PendingCard;
        EXPECT_FALSE(f.table.FromTopViewer);
    };
    f.openFor(M, 30, true, viewer);
    EXPECT_TRUE(f.in(QStringLiteral("取消(Esc)")));
    EXPECT_EQ(seen, QStringList { M });
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 3);

    // The next hand placement is not taken for one from the deck.
    f.ops.HandCardAdd(TableFixture::Normal);
    ASSERT_TRUE(f.press(QStringLiteral("CardO(11):dblclick")));
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("从手卡~取一张怪兽卡盖到场上(6)") });

    // Placed, the deck position is told first; the viewer takes the card off the deck itself.
    f.sent.clear();
    f.ops.clickPile(TablePiles::OwnDeck);
    f.table.FromTopViewer = true;
    f.openFor(M, 30, true, viewer);
    f.dialog()->closeBox();
    f.table.FromTopViewer = true;
    f.openFor(M, 30, true, viewer);
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(seen, (QStringList { M, M, PlacementDialog::Placed }));
    EXPECT_EQ(f.bodies(), (QStringList { "己方卡组第2张<" + M + ">", "从卡组~特殊召唤<" + M + ">(7)呈攻击表示" }));
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].Count(), 3);
}

TEST(PlacementDialogTest, FromThePileViewerTheCardLeavesItsRowsPosition)
{
    PlacementFixture f;
    for (const QString &entry : { TableFixture::Normal, M, S })
        f.table.piles[TablePiles::OwnBanished].PushData(entry, 0);
    f.ops.clickPile(TablePiles::OwnBanished);
    f.table.PileViewerOpen = true;
    f.table.PileViewerPosition = 2;
    f.openFor(M, 32);
    EXPECT_TRUE(f.in(QStringLiteral("防守")));
    EXPECT_TRUE(f.in(QStringLiteral("确定")));
    EXPECT_EQ(f.bodies(), QStringList { "从除外区~特殊召唤<" + M + ">(6)呈守备表示" });
    EXPECT_EQ(f.table.piles[TablePiles::OwnBanished].CardInfos(), (QStringList { TableFixture::Normal, S }));
}

TEST(PlacementDialogTest, TokenWindow)
{
    const struct
    {
        const char *name;
        std::vector<int> taken;
        QString count;
        QString tokenName; // "" keeps " 0/0"
        bool defence;
        int zone;
        QString sentence; // "" nothing told
        std::vector<int> tokens; // zones holding a token afterwards
    } cases[] = {
        { "one in a spell zone", {}, "1", "", false, 3, "~特殊召唤<" + Token + ">(3)呈攻击表示", { 3 } },
        { "one in the field zone", {}, "0", "羊", true, 0, "~特殊召唤<Token 羊>(0)呈防守表示", { 0 } },
        { "not a number", {}, "abc", "", false, 9, "~特殊召唤<" + Token + ">(9)呈攻击表示", { 9 } },
        { "at most five, three free", { 6, 8 }, "9", "", false, 2, "~特殊召唤3个<" + Token + ">呈攻击表示",
            { 7, 9, 10 } },
        { "two free", { 6, 7, 8 }, "4", "", true, 2, "~特殊召唤2个<" + Token + ">呈防守表示", { 9, 10 } },
        { "one free of several", { 6, 7, 8, 9 }, "3", "", true, 1, "~特殊召唤<" + Token + ">(10)呈防守表示", { 10 } },
        { "none free", { 6, 7, 8, 9, 10 }, "2", "", false, 3, "", {} },
        { "an arrow in the name", {}, "1", "a→b", false, 6, "~特殊召唤<Token a[X]b>(6)呈攻击表示", { 6 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementFixture f;
        for (int zone : c.taken)
            f.ops.FieldCardAdd(TableFixture::Normal, zone, 10);
        ASSERT_TRUE(f.press(QStringLiteral("token操作")));
        PlacementDialog *d = f.dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->tokenFrameShown());
        EXPECT_EQ(d->nameText(), QStringLiteral(" 0/0"));
        EXPECT_EQ(d->numberText(), QStringLiteral("1"));
        EXPECT_EQ(d->positionCode(), 1);
        EXPECT_FALSE(d->positionVisible(3));
        EXPECT_TRUE(d->zoneEnabled(6) && !d->zonePressed(6));
        EXPECT_TRUE(d->type(QStringLiteral("txtNumber"), c.count));
        if (!c.tokenName.isEmpty())
            EXPECT_TRUE(d->type(QStringLiteral("txtName"), c.tokenName));
        if (c.defence)
            EXPECT_TRUE(d->press(QStringLiteral("optStatue(1)")));
        EXPECT_TRUE(d->press(QStringLiteral("opt_chose(%1)").arg(c.zone)));
        EXPECT_TRUE(d->press(QStringLiteral("确定")));
        EXPECT_EQ(f.dialog(), nullptr);
        EXPECT_EQ(f.bodies(), c.sentence.isEmpty() ? QStringList() : QStringList { c.sentence });
        for (int zone = 0; zone < TableModel::FieldSlots; ++zone) {
            const bool token = std::find(c.tokens.begin(), c.tokens.end(), zone) != c.tokens.end();
            const CardSlot &slot = f.table.own(zone);
            EXPECT_EQ(slot.storedName.startsWith(QStringLiteral("Token ")), token) << zone;
            if (token) {
                EXPECT_EQ(slot.Denote, 1) << zone;
                EXPECT_EQ(slot.Statue, c.defence ? 1 : 0) << zone;
                EXPECT_EQ(slot.Kind, 1) << zone;
            }
        }
    }

    // An occupied chosen zone is refused even when the tokens would go elsewhere.
    PlacementFixture f;
    f.fillField({ 3 });
    f.press(QStringLiteral("mnuToken"));
    f.dialog()->type(QStringLiteral("txtNumber"), QStringLiteral("2"));
    f.in(QStringLiteral("opt_chose(3)"));
    f.in(QStringLiteral("确定"));
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("该位置已有卡片存在!") });
    EXPECT_NE(f.dialog(), nullptr);
}

TEST(PlacementDialogTest, QuickTokenTakesTheFirstFreeMonsterZone)
{
    PlacementFixture f;
    const TableCommand *quick = f.commandTable.find(QStringLiteral("mnu_quicktoken"));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->caption, QStringLiteral("快速token"));
    EXPECT_EQ(quick->shortcut, QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(quick->menus, QStringList { QStringLiteral("杂项(&O)") });
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuToken"))->menus, QStringList { QStringLiteral("杂项(&O)") });

    f.fillField({ 6, 8 });
    ASSERT_TRUE(f.press(QStringLiteral("快速token")));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("~特殊召唤<[Token 0]>(7)呈防守表示") });
    const CardSlot &token = f.table.own(7);
    EXPECT_EQ(token.storedName, QStringLiteral("[Token 0]"));
    EXPECT_EQ(token.Denote, 1);
    EXPECT_EQ(token.Statue, 1);
    EXPECT_EQ(f.table.CurrentArea, TableModel::OwnSlotArea);
    EXPECT_EQ(f.table.SelectedSlot, 7);

    f.fillField({ 9, 10 });
    f.sent.clear();
    f.press(QStringLiteral("mnu_quicktoken"));
    EXPECT_TRUE(f.sent.isEmpty());
    EXPECT_EQ(f.table.SelectedSlot, 7);
}

} // namespace
