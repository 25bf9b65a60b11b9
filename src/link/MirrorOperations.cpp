#include "link/MirrorOperations.h"

#include "common/NumberReader.h"
#include "common/TextHelpers.h"
#include "link/SentenceNumbers.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

#include <QtNumeric>

#include <algorithm>

using namespace SentenceNumbers;

namespace {

constexpr int OpponentBox = 11; // counter box of opponent slot i is i + 11
constexpr int FirstMonster = 6;
constexpr int LastMonster = 10;
constexpr int MaxCounter = 99; // the sender keeps every counter within 0-99

bool isToken(const QString &card)
{
    return card.contains(QLatin1String("Token"));
}

// A zone entry of a full-state block without the counter "(n)" the sender puts in front of
// it, so that the slot holds the card entry itself.
QString withoutCounter(const QString &entry)
{
    if (!entry.startsWith(QLatin1Char('(')))
        return entry;
    const qsizetype close = entry.indexOf(QLatin1Char(')'));
    return close < 0 ? entry : entry.mid(close + 1);
}

} // namespace

MirrorOperations::MirrorOperations(TableModel &table, TableOperations &operations)
    : m_table(table)
    , m_operations(operations)
{ }

bool MirrorOperations::hasSlot(int slot) const
{
    return m_table.hasOpponentSlot(slot);
}

void MirrorOperations::RCardDelRea(int slot, bool clearNote)
{
    if (!hasSlot(slot))
        return;
    CardSlot &card = m_table.opponent(slot);
    card.Cardeffect.clear();
    card.storedName.clear();
    card.id = 0;
    card.visible = false;
    if (clearNote)
        card.note.clear();
    card.Kind = 0;
    m_table.counters[slot + OpponentBox] = QStringLiteral("0");
    m_table.counterShown[slot + OpponentBox] = false;
    m_table.notify();
}

void MirrorOperations::RCardDel(const QString &where, const QString &card)
{
    takeFrom(MovePlace::read(where), card);
}

void MirrorOperations::takeFrom(const MovePlace &place, const QString &card)
{
    switch (place.kind) {
    case MovePlace::Zone:
        if (place.zone)
            RCardDelRea(*place.zone, true);
        break;
    case MovePlace::Graveyard:
        if (!card.contains(QLatin1String("Token ")))
            m_table.piles[TablePiles::OpponentGraveyard].DeletaByData(card);
        break;
    case MovePlace::Banished:
        if (!card.contains(QLatin1String("Token ")))
            m_table.piles[TablePiles::OpponentBanished].DeletaByData(card);
        break;
    case MovePlace::Hand:
        Rhandcard(0);
        break;
    case MovePlace::Untracked:
        break;
    }
    RStackImgs();
}

void MirrorOperations::RStackAdd(const QString &where, const QString &card)
{
    int pile = -1;
    if (where == QStringView(u"墓地"))
        pile = TablePiles::OpponentGraveyard;
    else if (where == QStringView(u"除外区"))
        pile = TablePiles::OpponentBanished;
    if (pile >= 0 && !isToken(card))
        m_table.piles[pile].PushData(card, 0);
    RStackImgs();
}

void MirrorOperations::RFieldAdd(const QString &card, int slot, int face, int position)
{
    if (!hasSlot(slot))
        return;
    CardSlot &target = m_table.opponent(slot);
    m_operations.CardInit(target, card);
    target.Denote = face;
    target.Statue = position;
    // Monster zones lie by their Statue; the view places them from it.
    target.visible = true;
    m_table.notify();
}

void MirrorOperations::Rhandcard(int n)
{
    if (n == 1)
        m_table.appendOpponentHandCard();
    else if (n == 0)
        m_table.removeLastOpponentHandCard();
    m_table.notify();
}

void MirrorOperations::Rrest()
{
    m_table.opponentLifePoints = 8000;
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot)
        RCardDelRea(slot, true);
    while (m_table.opponentHandCount() > 0)
        Rhandcard(0);
    m_table.piles[TablePiles::OpponentBanished].Clear();
    m_table.piles[TablePiles::OpponentGraveyard].Clear();
    m_table.pileImages[TablePiles::OpponentGraveyard] = {};
    m_table.pileImages[TablePiles::OpponentBanished] = {};
    m_table.notify();
}

