#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CommandTable;
class DuelSession;

// "观看战报" on the table's game menu: a saved battle report is chosen and played back in a
// window of its own.
class ReplayCommands : public QObject
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("观看战报");
    static inline const QString ReportFilter = QStringLiteral("文本文档(*.txt)");

    explicit ReplayCommands(DuelSession &session, QObject *parent = nullptr);
    // Gives the session the command; the object lives as long as the session.
    static ReplayCommands &attach(DuelSession &session);

    void registerIn(CommandTable &table);

    // Opens the replay window on a report file; the program sets it. Without it the command
    // stays disabled, as there is nothing to show the replay in.
    std::function<void(const QString &path)> show;

private:
    DuelSession &m_session;
};
