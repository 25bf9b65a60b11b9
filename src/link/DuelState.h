#pragma once

#include <QJsonObject>
#include <QStringList>

class TableModel;

// One copy's table as a scripted duel prints it: the own half in full, the picture of the
// opponent's half, the turn, the last log lines and the messages shown since the last print.
QJsonObject DuelStateJson(const TableModel &table, const QStringList &messages);
