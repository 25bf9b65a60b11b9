#pragma once

// One copy of the duel for the benchmarks that read or send sentences: a DuelSession over a
// small card database, with nobody answering its boxes.

#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "link/DuelSession.h"
#include "link/ScriptedAnswers.h"

#include <QTemporaryDir>

struct BenchTableCopy
{
    QTemporaryDir dir;
    CardDatabase cards;
    ForbiddenList forbidden;
    ScriptedAnswers prompts;
    DuelSession session { ProgramFolder(dir.path()), DuelData { cards, forbidden }, prompts, prompts };

    ProgramFolder folder { dir.path() };
    TableModel &table = session.table();
    ActionHistory &history = session.history();
    TableOperations &ops = session.operations();
    MirrorOperations &mirror = session.mirror();
    SentenceReader &reader = session.reader();
    OutgoingPath &out = session.out();
    DirectLink &link = session.link();
    Settings &settings = session.settings();
    RunLog &runLog = session.runLog();
    WorkingDeck &deck = session.deck();
    DeckLoader &loader = session.loader();

    explicit BenchTableCopy(const QStringList &official)
    {
        cards.load(official, {}, {});
        out.setTransport(&link);
    }
};
