#pragma once

#include "table/commands/CommandServices.h"

#include <limits>

class CommandTable;

// The own life points: the expression box TXT_LP, the buttons "=", "+", "-", their quick
// menus, and the restart when the life points fall to 0.
class LifePointCommands
{
public:
    // The opponent's copy reads our life points as a 32-bit number (the full-state block of
    // the turn end); a change that would leave this range is refused, so both pictures agree.
    static constexpr qint64 Lowest = std::numeric_limits<qint32>::min();
    static constexpr qint64 Highest = std::numeric_limits<qint32>::max();

    explicit LifePointCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // Button 0 "=", 1 "+", 2 "-" with the value of the box's text.
    void pressButton(int index);
    // Writes the own life points; at 0 or less with "生命归0自动重置" on, they show "0" and
    // the duel restarts once.
    void setOwnLifePoints(const QString &text);

private:
    CommandServices m_c;
    bool m_restarting = false;
};
