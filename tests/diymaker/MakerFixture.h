/*
 * Builds a temporary program folder for maker tests. It holds a data subfolder, an optional
 * executable file named Varkona for the duel program, and an INI settings store. The DiyMaker is
 * created only when start is called, so a test can write the DIY file first. Prompts are answered
 * from a queue that the test fills beforehand with answer.
 */
#pragma once

#include "common/LineFile.h"
#include "diymaker/DiyMaker.h"
#include "diymaker/MakerPrompts.h"
#include "diymaker/MakerSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// A program folder with the duel program beside the maker, a DIY file of our choosing and a
// private settings store; the maker is started on demand.
struct MakerFixture
{
    // The folder and everything written into it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    QueuedPrompts prompts;
    std::unique_ptr<MakerSettings> settings;
    std::unique_ptr<DiyMaker> maker;

    // Pass false to get a folder with no Varkona file.
    MakerFixture(bool duelProgram = true)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        if (duelProgram) {
            QFile program(dir.filePath(QStringLiteral("Varkona")));
            program.open(QIODevice::WriteOnly);
            program.write("#!/bin/sh\n");
            program.close();
            // The owner's execute bit makes the file count as a runnable program.
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        settings = std::make_unique<MakerSettings>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    // The DIY file lives at data/diycards.dll under the folder.
    void writeDiy(const QStringList &lines) { LineFile::write(path(QStringLiteral("data/diycards.dll")), lines); }
    QStringList readDiy() const
    {
        return LineFile::read(path(QStringLiteral("data/diycards.dll")))
            .value_or(QStringList { QStringLiteral("<none>") });
    }
    void writeFile(const QString &relative, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray readFile(const QString &relative) const
    {
        QFile file(path(relative));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    bool start()
    {
        // The maker keeps references to prompts and settings; maker is declared last, so it is
        // destroyed before them.
        maker = std::make_unique<DiyMaker>(ProgramFolder(dir.path()), prompts, *settings);
        return maker->load();
    }
    DiyMaker &m() { return *maker; }
    CardEntry *lastEntry() const
    {
        CardEntry *last = nullptr;
        // Picks the open entry with the largest NUM, or nullptr when none is open.
        for (CardEntry *e : maker->openEntries())
            last = !last || e->NUM > last->NUM ? e : last;
        return last;
    }
    // Confirms the questions the next prompts ask with these answers.
    void answer(std::initializer_list<const char *> answers)
    {
        // Answers are queued in order, and each prompt takes the next one.
        for (const char *a : answers)
            prompts.queue(QString::fromUtf8(a));
    }
};

// Row 1 is an effect monster and row 2 a quick-play spell.
inline const QStringList TwoCards = { QStringLiteral("[甲]"),
    QStringLiteral("效果怪兽,种族：战士,属性：光,星级：4,攻击：1800,防御：1500,效果：抽1张"), QStringLiteral("[乙]"),
    QStringLiteral("魔法种类：速攻,效果：抽2张") };
