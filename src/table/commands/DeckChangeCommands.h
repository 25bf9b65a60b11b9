#pragma once

#include "table/commands/CommandServices.h"

class CommandTable;

// "重新选择卡组": the deck manager over the table; a new duel is set up once it closes.
class DeckChangeCommands
{
public:
    explicit DeckChangeCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // True while the deck manager opened from the table is open.
    bool deckChange() const { return m_deckChange; }

private:
    void change();

    CommandServices m_c;
    bool m_deckChange = false;
};
