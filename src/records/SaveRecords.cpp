/*
 * Turns a `DuelSnapshot` into the text records of a save and reads them back. `compose` writes the
 * header first, then own and opponent field cards, pile cards in `SavedPiles` order, hand cards,
 * and last the four number records. `parse` needs the header as its first non-empty record, takes
 * the other kinds in any order, and stops at the first malformed record with a reason and its
 * 1-based number. A reading that lacks any of the four numbers is refused as a whole.
 */
#include "records/SaveRecords.h"

#include "common/NumberReader.h"

#include <algorithm>
#include <limits>

namespace SaveRecords {

namespace {

const QString Header = QStringLiteral("***");
const QString OwnField = QStringLiteral("*F*");
const QString OpponentField = QStringLiteral("*R*");
const QString PileCard = QStringLiteral("@@@");
const QString HandCard = QStringLiteral("*H*");
const QString OwnLife = QStringLiteral("*L*");
const QString OpponentLife = QStringLiteral("*O*");
const QString OpponentHand = QStringLiteral("*Z*");
const QString Turn = QStringLiteral("*T*");

// For kind "*F*", card "X", position 1, face 0, slot 3 and counter 5 this gives
// "*F*<X>#1#~0~(3)|5|", the shape `readFieldRecord` takes apart.
QString fieldRecord(const QString &kind, const SavedCard &card)
{
    return kind + QLatin1Char('<') + card.card + QStringLiteral(">#") + QString::number(card.position)
        + QStringLiteral("#~") + QString::number(card.face) + QStringLiteral("~(") + QString::number(card.slot)
        + QStringLiteral(")|") + QString::number(card.counter) + QLatin1Char('|');
}

QString numberRecord(const QString &kind, const QString &value)
{
    return kind + QLatin1Char('<') + value + QLatin1Char('>');
}

// The text of "KIND<text>", up to the record's last ">"; nothing when the shape is wrong.
std::optional<QString> bracketed(const QString &record, const QString &kind)
{
    // `from` is the index just after "<"; the text runs from there up to the final ">". With an
    // empty kind, as pile records use it, "<X>" gives "X" and "<>" gives "", which callers refuse.
    const qsizetype from = kind.size() + 1;
    if (record.size() < from + 1 || !record.startsWith(kind) || record.at(kind.size()) != QLatin1Char('<')
        || !record.endsWith(QLatin1Char('>')))
        return std::nullopt;
    return record.mid(from, record.size() - 1 - from);
}

// The start of the field that ends just before `end`, opened by `open`; -1 when the character
// before `end` is not `close` or no `open` comes before it.
qsizetype fieldStart(const QString &record, qsizetype end, QChar close, QChar open)
{
    // The search starts at `end - 2`, so when `open` and `close` are the same character ("~" or
    // "#") the closing one is not found again as the opening one.
    if (end < 2 || record.at(end - 1) != close)
        return -1;
    return record.lastIndexOf(open, end - 2);
}

// A number field of a field record; the counter alone may be empty (an unused counter box).
std::optional<qint64> fieldNumber(const QString &text, qint64 min, qint64 max)
{
    return NumberReader::strict(text, min, max);
}

} // namespace

QString headerRecord(const QString &date, const QString &time)
{
    // Date and time are joined to the marker with no separator.
    return Header + date + time;
}

QStringList compose(const DuelSnapshot &snapshot)
{
    // The header goes first because `parse` refuses a save whose first non-empty record is
    // anything else.
    QStringList records { snapshot.header };
    for (const SavedCard &card : snapshot.own)
        records.append(fieldRecord(OwnField, card));
    for (const SavedCard &card : snapshot.opponent)
        records.append(fieldRecord(OpponentField, card));
    for (int pile : SavedPiles) {
        const auto cards = snapshot.piles.find(pile);
        if (cards == snapshot.piles.end())
            continue;
        for (const QString &card : cards->second)
            records.append(PileCard + QString::number(pile) + QStringLiteral("*<") + card + QLatin1Char('>'));
    }
    for (const QString &card : snapshot.hand)
        records.append(numberRecord(HandCard, card));
    records.append(numberRecord(OwnLife, snapshot.ownLifePoints));
    records.append(numberRecord(OpponentLife, QString::number(snapshot.opponentLifePoints)));
    records.append(numberRecord(OpponentHand, QString::number(snapshot.opponentHand)));
    records.append(numberRecord(Turn, QString::number(snapshot.turn)));
    return records;
}

std::optional<SavedCard> readFieldRecord(const QString &record)
{
    // <card>#position#~face~(slot)|counter|, taken apart from its end.
    const qsizetype size = record.size();
    // Every kind marker is three characters long, so "<" must stand at index 3. The size check
    // keeps `at(3)` inside the record.
    if (size < 4 || !(record.startsWith(OwnField) || record.startsWith(OpponentField))
        || record.at(3) != QLatin1Char('<') || !record.endsWith(QLatin1Char('|')))
        return std::nullopt;
    // The search starts before the record's final "|", so it finds the one that opens the counter.
    const qsizetype counterStart = size >= 2 ? record.lastIndexOf(QLatin1Char('|'), size - 2) : -1;
    const qsizetype slotStart = counterStart < 0 ? -1 : fieldStart(record, counterStart, u')', u'(');
    const qsizetype faceStart = slotStart < 0 ? -1 : fieldStart(record, slotStart, u'~', u'~');
    // The fields are found from the end, so a card text that holds "#", "~", "(" or "|" stays
    // whole. In "*F*<X>#1#~0~(3)|5|" the starts are 15, 12, 9 and 6.
    const qsizetype positionStart = faceStart < 0 ? -1 : fieldStart(record, faceStart, u'#', u'#');
    // The card ends with the ">" just before the position field.
    if (positionStart < 5 || record.at(positionStart - 1) != QLatin1Char('>'))
        return std::nullopt;

    // Each field lies between its opening delimiter and the delimiter of the next field. In the
    // example the card is `mid(4, 1)` = "X" and the slot is `mid(13, 1)` = "3".
    const QString card = record.mid(4, positionStart - 1 - 4);
    const QString position = record.mid(positionStart + 1, faceStart - 1 - (positionStart + 1));
    const QString face = record.mid(faceStart + 1, slotStart - 1 - (faceStart + 1));
    const QString slot = record.mid(slotStart + 1, counterStart - 1 - (slotStart + 1));
    const QString counter = record.mid(counterStart + 1, size - 1 - (counterStart + 1));

    // A number outside its range, or text that is not a number, makes the whole record unreadable.
    const auto slotNumber = fieldNumber(slot, 0, 10);
    const auto positionNumber = fieldNumber(position, 0, 1);
    const auto faceNumber = fieldNumber(face, 0, 1);
    // A counter box that was never used is empty; any other count is brought into 0-99.
    const auto counterNumber = counter.trimmed().isEmpty()
        ? std::optional<qint64>(0)
        : fieldNumber(counter, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (card.isEmpty() || !slotNumber || !positionNumber || !faceNumber || !counterNumber)
        return std::nullopt;
    // `SavedCard` takes its fields in the order slot, card, position, face, counter.
    return SavedCard { int(*slotNumber), card, int(*positionNumber), int(*faceNumber),
        int(std::clamp<qint64>(*counterNumber, 0, MaxCounter)) };
}

Reading parse(const QStringList &records)
{
    Reading reading;
    DuelSnapshot snapshot;
    bool header = false;
    bool numbers[4] = { false, false, false, false };
    // Returns a copy of `reading` with only the error and record number set; the snapshot is
    // stored in `reading` only once every record has passed.
    auto refuse = [&reading](int record, const QString &why) {
        reading.error = why;
        reading.record = record;
        return reading;
    };

    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString &record = records.at(i);
        // Empty records are skipped but still counted, so the number given matches the line in the
        // file.
        const int number = int(i + 1);
        if (record.isEmpty())
            continue;
        const QString kind = record.left(3);
        if (!header) {
            if (kind != Header)
                return refuse(number, QStringLiteral("没有战局文件头"));
            header = true;
            snapshot.header = record;
            continue;
        }
        if (kind == OwnField || kind == OpponentField) {
            const std::optional<SavedCard> card = readFieldRecord(record);
            if (!card)
                return refuse(number, QStringLiteral("场上卡片记录不完整"));
            // When a slot appears twice, the first record for it is kept.
            std::vector<SavedCard> &half = kind == OwnField ? snapshot.own : snapshot.opponent;
            // A slot holds one card: a second record for it is passed over, as placing it would be.
            if (std::none_of(half.begin(), half.end(), [&](const SavedCard &c) { return c.slot == card->slot; }))
                half.push_back(*card);
        } else if (kind == PileCard) {
            // The pile number runs from index 3 up to the first "*" after the marker; the "<card>"
            // that follows is read with an empty kind.
            const qsizetype star = record.indexOf(QLatin1Char('*'), 3);
            const auto pile = star < 0 ? std::nullopt : NumberReader::strict(record.mid(3, star - 3), 0, 7);
            const auto card = star < 0 ? std::nullopt : bracketed(record.mid(star + 1), QString());
            if (!pile || !SavedPiles.contains(int(*pile)) || !card || card->isEmpty())
                return refuse(number, QStringLiteral("卡组记录不完整"));
            QStringList &cards = snapshot.piles[int(*pile)];
            // A pile over its limit refuses the file instead of dropping the extra cards.
            if (cards.size() >= MaxPileCards)
                return refuse(number, QStringLiteral("卡组记录过多"));
            cards.append(*card);
        } else if (kind == HandCard) {
            const auto card = bracketed(record, HandCard);
            if (!card || card->isEmpty())
                return refuse(number, QStringLiteral("手卡记录不完整"));
            if (snapshot.hand.size() >= MaxHandCards)
                return refuse(number, QStringLiteral("手卡记录过多"));
            snapshot.hand.append(*card);
        } else if (kind == OwnLife || kind == OpponentLife || kind == OpponentHand || kind == Turn) {
            const auto text = bracketed(record, kind);
            if (!text)
                return refuse(number, QStringLiteral("数值记录不完整"));
            // When a number kind appears more than once, the last record wins. The own life points
            // are kept as the text of the number read.
            const qint64 value = NumberReader::lenient(*text);
            if (kind == OwnLife) {
                snapshot.ownLifePoints = QString::number(value);
                numbers[0] = true;
            } else if (kind == OpponentLife) {
                snapshot.opponentLifePoints = value;
                numbers[1] = true;
            } else if (kind == OpponentHand) {
                snapshot.opponentHand = int(std::clamp<qint64>(value, 0, MaxOpponentHand));
                numbers[2] = true;
            } else {
                snapshot.turn = int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
                numbers[3] = true;
            }
        }
        // Records of other kinds, a second header included, are passed over.
    }
    // This happens only when there are no records or every record is empty, so no record number
    // can be given.
    if (!header)
        return refuse(0, QStringLiteral("没有战局文件头"));
    // The error is reported against the last record, because the missing number belongs to no
    // particular line.
    if (!(numbers[0] && numbers[1] && numbers[2] && numbers[3]))
        return refuse(int(records.size()), QStringLiteral("文件不完整"));
    reading.snapshot = std::move(snapshot);
    return reading;
}

} // namespace SaveRecords
