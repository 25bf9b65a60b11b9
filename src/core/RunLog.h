#pragma once

#include <QString>
#include <QStringList>

// The plain run log "runtimelog.log": one line per event, written only when the program was
// started with "/check".
class RunLog
{
public:
    explicit RunLog(QString path);

    // True when the arguments after the program's path (arguments[0], as
    // QCoreApplication::arguments() gives them), lower-cased, contain "/check".
    static bool requested(const QStringList &arguments);

    // Switching on empties the file (creates it anew).
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // Appends date, two blanks, time, one blank, the message and CR LF.
    void write(const QString &message) const;

private:
    QString m_path;
    bool m_enabled = false;
};
