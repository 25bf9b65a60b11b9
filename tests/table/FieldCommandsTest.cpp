/*
 * Tests the own-field commands and the whole-row commands by pressing each command by name on a
 * CommandFixture. Each test then checks three things: whether press reports the command as
 * available, the sentences sent to the peer, and the table state afterwards. FieldFixture adds
 * helpers that place and select an own-field card, top piles and the hand up to a count, and cut
 * each sent line down to the text after its marker. Most tests build a new fixture per case, so
 * one case's card or sent list never reaches the next. The face-down-defence tests also wait for
 * the scheduler to run a delayed second step.
 */
#include "CommandFixture.h"

#include "core/AttackPhrases.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Entries shared by several tests. Token is the entry these tests treat as a token: it lands in no
// pile and needs no room when it leaves the field.
const QString Trap = QStringLiteral("[反击陷阱][丙] ");
const QString Token = QStringLiteral("[衍生物][羊Token] 0 0");
// Slot numbers in this area, as the tests use them: 0 is the field-spell zone, 1 to 5 are
// spell/trap zones, 6 to 10 are monster zones, and 11 and up are the hand.
constexpr int Own = TableModel::OwnSlotArea;

// A table whose own field is filled card by card; sentences are compared by their bodies.
class FieldFixture : public CommandFixture
{
public:
    // Points the field commands at this fixture's phrase list, so attack declarations draw their
    // phrase from whatever a test sets with setLines.
    FieldFixture() { commands.field().setAttackPhrases(&phrases); }

    // Puts a card into a zone (face up or down, upright or sideways) and selects it.
    CardSlot &put(int slot, const QString &entry, bool faceUp = true, int statue = 0)
    {
        // Statue is written straight onto the slot after the add, so the position is exactly what
        // the case asks for. Selecting comes last, which makes this card the target of the next
        // press.
        ops.FieldCardAdd(entry, slot, faceUp ? 10 : 0);
        table.own(slot).Statue = statue;
        select(Own, slot);
        return table.own(slot);
    }
    void fillPile(int pile, int count)
    {
        // Counting starts from the pile's current size, so this only tops the pile up to count. A
        // pile already at or above count is left unchanged.
        for (int i = table.piles[pile].Count(); i < count; ++i)
            table.piles[pile].PushData(Normal);
    }
    void fillHand(int count)
    {
        // Tops the hand up to count the same way, adding nothing if it already holds that many.
        for (int i = table.HandCount(); i < count; ++i)
            ops.HandCardAdd(Normal);
    }
    QStringList bodies() const
    {
        QStringList out;
        // Each sent line has a prefix before the marker, and mid from indexOf + 2 keeps only what
        // follows it. A line without the marker gives indexOf -1, so only its first character is
        // dropped.
        for (const QString &line : sent)
            out << line.mid(line.indexOf(QStringLiteral("●→")) + 2);
        return out;
    }
    // value() on index size - 1 returns an empty string when nothing was sent, so tests can
    // compare last() without checking the count first.
    QString last() const { return bodies().value(bodies().size() - 1); }
    bool waitIdle()
    {
        // Polls until the scheduler has no pending work, giving up after 5000 ms. A false result
        // means the delayed step never finished.
        return QTest::qWaitFor([this] { return scheduler.idle(); }, 5000);
    }

    AttackPhrases phrases;
};

// One row of the position/face table: the card placed before the press, the command, the single
// sentence expected, and the Denote and Statue the slot must end with.
struct FaceCase
{
    const char *name;
    int slot;
    QString entry;
    bool faceUp;
    int statue;
    QString command;
    QString sentence;
    int denote; // afterwards
    int statueAfter;
};

// Each sentence describes the card as it was before the change. For example, the flip row starts
// face down in defence (Statue 1) and expects Denote 1 and Statue 0 afterwards, so one command
// both turns the card up and sets it upright.
TEST(FieldCommandsTest, PositionAndFaceSentencesReadTheCardBeforeItTurns)
{
    const QString M = TableFixture::Monster;
    const QString S = TableFixture::Spell;
    const FaceCase cases[] = {
        { "flip a set monster", 7, M, false, 1, "mnuStatueMon", "(7)<" + M + ">反转", 1, 0 },
        { "attack to defence", 7, M, true, 0, "mnuStatueMon", "(7)<" + M + ">改为防守表示", 1, 1 },
        { "defence to attack", 8, M, true, 1, "mnuStatueMon", "(8)<" + M + ">改为攻击表示", 1, 0 },
        { "menu bar position", 8, M, true, 0, "mnuStatue", "(8)<" + M + ">改为防守表示", 1, 1 },
        { "monster face down", 9, M, true, 0, "mnuDenoteMon", "(9)<" + M + ">变为里侧表示", 0, 0 },
        { "monster face up", 9, M, false, 1, "mnuDenoteMon", "(9)<" + M + ">打开", 1, 1 },
        { "open a set spell", 3, S, false, 0, "mnuDenoteMag", "(3)<" + S + ">打开", 1, 0 },
        { "menu bar face on a spell", 3, S, true, 0, "mnuDenote", "(3)<" + S + ">变为里侧表示", 0, 0 },
    };
    // A new fixture per row keeps each case's card and sent list apart from the others.
    for (const FaceCase &c : cases) {
        FieldFixture f;
        f.put(c.slot, c.entry, c.faceUp, c.statue);
        // Stops at the first refused command, because the checks after it would only compare an
        // untouched table.
        ASSERT_TRUE(f.press(c.command)) << c.name;
        EXPECT_EQ(f.bodies(), QStringList { c.sentence }) << c.name;
        EXPECT_EQ(f.table.own(c.slot).Denote, c.denote) << c.name;
        EXPECT_EQ(f.table.own(c.slot).Statue, c.statueAfter) << c.name;
    }
}

