#pragma once

#include <QStringView>

// How the lines of a duel log are told apart: a player's own entry starts with its message
// number, and a sentence starts with its role mark (or none) right before its first "→".
namespace LogLines {

// The length of the message number "[n] " that starts a line of the log, 0 when there is none.
qsizetype numberLength(QStringView line);

// Whether the line is a sentence; *mark gets the role mark. A "→" further on (a card name, a
// chat line, a note) says nothing about whose line it is.
bool startsSentence(QStringView line, QStringView *mark = nullptr);

} // namespace LogLines
