#pragma once

#include <QStringList>

// vkatool save decode FILE: the deciphered records of a duel save, one a line.
// vkatool save encode TEXTFILE FILE: a duel save from plain records (UTF-8, one a line).
int runSaveCommand(const QStringList &args);
