/*
 * Adds two entries to the misc menu. One opens the token window and is enabled only while its
 * opener exists. The other is a Ctrl+T quick token that places a token without any window.
 */
#include "table/commands/TokenCommands.h"

#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/TableModel.h"
#include "table/windows/TableWindows.h"

namespace {

const QString MiscMenu = QStringLiteral("杂项(&O)");

} // namespace

TokenCommands::TokenCommands(CommandServices services)
    : m_c(services)
{ }

void TokenCommands::registerIn(CommandTable &table)
{
    TableCommand tokens = TableCommand::make(
        QStringLiteral("mnuToken"), QStringLiteral("token操作"),
        [this] {
            if (m_c.windows.openers.tokens)
                m_c.windows.openers.tokens();
        },
        [this] { return bool(m_c.windows.openers.tokens); }, { MiscMenu });
    tokens.separatorBefore = true;
    table.add(tokens);
    table.add(TableCommand::make(
        QStringLiteral("mnu_quicktoken"), QStringLiteral("快速token"), [this] { quickToken(); }, {}, { MiscMenu },
        QKeySequence(Qt::CTRL | Qt::Key_T)));
}

// Scans own zones 6 to 10 in order and fills the first empty one. When all five are taken, nothing
// is placed and nothing is said. After placing the token it sets Statue to 1, announces the zone
// number, and clicks the slot.
void TokenCommands::quickToken()
{
    TableModel &t = m_c.s.table;
    for (int zone = 6; zone <= 10; ++zone) {
        if (!t.own(zone).isEmpty())
            continue;
        const QString entry = QStringLiteral("[Token 0]");
        m_c.ops.FieldCardAdd(entry, zone, 10);
        t.own(zone).Statue = 1;
        m_c.s.history.say(QStringLiteral("~特殊召唤<") + entry + QStringLiteral(">(") + QString::number(zone)
            + QStringLiteral(")呈防守表示"));
        m_c.ops.clickOwnSlot(zone);
        return;
    }
}
