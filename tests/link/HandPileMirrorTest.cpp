/*
 * Runs the sender's hand and pile commands by name and checks after each one that the receiver's
 * picture of the sender's half agrees, with MirrorDifferences listing any public mismatch. The
 * constructor fills the sender's own deck with twenty distinct normal monsters, then one of each
 * fixture entry, so the placement steps can find every kind of card once drawn. Commands that ask
 * questions take their answers in order from sender.prompts.answers, queued just before the press.
 * Moves spread over several cards go through the MoveScheduler, so those steps wait until it is
 * idle before the next command.
 */
#include "CommandDuelFixture.h"
#include "link/MirrorPromise.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString FieldSpell = QStringLiteral("[场地魔法][原野] ");
const QString Trap = QStringLiteral("[反击陷阱][丙] ");

// The hand and pile commands' duel: the sender's sentences mirrored on the receiver.
class HandPileDuel : public CommandDuelFixture
{
public:
    HandPileDuel()
    {
        sender.settings.switches[Settings::AutoSummonZone] = 1;
        sender.table.TurnNumber = 1;
        // Distinct cards, so that a pile holds no two equal entries.
        tessStack &deck = sender.table.piles[TablePiles::OwnDeck];
        for (int i = 0; i < 20; ++i)
            deck.PushData(QStringLiteral("[普通怪兽][兵%1] 500 500").arg(i), 0);
        for (const QString &entry :
            { TableFixture::Normal, FieldSpell, Trap, TableFixture::Spell, TableFixture::Monster })
            deck.PushData(entry, 0);
    }

    bool press(const QString &name) { return sender.press(name); }
    // Hand position k maps to slot 10 + k, so the first hand card is slot 11.
    void selectHand(int k) { sender.select(TableModel::OwnSlotArea, 10 + k); }
    // Returns the 1-based hand position of the first card with that stored name, or 0 when none
    // matches.
    int handIndexOf(const QString &entry) const
    {
        for (int k = 1; k <= sender.table.HandCount(); ++k)
            if (sender.table.own(10 + k).storedName == entry)
                return k;
        return 0;
    }
    // Returns at once when idle. Otherwise it runs a local loop until becameIdle or 20 seconds
    // pass, and reports the final state, so a timeout gives false.
    bool waitIdle()
    {
        if (sender.scheduler.idle())
            return true;
        QEventLoop loop;
        QObject::connect(&sender.scheduler, &MoveScheduler::becameIdle, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return sender.scheduler.idle();
    }

    // The receiver's picture of the sender's half equals that half in all that is public.
    void expectMirrored(const QString &step)
    {
        // All differences are joined into one string, so a failure shows every one of them; an
        // empty string means mirrored.
        EXPECT_EQ(MirrorDifferences(sender.table, receiver.table).join(QLatin1Char('\n')).toStdString(), "")
            << step.toStdString();
    }
};

TEST(HandPileMirrorTest, HandCommandsAreMirrored)
{
    HandPileDuel d;
    // Consumed by the count prompt that mnu_DrawX raises.
    d.sender.prompts.answers << QStringLiteral("5");
    d.press(QStringLiteral("mnu_DrawX"));
    d.press(QStringLiteral("mnuDraw"));
    d.expectMirrored(QStringLiteral("draws"));

    const struct
    {
        QString entry;
        QString command;
    } placements[] = {
        { TableFixture::Monster, "mnuSetHand" },
        { TableFixture::Spell, "mnuBeckonHand" },
        { Trap, "mnuSetHand" },
        { FieldSpell, "mnuBeckonHand" },
        { TableFixture::Normal, "mnuBeckonSPHand" },
    };
    // Looked up by entry each time, because every placement shifts the remaining hand positions.
    for (const auto &p : placements) {
        d.selectHand(d.handIndexOf(p.entry));
        ASSERT_TRUE(d.press(p.command));
        d.expectMirrored(p.command + p.entry);
    }
    // The menu bar moves a field card to another zone.
    d.sender.select(TableModel::OwnSlotArea, 8);
    d.press(QStringLiteral("mnuSet"));
    d.expectMirrored(QStringLiteral("mnuSet"));

    // Each round draws first so there is a card to send, and uses each of the three arguments
    // once.
    for (int k : { 1, 2, 0 }) {
        d.press(QStringLiteral("mnuDraw"));
        d.selectHand(1);
        d.press(QStringLiteral("mnuSendHand(%1)").arg(k));
        d.expectMirrored(QStringLiteral("mnuSendHand(%1)").arg(k));
    }
    for (int k : { 1, 2, 0 }) {
        d.press(QStringLiteral("mnuRndHand(%1)").arg(k));
        d.expectMirrored(QStringLiteral("mnuRndHand(%1)").arg(k));
    }

    // One answer per mnu_handcardAdd press, taken in order.
    d.sender.prompts.answers << QStringLiteral("[甲]") << QStringLiteral("[甲乙]");
    d.press(QStringLiteral("mnu_handcardAdd"));
    d.press(QStringLiteral("mnu_handcardAdd"));
    d.expectMirrored(QStringLiteral("mnu_handcardAdd"));

    d.selectHand(1);
    d.press(QStringLiteral("mnu_Actinhand"));
    d.press(QStringLiteral("mnuHandOpen"));
    d.press(QStringLiteral("mnu_handcardchange"));
    d.expectMirrored(QStringLiteral("reveal and shuffle"));

    for (int k : { 1, 2, 0 }) {
        // Each round refills the hand with a two-card draw, then sends the whole hand with that
        // round's argument.
        d.sender.prompts.answers << QStringLiteral("2");
        d.press(QStringLiteral("mnu_DrawX"));
        d.press(QStringLiteral("sendallH(%1)").arg(k));
        d.expectMirrored(QStringLiteral("sendallH(%1)").arg(k));
    }
}

TEST(HandPileMirrorTest, PileCommandsAreMirrored)
{
    HandPileDuel d;
    d.press(QStringLiteral("AddTOHANDCARD"));
    d.press(QStringLiteral("mnuTopTo(1)"));
    d.press(QStringLiteral("mnuTopTo(2)"));
    d.press(QStringLiteral("mnuTopTo(0)"));
    d.press(QStringLiteral("mnuShuffle"));
    d.press(QStringLiteral("nu_deckturn"));
    d.expectMirrored(QStringLiteral("top cards"));

    d.press(QStringLiteral("frmmain:F10"));
    // Taken in order by the two mnuTopTo prompts that follow.
    d.sender.prompts.answers << QStringLiteral("3") << QStringLiteral("2");
    d.press(QStringLiteral("mnuTopTo(1)"));
    ASSERT_TRUE(d.waitIdle());
    d.press(QStringLiteral("mnuTopTo(2)"));
    ASSERT_TRUE(d.waitIdle());
    d.expectMirrored(QStringLiteral("multiple top cards"));

    const struct
    {
        int pile;
        QString command;
    } moves[] = {
        { 1, "mnu_deck_hand" },
        { 1, "mnu_Deck_send(2)" },
        { 2, "mnu_Deck_send(1)" },
        { 2, "mnu_deck_hand" },
        { 1, "mnu_Deck_send(0)" },
        { 2, "mnu_Deck_send(0)" },
        { 1, "mnu_deck_xgfd" },
    };
    for (const auto &m : moves) {
        // Chooses the pile the next command acts on.
        d.sender.ops.clickPile(m.pile);
        ASSERT_TRUE(d.press(m.command));
        d.expectMirrored(m.command + QString::number(m.pile));
    }
}

} // namespace
