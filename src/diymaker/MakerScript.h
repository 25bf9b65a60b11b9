#pragma once

#include "common/ProgramFolder.h"
#include "diymaker/MakerPrompts.h"
#include "diymaker/MakerSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DiyMaker;

// The card maker without windows, driven by the lines of a script: press, answer, select, type,
// in WINDOW ..., close and state (one JSON line of the lists and the open windows).
class MakerScript
{
public:
    MakerScript(ProgramFolder folder, std::unique_ptr<MakerSettings> settings);
    ~MakerScript();

    // The main window's start; false with error() set when the program would end.
    bool start();
    // Runs the lines; false at the first that cannot be run, with error() naming it.
    bool run(const QStringList &lines);
    bool runLine(const QString &line);

    const QString &error() const { return m_error; }
    DiyMaker &maker() { return *m_maker; }
    QueuedPrompts &prompts() { return m_prompts; }
    bool ended() const { return m_ended; }
    QString stateLine();

    std::function<void(const QString &line)> print;

private:
    bool fail(const QString &message);
    bool inWindow(const QString &window, const QString &rest);

    ProgramFolder m_folder;
    QueuedPrompts m_prompts;
    std::unique_ptr<MakerSettings> m_settings;
    std::unique_ptr<DiyMaker> m_maker;
    QString m_error;
    int m_lineNumber = 0;
    bool m_ended = false;
};
