#pragma once

#include <QObject>
#include <QString>

class DirectLink;
class TableModel;
class TableOperations;

// A link made again (after "重新连接", or after the connection dropped) finds two pictures
// that missed whatever was done while apart. Both copies pass the version check at the same
// moment, so each states its own field right then (the turn-end statement's block) and each
// mirror is rebuilt from the other's statement without a player doing anything.
class LinkResync : public QObject
{
    Q_OBJECT
public:
    static inline const QString Note
        = QStringLiteral("(tip: 重新连接成功，已向对方发送己方场地信息，双方的场地画面将各自重建)");

    LinkResync(DirectLink &link, TableOperations &operations, TableModel &table, QObject *parent = nullptr);

private:
    void linked();

    TableOperations &m_operations;
    TableModel &m_table;
    int m_links = 0;
};
