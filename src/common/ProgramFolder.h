#pragma once

#include <QString>

#include <functional>

// The folder the program runs from, and the one way to turn a fixed suffix such as
// "\data\deck\" or "/Data/frm" into a real path: separators are normalised and each
// component is matched case-insensitively against what exists on disk.
//
// An installed copy usually sits in a folder the player cannot write (/opt/varkona). Both
// programs then work in a per-user copy of that folder instead, made on the first start, so
// settings, decks, saves, reports and DIY cards still live beside the data they belong to.
class ProgramFolder
{
public:
    // programs: the folder holding the executables, when it is not root itself.
    explicit ProgramFolder(QString root, QString programs = QString());

    // The folder both programs work in: the folder of the running executable when it can
    // be written, else the per-user folder (made from it when missing).
    static ProgramFolder ofApplication();

    using WritableCheck = std::function<bool(const QString &folder)>;
    // The choice behind ofApplication(), with its inputs given. An existing per-user folder is
    // taken as it stands, damaged or not, so nothing of the player's is ever overwritten; a
    // missing one is copied from programs in full before it is used. When that copy fails,
    // *error says why and the program folder is used as it is.
    static ProgramFolder choose(
        const QString &programs, const QString &perUser, const WritableCheck &writable, QString *error = nullptr);
    // $XDG_DATA_HOME/varkona, or ~/.local/share/varkona when that variable is unset or relative.
    static QString perUserRoot();
    // Whether files can be made in the folder and in its data folder.
    static bool isWritable(const QString &folder);

    const QString &root() const { return m_root; }
    // Where the executables are; root() unless the per-user folder is in use.
    const QString &programs() const { return m_programs; }
    bool isPerUser() const { return m_programs != m_root; }
    // One line naming the folder in use, for the run log and the about window.
    QString describe() const;

    // The real path for a suffix; components that do not exist keep the spelling given.
    // A suffix ending in a separator gives a path ending in "/".
    QString path(const QString &suffix) const;

private:
    QString m_root;
    QString m_programs;
};