void MirrorOperations::RSendAll(const QString &m)
{
    sendAll(AllMove::read(m));
}

void MirrorOperations::sendAll(const AllMove &all)
{
    switch (all.emptied) {
    case AllMove::WholeHand:
        while (m_table.opponentHandCount() > 0)
            Rhandcard(0);
        break;
    case AllMove::MonsterRow:
        for (int slot = FirstMonster; slot <= LastMonster; ++slot)
            if (m_table.opponent(slot).visible)
                RCardDelRea(slot, true);
        break;
    case AllMove::BackRow:
        for (int slot = 0; slot < FirstMonster; ++slot)
            if (m_table.opponent(slot).visible)
                RCardDelRea(slot, true);
        break;
    case AllMove::NothingEmptied:
        break;
    }
    if (all.source >= 0)
        for (const QString &card : all.cards)
            m_table.piles[all.source].DeletaByData(card);
    // The hand holds at most MaxOpponentHand cards, so a huge count ends early.
    if (all.handCards)
        for (int i = 0; i < *all.handCards && m_table.opponentHandCount() < TableModel::MaxOpponentHand; ++i)
            Rhandcard(1);
    if (all.destination >= 0)
        for (const QString &card : all.cards)
            if (!card.isEmpty() && !card.contains(QLatin1String("oken")))
                m_table.piles[all.destination].PushData(card, 0);
    RStackImgs();
}

void MirrorOperations::RCardMove(const QString &m, const QString &card)
{
    if (const auto slot = lenientByte(bracketText(m)))
        RCardMove(*slot, m.contains(QStringView(u"左")), card);
}

void MirrorOperations::RCardMove(int slot, bool toLeft, const QString &card)
{
    if (!hasSlot(slot))
        return;
    const CardSlot &from = m_table.opponent(slot);
    const int face = from.Denote;
    const int position = from.Statue;
    const int target = toLeft ? slot - 1 : slot + 1;
    // The counter travels with the card; emptying the old slot below resets its box.
    const QString counter = m_table.counters[slot + OpponentBox];
    const bool counterShown = m_table.counterShown[slot + OpponentBox];
    if (hasSlot(target))
        m_table.opponent(target).note = from.note;
    RFieldAdd(card, target, face, position);
    RCardDelRea(slot, true);
    if (hasSlot(target)) {
        m_table.counters[target + OpponentBox] = counter;
        m_table.counterShown[target + OpponentBox] = counterShown;
    }
    m_table.notify();
}

void MirrorOperations::RStackImgs()
{
    m_operations.StackImg(TablePiles::OpponentGraveyard);
    m_operations.StackImg(TablePiles::OpponentBanished);
}

// The full-state block, read from the end of the text: line 0 is the block's own sentence,
// lines 1-7 the field, 11-13 deck, hand and life points, 15 the chat clock.
void MirrorOperations::RFieldInfo(const QString &text)
{
    for (int slot = 0; slot < int(m_rowBefore.size()); ++slot) {
        const CardSlot &shown = m_table.opponent(slot);
        m_rowBefore[slot] = shown.visible ? std::pair(shown.storedName, shown.Statue) : std::pair(QString(), 0);
    }
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot)
        RCardDelRea(slot, false);
    qsizetype end = text.size();
    for (int line = 0; line <= 15 && end > 0; ++line) {
        const qsizetype feed = text.lastIndexOf(QLatin1Char('\n'), end - 1);
        const QString current = text.mid(feed + 1, end - feed - 1);
        end = feed < 0 ? 0 : feed;
        if (!readStateLine(line, current))
            break;
    }
    m_table.notify();
}

