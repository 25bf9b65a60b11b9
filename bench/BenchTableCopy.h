#pragma once

// One copy of the table with everything around it, for the benchmarks that read or send
// sentences: services, reader and mirror, outgoing path and direct link.

#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "core/RunLog.h"
#include "core/Settings.h"
#include "core/SilentPrompts.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "link/DirectLink.h"
#include "link/LinkWiring.h"
#include "link/MirrorOperations.h"
#include "link/OutgoingPath.h"
#include "link/SentenceReader.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

#include <QTemporaryDir>

struct BenchTableCopy
{
    QTemporaryDir dir;
    ProgramFolder folder { dir.path() };
    RunLog runLog { dir.filePath(QStringLiteral("runtimelog.log")) };
    Settings settings;
    CardDatabase cards;
    ForbiddenList forbidden;
    SilentPrompts prompts;
    TableModel table;
    WorkingDeck deck { cards, forbidden };
    DeckLoader loader { deck, table.piles, prompts, folder, [] { return QString(); } };
    ActionHistory history { table, cards };
    TableOperations ops { TableServices {
        table, history, cards, forbidden, folder, runLog, settings, deck, loader, prompts } };
    MirrorOperations mirror { table, ops };
    SentenceReader reader { table, history, ops, mirror };
    OutgoingPath out { table, forbidden, settings };
    DirectLink link { table, history, prompts };

    explicit BenchTableCopy(const QStringList &official)
    {
        cards.load(official, {}, {});
        out.setTransport(&link);
        wireDirectLink(out, link);
    }
};
