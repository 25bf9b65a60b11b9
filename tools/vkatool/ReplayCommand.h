#pragma once

#include <QStringList>

// vkatool replay REPORT [--at N] [--folder FOLDER]: the table rebuilt from a battle report,
// after its first N sentences (all without --at), as one line of the duel script's state
// JSON. The installation in FOLDER gives the card numbers; without it cards go by name only.
int runReplayCommand(const QStringList &args);
