#include "table/commands/ConsoleCommands.h"

#include "table/CommandTable.h"
#include "table/windows/TableWindows.h"

ConsoleCommands::ConsoleCommands(CommandServices services)
    : m_c(services)
{ }

void ConsoleCommands::registerIn(CommandTable &table)
{
    TableWindowOpeners &openers = m_c.windows.openers;
    // A repair tool, among the miscellaneous entries; without its window it stays disabled.
    TableCommand console = TableCommand::make(
        QStringLiteral("调理程序"), QStringLiteral("调理程序"), [&openers] { openers.console(); },
        [&openers] { return bool(openers.console); }, { QStringLiteral("杂项(&O)") });
    console.separatorBefore = true;
    table.add(console);
}
