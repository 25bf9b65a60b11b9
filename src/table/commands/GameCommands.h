#pragma once

#include "table/commands/CommandServices.h"

class CommandTable;

// The duel as a whole: restart, dealing as first or second player, the field statement and
// clearing the log.
class GameCommands
{
public:
    explicit GameCommands(CommandServices services);
    void registerIn(CommandTable &table);

private:
    CommandServices m_c;
};