bool MirrorOperations::readStateLine(int line, const QString &text)
{
    switch (line) {
    case 1: {
        if (text.startsWith(QStringView(u"场地|<无")))
            return true;
        const QString x = TextBetween(text, QStringLiteral("<"), QStringLiteral(">"));
        const QString card = withoutCounter(x);
        RFieldAdd(
            card, 0, card == QLatin1String("??") ? 0 : 1, m_rowBefore[0].first == card ? m_rowBefore[0].second : 0);
        return setCounterFromBracket(0, x);
    }
    case 2:
        return readBackRow(text);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return readMonsterLine(13 - line, text);
    case 11: {
        const auto deck = lenientInt32(text.mid(3));
        if (deck)
            m_table.RstDeckNum = *deck;
        return deck.has_value();
    }
    case 12:
        return readHandCount(text);
    case 13: {
        // As wide as the amounts of the life point sentences.
        const auto lifePoints = lenientInt32(text.mid(text.indexOf(QLatin1Char(':')) + 1));
        if (lifePoints)
            m_table.opponentLifePoints = *lifePoints;
        return lifePoints.has_value();
    }
    case 15:
        return readClock(text);
    default:
        return true;
    }
}

bool MirrorOperations::setCounterFromBracket(int slot, const QString &entry)
{
    const auto value = lenientInt32(bracketText(entry));
    if (!value)
        return false;
    m_table.counters[slot + OpponentBox] = QString::number(*value);
    m_table.counterShown[slot + OpponentBox] = *value != 0;
    return true;
}

// "后场:" and five entries in angle brackets, zones 1 to 5. The carriage return of the
// line stays at its end, so the row is done when one character is left.
bool MirrorOperations::readBackRow(const QString &text)
{
    qsizetype from = 3;
    qsizetype left = text.size() - from;
    for (int slot = 1; slot < FirstMonster && left > 1; ++slot) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        const QString x = text.mid(open + 1, close - open - 1);
        left -= close - open + 1;
        from = close + 1;
        if (x.isEmpty())
            continue;
        const QString card = withoutCounter(x);
        // The row gives no position: a card still lying there keeps the one its placement
        // told (a token put sideways into the row).
        const int position = m_rowBefore[slot].first == card ? m_rowBefore[slot].second : 0;
        RFieldAdd(card, slot, card == QLatin1String("??") ? 0 : 1, position);
        if (!setCounterFromBracket(slot, x))
            return false;
    }
    return true;
}

// "<表攻|entry>", "<(2)表守|entry>" or "<里守|??>": face and position stand just before the
// first "|", the card entry after it.
bool MirrorOperations::readMonsterLine(int slot, const QString &text)
{
    const QString x = TextBetween(text, QStringLiteral("<"), QStringLiteral(">"));
    if (x.isEmpty())
        return true;
    const qsizetype bar = x.indexOf(QLatin1Char('|'));
    if (bar < 2)
        return false;
    const int face = x.at(bar - 2) == QChar(u'表') ? 1 : 0;
    const int position = x.at(bar - 1) == QChar(u'攻') ? 0 : 1;
    RFieldAdd(x.mid(bar + 1), slot, face, position);
    return setCounterFromBracket(slot, x);
}

bool MirrorOperations::readHandCount(const QString &text)
{
    const auto target = lenientByte(text.mid(text.indexOf(QLatin1Char(':')) + 1));
    if (!target)
        return false;
    while (m_table.opponentHandCount() < *target && m_table.opponentHandCount() < TableModel::MaxOpponentHand)
        Rhandcard(1);
    while (m_table.opponentHandCount() > *target)
        Rhandcard(0);
    return true;
}

// The chat display's header line: after its first blank, hours ":" minutes ":" seconds; the
// seconds are read from the last 3 characters (two digits and the carriage return).
bool MirrorOperations::readClock(const QString &text)
{
    const QString time = text.mid(text.indexOf(QLatin1Char(' ')) + 1);
    const qsizetype first = time.indexOf(QLatin1Char(':'));
    const qsizetype second = first < 0 ? -1 : time.indexOf(QLatin1Char(':'), first + 1);
    if (second < 0)
        return false;
    const auto hours = lenientByte(time.left(first));
    const auto minutes = lenientByte(time.mid(first + 1, second - first - 1));
    const auto seconds = lenientByte(time.right(3));
    if (!hours || !minutes || !seconds)
        return false;
    m_table.chatClock = { *hours, *minutes, *seconds };
    if (clockStarted)
        clockStarted();
    return true;
}

