#include "table/ui/LogBox.h"
#include "table/LogDelta.h"
#include "table/TableModel.h"

#include <QRandomGenerator>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString applied(const QString &before, const LogDelta &delta)
{
    return delta.insertedFront + before.mid(delta.removedFront) + delta.appended;
}

// What the box shows for a log text: every CR LF, CR or LF is one line break.
QString shown(QString log)
{
    return log.replace(CrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The link's trimming: cut just before the fifth line feed, CR LF in front of the rest.
QString trimmed(const QString &log)
{
    qsizetype at = -1;
    for (int n = 0; n < 5; ++n)
        at = log.indexOf(QLatin1Char('\n'), at + 1);
    return CrLf + log.mid(at);
}

QString lines(int from, int count, const QString &word = QStringLiteral("●→抽了一张卡"))
{
    QString text;
    for (int n = from; n < from + count; ++n)
        text += CrLf + QStringLiteral("对手的信息：") + CrLf + word + QStringLiteral("(%1)").arg(n);
    return text;
}

TEST(LogBoxTest, DeltaFollowsGrowthAndFrontTrimming)
{
    const QString log = lines(0, 20);
    const QString same = lines(0, 40, QStringLiteral("同"));
    const struct
    {
        const char *name;
        QString before;
        QString after;
        bool rebuild;
    } cases[] = {
        { "grows", log, log + lines(20, 1), false },
        { "trimmed and grows", log, trimmed(log) + lines(20, 1), false },
        { "trimmed, a CR LF split", log + QStringLiteral("\r"),
            trimmed(log + QStringLiteral("\r")) + QStringLiteral("\n") + lines(20, 1), false },
        { "identical lines trimmed", same, trimmed(same) + lines(0, 1, QStringLiteral("同")), false },
        { "cleared", log, QString(), true },
        { "from empty", QString(), log, true },
        { "replaced", log, lines(100, 20), true },
        { "changed inside", log, QString(log).replace(QStringLiteral("(3)"), QStringLiteral("(x)")), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LogDelta delta = LogDelta::between(c.before, c.after);
        EXPECT_EQ(delta.rebuild, c.rebuild);
        if (!delta.rebuild)
            EXPECT_EQ(applied(c.before, delta), c.after);
    }
}

TEST(LogBoxTest, BoxShowsExactlyTheLogThroughAFlood)
{
    LogBox box;
    TableModel table;
    QObject::connect(&table, &TableModel::logChanged, &box, [&] { box.follow(table.logText()); });
    QRandomGenerator random(7);
    for (int n = 0; n < 400; ++n) {
        QString log = table.logText();
        if (!log.isEmpty() && log.count(QLatin1Char('\n')) > 30)
            log = trimmed(log);
        // Now and then a line ends in a bare CR or starts with a LF, splitting a CR LF.
        const quint32 shape = random.bounded(6);
        const QString tail = shape == 0 ? QStringLiteral("\r") : shape == 1 ? QStringLiteral("\n") : QString();
        table.setLogText(log + lines(n, 1) + tail);
        ASSERT_EQ(box.toPlainText(), shown(table.logText())) << n;
    }
    table.setLogText(QString());
    EXPECT_EQ(box.toPlainText(), QString());
}

TEST(LogBoxTest, LogAndBoxStayWithinTheirCaps)
{
    TableModel table;
    LogBox box;
    QObject::connect(&table, &TableModel::logChanged, &box, [&] { box.follow(table.logText()); });
    // A peer sends huge lines: the model keeps whole lines at its end, within its cap.
    const QString huge(1024 * 1024, QLatin1Char('x'));
    for (int n = 0; n < 3; ++n)
        table.appendLog(CrLf + huge + QString::number(n));
    EXPECT_LE(table.logText().size(), TableModel::MaxLogChars);
    EXPECT_TRUE(table.logText().endsWith(QStringLiteral("x2")));
    EXPECT_LE(box.document()->characterCount(), LogBox::MaxChars + 1);
    EXPECT_TRUE(box.toPlainText().endsWith(QStringLiteral("x2")));

    // Many short lines: the box keeps the newest MaxLines.
    table.setLogText(QString());
    for (int n = 0; n < LogBox::MaxLines + 500; ++n)
        table.appendLog(CrLf + QStringLiteral("行%1").arg(n));
    EXPECT_LE(box.blockCount(), LogBox::MaxLines);
    EXPECT_TRUE(box.toPlainText().endsWith(QStringLiteral("行%1").arg(LogBox::MaxLines + 499)));
    // The model still holds every line that fits its size.
    EXPECT_TRUE(table.logText().startsWith(CrLf + QStringLiteral("行0")));
}

} // namespace