// A refused press returns false, and each refusal here must also send nothing, which the final
// check confirms.
TEST(FieldCommandsTest, CommandsNeedAnOwnCardOfTheirZone)
{
    FieldFixture f;
    f.put(7, TableFixture::Monster);
    f.put(2, TableFixture::Spell);
    // The card at own slot 7 is still there, so the area of the selection, not only its slot
    // number, decides whether a command is available.
    f.select(TablePiles::OwnGraveyard, 7);
    for (const char *name : { "mnuStatueMon", "mnuSend(1)", "mnu_tag1", "mnu_delreal", "指示物操作/增加" })
        EXPECT_FALSE(f.press(QString::fromUtf8(name))) << name;
    // A card in the opponent's area cannot be ordered to attack.
    f.select(TableModel::OpponentSlotArea, 7);
    EXPECT_FALSE(f.press(QStringLiteral("mnuAttackMon")));
    // A spell in zone 2 refuses both the position change and the monster send command.
    f.select(Own, 2);
    EXPECT_FALSE(f.press(QStringLiteral("mnuStatue"))) << "position is for monsters only";
    EXPECT_FALSE(f.press(QStringLiteral("mnuSendMon(1)")));
    // Zone 8 holds no card, so there is nothing to send.
    f.select(Own, 8);
    EXPECT_FALSE(f.press(QStringLiteral("mnuSend(1)"))) << "an empty zone";
    EXPECT_TRUE(f.sent.isEmpty());
}

// mnuDefDenoteMon runs in two steps. The defence sentence is sent and applied at once, and the
// face-down step follows later through the scheduler. While it waits, the slot is busy and every
// listed command that would touch it is refused.
TEST(FieldCommandsTest, FaceDownDefenceSaysBothStepsAndGuardsTheCardMeanwhile)
{
    FieldFixture f;
    const QString M = TableFixture::Monster;
    f.put(7, M);
    ASSERT_TRUE(f.press(QStringLiteral("mnuDefDenoteMon")));
    EXPECT_EQ(f.bodies(), QStringList { "(7)<" + M + ">改为防守表示" });
    EXPECT_EQ(f.table.own(7).Statue, 1) << "the table shows what was said";

    // Nothing else runs on the card during the pause.
    for (const char *name : { "mnuDefDenoteMon", "mnuSendMon(1)", "mnu_delreal", "mnuStatueMon", "movecard(0)",
             "sendallG(1)", "mnu_setcardchange(0)" })
        EXPECT_FALSE(f.press(QString::fromUtf8(name))) << name;
    // Only the first step has been sent; none of the refused presses added a line.
    EXPECT_EQ(f.sent.size(), 1);

    // Once the scheduler is idle, the second sentence has followed, the card is face down in
    // defence, and the slot is released, so a send command works again.
    ASSERT_TRUE(f.waitIdle());
    EXPECT_EQ(f.bodies(), QStringList({ "(7)<" + M + ">改为防守表示", "(7)<" + M + ">变为里侧表示" }));
    EXPECT_EQ(f.table.own(7).Denote, 0);
    EXPECT_EQ(f.table.own(7).Statue, 1);
    EXPECT_FALSE(f.table.ownSlotBusy(7));
    EXPECT_TRUE(f.press(QStringLiteral("mnuSendMon(1)")));

    // Offered only for a face-up monster in attack position.
    FieldFixture g;
    // A face-up monster in defence is refused; the next put selects a face-down monster in attack,
    // which is refused too.
    g.put(8, M, true, 1);
    EXPECT_FALSE(g.press(QStringLiteral("mnuDefDenoteMon")));
    g.put(9, M, false, 0);
    EXPECT_FALSE(g.press(QStringLiteral("mnuDefDenoteMon")));
}

// A restart while the second step waits must drop that step. The later sentence never appears, and
// the zone ends empty and no longer busy.
TEST(FieldCommandsTest, FaceDownDefenceSaysNothingMoreForACardThatLeft)
{
    FieldFixture f;
    f.put(7, TableFixture::Monster);
    ASSERT_TRUE(f.press(QStringLiteral("mnuDefDenoteMon")));
    // The restart happens between the two steps and leaves slot 7 empty, so the pending step finds
    // no card to turn.
    f.ops.restart();
    ASSERT_TRUE(f.waitIdle());
    for (const QString &body : f.bodies())
        EXPECT_FALSE(body.contains(QStringLiteral("变为里侧表示"))) << body.toStdString();
    EXPECT_FALSE(f.table.own(7).visible);
    EXPECT_FALSE(f.table.ownSlotBusy(7));
}

