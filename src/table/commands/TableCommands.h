#pragma once

#include "table/commands/ChatCommands.h"
#include "table/commands/CommandServices.h"
#include "table/commands/ConsoleCommands.h"
#include "table/commands/DeckChangeCommands.h"
#include "table/commands/DropActions.h"
#include "table/commands/FieldCommands.h"
#include "table/commands/GameCommands.h"
#include "table/commands/HandCommands.h"
#include "table/commands/LifePointCommands.h"
#include "table/commands/MultiCardCommands.h"
#include "table/commands/PileCommands.h"
#include "table/commands/ProgramCommands.h"
#include "table/commands/TokenCommands.h"

class CommandTable;

// Every table command, area by area, registered once in the session's command table.
class TableCommands
{
public:
    TableCommands(CommandServices services, CommandTable &table);

    // The field commands take the attack phrases once they are loaded.
    FieldCommands &field() { return m_field; }
    // The hand and pile commands take the windows they open once those exist.
    HandCommands &hand() { return m_hand; }
    PileCommands &piles() { return m_piles; }
    ProgramCommands &programs() { return m_programs; }
    // Drag and drop on the table, built on the field and pile commands.
    DropActions &drops() { return m_drops; }
    const DeckChangeCommands &deckChange() const { return m_deckChange; }

private:
    GameCommands m_game;
    FieldCommands m_field;
    MultiCardCommands m_multiCard;
    HandCommands m_hand;
    PileCommands m_piles;
    DropActions m_drops;
    LifePointCommands m_lifePoints;
    ChatCommands m_chat;
    ProgramCommands m_programs;
    TokenCommands m_tokens;
    ConsoleCommands m_console;
    DeckChangeCommands m_deckChange;
};
