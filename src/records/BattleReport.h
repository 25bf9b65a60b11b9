#pragma once

#include <QByteArray>
#include <QString>

class VsMsg;

// The battle report: the whole duel log, one entry after another, each followed by CR LF, in
// GBK as every text file of the program.
namespace BattleReport {

QByteArray bytes(const VsMsg &wholeLog);
// Writes the report atomically; false with *error set when the file could not be written.
bool write(const QString &path, const VsMsg &wholeLog, QString *error);

} // namespace BattleReport