// With AskEffectTarget off, no prompt appears and the plain name is used. With it on, the answer
// shapes the sentence: 0 keeps the plain name, an empty or cancelled answer (nothing queued)
// appends the untargeted wording, and a named target is placed inside the wording with its arrow
// written as [X].
TEST(FieldCommandsTest, ActivationAsksForATargetOnlyWhenSet)
{
    const QString M = TableFixture::Monster;
    struct Case
    {
        bool ask;
        QStringList answers;
        QString data;
    } const cases[] = {
        { false, {}, M },
        { true, { QStringLiteral("0") }, M },
        { true, { QString() }, M + QStringLiteral("选择为对象") },
        { true, {}, M + QStringLiteral("选择为对象") }, // cancelled
        { true, { QStringLiteral("乙→丙") }, M + QStringLiteral("选择乙[X]丙为对象") },
    };
    for (const Case &c : cases) {
        FieldFixture f;
        f.settings.switches[Settings::AskEffectTarget] = c.ask ? 1 : 0;
        f.prompts.answers = c.answers;
        // The card starts face down in defence, and every row expects Denote 1 afterwards, so
        // activation also turns it face up.
        f.put(8, M, false, 1);
        ASSERT_TRUE(f.press(QStringLiteral("mnuStartupMon")));
        EXPECT_EQ(f.prompts.inputs.size(), c.ask ? 1 : 0);
        EXPECT_EQ(f.bodies(), QStringList { "(8)<" + c.data + ">效果发动" }) << c.data.toStdString();
        EXPECT_EQ(f.table.own(8).Denote, 1);
    }
    FieldFixture f;
    // A set field spell in zone 0 activates through the spell menu's command and keeps its plain
    // name in the sentence.
    f.put(0, QStringLiteral("[场地魔法][丁] "), false);
    ASSERT_TRUE(f.press(QStringLiteral("mnuStartupMag")));
    EXPECT_EQ(f.last(), QStringLiteral("(0)<[场地魔法][丁] >效果发动"));
}

// The target prompt is shown once per press. Both 0 and 05 give the direct-attack sentence, and a
// named target gets a phrase from the configured lines appended (the second line's text here). An
// empty or cancelled answer sends nothing, although press still succeeds.
TEST(FieldCommandsTest, AttackDeclarationWithTargetsAndPhrases)
{
    const QString M = TableFixture::Monster;
    struct Case
    {
        QStringList answers;
        QString sentence; // "" when nothing is said
    } const cases[] = {
        { { QStringLiteral("0") }, "<" + M + ">直接攻击" },
        { { QStringLiteral("05") }, "<" + M + ">直接攻击" },
        { { QStringLiteral("乙") }, "<" + M + ">攻击乙看招" },
        { { QString() }, QString() },
        { {}, QString() },
    };
    for (const Case &c : cases) {
        FieldFixture f;
        f.phrases.setLines({ QStringLiteral("[甲]#嘿#"), QStringLiteral("[甲]#看招#") });
        f.prompts.answers = c.answers;
        f.put(6, M);
        ASSERT_TRUE(f.press(QStringLiteral("mnuAttackMon")));
        EXPECT_EQ(f.prompts.inputs, QStringList { QStringLiteral("|请输入攻击对象名称\r\n输入0将显示直接攻击") });
        EXPECT_EQ(f.bodies(), c.sentence.isEmpty() ? QStringList() : QStringList { c.sentence });
    }
    FieldFixture f;
    // A monster in defence position gets no prompt and sends nothing. The press result is not
    // checked, only its lack of effect.
    f.put(6, M, true, 1);
    f.press(QStringLiteral("mnuAttackMon"));
    EXPECT_TRUE(f.prompts.inputs.isEmpty()) << "a defence-position monster does not attack";
    EXPECT_TRUE(f.sent.isEmpty());
}

// One row of the send table: where the card starts, the command pressed, the single sentence
// expected, and which pile grows and at which end.
struct SendCase
{
    const char *name;
    int slot; // 11 and up: a hand card
    QString entry;
    bool faceUp;
    QString command;
    QString sentence; // "" when nothing is said
    int pile; // where the entry lands, -1 nowhere
    int position; // 1 bottom, 0 top
};

