/*
 * Registers the deck-change command and runs it: the change is announced, a flag is raised, and
 * the deck manager opens with a callback that resets the table, announces the deck check and
 * lowers the flag.
 */
#include "table/commands/DeckChangeCommands.h"

#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/windows/TableWindows.h"

DeckChangeCommands::DeckChangeCommands(CommandServices services)
    : m_c(services)
{ }

void DeckChangeCommands::registerIn(CommandTable &table)
{
    table.add(
        QStringLiteral("重新选择卡组"), QStringLiteral("重新选择卡组"), [this] { change(); },
        [this] { return bool(m_c.windows.openers.deckManager); });
}

void DeckChangeCommands::change()
{
    m_c.s.history.say(QStringLiteral("开启更换卡组"));
    // Raised before the manager opens, so deckChange() reads true for the whole time it is open.
    m_deckChange = true;
    m_c.windows.openers.deckManager([this] {
        // The chosen deck is dealt from a table made new.
        m_c.ops.reset();
        m_c.s.history.say(QStringLiteral("更换新卡组-检查卡组中..."));
        m_deckChange = false;
    });
}
