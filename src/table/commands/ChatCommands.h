#pragma once

#include "table/commands/CommandServices.h"

#include <QString>

class CommandTable;

// What a player says rather than moves: chat lines, phase panels and phase buttons, the
// phase declarations and custom phrases, the end of the turn, and the chance tools (coin,
// die, random number).
class ChatCommands
{
public:
    explicit ChatCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // The end-of-turn summary, sent after the role mark and "→".
    QString turnEndSummary() const;

    // A text a person typed, made safe to send as a sentence: "→" would make the peer take
    // it for a move, so it becomes "[X]".
    static QString asFreeText(QString text);

private:
    void registerChance(CommandTable &table);

    void sendChatLine(const QString &text);
    // A click on status bar panel 1 to 12; the phase panels declare their phase.
    void clickPanel(int panel);
    void endTurn();
    void tossCoin();
    void rollDie();
    void randomNumber();

    CommandServices m_c;
};
