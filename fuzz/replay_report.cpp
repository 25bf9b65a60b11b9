// Arbitrary text as a battle report: grouping its lines, replaying every sentence on both
// mirrors and showing the result must never crash, the replay must reach the end, and going
// back one sentence and forward again must give the table a straight replay gives.
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "link/DuelState.h"
#include "records/Replay.h"
#include "table/TableModel.h"

#include "FuzzText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static CardDatabase cards;
    static const ForbiddenList forbidden;
    Replay replay(cards, forbidden, ProgramFolder(QString()));
    replay.loadText(fuzzText(data, size));
    int lines = 0;
    for (const Replay::Entry &entry : replay.entries()) {
        if (entry.firstLine != lines || entry.lineCount < 1)
            __builtin_trap();
        lines += entry.lineCount;
    }
    replay.seek(replay.count());
    if (replay.position() != replay.count())
        __builtin_trap();
    const QJsonObject straight = DuelStateJson(*replay.table(), {});
    const auto shown = replay.table();
    if (shown->HandCount() > TableModel::MaxHand || shown->opponentHandCount() > TableModel::MaxOpponentHand)
        __builtin_trap();
    if (replay.back()) {
        replay.forward();
        if (DuelStateJson(*replay.table(), {}) != straight)
            __builtin_trap();
    }
    return 0;
}
