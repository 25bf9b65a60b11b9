#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// One table command: the control it stands for, what it does and when it can be used.
struct TableCommand
{
    // The control name ("mnuDraw", "mnuSend(1)" for a control array, "imgfir"); commands
    // that only exist as a menu caption carry the caption here too.
    QString name;
    // The visible caption ("抽一张卡"), "" for controls without one.
    QString caption;
    QKeySequence shortcut;
    std::function<void()> run;
    // Empty: always enabled.
    std::function<bool()> enabled;
    // Where the command shows: menu paths, a level a "/" ("MnuMonsterPop", "MnuMonsterPop/指示物",
    // "多重卡片操作/全部处理怪兽"), in the order the commands were added. Empty: no menu entry
    // (a button, a text box, a click on the table).
    QStringList menus;
    // A line above the command's entry in each of its menus.
    bool separatorBefore = false;
    // Set for a menu entry with a check mark.
    std::function<bool()> checked;
    // A menu entry that is left out of its menu, rather than shown disabled, while refused.
    bool hiddenWhileRefused = false;
    // Within a menu, entries of a lower rank stand first; equal ranks keep the order added.
    // The command order itself stays as added.
    int menuRank = 0;

    bool isEnabled() const { return !enabled || enabled(); }

    static TableCommand make(const QString &name, const QString &caption, std::function<void()> run,
        std::function<bool()> enabled, const QStringList &menus, const QKeySequence &shortcut = {})
    {
        TableCommand c;
        c.name = name;
        c.caption = caption;
        c.run = std::move(run);
        c.enabled = std::move(enabled);
        c.menus = menus;
        c.shortcut = shortcut;
        return c;
    }
};

// Every table command under its control name. Menus, pop-up menus, buttons and shortcuts are
// built from it, and the scripted duel and the console run commands through it, so a command
// behaves the same however it is reached.
class CommandTable
{
public:
    // Adds a command; a second command under a name already held replaces the first.
    void add(TableCommand command);
    void add(const QString &name, const QString &caption, std::function<void()> run, std::function<bool()> enabled = {},
        const QKeySequence &shortcut = {});

    // By control name first, then by caption; nullptr when neither matches.
    const TableCommand *find(const QString &nameOrCaption) const;
    // Runs the command as a click would: false when it is unknown or disabled now.
    bool run(const QString &nameOrCaption) const;

    // A text box that acts on Enter ("TXT_LP", "txtLPControl", "TXT_TP" ...): the box's text
    // goes to the handler.
    void addTextEntry(const QString &control, std::function<void(const QString &text)> enter);
    // Types the text into the box and presses Enter: false when no such box is known.
    bool enterText(const QString &control, const QString &text) const;

    const std::vector<TableCommand> &all() const { return m_commands; }
    // The commands of one menu path, in order.
    std::vector<const TableCommand *> inMenu(const QString &path) const;

private:
    std::vector<TableCommand> m_commands;
    std::vector<std::pair<QString, std::function<void(const QString &)>>> m_textEntries;
};
