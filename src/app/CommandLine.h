#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for besides "/check": a deck to choose first, and trial play or
// a direct link started without the welcome screen.
struct CommandLine
{
    QString deck; // --deck NAME
    bool trial = false; // --trial
    int listenPort = 0; // --listen PORT
    QString connectHost; // --connect HOST:PORT
    int connectPort = 0;
    QString nick; // --nick NAME
    // --quit-at-welcome: start up headless-friendly (messages go to standard error) and end
    // once the welcome screen is shown; an installed copy proves with it that it starts.
    bool quitAtWelcome = false;
    QString error; // a message when the options make no sense

    static CommandLine parse(const QStringList &arguments);
};