void MirrorOperations::apply(const Move &move)
{
    switch (move.group) {
    case Move::ToHand:
        if (move.all) {
            sendAll(*move.all);
        } else {
            takeFrom(move.from, move.card);
            Rhandcard(1);
        }
        break;
    case Move::Placement:
        place(move);
        break;
    case Move::ToOwnGraveyard:
        sendToOwnGraveyard(move);
        break;
    case Move::ToGraveyard:
        if (move.all) {
            sendAll(*move.all);
        } else {
            takeFrom(move.from, move.card);
            RStackAdd(QStringLiteral("墓地"), move.card);
        }
        break;
    case Move::LifePoints:
        changeLifePoints(move);
        break;
    case Move::FaceOrPosition:
        changeFaceOrPosition(move);
        break;
    case Move::Banish:
        if (move.all) {
            sendAll(*move.all);
        } else {
            takeFrom(move.from, move.card);
            RStackAdd(QStringLiteral("除外区"), move.card);
        }
        break;
    case Move::BackToDeck:
        // The deck is not tracked.
        if (move.all)
            sendAll(*move.all);
        else
            takeFrom(move.from, move.card);
        break;
    case Move::BackToExtraDeck:
        takeFrom(move.from, move.card);
        break;
    case Move::NewDuel:
        newDuel(move);
        break;
    case Move::Restart:
        Rrest();
        break;
    case Move::Phase:
        if (move.panel != 0)
            m_table.opponentPhasePanel = move.panel;
        break;
    case Move::MoveCard:
        if (move.slot)
            RCardMove(*move.slot, move.toLeft, move.card);
        break;
    case Move::Counters:
        changeCounters(move);
        break;
    case Move::TakeControl:
        takeControl(move);
        break;
    case Move::TearUp:
        tearUp(move);
        break;
    case Move::Note:
        setNote(move);
        break;
    case Move::FullState:
        RFieldInfo(m_table.logText());
        break;
    case Move::DrawSeveral:
        drawSeveral(move);
        break;
    case Move::ShuffleSet:
        shuffleSetCards(move);
        break;
    case Move::FaceDownBanish:
        // Only a named card of the graveyard or the banished zone leaves a tracked pile.
        if (!move.card.isEmpty() && (move.from.kind == MovePlace::Graveyard || move.from.kind == MovePlace::Banished))
            takeFrom(move.from, move.card);
        break;
    case Move::None:
    case Move::ChatLost:
        break;
    }
}

void MirrorOperations::place(const Move &move)
{
    takeFrom(move.from, move.card);
    if (!move.tokens) {
        if (move.slot)
            RFieldAdd(move.card, *move.slot, move.face, move.position);
        return;
    }
    // Tokens fill the first empty monster zones from the left; the rest are dropped.
    for (int k = move.count; k != 0; --k) {
        for (int zone = FirstMonster; zone <= LastMonster; ++zone) {
            if (!m_table.opponent(zone).visible) {
                RFieldAdd(move.card, zone, move.face, move.position);
                break;
            }
        }
    }
}

void MirrorOperations::sendToOwnGraveyard(const Move &move)
{
    if (move.slot)
        RCardDelRea(*move.slot, true);
    if (!isToken(move.card))
        m_table.piles[TablePiles::OwnGraveyard].PushData(move.card, 0);
    m_operations.StackImg(TablePiles::OwnGraveyard);
}

// Life points are held in 64 bits; the amounts fit 32, so only a sum past 64 bits is dropped.
void MirrorOperations::changeLifePoints(const Move &move)
{
    if (!move.amount)
        return;
    qint64 &lifePoints = m_table.opponentLifePoints;
    qint64 result = 0;
    if (move.setLife)
        lifePoints = *move.amount;
    if (move.gainLife && !qAddOverflow(lifePoints, *move.amount, &result))
        lifePoints = result;
    if (move.loseLife && !qSubOverflow(lifePoints, *move.amount, &result))
        lifePoints = result;
}

