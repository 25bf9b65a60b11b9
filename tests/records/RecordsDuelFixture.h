/*
 * Starts both copies through DuelScript from the installed build, each in its own program folder,
 * and attaches a DuelRecords to each session as the script prepares it; then it seeds the script,
 * gives A and B their decks and deals both. Tests drive the copies with script lines through run
 * and read tables and folders directly. Message boxes are read by asking the script for its state
 * and parsing the last printed line as JSON. records is filled only by the prepare hook, so it
 * holds pointers only once start has succeeded.
 */
#pragma once

#include "link/DuelScript.h"
#include "link/DuelSession.h"
#include "link/DuelState.h"
#include "records/DuelRecords.h"

#include "InstalledCopy.h"

#include "SavedState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Two copies with their save and report commands over the real link, each in a program
// folder of its own, both dealt.
class RecordsDuel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without an installed build path the test is skipped rather than failed.
        if (installation.path().isEmpty())
            GTEST_SKIP() << "VARKONA_BUILD_DIR is not set (run through ctest)";
        script = std::make_unique<DuelScript>(ProgramFolder(installation.path()));
        // Every printed line is kept because takeMessages parses the most recent one.
        script->print = [this](const QString &line) { printed << line; };
        script->prepare = [this](DuelSession &session) { records.push_back(&DuelRecords::attach(session)); };
        ASSERT_TRUE(script->start()) << script->error().toStdString();
        // The seed is set before the decks are chosen and both sides are dealt.
        ASSERT_TRUE(
            run({ QStringLiteral("seed 7"), QStringLiteral("A deck 烈焰战团"), QStringLiteral("B deck 潮汐秘仪"),
                QStringLiteral("A press imgfir"), QStringLiteral("B press imgsec"), QStringLiteral("wait") }));
        // Setup's message boxes are discarded so each test starts with none pending.
        takeMessages();
    }

    bool run(const QStringList &lines)
    {
        const bool ran = script->run(lines);
        // A failed script run is recorded as a failure with the script's error, and the result is
        // still returned so callers can ASSERT on it.
        if (!ran)
            ADD_FAILURE() << script->error().toStdString();
        return ran;
    }

    DuelSession &copy(int i) { return script->copy(i); }
    TableModel &table(int i) { return script->copy(i).table(); }
    QString folder(int i) const { return script->copyFolder(i); }

    // The message boxes each copy showed since the last call.
    std::array<QStringList, 2> takeMessages()
    {
        std::array<QStringList, 2> taken;
        // If the state line cannot run, both lists come back empty.
        if (!script->run({ QStringLiteral("state") }))
            return taken;
        // The state is a JSON object keyed "A" and "B", each holding a "messages" array of
        // strings.
        const QJsonObject state = QJsonDocument::fromJson(printed.last().toUtf8()).object();
        for (int i = 0; i < 2; ++i) {
            const QJsonArray messages = state.value(i == 0 ? QStringLiteral("A") : QStringLiteral("B"))
                                            .toObject()
                                            .value(QStringLiteral("messages"))
                                            .toArray();
            for (const QJsonValue &m : messages)
                taken[i] << m.toString();
        }
        return taken;
    }

    // All a save keeps of a copy's table: both halves and the turn (notes are not kept).
    QJsonObject saved(int i) { return savedPart(DuelStateJson(table(i), {})); }

    bool logHas(int i, const QString &text) { return table(i).logText().contains(text); }

    InstalledCopy installation;
    std::unique_ptr<DuelScript> script;
    std::vector<DuelRecords *> records;
    QStringList printed;
};
