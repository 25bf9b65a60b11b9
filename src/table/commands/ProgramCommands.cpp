/*
 * Registers two menu entries that launch executables found under the program folder, each enabled
 * only while its file exists. The card browser entry falls back to the built-in card search window
 * when the executable is missing and a search opener is set. Every launch goes through the
 * replaceable start function, which by default starts the program detached, with no arguments, in
 * the program folder. A missing file or a failed start shows a message with the native path.
 */
#include "table/commands/ProgramCommands.h"

#include "common/ProgramFolder.h"
#include "core/Prompts.h"
#include "table/CommandTable.h"
#include "table/windows/TableWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
// Suffixes appended to the program folder's path; the leading slash is part of each.
const QString CardBrowser = QStringLiteral("/Cardhall.exe");
const QString Notepad = QStringLiteral("/data/notepad.exe");
} // namespace

ProgramCommands::ProgramCommands(CommandServices services)
    : m_c(services)
    , start([](const QString &program, const QString &workingFolder) {
        return QProcess::startDetached(program, {}, workingFolder);
    })
{ }

void ProgramCommands::registerIn(CommandTable &table)
{
    // Without the card browser the entry opens the built-in card search window.
    TableWindowOpeners &openers = m_c.windows.openers;
    table.add(
        QStringLiteral("内置卡查"), QStringLiteral("内置卡查"),
        [this, &openers] {
            // When neither the file nor an opener exists, run still reports the failure, though
            // the entry's enable test is false then.
            if (present(CardBrowser) || !openers.cardSearch)
                run(CardBrowser);
            else
                openers.cardSearch();
        },
        [this, &openers] { return present(CardBrowser) || bool(openers.cardSearch); });
    table.add(
        QStringLiteral("记事本"), QStringLiteral("记事本"), [this] { run(Notepad); },
        [this] { return present(Notepad); });
}

bool ProgramCommands::present(const QString &suffix) const
{
    return QFileInfo(m_c.s.folder.path(suffix)).isFile();
}

void ProgramCommands::run(const QString &suffix)
{
    const QString program = m_c.s.folder.path(suffix);
    // The file is checked again here, since it can disappear after the menu entry was enabled.
    if (!present(suffix) || !start(program, m_c.s.folder.path(QStringLiteral("/"))))
        m_c.s.prompts.message(QStringLiteral("无法启动") + QDir::toNativeSeparators(program));
}
