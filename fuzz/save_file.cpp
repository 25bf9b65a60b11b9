// Arbitrary bytes as a duel save file: the hex lines, the cipher and the records must never
// crash, and what is read must fit the table. Half the inputs are taken as plain records, so
// the record reader sees more than what random hex deciphers to.
#include "core/DataSecrets.h"
#include "records/SaveFile.h"
#include "records/SaveRecords.h"

#include "FuzzText.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void check(const SaveRecords::Reading &reading)
{
    if (!reading.snapshot) {
        if (reading.error.isEmpty())
            __builtin_trap();
        return;
    }
    const DuelSnapshot &s = *reading.snapshot;
    for (const auto *half : { &s.own, &s.opponent }) {
        for (const SavedCard &card : *half) {
            if (card.slot < 0 || card.slot > 10 || card.counter < 0 || card.counter > SaveRecords::MaxCounter
                || (card.position != 0 && card.position != 1) || (card.face != 0 && card.face != 1)
                || card.card.isEmpty())
                __builtin_trap();
        }
    }
    for (const auto &[pile, cards] : s.piles) {
        if (!SaveRecords::SavedPiles.contains(pile) || cards.size() > SaveRecords::MaxPileCards)
            __builtin_trap();
    }
    if (s.hand.size() > SaveRecords::MaxHandCards || s.opponentHand < 0 || s.opponentHand > SaveRecords::MaxOpponentHand
        || s.turn < 0 || !s.header.startsWith(QStringLiteral("***")))
        __builtin_trap();
    // What was read is written back and read again unchanged.
    const SaveRecords::Reading again = SaveRecords::parse(SaveRecords::compose(s));
    if (!again.snapshot || !(*again.snapshot == s))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString key = DataSecrets::defaults().saveFileKey;
    if (data[0] & 0x80) {
        // Plain records, one a line, as the cipher hands them over (the cipher's own round
        // trip is the unit tests' business; skipping it keeps this path fast).
        const QString text = fuzzText(data + 1, size - 1);
        check(SaveRecords::parse(text.split(QLatin1Char('\n'))));
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const SaveFile::Decoding decoding = SaveFile::decode(bytes, key);
    if (!decoding.ok()) {
        if (!decoding.records.isEmpty())
            __builtin_trap();
        return 0;
    }
    check(SaveRecords::parse(decoding.records));
    return 0;
}
