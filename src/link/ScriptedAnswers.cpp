#include "link/ScriptedAnswers.h"

QStringList ScriptedAnswers::takeMessages()
{
    QStringList taken;
    taken.swap(m_messages);
    return taken;
}

std::optional<QString> ScriptedAnswers::next()
{
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

void ScriptedAnswers::message(const QString &text, const QString &)
{
    m_messages.append(text);
}

QString ScriptedAnswers::input(const QString &, const QString &, const QString &, bool *ok)
{
    const std::optional<QString> answer = next();
    if (ok)
        *ok = answer.has_value();
    return answer.value_or(QString());
}

bool ScriptedAnswers::question(const QString &, const QString &)
{
    static const QStringList yes { QStringLiteral("是"), QStringLiteral("yes"), QStringLiteral("y"),
        QStringLiteral("1") };
    const std::optional<QString> answer = next();
    return answer && yes.contains(answer->trimmed(), Qt::CaseInsensitive);
}

void ScriptedAnswers::showDeckError(const QString &report)
{
    m_messages.append(report);
}

std::optional<QString> ScriptedAnswers::editNote(const QString &)
{
    return next();
}


QString ScriptedAnswers::openFileName(const QString &, const QString &)
{
    return next().value_or(QString());
}

QString ScriptedAnswers::saveFileName(const QString &, const QString &, const QString &)
{
    return next().value_or(QString());
}
