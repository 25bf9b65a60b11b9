#pragma once

#include <QStringList>

// vkatool duel [--keep DIR] FOLDER SCRIPT: a scripted duel between two copies, each in a copy
// of the installation (left as DIR/A and DIR/B with --keep).
int runDuelCommand(const QStringList &args);
