#include "core/ShortcutBindings.h"

namespace {

QKeySequence firstChord(const QKeySequence &key)
{
    return key.isEmpty() ? QKeySequence() : QKeySequence(key[0]);
}

// Text that reads as no key at all, or as a key Qt does not know ("Ctrl+Nonsense").
bool readable(const QKeySequence &key)
{
    for (int i = 0; i < key.count(); ++i) {
        if (key[i].key() == Qt::Key_unknown || key[i].key() == 0)
            return false;
    }
    return !key.isEmpty();
}

bool clash(const QKeySequence &a, const QKeySequence &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

} // namespace

void ShortcutBindings::add(const QString &name, const QString &caption, const QKeySequence &defaultKey)
{
    m_commands.push_back({ name, caption, defaultKey, defaultKey });
}

void ShortcutBindings::reserve(const QKeySequence &key, const QString &owner)
{
    m_reserved.emplace_back(key, owner);
}

const ShortcutBindings::Command *ShortcutBindings::find(const QString &name) const
{
    for (const Command &command : m_commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

ShortcutBindings::Command *ShortcutBindings::findCommand(const QString &name)
{
    return const_cast<Command *>(std::as_const(*this).find(name));
}

QKeySequence ShortcutBindings::key(const QString &name) const
{
    const Command *command = find(name);
    return command ? command->key : QKeySequence();
}

QString ShortcutBindings::holder(const QKeySequence &key, const QString &except) const
{
    for (const auto &[reserved, owner] : m_reserved) {
        if (clash(reserved, key))
            return owner;
    }
    for (const Command &command : m_commands) {
        if (command.name != except && clash(command.key, key))
            return command.shownName();
    }
    return QString();
}

QString ShortcutBindings::bind(const QString &name, const QKeySequence &key)
{
    Command *command = findCommand(name);
    if (!command)
        return QString();
    const QKeySequence chord = firstChord(key);
    const QString heldBy = holder(chord, name);
    if (!heldBy.isEmpty()) {
        return QStringLiteral("快捷键 %1 已被“%2”使用，请先清除它或换一个键。")
            .arg(chord.toString(QKeySequence::NativeText), heldBy);
    }
    command->key = chord;
    return QString();
}

void ShortcutBindings::clear(const QString &name)
{
    if (Command *command = findCommand(name))
        command->key = QKeySequence();
}

void ShortcutBindings::restoreDefaults()
{
    for (Command &command : m_commands)
        command.key = command.defaultKey;
}

void ShortcutBindings::load(const QMap<QString, QString> &stored)
{
    restoreDefaults();
    // Every change first: a key moved from one command to another is free only once the
    // first command's change is in.
    for (Command &command : m_commands) {
        const auto held = stored.find(command.name);
        if (held == stored.end())
            continue;
        const QKeySequence key = QKeySequence::fromString(held.value(), QKeySequence::PortableText);
        if (held.value().isEmpty() || readable(key))
            command.key = firstChord(key);
    }
    // A file edited by hand may bind one key twice: the first command keeps it.
    for (auto it = m_commands.begin(); it != m_commands.end(); ++it) {
        bool taken = false;
        for (const auto &[reserved, owner] : m_reserved)
            taken = taken || clash(reserved, it->key);
        for (auto before = m_commands.begin(); !taken && before != it; ++before)
            taken = clash(before->key, it->key);
        if (taken)
            it->key = QKeySequence();
    }
}

QMap<QString, QString> ShortcutBindings::stored() const
{
    QMap<QString, QString> changes;
    for (const Command &command : m_commands) {
        if (command.key != command.defaultKey)
            changes.insert(command.name, command.key.toString(QKeySequence::PortableText));
    }
    return changes;
}
