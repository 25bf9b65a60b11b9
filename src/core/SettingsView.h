#pragma once

#include <QMap>
#include <QStringList>

// What applying the settings changes on the duel table; the table implements it.
class SettingsView
{
public:
    virtual ~SettingsView() = default;
    // Rebuilds the phrase menu from the custom phrases (one empty entry when there are none).
    virtual void UpMenu(const QStringList &customPhrases) = 0;
    // Switch 9: the info panel floats next to the hovered card instead of sitting below the log.
    virtual void setInfoPanelFloating(bool floating) = 0;
    // Switch 10: the status bar is hidden and the menu "多重卡片操作" shown, or the reverse.
    virtual void setStatusBarHidden(bool hidden) = 0;
    // The player's changes to the shortcut keys (Settings::shortcuts) take effect.
    virtual void setShortcuts(const QMap<QString, QString> &stored) { Q_UNUSED(stored); }
};
