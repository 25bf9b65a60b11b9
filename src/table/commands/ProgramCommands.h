#pragma once

#include "table/commands/CommandServices.h"

#include <QString>

class CommandTable;

// The menu bar's entries that start programs of the installation: the card browser
// Cardhall.exe ("内置卡查") and data\notepad.exe ("记事本").
class ProgramCommands
{
public:
    explicit ProgramCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // How a program is started; detached, with an argument list and never through a shell.
    std::function<bool(const QString &program, const QString &workingFolder)> start;

private:
    bool present(const QString &suffix) const;
    void run(const QString &suffix);

    CommandServices m_c;
};
