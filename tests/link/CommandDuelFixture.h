#pragma once

#include "link/MirrorOperations.h"
#include "link/SentenceReader.h"

#include "table/CommandFixture.h"
#include "table/TableFixture.h"

// A sender with every command, whose sentences arrive in the receiver's log; the receiver's
// reader mirrors them on its opponent half.
class CommandDuelFixture
{
public:
    CommandDuelFixture()
        : mirror(receiver.table, receiver.ops)
        , reader(receiver.table, receiver.history, receiver.ops, mirror)
    {
        sender.history.RoleMark = QStringLiteral("◎");
        sender.history.setSink(
            [this](QString &text) { receiver.table.appendLog(QStringLiteral("\r\n对手的信息：\r\n") + text); });
        reader.attach();
    }

    CommandFixture sender;
    TableFixture receiver;
    MirrorOperations mirror;
    SentenceReader reader;
};
