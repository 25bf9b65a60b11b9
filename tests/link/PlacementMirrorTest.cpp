/*
 * Tests that placements made through the placement dialog ("frmToken") and through token creation
 * on the sender are followed by the receiver's picture. PlacementDuel sends each sentence the
 * sender produces into the receiver's log and starts both copies with equal hands and graveyard
 * and banished piles. Each case opens the dialog in its own way, presses controls ending with
 * "确定", and checks that the dialog closed and the last sentence holds an expected word. It then
 * compares both tables with MirrorDifferences.
 */
#include "CommandDuelFixture.h"

#include "link/MirrorPromise.h"
#include "table/windows/PlacementDialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString M = TableFixture::Monster;
const QString S = TableFixture::Spell;
const QString Fusion = TableFixture::Fusion;
const QString FieldSpell = QStringLiteral("[场地魔法][原野] ");

// Placements through the dialog and tokens: the receiver's picture of the sender's half must
// follow every one of them.
class PlacementDuel : public CommandDuelFixture
{
public:
    PlacementDuel()
    {
        // Installs the openers so the sender's menu commands can open the placement dialog in
        // sender.windows.
        Placement::installOpeners(sender.windows, sender.services(), sender.ops);
        // Runs for each sentence the sender's history produces. The text is kept in sent, and the
        // receiver's log gains it under the opponent header, which is how the receiver learns of
        // every move here.
        sender.history.setSink([this](QString &text) {
            sender.sent << text;
            receiver.table.appendLog(QStringLiteral("\r\n对手的信息：\r\n") + text);
        });
        // Both copies start from the same public state without sentences.
        seedHand({ M, S, FieldSpell, TableFixture::Normal });
        seedPile(TablePiles::OwnGraveyard, TablePiles::OpponentGraveyard, { S, TableFixture::Normal, M });
        seedPile(TablePiles::OwnBanished, TablePiles::OpponentBanished, { S, M });
        // Deck and extra deck are filled on the sender only, as sources for placements; the
        // receiver holds no copy of their entries.
        for (const QString &entry : { TableFixture::Normal, M, S })
            sender.table.piles[TablePiles::OwnDeck].PushData(entry, 0);
        sender.table.piles[TablePiles::OwnExtra].PushData(Fusion, 0);
    }

    // Each entry goes to the sender's hand and one hidden card to the receiver's picture of it, so
    // both counts stay equal.
    void seedHand(const QStringList &entries)
    {
        for (const QString &entry : entries) {
            sender.ops.HandCardAdd(entry);
            receiver.table.appendOpponentHandCard();
        }
    }
    void seedPile(int own, int seen, const QStringList &entries)
    {
        for (const QString &entry : entries) {
            sender.table.piles[own].PushData(entry, 0);
            receiver.table.piles[seen].PushData(entry, 0);
        }
    }
    // Puts a card on the sender's field with a sentence, so the receiver sees it too.
    void summonFromHand(int k, int zone)
    {
        // Hand card k, counted from 1, is at index 10 + k of the own slot area, so hand card 4 is
        // index 14.
        sender.select(TableModel::OwnSlotArea, 10 + k);
        ASSERT_TRUE(sender.press(QStringLiteral("mnuBeckonSPHand")));
        auto *dialog = qobject_cast<PlacementDialog *>(sender.windows.find(QStringLiteral("frmToken")));
        ASSERT_NE(dialog, nullptr);
        // A pressed zone button is released by pressing it again.
        if (!dialog->zonePressed(zone))
            ASSERT_TRUE(dialog->press(QStringLiteral("opt_chose(%1)").arg(zone)));
        // The dialog must be gone afterwards, which the next line checks, so a placement that
        // leaves it open fails here.
        ASSERT_TRUE(dialog->press(QStringLiteral("确定")));
        ASSERT_EQ(sender.windows.find(QStringLiteral("frmToken")), nullptr);
    }
    // Presses a control in the open dialog; returns false when no dialog is open or the press
    // fails.
    bool in(const QString &control)
    {
        TableWindow *w = sender.windows.find(QStringLiteral("frmToken"));
        return w && w->press(control);
    }
    void expectMirrored()
    {
        // Each entry names one way the receiver's picture differs from the sender's half; an empty
        // list means they match.
        const QStringList differences = MirrorDifferences(sender.table, receiver.table);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    }
};

