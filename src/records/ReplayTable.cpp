/*
 * Builds an offline table whose operations get their services from the members it owns.
 */
#include "records/ReplayTable.h"

ReplayTable::ReplayTable(CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder)
    : m_cards(cards)
    , m_forbidden(forbidden)
    , m_folder(folder)
    , history(table, cards)
    , runLog(QString())
    , deck(cards, forbidden)
    , loader(deck, table.piles, prompts, folder, [] { return QString(); })
    , ops(services())
{ }

TableServices ReplayTable::services()
{
    // `ops` is built from this in the constructor, so it has to stay declared after every member
    // listed here.
    return TableServices { table, history, m_cards, m_forbidden, m_folder, runLog, settings, deck, loader, prompts };
}
