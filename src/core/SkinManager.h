#pragma once

#include "common/ProgramFolder.h"

#include <QString>
#include <QStringList>

class Prompts;
struct Settings;

// The skin manager's lists and buttons: the skins under Data\frm ("默认皮肤" first), the chosen
// skin's information lines and preview picture, and applying a skin for the next start.
class SkinManager
{
public:
    static inline const QString DefaultEntry = QStringLiteral("默认皮肤");

    SkinManager(Settings &settings, ProgramFolder folder, Prompts &prompts);

    // "刷新列表" and loading: fills the list and selects the configured skin without
    // choosing it (a refill never runs the choice, so a broken skin cannot report itself
    // again and again).
    void reload();
    // Chooses an entry as the list's selection does. A skin that vanished or lacks its
    // folder, name or author is reported, the list is refilled and "默认皮肤" is chosen.
    void choose(int index);
    // "应用": the chosen skin becomes the configured one and the settings are saved.
    void apply();

    const QStringList &entries() const { return m_entries; }
    int selected() const { return m_selected; }
    const QStringList &information() const { return m_information; }
    // The preview picture file; "" for none.
    const QString &preview() const { return m_preview; }

private:
    enum class Fault { None, Missing, Invalid };
    void chooseDefault();
    // Shows a skin's information and preview; a fault changes nothing.
    Fault describe(int index);
    QString definitionPath(const QString &skin) const;

    Settings &m_settings;
    ProgramFolder m_folder;
    Prompts &m_prompts;
    QStringList m_entries;
    int m_selected = 0;
    QStringList m_information;
    QString m_preview;
};
