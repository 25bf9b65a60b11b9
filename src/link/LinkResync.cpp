#include "link/LinkResync.h"

#include "common/TextHelpers.h"
#include "link/DirectLink.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

LinkResync::LinkResync(DirectLink &link, TableOperations &operations, TableModel &table, QObject *parent)
    : QObject(parent)
    , m_operations(operations)
    , m_table(table)
{
    // After the open announcement, which the link's wiring sends on the same signal.
    connect(&link, &DirectLink::checked, this, &LinkResync::linked, Qt::DirectConnection);
}

void LinkResync::linked()
{
    // The first link of a session has nothing to repair.
    if (++m_links < 2)
        return;
    m_table.appendLog(CrLf + Note);
    m_operations.announceField();
}
