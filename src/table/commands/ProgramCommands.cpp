#include "table/commands/ProgramCommands.h"

#include "common/ProgramFolder.h"
#include "core/Prompts.h"
#include "table/CommandTable.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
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
    // Without the card browser the entry waits for the built-in card search window.
    table.add(
        QStringLiteral("内置卡查"), QStringLiteral("内置卡查"), [this] { run(CardBrowser); },
        [this] { return present(CardBrowser); });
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
    if (!present(suffix) || !start(program, m_c.s.folder.path(QStringLiteral("/"))))
        m_c.s.prompts.message(QStringLiteral("无法启动") + QDir::toNativeSeparators(program));
}
