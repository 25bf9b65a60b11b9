/*
 * Registers the duel-wide commands in a CommandTable: restart on F5, dealing as first or second
 * player from the image buttons and from one-shot game-menu entries, the own-field statement,
 * clearing the log and the side-deck swap. Each run lambda forwards to TableOperations, the
 * history or a window opener. Each enabled lambda reads TableModel flags when it is asked, not
 * when it is registered. The lambdas hold references to the model and operations, and to this
 * object, so those must outlive the command table.
 */
#include "table/commands/GameCommands.h"

#include "decks/WorkingDeck.h"
#include "table/ActionHistory.h"
#include "table/CommandTable.h"
#include "table/TableModel.h"
#include "table/windows/TableWindows.h"

namespace {
const QString GameMenu = QStringLiteral("游戏(&G)");
}

GameCommands::GameCommands(CommandServices services)
    : m_c(services)
{ }

void GameCommands::registerIn(CommandTable &table)
{
    TableModel &t = m_c.s.table;
    TableOperations &ops = m_c.ops;

    TableCommand restart;
    restart.name = QStringLiteral("mnu_restart");
    restart.caption = QStringLiteral("重新开局");
    restart.shortcut = QKeySequence(Qt::Key_F5);
    restart.run = [&ops] { ops.restart(); };
    restart.menus = QStringList { GameMenu };
    table.add(restart);

    // Shared by both image buttons, so dealing first and dealing second are always enabled
    // together.
    const auto dealEnabled = [&t] { return t.duelButtonsEnabled; };
    table.add(QStringLiteral("imgfir"), QStringLiteral("先攻"), [&ops] { ops.StartDuel(true); }, dealEnabled);
    table.add(QStringLiteral("imgsec"), QStringLiteral("后攻"), [&ops] { ops.StartDuel(false); }, dealEnabled);
    // i is 0 for first player and 1 for second. It is captured by value so each entry keeps its
    // own side. Only the first entry gets a separator, so the pair sits as one group.
    for (int i = 0; i < 2; ++i) {
        TableCommand once;
        once.name = QStringLiteral("whoXG(%1)").arg(i);
        once.caption = i == 0 ? QStringLiteral("先攻(一次性)") : QStringLiteral("后攻(一次性)");
        once.run = [&ops, i] { ops.StartDuel(i == 0); };
        once.enabled = [&t] { return t.onceMenusVisible; };
        once.menus = QStringList { GameMenu };
        once.separatorBefore = i == 0;
        table.add(once);
    }

    TableCommand information;
    information.name = QStringLiteral("mnuInformation");
    information.caption = QStringLiteral("己方场地信息统计");
    information.run = [&ops] { ops.announceField(); };
    information.menus = QStringList { GameMenu };
    table.add(information);

    // Given no menu path, so it is reached only by name.
    table.add(QStringLiteral("Command5"), QStringLiteral("清空"), [&t] { t.setLogText(QString()); });

    // No menu path: the game menu places the entry itself, after "重新选择卡组".
    TableCommand sideDeck;
    sideDeck.name = QStringLiteral("mnu_sidedeck");
    sideDeck.caption = QStringLiteral("副卡组替换");
    // The sentence is said every time, even when the window below does not open.
    sideDeck.run = [this] {
        m_c.s.history.say(QStringLiteral("换SIDE……"));
        const WorkingDeck &deck = m_c.s.deck;
        // The swap window opens only when both the main and the side pile hold cards; otherwise
        // the command ends after the sentence.
        if (deck.pile(WorkingDeck::Main).Count() > 0 && deck.pile(WorkingDeck::Side).Count() > 0)
            m_c.windows.openers.sideDeck();
    };
    // Needs both the model's flag and an installed opener, so the entry is greyed out wherever no
    // side-deck window is provided.
    sideDeck.enabled = [this, &t] { return t.sideDeckMenuEnabled && bool(m_c.windows.openers.sideDeck); };
    table.add(sideDeck);
}
