#include "core/CommandConsole.h"

#include "common/TextHelpers.h"
#include "core/Prompts.h"

#include <QRegularExpression>

CommandConsole::CommandConsole(Prompts &prompts, std::function<void(const QString &)> run)
    : m_prompts(prompts)
    , m_run(std::move(run))
{ }

void CommandConsole::load(const QString &log, const QString &roleMark)
{
    m_lines.clear();
    m_selected = -1;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString &line : log.split(lineBreak)) {
        // An empty role mark is in every line: the list then stays empty.
        if (line.contains(roleMark) || !line.contains(QStringLiteral("→")) || line.contains(QStringLiteral("＼＼"))
            || line.contains(QStringLiteral("回合结束")) || line.contains(QStringLiteral("没有发送成功")))
            continue;
        m_lines.append(line);
    }
}

void CommandConsole::select(int row)
{
    m_selected = row >= 0 && row < m_lines.size() ? row : -1;
}

QString CommandConsole::commandOf(const QString &line)
{
    const qsizetype bracket = line.indexOf(QLatin1Char(']'));
    return bracket < 0 ? line : line.mid(bracket + 1);
}

bool CommandConsole::execute()
{
    if (m_selected < 0 || m_selected >= m_lines.size())
        return false;
    const QString command = commandOf(m_lines.at(m_selected));
    const QString question = QStringLiteral("如果这个命令已经执行,重复执行可能出现问题.") + CrLf
        + QStringLiteral("确认执行 ") + command + QStringLiteral("命令?");
    if (!m_prompts.question(question, QStringLiteral("执行命令")))
        return false;
    if (m_run)
        m_run(command);
    return true;
}