struct MirrorCase
{
    const char *name;
    // Opens the dialog on the sender.
    std::function<void(PlacementDuel &)> open;
    QStringList controls; // pressed in the dialog, "确定" last
    QString sentence; // a word the last sentence holds
};

TEST(PlacementMirrorTest, PlacementsThroughTheDialogAreMirrored)
{
    // hand builds an opener that selects hand card k and presses the named command.
    const auto hand = [](int k, const char *command) {
        return [k, command](PlacementDuel &d) {
            d.sender.select(TableModel::OwnSlotArea, 10 + k);
            ASSERT_TRUE(d.sender.press(QString::fromLatin1(command)));
        };
    };
    // pileTop clicks a pile and places its top card with mnu_Deck_Summon.
    const auto pileTop = [](int pile) {
        return [pile](PlacementDuel &d) {
            d.sender.ops.clickPile(pile);
            ASSERT_TRUE(d.sender.press(QStringLiteral("mnu_Deck_Summon")));
        };
    };
    // As the pile viewer hands over the card at a pile position.
    const auto viewer = [](int pile, int position) {
        // viewer sets the pile-viewer state by hand and calls the placement opener directly. The
        // pending card is the one at the position, and PendingChoice is 30 plus the pile index.
        return [pile, position](PlacementDuel &d) {
            TableModel &t = d.sender.table;
            d.sender.ops.clickPile(pile);
            t.PileViewerOpen = true;
            t.PileViewerPosition = position;
            t.PendingCard = t.piles[pile].CardInfo(position);
            t.PendingChoice = 30 + pile;
            d.sender.windows.openers.placement(true, {});
        };
    };
    const auto deckTop = [](PlacementDuel &d) {
        TableModel &t = d.sender.table;
        d.sender.ops.clickPile(TablePiles::OwnDeck);
        t.FromTopViewer = true;
        t.TopViewerPosition = 2;
        t.PendingCard = t.piles[TablePiles::OwnDeck].CardInfo(2);
        t.PendingChoice = 30;
        // The deck card at position 2 is placed the same way; the callback pops it from the deck
        // only when the dialog has marked the pending card as Placed.
        d.sender.windows.openers.placement(true, [&t] {
            if (t.PendingCard == PlacementDialog::Placed)
                t.piles[TablePiles::OwnDeck].popdata(2);
        });
    };
    // With the hand seeded M, S, FieldSpell, Normal, "hand set spell" places S and "field spell"
    // places FieldSpell into zone 0, hence "(0)". "hand set" double-clicks own card 11, which is
    // hand card 1.
    const MirrorCase cases[] = {
        { "hand set", [](PlacementDuel &d) { ASSERT_TRUE(d.sender.press(QStringLiteral("CardO(11):dblclick"))); },
            { QStringLiteral("opt_chose(9)"), QStringLiteral("确定") }, QStringLiteral("盖到场上(9)") },
        { "hand set spell", hand(2, "mnuSetHand"), { QStringLiteral("确定") }, QStringLiteral("盖到场上(1)") },
        { "hand summon", hand(1, "mnuBeckonHand"), { QStringLiteral("确定") }, QStringLiteral("召唤") },
        { "hand special defence", hand(1, "mnuBeckonSPHand"), { QStringLiteral("防守"), QStringLiteral("确定") },
            QStringLiteral("呈守备表示") },
        { "hand special face down", hand(1, "mnuBeckonSPHand"),
            { QStringLiteral("opt_chose(10)"), QStringLiteral("背面守备"), QStringLiteral("确定") },
            QStringLiteral("呈背面守备表示") },
        { "hand monster into the spell row", hand(1, "mnuBeckonSPHand"),
            { QStringLiteral("opt_chose(5)"), QStringLiteral("背面守备"), QStringLiteral("确定") },
            QStringLiteral("发动") },
        { "hand activation", hand(2, "mnuBeckonHand"), { QStringLiteral("确定") }, QStringLiteral("发动") },
        { "field spell", hand(3, "mnuBeckonHand"), { QStringLiteral("确定") }, QStringLiteral("(0)") },
        { "menu bar, no position", hand(1, "mnuSPBeckon"), { QStringLiteral("opt_chose(7)"), QStringLiteral("确定") },
            QStringLiteral("特殊召唤") },
        { "graveyard attack", pileTop(TablePiles::OwnGraveyard), { QStringLiteral("确定") },
            QStringLiteral("呈攻击表示") },
        { "banished defence", pileTop(TablePiles::OwnBanished), { QStringLiteral("防守"), QStringLiteral("确定") },
            QStringLiteral("从除外区") },
        { "banished face down", pileTop(TablePiles::OwnBanished),
            { QStringLiteral("optStatue(3)"), QStringLiteral("确定") }, QStringLiteral("呈背面守备表示") },
        { "graveyard spell", viewer(TablePiles::OwnGraveyard, 1), { QStringLiteral("确定") },
            QStringLiteral("从墓地~发动") },
        { "graveyard below the top", viewer(TablePiles::OwnGraveyard, 2),
            { QStringLiteral("背面守备"), QStringLiteral("确定") }, QStringLiteral("从墓地") },
        { "extra deck", viewer(TablePiles::OwnExtra, 1), { QStringLiteral("防守"), QStringLiteral("确定") },
            QStringLiteral("从额外牌堆") },
        { "deck top", deckTop, { QStringLiteral("背面守备"), QStringLiteral("确定") }, QStringLiteral("从卡组") },
    };
    for (const MirrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementDuel d;
        // Hand card 4 goes to zone 6 in every case, so the compare at the end also covers a zone
        // that was already filled.
        d.summonFromHand(4, 6); // a card already there is not disturbed
        c.open(d);
        for (const QString &control : c.controls)
            ASSERT_TRUE(d.in(control)) << control.toStdString();
        EXPECT_EQ(d.sender.windows.find(QStringLiteral("frmToken")), nullptr);
        ASSERT_FALSE(d.sender.sent.isEmpty());
        // Only the last sentence is checked, so sentences from summonFromHand do not count toward
        // the match.
        EXPECT_TRUE(d.sender.sent.last().contains(c.sentence)) << d.sender.sent.last().toStdString();
        d.expectMirrored();
    }
}