// A fusion entry lands in the extra deck (pile 3) even from the deck-top, deck-bottom and hand
// commands, at the end its row gives. A token lands nowhere. A hand card sent to the deck is not
// named, while sending it to the graveyard or banishing it names it.
TEST(FieldCommandsTest, SendingCardsToPilesAndTheHand)
{
    const QString M = TableFixture::Monster;
    const QString S = TableFixture::Spell;
    const QString F = TableFixture::Fusion;
    const SendCase cases[] = {
        { "deck top", 7, M, true, "mnuSend(0)", "<" + M + ">从场上(7)~放回卡组顶端", 0, 0 },
        { "set card to deck top", 7, M, false, "mnuSendMon(0)", "一张卡从场上(7)~放回卡组顶端", 0, 0 },
        { "graveyard", 7, M, true, "mnuSend(1)", "将<" + M + ">从~场上(7)~送往墓地", 1, 0 },
        { "banish", 7, M, true, "mnuSendMon(2)", "将场上(7)的<" + M + ">从游戏中除外", 2, 0 },
        { "extra deck", 7, M, true, "mnuSend(3)", "<" + M + ">从场上(7)返回额外牌堆", 3, 0 },
        { "spell to graveyard", 2, S, true, "mnuSendMag(1)", "将<" + S + ">从~场上(2)~送往墓地", 1, 0 },
        { "fusion to deck top", 7, F, true, "mnuSend(0)", "<" + F + ">从场上(7)返回额外牌堆", 3, 1 },
        { "deck bottom", 7, M, true, "mnuToBottom", "<" + M + ">从场上(7)~放回卡组底端", 0, 1 },
        { "fusion to deck bottom", 7, F, true, "mnuToBottom", "<" + F + ">从场上(7)返回额外牌堆", 3, 1 },
        { "hand card to deck top", 13, M, true, "mnuSend(0)", "一张卡从手卡(3)~放回卡组顶端", 0, 0 },
        { "hand card to graveyard", 13, M, true, "mnuSend(1)", "将<" + M + ">从~手卡~送往墓地", 1, 0 },
        { "hand card banished", 13, M, true, "mnuSend(2)", "将手卡的<" + M + ">从游戏中除外", 2, 0 },
        { "hand card to bottom", 13, M, true, "mnuToBottom", "一张卡从手卡(3)~放回卡组底端", 0, 1 },
        { "token to graveyard", 7, Token, true, "mnuSend(1)", "将<" + Token + ">从~场上(7)~送往墓地", -1, 0 },
        { "tribute", 7, M, false, "mnuOffer", "将~场上(7)~的<" + M + ">解~放", 1, 0 },
        // The token is gone; the peer must hear of it to empty the zone too.
        { "token to hand", 7, Token, true, "mnuToHandMon", "将(7)<" + Token + ">撕掉!", -1, 0 },
        { "fusion to hand", 7, F, true, "mnuToHand", "<" + F + ">从场上(7)返回额外牌堆", 3, 0 },
    };
    for (const SendCase &c : cases) {
        FieldFixture f;
        // By the send cases, piles 0 to 3 are the deck, graveyard, banished zone and extra deck.
        // Two cards in each give a known baseline of 2, so the landing pile must reach 3.
        for (int pile = 0; pile < 4; ++pile)
            f.fillPile(pile, 2);
        // Hand rows put two spells ahead of the tested card, so it sits third at slot 13 and the
        // deck sentence numbers it (3).
        if (c.slot > 10) {
            f.ops.HandCardAdd(S);
            f.ops.HandCardAdd(S);
            f.ops.HandCardAdd(c.entry);
            f.select(Own, c.slot);
        } else {
            f.put(c.slot, c.entry, c.faceUp, 0);
        }
        ASSERT_TRUE(f.press(c.command)) << c.name;
        EXPECT_EQ(f.bodies(), c.sentence.isEmpty() ? QStringList() : QStringList { c.sentence }) << c.name;
        for (int pile = 0; pile < 4; ++pile) {
            const tessStack &cards = f.table.piles[pile];
            const bool lands = pile == c.pile;
            EXPECT_EQ(cards.Count(), lands ? 3 : 2) << c.name << " pile " << pile;
            if (lands)
                EXPECT_EQ(cards.CardInfo(c.position == 1 ? 1 : cards.Count()), c.entry) << c.name;
        }
        if (c.slot > 10)
            EXPECT_EQ(f.table.HandCount(), 2) << c.name;
        else
            EXPECT_FALSE(f.table.own(c.slot).visible) << c.name;
    }
}

// A set card returned from the field is reported only by its kind: a monster for zones above 5, a
// spell or trap otherwise. It becomes hand slot 11 because the hand was empty.
TEST(FieldCommandsTest, ReturningToTheHandHidesSetCards)
{
    struct Case
    {
        int slot;
        QString entry;
        QString sentence;
    } const cases[] = {
        { 7, TableFixture::Monster, QStringLiteral("从场上(7)取一张怪兽卡加入手卡") },
        { 3, Trap, QStringLiteral("从场上(3)取一张魔/陷卡加入手卡") },
    };
    for (const Case &c : cases) {
        FieldFixture f;
        f.put(c.slot, c.entry, false);
        ASSERT_TRUE(f.press(c.slot > 5 ? QStringLiteral("mnuToHandMon") : QStringLiteral("mnuToHandMag")));
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
        ASSERT_EQ(f.table.HandCount(), 1);
        EXPECT_EQ(f.table.own(11).storedName, c.entry);
        EXPECT_FALSE(f.table.own(c.slot).visible);
    }
}

// A full destination refuses the card before it is said or taken off.
TEST(FieldCommandsTest, FullDestinationsChangeNothingAndSayNothing)
{
    struct Case
    {
        const char *name;
        QString entry;
        QString command;
        int pile; // the pile that is full, -1 the hand
    } const cases[] = {
        { "graveyard", TableFixture::Monster, "mnuSend(1)", TablePiles::OwnGraveyard },
        { "banished zone", TableFixture::Monster, "mnuSendMon(2)", TablePiles::OwnBanished },
        { "deck top", TableFixture::Monster, "mnuSendMon(0)", TablePiles::OwnDeck },
        { "deck bottom", TableFixture::Monster, "mnuToBottom", TablePiles::OwnDeck },
        { "extra deck", TableFixture::Fusion, "mnuSend(0)", TablePiles::OwnExtra },
        { "fusion to the hand", TableFixture::Fusion, "mnuToHandMon", TablePiles::OwnExtra },
        { "tribute", TableFixture::Monster, "mnuOffer", TablePiles::OwnGraveyard },
        { "opponent's graveyard", TableFixture::Monster, "mnu_sendtoRtrash", TablePiles::OpponentGraveyard },
        { "hand", TableFixture::Monster, "mnuToHandMon", -1 },
    };
    // Each destination is filled to its limit (tessStack::Capacity or MaxHand) before the card is
    // placed. The press result is not checked, but nothing may be sent, the card must stay in zone
    // 7, and the destination must stay full.
    for (const Case &c : cases) {
        FieldFixture f;
        if (c.pile < 0)
            f.fillHand(TableModel::MaxHand);
        else
            f.fillPile(c.pile, tessStack::Capacity);
        f.put(7, c.entry);
        f.press(c.command);
        EXPECT_TRUE(f.sent.isEmpty()) << c.name;
        EXPECT_TRUE(f.table.own(7).visible) << c.name;
        EXPECT_EQ(f.table.own(7).storedName, c.entry) << c.name;
        if (c.pile >= 0)
            EXPECT_EQ(f.table.piles[c.pile].Count(), tessStack::Capacity) << c.name;
        else
            EXPECT_EQ(f.table.HandCount(), TableModel::MaxHand);
    }
    // A token needs no room.
    FieldFixture f;
    f.fillPile(TablePiles::OwnGraveyard, tessStack::Capacity);
    f.put(7, Token);
    // Tribute still succeeds and sends its sentence while the graveyard is full, because the token
    // is removed instead of being added there.
    ASSERT_TRUE(f.press(QStringLiteral("mnuOffer")));
    EXPECT_EQ(f.sent.size(), 1);
    EXPECT_FALSE(f.table.own(7).visible);
}

