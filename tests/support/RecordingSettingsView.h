#pragma once

#include "core/SettingsView.h"

#include <QStringList>

#include <optional>

// A duel table stand-in that remembers what applying the settings asked of it.
class RecordingSettingsView : public SettingsView
{
public:
    void UpMenu(const QStringList &customPhrases) override { menus.append(customPhrases); }
    void setInfoPanelFloating(bool floating) override { infoPanelFloating = floating; }
    void setStatusBarHidden(bool hidden) override { statusBarHidden = hidden; }
    void setShortcuts(const QMap<QString, QString> &stored) override { shortcuts = stored; }

    QList<QStringList> menus; // every phrase menu built, in order
    std::optional<bool> infoPanelFloating;
    std::optional<bool> statusBarHidden;
    std::optional<QMap<QString, QString>> shortcuts;
};