TEST(PlacementMirrorTest, MovingAFieldCardAnewIsMirrored)
{
    PlacementDuel d;
    // Hand card 1 goes to zone 8 and is then moved anew to zone 7 through mnuSPBeckon; the
    // sentence names the zone it left as "(8)".
    d.summonFromHand(1, 8);
    d.sender.ops.clickOwnSlot(8);
    ASSERT_TRUE(d.sender.press(QStringLiteral("mnuSPBeckon")));
    ASSERT_TRUE(d.in(QStringLiteral("opt_chose(7)")));
    ASSERT_TRUE(d.in(QStringLiteral("确定")));
    EXPECT_TRUE(d.sender.sent.last().contains(QStringLiteral("从怪兽区(8)~")));
    d.expectMirrored();
}

TEST(PlacementMirrorTest, TokensAreMirrored)
{
    struct TokenCase
    {
        const char *name;
        int quick; // quick tokens first, filling monster zones from 6
        QStringList controls;
        QString told; // what the last sentence says, "" when nothing is told
    };
    // Monster zones are 6 to 10. With one quick token in 6, asking for 9 tokens places 4. With
    // four quick tokens only zone 10 is free, so one token is told as "(10)". With five, nothing
    // is placed and no sentence is sent.
    const TokenCase cases[] = {
        { "spell zone, attack", 0, { QStringLiteral("opt_chose(2)") }, QStringLiteral(">(2)呈攻击表示") },
        { "field zone, defence", 0, { QStringLiteral("opt_chose(0)"), QStringLiteral("防守") },
            QStringLiteral(">(0)呈防守表示") },
        { "monster zone, defence", 1, { QStringLiteral("opt_chose(8)"), QStringLiteral("防守") },
            QStringLiteral(">(8)呈防守表示") },
        { "several", 1, { QStringLiteral("opt_chose(3)"), QStringLiteral("type 9") }, QStringLiteral("~特殊召唤4个<") },
        { "several, defence", 0, { QStringLiteral("opt_chose(1)"), QStringLiteral("type 2"), QStringLiteral("防守") },
            QStringLiteral("~特殊召唤2个<") },
        { "one of several", 4, { QStringLiteral("opt_chose(4)"), QStringLiteral("type 4") },
            QStringLiteral(">(10)呈攻击表示") },
        { "none of several", 5, { QStringLiteral("opt_chose(4)"), QStringLiteral("type 3") }, QString() },
    };
    for (const TokenCase &c : cases) {
        SCOPED_TRACE(c.name);
        PlacementDuel d;
        for (int i = 0; i < c.quick; ++i)
            ASSERT_TRUE(d.sender.press(QStringLiteral("mnu_quicktoken")));
        // The quick tokens must already be mirrored, so any difference found later comes from the
        // mnuToken placement.
        d.expectMirrored();
        const qsizetype before = d.sender.sent.size();
        ASSERT_TRUE(d.sender.press(QStringLiteral("mnuToken")));
        TableWindow *w = d.sender.windows.find(QStringLiteral("frmToken"));
        ASSERT_NE(w, nullptr);
        // The token is given the name " 1/1" before its zone, position and count are chosen.
        ASSERT_TRUE(w->type(QStringLiteral("txtName"), QStringLiteral(" 1/1")));
        for (const QString &control : c.controls) {
            // Lines starting "type " fill the count field txtNumber; every other control is
            // pressed.
            if (control.startsWith(QStringLiteral("type ")))
                ASSERT_TRUE(w->type(QStringLiteral("txtNumber"), control.mid(5)));
            else
                ASSERT_TRUE(w->press(control)) << control.toStdString();
        }
        ASSERT_TRUE(w->press(QStringLiteral("确定")));
        EXPECT_EQ(d.sender.windows.find(QStringLiteral("frmToken")), nullptr);
        // When no token could be placed, the sender sends nothing, and the pictures must still
        // match.
        if (c.told.isEmpty()) {
            EXPECT_EQ(d.sender.sent.size(), before);
        } else {
            ASSERT_EQ(d.sender.sent.size(), before + 1);
            EXPECT_TRUE(d.sender.sent.last().contains(c.told)) << d.sender.sent.last().toStdString();
        }
        d.expectMirrored();
    }
}

TEST(PlacementMirrorTest, ATokenTakenToTheHandLeavesThePeersFieldToo)
{
    PlacementDuel d;
    ASSERT_TRUE(d.sender.press(QStringLiteral("mnu_quicktoken")));
    d.expectMirrored();
    // The quick token in zone 6 is sent to the hand. The compare after it shows the receiver's
    // picture dropped the token from zone 6 as well.
    d.sender.select(TableModel::OwnSlotArea, 6);
    ASSERT_TRUE(d.sender.press(QStringLiteral("mnuToHandMon")));
    EXPECT_TRUE(d.sender.table.own(6).isEmpty());
    d.expectMirrored();
}

} // namespace