// Sending to the opponent's graveyard adds the card there and leaves CurrentArea on the own deck.
// put selects again afterwards, so later presses target the field.
TEST(FieldCommandsTest, OpponentGraveyardControlAndTearingUp)
{
    const QString M = TableFixture::Monster;
    FieldFixture f;
    f.put(7, M);
    ASSERT_TRUE(f.press(QStringLiteral("mnu_sendtoRtrash")));
    EXPECT_EQ(f.last(), "己方场上(7)<" + M + ">送入对手墓地");
    EXPECT_EQ(f.table.piles[TablePiles::OpponentGraveyard].CardInfos(), QStringList { M });
    EXPECT_EQ(f.table.CurrentArea, TablePiles::OwnDeck);
    EXPECT_FALSE(f.table.own(7).visible);

    // The source card is face down in defence and carries a note and a counter. Opponent zone 6 is
    // taken so the copy has to skip to 7.
    f.put(8, M, false, 1);
    f.table.counters[8] = QStringLiteral("4");
    f.table.own(8).note = QStringLiteral("留");
    f.table.opponent(6).visible = true; // the first free opponent zone is 7
    ASSERT_TRUE(f.press(QStringLiteral("mnu_GetAA")));
    EXPECT_EQ(f.last(), "场上(8)<" + M + ">转移控制权");
    const CardSlot &given = f.table.opponent(7);
    EXPECT_TRUE(given.visible);
    EXPECT_EQ(given.storedName, M);
    EXPECT_EQ(given.Denote, 0);
    EXPECT_EQ(given.Statue, 1);
    EXPECT_EQ(given.note, QStringLiteral("留"));
    // Opponent zones use counter indices offset by 11, so opponent zone 7 uses counters[18], which
    // is also marked shown. The own zone's counter is reset to 0.
    EXPECT_EQ(f.table.counters[7 + 11], QStringLiteral("4"));
    EXPECT_TRUE(f.table.counterShown[7 + 11]);
    EXPECT_FALSE(f.table.own(8).visible);
    EXPECT_EQ(f.table.counters[8], QStringLiteral("0"));

    // No free opponent monster zone: nothing.
    for (int i = 6; i <= 10; ++i)
        f.table.opponent(i).visible = true;
    // All opponent monster zones 6 to 10 are taken, so the transfer is dropped: the sent count
    // does not change and the card stays in 9.
    f.put(9, M);
    const int said = int(f.sent.size());
    f.press(QStringLiteral("mnu_GetAA"));
    EXPECT_EQ(f.sent.size(), said);
    EXPECT_TRUE(f.table.own(9).visible);

    // Tearing up a hand card removes it outright: the hand empties and the graveyard gains
    // nothing.
    f.ops.HandCardAdd(M);
    f.select(Own, 11);
    ASSERT_TRUE(f.press(QStringLiteral("mnu_delreal")));
    EXPECT_EQ(f.last(), "将(11)<" + M + ">撕掉!");
    EXPECT_EQ(f.table.HandCount(), 0);
    EXPECT_EQ(f.table.piles[TablePiles::OwnGraveyard].Count(), 0);
}

// Counters are stored as strings. Increase stops at 99 and decrease at 0, but a sentence is sent
// even when the value does not change, and counterShown follows whether the value is nonzero.
TEST(FieldCommandsTest, CountersStayWithinZeroToNinetyNine)
{
    const QString S = TableFixture::Spell;
    struct Case
    {
        QString before;
        QString command;
        QString after;
        QString sentence;
    } const cases[] = {
        { "0", "指示物操作/增加", "1", "(2)<" + S + ">的指示物加一,现为1" },
        { "99", "指示物操作/增加", "99", "(2)<" + S + ">的指示物加一,现为99" },
        { "0", "指示物操作/减少", "0", "(2)<" + S + ">的指示物减一,现为0" },
        { "7", "指示物操作/减少", "6", "(2)<" + S + ">的指示物减一,现为6" },
        { "7", "指示物操作/清空", "0", "清空(2)<" + S + ">的指示物,现为0" },
    };
    for (const Case &c : cases) {
        FieldFixture f;
        f.put(2, S);
        f.table.counters[2] = c.before;
        ASSERT_TRUE(f.press(c.command));
        EXPECT_EQ(f.table.counters[2], c.after) << c.sentence.toStdString();
        EXPECT_EQ(f.table.counterShown[2], c.after != QStringLiteral("0"));
        EXPECT_EQ(f.bodies(), QStringList { c.sentence });
    }
    FieldFixture f;
    // The command is accepted for a face-down card but sends nothing and leaves its counter at 0.
    f.put(7, TableFixture::Monster, false, 1);
    ASSERT_TRUE(f.press(QStringLiteral("指示物操作/增加")));
    EXPECT_TRUE(f.sent.isEmpty()) << "a face-down card takes no counter";
    EXPECT_EQ(f.table.counters[7], QStringLiteral("0"));
}

