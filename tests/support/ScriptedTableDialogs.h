#pragma once

#include "table/TableDialogs.h"

#include <QStringList>

// Table windows for tests: remembers what was shown and answers from queues (an empty queue
// closes the window without "确定" or cancels the file dialog).
class ScriptedTableDialogs : public TableDialogs
{
public:
    void showDeckError(const QString &report) override { deckErrors.append(report); }
    std::optional<QString> editNote(const QString &note) override
    {
        notesShown.append(note);
        if (noteAnswers.isEmpty())
            return std::nullopt;
        return noteAnswers.takeFirst();
    }
    QString openFileName(const QString &title, const QString &) override
    {
        fileDialogs.append(title);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString saveFileName(const QString &title, const QString &, const QString &) override
    {
        fileDialogs.append(title);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    QStringList deckErrors;
    QStringList notesShown; // the note each editor opened with
    QStringList noteAnswers; // the text each editor closes with through "确定"
    QStringList fileDialogs;
    QStringList fileAnswers;
};
