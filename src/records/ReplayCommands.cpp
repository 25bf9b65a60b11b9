/*
 * Adds the "观看战报" command to the session's command table: it asks for a report file and passes the
 * chosen path to `show`. `attach` parents the object to the session, so it is deleted with it.
 */
#include "records/ReplayCommands.h"

#include "link/DuelSession.h"
#include "table/CommandTable.h"
#include "table/TableDialogs.h"

ReplayCommands::ReplayCommands(DuelSession &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{ }

ReplayCommands &ReplayCommands::attach(DuelSession &session)
{
    auto *commands = new ReplayCommands(session, &session);
    commands->registerIn(session.commandTable());
    return *commands;
}

void ReplayCommands::registerIn(CommandTable &table)
{
    // No menu path: the game menu places it after "保存战报".
    TableCommand watch;
    watch.name = Caption;
    watch.caption = Caption;
    // A cancelled dialog gives an empty path, which does nothing; `show` is checked again because
    // it may have been cleared after the menu was enabled.
    watch.run = [this] {
        const QString path = m_session.dialogs().openFileName(Caption, ReportFilter);
        if (!path.isEmpty() && show)
            show(path);
    };
    watch.enabled = [this] { return bool(show); };
    table.add(watch);
}