void MirrorOperations::changeFaceOrPosition(const Move &move)
{
    if (!move.slot || !hasSlot(*move.slot))
        return;
    const int position = move.keepPosition ? m_table.opponent(*move.slot).Statue : move.position;
    RFieldAdd(move.card, *move.slot, move.face, position);
}

void MirrorOperations::newDuel(const Move &move)
{
    Rrest();
    for (int i = 0; i < 5; ++i)
        Rhandcard(1);
    m_table.pileImages[TablePiles::OpponentExtra]
        = move.extraDeckEmpty ? TableModel::PileImage {} : m_table.pileImages[TablePiles::OwnDeck];
    m_table.notify();
}

void MirrorOperations::changeCounters(const Move &move)
{
    if (move.slot && move.counter) {
        const int slot = *move.slot;
        if (!hasSlot(slot))
            return;
        m_table.counters[slot + OpponentBox] = QString::number(*move.counter);
        // A face-down card's box keeps its visibility.
        const CardSlot &card = m_table.opponent(slot);
        if (card.visible && card.Denote == 1)
            m_table.counterShown[slot + OpponentBox] = *move.counter != 0;
        return;
    }
    for (int slot = std::max(move.rowFrom, 0); slot <= std::min(move.rowTo, LastMonster); ++slot) {
        const CardSlot &card = m_table.opponent(slot);
        if (!card.visible || card.Denote != 1)
            continue;
        QString &box = m_table.counters[slot + OpponentBox];
        // Each box stays within the sender's range, as the sender's own box does.
        const qint64 old = std::clamp<qint64>(NumberReader::lenient(box), 0, MaxCounter);
        box = QString::number(move.step == 0 ? 0 : std::clamp<qint64>(old + move.step, 0, MaxCounter));
        // The sender's box shows from its first counter on and hides at 0; so does the picture.
        m_table.counterShown[slot + OpponentBox] = box != QLatin1String("0");
    }
}

void MirrorOperations::takeControl(const Move &move)
{
    int own = -1;
    for (int zone = FirstMonster; zone <= LastMonster && own < 0; ++zone)
        if (!m_table.own(zone).visible)
            own = zone;
    if (own < 0)
        return;
    m_operations.FieldCardAdd(move.card, own, 0);
    if (!move.slot || !hasSlot(*move.slot))
        return;
    CardSlot &from = m_table.opponent(*move.slot);
    CardSlot &to = m_table.own(own);
    to.Statue = from.Statue;
    to.Denote = from.Denote;
    to.note = from.note;
    m_table.counters[own] = m_table.counters[*move.slot + OpponentBox];
    m_table.counterShown[own] = m_table.counters[own] != QLatin1String("0");
    from.note.clear();
    RCardDelRea(*move.slot, true);
}

void MirrorOperations::tearUp(const Move &move)
{
    if (!move.slot)
        return;
    if (*move.slot >= 11)
        Rhandcard(0);
    else
        RCardDelRea(*move.slot, true);
}

void MirrorOperations::setNote(const Move &move)
{
    if (!move.slot || !hasSlot(*move.slot))
        return;
    m_table.opponent(*move.slot).note = move.note;
}

// The sender draws up to its whole deck; the hand stops at its limit.
void MirrorOperations::drawSeveral(const Move &move)
{
    for (int i = 0; i < move.count && m_table.opponentHandCount() < TableModel::MaxOpponentHand; ++i)
        Rhandcard(1);
}

// The sender swapped its face-down cards of the row at random, set them anew (monsters in
// defence) and cleared their counters and notes. Which card went where is not told, so no
// face-down card keeps a name either.
void MirrorOperations::shuffleSetCards(const Move &move)
{
    for (int slot = std::max(move.rowFrom, 0); slot <= std::min(move.rowTo, LastMonster); ++slot) {
        CardSlot &card = m_table.opponent(slot);
        if (!card.visible || card.Denote != 0)
            continue;
        card.note.clear();
        RFieldAdd(QString(), slot, 0, slot >= FirstMonster ? 1 : card.Statue);
        m_table.counters[slot + OpponentBox] = QStringLiteral("0");
        m_table.counterShown[slot + OpponentBox] = false;
    }
}
