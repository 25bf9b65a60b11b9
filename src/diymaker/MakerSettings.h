#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The card maker's per-user store, application "VKA-DIY": the four switches, the values an
// entry window had last, and the races and attributes a person added. Booleans are kept as
// "True"/"False", numbers as decimal text.
class MakerSettings
{
public:
    // The platform's native per-user store.
    MakerSettings();
    // Any store; tests pass a file of their own.
    explicit MakerSettings(std::unique_ptr<QSettings> store);

    QString read(const QString &section, const QString &key, const QString &fallback) const;
    void write(const QString &section, const QString &key, const QString &value);
    bool readBool(const QString &section, const QString &key, bool fallback) const;
    void writeBool(const QString &section, const QString &key, bool value);
    void sync();

    // "ZZ_LIST"/"SX_LIST" n from 1 up to the first missing key.
    QStringList readList(const QString &section, const QString &prefix) const;
    // Stores value under the first free number.
    void appendToList(const QString &section, const QString &prefix, const QString &value);

    // The four switches, loaded when the main window loads and stored when it closes or saves.
    bool noSave = false; // the exit warning is off
    bool autoSave = true;
    bool autoSelect = true;
    bool shiftForward = true;
    void loadSwitches();
    void storeSwitches();

private:
    std::unique_ptr<QSettings> m_store;
};
