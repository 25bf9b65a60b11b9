#pragma once

#include "table/commands/CommandServices.h"

class CommandTable;

// "调理程序": the repair console that runs one of the opponent's sentences again.
class ConsoleCommands
{
public:
    explicit ConsoleCommands(CommandServices services);
    void registerIn(CommandTable &table);

private:
    CommandServices m_c;
};
