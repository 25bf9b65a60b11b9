/*
 * Builds every command group from the same services and registers each group in the table in the
 * order written. The drop actions register nothing themselves; they work through the field and
 * pile groups.
 */
#include "table/commands/TableCommands.h"

TableCommands::TableCommands(CommandServices services, CommandTable &table)
    : m_game(services)
    , m_field(services)
    , m_multiCard(services)
    , m_hand(services)
    , m_piles(services)
    , m_drops(services, m_field, m_piles)
    , m_lifePoints(services)
    , m_chat(services)
    , m_programs(services)
    , m_tokens(services)
    , m_console(services)
    , m_deckChange(services)
{
    m_game.registerIn(table);
    m_field.registerIn(table);
    m_multiCard.registerIn(table);
    m_hand.registerIn(table);
    m_piles.registerIn(table);
    m_lifePoints.registerIn(table);
    m_chat.registerIn(table);
    m_programs.registerIn(table);
    m_tokens.registerIn(table);
    m_console.registerIn(table);
    m_deckChange.registerIn(table);
}
