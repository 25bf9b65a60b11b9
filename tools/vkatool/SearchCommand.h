#pragma once

#include <QStringList>

// vkatool search FOLDER [--kind K] [--level L] [--attribute A] [--race R] [--subkind S]
// [--atk-min N] [--atk-max N] [--def-min N] [--def-max N] [--text1 T] [--text2 T]: the card
// search window's query over an installation, one JSON object per shown row, in list order.
int runSearchCommand(const QStringList &args);
