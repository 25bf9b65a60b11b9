#include "records/BattleReport.h"

#include "common/GbkCodec.h"
#include "common/LineFile.h"
#include "core/VsMsg.h"

namespace BattleReport {

QByteArray bytes(const VsMsg &wholeLog)
{
    QByteArray text;
    for (int n = 1; n <= wholeLog.MsgNum(); ++n) {
        int index = n;
        // Entries are written as they are stored: an entry with card text spans several lines.
        text.append(gbk::encode(wholeLog.GetMsgV(index)));
        text.append("\r\n", 2);
    }
    return text;
}

bool write(const QString &path, const VsMsg &wholeLog, QString *error)
{
    return LineFile::writeBytes(path, bytes(wholeLog), error);
}

} // namespace BattleReport
