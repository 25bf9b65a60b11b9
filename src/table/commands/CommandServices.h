#pragma once

#include "table/TableOperations.h"

class MoveScheduler;
class RandomSource;
class TableDialogs;
class TableWindows;

// What every table command works with: the table's services and operations, the secondary
// windows, the duel's chance and its timers.
struct CommandServices
{
    TableServices s;
    TableOperations &ops;
    TableDialogs &dialogs;
    TableWindows &windows;
    RandomSource &random;
    MoveScheduler &scheduler;
};
