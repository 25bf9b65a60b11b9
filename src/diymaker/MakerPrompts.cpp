/*
 * Answers every prompt from a first-in, first-out queue, while logging each prompt's text to
 * m_asked and each message text to m_messages.
 */
#include "diymaker/MakerPrompts.h"

// Swapping hands over the collected messages and leaves m_messages empty, so each message is
// returned once.
QStringList QueuedPrompts::takeMessages()
{
    QStringList taken;
    taken.swap(m_messages);
    return taken;
}

std::optional<QString> QueuedPrompts::next()
{
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

void QueuedPrompts::message(const QString &text, const QString &)
{
    m_messages.append(text);
    m_asked.append(text);
}

bool QueuedPrompts::question(const QString &text, const QString &)
{
    m_asked.append(text);
    const auto answer = next();
    return answer && *answer == QStringLiteral("是");
}

// An empty queue or "取消" cancels, "是" is Yes, and any other text counts as No.
MakerPrompts::Answer QueuedPrompts::questionWithCancel(const QString &text, const QString &)
{
    m_asked.append(text);
    const auto answer = next();
    if (!answer || *answer == QStringLiteral("取消"))
        return Cancel;
    return *answer == QStringLiteral("是") ? Yes : No;
}

std::optional<QString> QueuedPrompts::input(const QString &prompt, const QString &, const QString &)
{
    m_asked.append(prompt);
    return next();
}

QString QueuedPrompts::openFileName(const QString &title, const QString &, const QString &)
{
    m_asked.append(title);
    return next().value_or(QString());
}
