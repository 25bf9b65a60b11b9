#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// One card of a field half in a save: the slot it lies in and how it lies.
struct SavedCard
{
    int slot = 0; // 0-10
    QString card; // the slot's card text ("??" for an opponent's face-down card)
    int position = 0; // Statue: 0 attack, 1 defence
    int face = 0; // Denote: 1 face up, 0 face down
    int counter = 0; // 0-99

    bool operator==(const SavedCard &) const = default;
};

// Both halves of the table as the saving player sees them, as a save file keeps them.
struct DuelSnapshot
{
    QString header; // the whole header record, "***" included
    std::vector<SavedCard> own;
    std::vector<SavedCard> opponent;
    std::map<int, QStringList> piles; // pile number -> cards, bottom to top
    QStringList hand;
    QString ownLifePoints = QStringLiteral("8000");
    qint64 opponentLifePoints = 8000;
    int opponentHand = 0;
    int turn = 0;

    bool operator==(const DuelSnapshot &) const = default;
};

// The plain records of a save file: what each line holds before it is enciphered.
namespace SaveRecords {

// The piles a save holds, in the order it writes them.
inline const QList<int> SavedPiles = { 0, 1, 2, 3, 4, 6, 7 };
// What a file may hold at most; a bigger count means the file is damaged.
constexpr int MaxPileCards = 255;
constexpr int MaxHandCards = 250;
constexpr int MaxOpponentHand = 255;
constexpr int MaxCounter = 99;

// "***" + date + time.
QString headerRecord(const QString &date, const QString &time);

// The records in file order: header, own field, opponent field, piles, hand, then the four
// numbers.
QStringList compose(const DuelSnapshot &snapshot);

struct Reading
{
    std::optional<DuelSnapshot> snapshot;
    // Why the records are refused, and on which record (from 1; 0 for the whole file).
    QString error;
    int record = 0;
};

// Reads all records before anything is restored: the first one must be the header, each
// field, pile, hand and number record must be whole, and the four number records must be
// there (a file cut short at a line end would otherwise pass). Records of other kinds and
// empty records are passed over.
Reading parse(const QStringList &records);

// A field record ("*F*" or "*R*"); nothing when it is not whole. The fields are read after
// the card's closing ">", so a card text holding "#", "~", "(", "|" or ">" cannot shift them.
std::optional<SavedCard> readFieldRecord(const QString &record);

} // namespace SaveRecords
