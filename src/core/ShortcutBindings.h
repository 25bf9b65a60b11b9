#pragma once

#include <QKeySequence>
#include <QMap>
#include <QString>

#include <vector>

// The table's commands with the keys the player bound to them. Built from the commands'
// own keys (the defaults) and the player's changes, which are all that is stored: a name
// with the key's portable text, or "" for a key the player took away. A key is never bound
// to two commands, nor to one of the window's own keys.
class ShortcutBindings
{
public:
    struct Command
    {
        QString name;
        QString caption;
        QKeySequence defaultKey;
        QKeySequence key;

        // What the player reads: the caption, or the control name when there is none.
        QString shownName() const { return caption.isEmpty() ? name : caption; }
    };

    // Adds a command bound to its default key.
    void add(const QString &name, const QString &caption, const QKeySequence &defaultKey);
    // A key the window keeps for itself ("历史卡组"'s Ctrl+F1 ...), named after its owner.
    void reserve(const QKeySequence &key, const QString &owner);

    const std::vector<Command> &all() const { return m_commands; }
    const Command *find(const QString &name) const;
    QKeySequence key(const QString &name) const;

    // Who holds the key (a command other than `except`, or a reserved key's owner): "" when
    // nobody does. Sequences that start alike clash as well, as the second could not be typed.
    QString holder(const QKeySequence &key, const QString &except = QString()) const;
    // Binds the key (only its first chord) to the command; refused, changing nothing, when
    // someone else holds it: then the answer is the message that says so. "" when bound.
    QString bind(const QString &name, const QKeySequence &key);
    // Takes the command's key away.
    void clear(const QString &name);
    void restoreDefaults();

    // Applies stored changes over the defaults. Names no command has, and keys that do not
    // read, are left out; a key stored for two commands stays with the first.
    void load(const QMap<QString, QString> &stored);
    // The changes from the defaults, as stored.
    QMap<QString, QString> stored() const;

private:
    Command *findCommand(const QString &name);

    std::vector<Command> m_commands;
    std::vector<std::pair<QKeySequence, QString>> m_reserved;
};