// The editor opens showing the old note. The new text, with its arrow written as [X], is both
// stored and sent.
TEST(FieldCommandsTest, NotesAreSaidWhetherOrNotTheEditorConfirms)
{
    const QString M = TableFixture::Monster;
    FieldFixture f;
    f.put(7, M).note = QStringLiteral("旧");
    f.dialogs.noteAnswers = { QStringLiteral("新→注") };
    ASSERT_TRUE(f.press(QStringLiteral("mnu_tag3")));
    EXPECT_EQ(f.dialogs.notesShown, QStringList { QStringLiteral("旧") });
    EXPECT_EQ(f.table.own(7).note, QStringLiteral("新[X]注"));
    EXPECT_EQ(f.last(), "己方场上(7)<" + M + ">修改备注为：新[X]注");

    // No note answer is queued this time, so the note keeps its value, yet a second sentence is
    // still sent.
    ASSERT_TRUE(f.press(QStringLiteral("mnu_tag1")));
    EXPECT_EQ(f.table.own(7).note, QStringLiteral("新[X]注")) << "closed without 确定";
    EXPECT_EQ(f.sent.size(), 2);

    // mnu_tag3 belongs to the monster menu and is refused for a spell, which uses mnu_tag4
    // instead.
    f.put(3, TableFixture::Spell);
    EXPECT_FALSE(f.press(QStringLiteral("mnu_tag3"))) << "the monster menu's item";
    EXPECT_TRUE(f.press(QStringLiteral("mnu_tag4")));
}

// inMenu returns commands in menu order, and the counter submenu holds the same items under both
// pop-ups. Captions and shortcuts are read from the command table entries.
TEST(FieldCommandsTest, MenusHoldTheirItemsInOrder)
{
    FieldFixture f;
    // Maps a menu path to the names of its commands in the order inMenu gives them.
    const auto names = [&f](const QString &menu) {
        QStringList out;
        for (const TableCommand *command : f.commandTable.inMenu(menu))
            out << command->name;
        return out;
    };
    EXPECT_EQ(names(QStringLiteral("MnuMonsterPop")),
        QStringList({ "mnuStatueMon", "mnuDenoteMon", "mnuDefDenoteMon", "mnuAttackMon", "mnuStartupMon", "mnu_GetAA",
            "mnuSendMon(0)", "mnuSendMon(1)", "mnuSendMon(2)", "mnuOffer", "mnuToHandMon", "mnu_tag3",
            "mnu_sendtoRtrash" }));
    EXPECT_EQ(names(QStringLiteral("MnuMagicPop")),
        QStringList({ "mnuStartupMag", "mnuSendMag(0)", "mnuSendMag(1)", "mnuSendMag(2)", "mnuToHandMag",
            "mnuDenoteMag", "mnu_tag4" }));
    EXPECT_EQ(names(QStringLiteral("MnuMagicPop/指示物操作")), names(QStringLiteral("MnuMonsterPop/指示物操作")));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnuStatueMon"))->caption, QStringLiteral("攻/守形式转换 "));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("mnu_tag3"))->shortcut, QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(f.commandTable.find(QStringLiteral("movecard(1)"))->shortcut, QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(names(QStringLiteral("卡片操作/放到..")),
        QStringList({ "mnuSend(0)", "mnuSend(1)", "mnuSend(2)", "mnuSend(3)", "mnuToBottom" }));
}

// ---- several cards at once ----

TEST(MultiCardCommandsTest, WholeRowToTheHandCountsWhatEnteredIt)
{
    const QString S = TableFixture::Spell;
    FieldFixture f;
    f.put(1, Trap, false);
    f.put(4, S);
    ASSERT_TRUE(f.press(QStringLiteral("sendall(3)")));
    EXPECT_EQ(f.last(), "己方场上所有魔/陷卡|~[??]~" + S + "~(2)全部加入手卡");
    EXPECT_EQ(f.table.HandCount(), 2);

    // An extra-deck monster goes back to the extra deck and a token nowhere: neither is counted.
    FieldFixture g;
    g.put(6, TableFixture::Fusion);
    g.put(7, TableFixture::Monster, false, 1);
    g.put(8, Token);
    ASSERT_TRUE(g.press(QStringLiteral("sendallG(3)")));
    EXPECT_EQ(g.last(), QStringLiteral("己方场上所有怪兽卡|~[??]~(1)全部加入手卡"));
    EXPECT_EQ(g.table.HandCount(), 1);
    EXPECT_EQ(g.table.piles[TablePiles::OwnExtra].CardInfos(), QStringList { TableFixture::Fusion });
    // Every monster zone ends empty, whether its card went to the hand, the extra deck or nowhere.
    for (int slot = 6; slot <= 10; ++slot)
        EXPECT_FALSE(g.table.own(slot).visible);

    // With only a fusion on the row, no card entered the hand, so the count part is left out of
    // the sentence.
    FieldFixture h;
    h.put(6, TableFixture::Fusion);
    ASSERT_TRUE(h.press(QStringLiteral("sendallG(3)")));
    EXPECT_EQ(h.last(), QStringLiteral("己方场上所有怪兽卡|~全部加入手卡")) << "no count when none entered";
}

