#include "table/CommandTable.h"

void CommandTable::add(TableCommand command)
{
    for (TableCommand &held : m_commands) {
        if (held.name == command.name) {
            held = std::move(command);
            return;
        }
    }
    m_commands.push_back(std::move(command));
}

void CommandTable::add(const QString &name, const QString &caption, std::function<void()> run,
    std::function<bool()> enabled, const QKeySequence &shortcut)
{
    TableCommand command;
    command.name = name;
    command.caption = caption;
    command.shortcut = shortcut;
    command.run = std::move(run);
    command.enabled = std::move(enabled);
    add(std::move(command));
}

const TableCommand *CommandTable::find(const QString &nameOrCaption) const
{
    for (const TableCommand &command : m_commands) {
        if (command.name == nameOrCaption)
            return &command;
    }
    for (const TableCommand &command : m_commands) {
        if (!command.caption.isEmpty() && command.caption == nameOrCaption)
            return &command;
    }
    return nullptr;
}

bool CommandTable::run(const QString &nameOrCaption) const
{
    const TableCommand *command = find(nameOrCaption);
    if (!command || !command->isEnabled() || !command->run)
        return false;
    command->run();
    return true;
}

std::vector<const TableCommand *> CommandTable::inMenu(const QString &path) const
{
    std::vector<const TableCommand *> found;
    for (const TableCommand &command : m_commands) {
        if (command.menus.contains(path))
            found.push_back(&command);
    }
    return found;
}

void CommandTable::addTextEntry(const QString &control, std::function<void(const QString &text)> enter)
{
    for (auto &held : m_textEntries) {
        if (held.first == control) {
            held.second = std::move(enter);
            return;
        }
    }
    m_textEntries.emplace_back(control, std::move(enter));
}

bool CommandTable::enterText(const QString &control, const QString &text) const
{
    for (const auto &held : m_textEntries) {
        if (held.first == control) {
            held.second(text);
            return true;
        }
    }
    return false;
}
