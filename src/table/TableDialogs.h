#pragma once

#include <QString>

#include <optional>

// The table's secondary windows, as Prompts are its message boxes: the program passes real
// windows, tests and scripted duels pass a version that answers from a queue.
class TableDialogs
{
public:
    virtual ~TableDialogs() = default;

    // The deck error window, modal over the table.
    virtual void showDeckError(const QString &report) = 0;
    // The note editor frmTag: the edited note, or nothing when it was closed without "确定".
    virtual std::optional<QString> editNote(const QString &note) = 0;
    // A file to open or to save; "" when the person cancelled. The filter is Qt's
    // ("卡组文件 (*.ydk)").
    virtual QString openFileName(const QString &title, const QString &filter) = 0;
    virtual QString saveFileName(const QString &title, const QString &filter, const QString &suggested) = 0;
};
