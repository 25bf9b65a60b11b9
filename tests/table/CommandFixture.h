#pragma once

#include "table/CommandTable.h"
#include "table/MoveScheduler.h"
#include "table/RandomSource.h"
#include "table/commands/TableCommands.h"
#include "table/windows/TableWindows.h"

#include "ScriptedTableDialogs.h"
#include "TableFixture.h"

// A table with every command registered, run by name as a click would run it; sentences,
// messages and windows are captured by the table fixture and the scripted dialogs.
class CommandFixture : public TableFixture
{
public:
    CommandFixture()
        : commands(CommandServices { TableServices { table, history, cards, forbidden, folder, runLog, settings, deck,
                                         loader, prompts },
                       ops, dialogs, windows, random, scheduler },
              commandTable)
    {
        random.seed(1);
    }

    // Runs a command by control name or caption; false when it is unknown or disabled.
    bool press(const QString &name) { return commandTable.run(name); }
    bool type(const QString &control, const QString &text) { return commandTable.enterText(control, text); }
    void select(int area, int slot)
    {
        table.CurrentArea = area;
        table.SelectedSlot = slot;
    }

    ScriptedTableDialogs dialogs;
    TableWindows windows;
    RandomSource random;
    MoveScheduler scheduler;
    CommandTable commandTable;
    TableCommands commands;
};
