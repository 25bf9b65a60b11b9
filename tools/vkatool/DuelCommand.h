#pragma once

#include <QStringList>

// vkatool duel FOLDER SCRIPT: a scripted duel between two copies on the installation.
int runDuelCommand(const QStringList &args);
