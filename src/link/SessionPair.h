#pragma once

#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "link/DuelSession.h"
#include "link/ScriptedAnswers.h"

#include <QTemporaryDir>

// Two duel copies whose sentences go straight into each other's log, as the direct link
// shows them, without a socket: for benchmarks and fuzz targets that drive many commands
// and check the mirror after each. Both share one small card database; nobody answers their
// boxes unless answers are queued.
class SessionPair
{
public:
    explicit SessionPair(const QStringList &officialRecords);

    DuelSession &copy(int index) { return index == 0 ? m_a : m_b; }
    ScriptedAnswers &person(int index) { return index == 0 ? m_personA : m_personB; }
    // Fills copy `index`'s deck with the entries (bottom to top), as a dealt deck.
    void stackDeck(int index, const QStringList &entries);

private:
    QTemporaryDir m_dir;
    CardDatabase m_cards;
    ForbiddenList m_forbidden;
    ScriptedAnswers m_personA;
    ScriptedAnswers m_personB;
    DuelSession m_a;
    DuelSession m_b;
};