TEST(MultiCardCommandsTest, WholeRowToPiles)
{
    const QString M = TableFixture::Monster;
    const QString F = TableFixture::Fusion;
    FieldFixture f;
    f.put(6, F);
    f.put(9, M, false, 1);
    f.put(10, Token);
    ASSERT_TRUE(f.press(QStringLiteral("sendallG(0)")));
    // Unlike the row-to-hand sentence, this one names the set monster in full, and it lists the
    // token too even though the token lands in no pile.
    EXPECT_EQ(f.last(), "己方场上所有怪兽卡|~" + F + "~" + M + "~" + Token + "~全部放回卡组顶端");
    EXPECT_EQ(f.table.piles[TablePiles::OwnExtra].CardInfos(), QStringList { F });
    EXPECT_EQ(f.table.piles[TablePiles::OwnDeck].CardInfos(), QStringList { M });

    FieldFixture g;
    g.put(0, QStringLiteral("[场地魔法][丁] "));
    g.put(5, TableFixture::Spell);
    // The field spell in zone 0 and the spell in zone 5 reach the graveyard in that order, and the
    // graveyard's pile image is expected to show its Back face.
    ASSERT_TRUE(g.press(QStringLiteral("sendall(1)")));
    EXPECT_EQ(g.table.piles[TablePiles::OwnGraveyard].CardInfos(),
        QStringList({ QStringLiteral("[场地魔法][丁] "), TableFixture::Spell }));
    EXPECT_EQ(g.table.pileImages[TablePiles::OwnGraveyard].face, TableModel::PileImage::Back);
    ASSERT_TRUE(g.press(QStringLiteral("sendall(2)")));
    // The row is already empty after the previous send, yet the banish command still sends its
    // sentence.
    EXPECT_EQ(g.last(), QStringLiteral("己方场上所有魔/陷卡|~全部从游戏中除外")) << "an empty row still speaks";
}

// Each destination has room for exactly one card while the row holds two, so the whole move is
// refused: nothing is sent, both cards stay, and the hand count does not change.
TEST(MultiCardCommandsTest, WholeRowIsRefusedWhenItsDestinationCannotTakeAll)
{
    struct Case
    {
        const char *name;
        QString command;
        int pile; // -1 the hand
        int room;
    } const cases[] = {
        { "graveyard", "sendallG(1)", TablePiles::OwnGraveyard, 1 },
        { "banished zone", "sendallG(2)", TablePiles::OwnBanished, 1 },
        { "deck", "sendallG(0)", TablePiles::OwnDeck, 1 },
        { "hand", "sendallG(3)", -1, 1 },
    };
    for (const Case &c : cases) {
        FieldFixture f;
        if (c.pile < 0)
            f.fillHand(TableModel::MaxHand - c.room);
        else
            f.fillPile(c.pile, tessStack::Capacity - c.room);
        f.put(6, TableFixture::Monster);
        f.put(7, TableFixture::Normal);
        f.press(c.command);
        EXPECT_TRUE(f.sent.isEmpty()) << c.name;
        EXPECT_TRUE(f.table.own(6).visible && f.table.own(7).visible) << c.name;
        // Only the hand case filled the hand, to MaxHand - 1; the other cases leave it at 0.
        EXPECT_EQ(f.table.HandCount(), c.pile < 0 ? TableModel::MaxHand - c.room : 0) << c.name;
    }
}

TEST(MultiCardCommandsTest, RowCountersClampAndSpeakOnlyForAFilledRow)
{
    FieldFixture f;
    f.put(6, TableFixture::Monster);
    f.put(7, TableFixture::Monster);
    f.put(8, TableFixture::Monster, false, 1);
    f.table.counters[6] = QStringLiteral("99");
    f.table.counters[8] = QStringLiteral("5");
    // Face-up monsters gain one with a cap at 99: the 99 counter stays 99 and the 0 counter
    // becomes 1. The face-down monster's 5 is untouched.
    ASSERT_TRUE(f.press(QStringLiteral("全部处理怪兽/指示物操作/增加")));
    EXPECT_EQ(f.last(), QStringLiteral("己方场上所有正面显示的怪兽卡的指示物加1"));
    EXPECT_EQ(f.table.counters[6], QStringLiteral("99"));
    EXPECT_EQ(f.table.counters[7], QStringLiteral("1"));
    EXPECT_TRUE(f.table.counterShown[7]);
    EXPECT_EQ(f.table.counters[8], QStringLiteral("5")) << "face down";

    f.table.counters[7] = QStringLiteral("0");
    // The 99 counter drops to 98, while the 0 counter stays at 0 and stops being shown.
    ASSERT_TRUE(f.press(QStringLiteral("全部处理怪兽/指示物操作/减少")));
    EXPECT_EQ(f.last(), QStringLiteral("己方场上所有正面显示的怪兽卡的指示物减1"));
    EXPECT_EQ(f.table.counters[6], QStringLiteral("98"));
    EXPECT_EQ(f.table.counters[7], QStringLiteral("0"));
    EXPECT_FALSE(f.table.counterShown[7]);

    ASSERT_TRUE(f.press(QStringLiteral("全部处理怪兽/指示物操作/清空")));
    EXPECT_EQ(f.table.counters[6], QStringLiteral("0"));

    // The spell row is empty, so its counter command sends nothing. A single face-down field spell
    // is then enough for the sentence to be sent.
    const int said = int(f.sent.size());
    ASSERT_TRUE(f.press(QStringLiteral("全部处理魔陷/指示物操作/增加")));
    EXPECT_EQ(f.sent.size(), said) << "an empty row says nothing";
    f.put(0, QStringLiteral("[场地魔法][丁] "), false);
    ASSERT_TRUE(f.press(QStringLiteral("全部处理魔陷/指示物操作/增加")));
    EXPECT_EQ(f.last(), QStringLiteral("己方场上所有正面显示的魔/陷卡的指示物加1")) << "a face-down card is enough";
}

