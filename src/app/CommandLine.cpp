#include "app/CommandLine.h"

#include "common/NumberReader.h"

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    auto value = [&arguments, &line](qsizetype &i) {
        if (i + 1 >= arguments.size()) {
            line.error = arguments.at(i) + QStringLiteral(" 缺少参数");
            return QString();
        }
        return arguments.at(++i);
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--trial")) {
            line.trial = true;
        } else if (arg == QLatin1String("--quit-at-welcome")) {
            line.quitAtWelcome = true;
        } else if (arg == QLatin1String("--deck")) {
            line.deck = value(i);
        } else if (arg == QLatin1String("--nick")) {
            line.nick = value(i);
        } else if (arg == QLatin1String("--listen")) {
            line.listenPort = int(NumberReader::strict(value(i), 1, 65535).value_or(0));
            if (line.listenPort == 0 && line.error.isEmpty())
                line.error = QStringLiteral("--listen 需要端口号");
        } else if (arg == QLatin1String("--connect")) {
            const QString target = value(i);
            const qsizetype colon = target.lastIndexOf(QLatin1Char(':'));
            line.connectHost = colon > 0 ? target.left(colon) : QString();
            line.connectPort = colon > 0 ? int(NumberReader::strict(target.mid(colon + 1), 1, 65535).value_or(0)) : 0;
            if ((line.connectHost.isEmpty() || line.connectPort == 0) && line.error.isEmpty())
                line.error = QStringLiteral("--connect 需要 主机:端口");
        }
    }
    if (line.listenPort != 0 && !line.connectHost.isEmpty())
        line.error = QStringLiteral("--listen 与 --connect 不能同时使用");
    return line;
}
