#pragma once

#include "table/commands/CommandServices.h"

class CommandTable;

// Commands on several own field cards at once: a whole row to a pile or the hand, the counters
// of a row, moving a card to the neighbouring zone and shuffling the face-down cards of a row.
class MultiCardCommands
{
public:
    explicit MultiCardCommands(CommandServices services);
    void registerIn(CommandTable &table);

private:
    enum Row { Monsters, SpellsTraps };

    bool rowBusy(Row row) const;
    void sendRow(Row row, int k);
    void rowCounters(Row row, int delta, bool clear);
    void moveCard(int k);
    void shuffleFaceDown(Row row);

    CommandServices m_c;
};