TEST(MultiCardCommandsTest, MovingToTheNeighbourZone)
{
    const QString S = TableFixture::Spell;
    FieldFixture f;
    f.put(5, S, false);
    f.table.own(5).note = QStringLiteral("留");
    // setCounter takes a number, and the moved counter is read back as the string 3.
    FieldCommands::setCounter(f.table, 5, 3);
    ASSERT_TRUE(f.press(QStringLiteral("movecard(1)")));
    EXPECT_EQ(f.last(), QStringLiteral("(5)<[??]>向右移动"));
    const CardSlot &moved = f.table.own(6);
    EXPECT_TRUE(moved.visible);
    EXPECT_EQ(moved.storedName, S);
    EXPECT_EQ(moved.Denote, 0);
    EXPECT_EQ(moved.Statue, 0);
    EXPECT_EQ(moved.note, QStringLiteral("留"));
    EXPECT_EQ(f.table.counters[6], QStringLiteral("3"));
    EXPECT_EQ(f.table.counters[5], QStringLiteral("0"));
    EXPECT_FALSE(f.table.own(5).visible);
    EXPECT_EQ(f.table.SelectedSlot, 6);

    f.put(10, TableFixture::Monster);
    const int said = int(f.sent.size());
    // Zone 10 has no neighbour above, and moving 7 down is blocked by the card in 6. Both presses
    // succeed but send nothing and show no message.
    ASSERT_TRUE(f.press(QStringLiteral("movecard(1)")));
    f.put(7, TableFixture::Monster);
    ASSERT_TRUE(f.press(QStringLiteral("movecard(0)"))) << "zone 6 is taken";
    EXPECT_EQ(f.sent.size(), said);
    EXPECT_TRUE(f.prompts.messages.isEmpty());

    // Moving from the field-spell zone, from a hand slot, and from a deck-area selection each adds
    // one failure message, three in all.
    for (int slot : { 0, 11 }) {
        if (slot == 11)
            f.ops.HandCardAdd(S);
        else
            f.put(0, QStringLiteral("[场地魔法][丁] "));
        f.select(Own, slot);
        ASSERT_TRUE(f.press(QStringLiteral("movecard(0)")));
    }
    f.select(TablePiles::OwnDeck, 7);
    ASSERT_TRUE(f.press(QStringLiteral("movecard(0)")));
    EXPECT_EQ(f.prompts.messages, QStringList(3, QStringLiteral("无法完成!")));
}

// Shuffling the set monsters swaps the cards in zones 6 and 8. Each ends face down in defence with
// no note and a zero counter, so nothing left on the zone tells them apart. The names are compared
// sorted because their order after shuffling is not fixed.
TEST(MultiCardCommandsTest, ShufflingSetCardsKeepsThemSetAndClearsWhatTellsThemApart)
{
    const QString M = TableFixture::Monster;
    const QString N = TableFixture::Normal;
    FieldFixture f;
    f.put(6, M, false, 0);
    f.put(8, N, false, 1);
    f.put(9, M);
    f.table.own(6).note = QStringLiteral("留");
    f.table.counters[8] = QStringLiteral("2");
    ASSERT_TRUE(f.press(QStringLiteral("mnu_setcardchange(0)")));
    EXPECT_EQ(f.bodies(), QStringList { QStringLiteral("盖牌(怪兽)洗切") });
    EXPECT_EQ(f.prompts.messages, QStringList { QStringLiteral("OK") });
    QStringList names { f.table.own(6).storedName, f.table.own(8).storedName };
    names.sort();
    QStringList expected { M, N };
    expected.sort();
    EXPECT_EQ(names, expected);
    for (int slot : { 6, 8 }) {
        EXPECT_EQ(f.table.own(slot).Denote, 0);
        EXPECT_EQ(f.table.own(slot).Statue, 1);
        EXPECT_TRUE(f.table.own(slot).note.isEmpty());
        EXPECT_EQ(f.table.counters[slot], QStringLiteral("0"));
    }
    EXPECT_EQ(f.table.own(9).Denote, 1) << "a face-up card stays out of it";

    // A spell row with only one set card accepts the shuffle but sends nothing and shows no
    // message.
    FieldFixture g;
    g.put(2, TableFixture::Spell, false);
    ASSERT_TRUE(g.press(QStringLiteral("mnu_setcardchange(1)")));
    EXPECT_TRUE(g.sent.isEmpty());
    EXPECT_TRUE(g.prompts.messages.isEmpty());
}

} // namespace
