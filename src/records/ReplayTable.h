#pragma once

#include "core/RunLog.h"
#include "core/Settings.h"
#include "core/SilentPrompts.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

class CardDatabase;
struct ForbiddenList;

// A table nobody plays at: the model with the services its operations and a table view need,
// none of which reaches a peer, a file or a person. Replays rebuild their halves on these
// and show the result on one.
class ReplayTable
{
    // First, so the services below can refer to them.
    CardDatabase &m_cards;
    const ForbiddenList &m_forbidden;
    ProgramFolder m_folder;

public:
    ReplayTable(CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder);
    ReplayTable(const ReplayTable &) = delete;
    ReplayTable &operator=(const ReplayTable &) = delete;

    TableServices services();

    TableModel table;
    ActionHistory history;
    Settings settings;
    RunLog runLog;
    SilentPrompts prompts;
    WorkingDeck deck;
    DeckLoader loader;
    TableOperations ops;
};
