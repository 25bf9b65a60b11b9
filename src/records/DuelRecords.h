#pragma once

#include "records/SaveRecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class CommandTable;
class DuelSession;

// Saving and restoring a duel copy's table, and saving its battle report: the commands
// "读取战局", "储存战局" and "保存战报" of the game menu.
class DuelRecords : public QObject
{
    Q_OBJECT
public:
    static inline const QString SavedMessage = QStringLiteral("储存成功!战局储存到决斗盘同目录");
    static inline const QString ReportSavedMessage = QStringLiteral("保存成功");
    static inline const QString LoadSaveTip = QStringLiteral("加载中，请稍后。。。。");
    static inline const QString SaveFilter = QStringLiteral("VKQ战局 (*.vkqsav)");
    static inline const QString ReportFilter = QStringLiteral("文本文档(*.txt)");
    // Tries at a free file name before saving gives up.
    static constexpr int NameTries = 100;

    // key: the save-file key; the installation's default unless a caller sets another.
    DuelRecords(DuelSession &session, const QString &key, QObject *parent = nullptr);
    // Gives the session its record commands; the object lives as long as the session.
    static DuelRecords &attach(DuelSession &session);

    void registerIn(CommandTable &table);

    // The table as a save holds it, with the header record given.
    DuelSnapshot snapshot(const QString &header) const;
    // "储存战局": writes a new save file in the program folder. The path written, or "" when
    // nothing was written (the person has been told why).
    QString SaveDuel();
    // "读取战局" once a file is chosen: reads and checks the whole file first, then restores
    // the table from it. False, with the table as it was, when the file is refused.
    bool LoadDuel(const QString &path);
    // "保存战报" once a file is chosen.
    bool SaveReport(const QString &path);

    bool loading() const { return m_loading; }
    // The moment saves are named after; the clock unless a test sets it.
    std::function<QDateTime()> now;
    // Shows the load tip (a text) and hides it again (""); the window sets it.
    std::function<void(const QString &tip)> showTip;

    // The save file name for a moment, without folder; `attempt` above 1 adds a number.
    static QString fileName(const QDateTime &moment, int attempt);
    // The header as it may travel in a sentence: one line, no arrow, of a sane length.
    static QString headerForSentence(const QString &header);

private:
    void restore(const DuelSnapshot &snapshot);
    // A relative path from a dialog (a script's answer) lies in the program folder.
    QString inFolder(const QString &path) const;
    void refuse(const QString &why);

    DuelSession &m_session;
    QString m_key;
    bool m_loading = false;
};
