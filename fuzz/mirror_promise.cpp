// Random command sequences and drops on two duel copies whose sentences reach each other's log: after
// every command, once the delayed steps have run, each copy's picture of the other's half must
// equal that half in all that is public. Any difference aborts with the two halves printed.
#include "link/MirrorPromise.h"
#include "link/SessionPair.h"
#include "table/windows/PlacementDialog.h"
#include "table/windows/TableWindows.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

const QStringList &records()
{
    static const QStringList list {
        QStringLiteral("[甲]效果怪兽,种族：战士族,属性：光,星级：4,攻击：1800,防御：1500"),
        QStringLiteral("效果文"),
        QStringLiteral("[乙]魔法种类：速攻"),
        QStringLiteral("抽2张"),
        QStringLiteral("[丙]陷阱种类：反击"),
        QStringLiteral("无效"),
        QStringLiteral("[甲乙]融合怪兽,种族：龙族,属性：暗,星级：8,攻击：3000,防御：2500"),
        QString(),
        QStringLiteral("[戊]普通怪兽,种族：兽族,属性：地,星级：3,攻击：1000,防御：1000"),
        QString(),
        QStringLiteral("[己]魔法种类：场地"),
        QString(),
    };
    return list;
}

QStringList deck()
{
    static const QStringList entries { QStringLiteral("[效果怪兽][甲] 1800 1500"), QStringLiteral("[速攻魔法][乙] "),
        QStringLiteral("[反击陷阱][丙] "), QStringLiteral("[普通怪兽][戊] 1000 1000"),
        QStringLiteral("[场地魔法][己] ") };
    QStringList cards;
    for (int i = 0; i < 45; ++i)
        cards << entries[i % entries.size()];
    return cards;
}

// The pair holds no accepted deck, and a deal refused for its deck wipes the own table
// without a sentence; dealing is played by the two-copy test over the link instead.
bool dealing(const TableCommand &command)
{
    static const QStringList names { QStringLiteral("imgfir"), QStringLiteral("imgsec"), QStringLiteral("whoXG(0)"),
        QStringLiteral("whoXG(1)") };
    return names.contains(command.name);
}

// Lets the delayed steps of a command run (a card turned face down after its pause).
void settle(DuelSession &session)
{
    while (!session.scheduler().idle()) {
        QEventLoop loop;
        QObject::connect(&session.scheduler(), &MoveScheduler::becameIdle, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void select(DuelSession &session, uint8_t where)
{
    TableModel &t = session.table();
    const int places = TableModel::FieldSlots + t.HandCount() + 4;
    const int pick = where % places;
    if (pick < TableModel::FieldSlots + t.HandCount()) {
        if (pick >= TableModel::FieldSlots || !t.own(pick).isEmpty())
            session.operations().clickOwnSlot(pick);
    } else {
        session.operations().clickPile(pick - TableModel::FieldSlots - t.HandCount());
    }
}

// One step inside an open window, chosen by the byte: in the placement dialog a zone, a
// position, a token count, "确定" or "取消(Esc)"; in another window a row, a control or its
// close box.
QString inWindow(TableWindow &window, uint8_t choice)
{
    auto *dialog = qobject_cast<PlacementDialog *>(&window);
    if (!dialog) {
        // Another window: a row, a control usable now, or the close box.
        const int r = choice % 10;
        QStringList controls = window.controls();
        // The deck manager's export and editor reach outside the copies.
        for (const char *outside : { "Command2", "OutDeck", "Command5", "EditDeck" })
            controls.removeAll(QString::fromLatin1(outside));
        if (r < 4 && window.rowCount() > 0) {
            const int row = (choice / 10) % window.rowCount();
            window.select(row);
            return QStringLiteral("select %1").arg(row + 1);
        }
        if (r < 9 && !controls.isEmpty()) {
            const QString control = controls.at((choice / 10) % controls.size());
            window.press(control);
            return QStringLiteral("press ") + control;
        }
        window.closeBox();
        return QStringLiteral("close");
    }
    QStringList steps { QStringLiteral("确定"), QStringLiteral("确定"), QStringLiteral("取消(Esc)") };
    for (int zone = 0; zone < PlacementDialog::Zones; ++zone)
        steps << QStringLiteral("opt_chose(%1)").arg(zone);
    for (int option = 0; option < PlacementDialog::Positions; ++option)
        steps << QStringLiteral("optStatue(%1)").arg(option);
    const int count = int(steps.size());
    if (dialog->tokenFrameShown() && choice % (count + 1) == count) {
        const QString number = QString::number(choice % 7);
        dialog->type(QStringLiteral("txtNumber"), number);
        return QStringLiteral("type txtNumber ") + number;
    }
    // Disabled and hidden controls refuse the press.
    const QString control = steps[choice % count];
    dialog->press(control);
    return QStringLiteral("press ") + control;
}

void check(SessionPair &pair, const QStringList &trail)
{
    for (int copy : { 0, 1 }) {
        const QStringList differences = MirrorDifferences(pair.copy(copy).table(), pair.copy(1 - copy).table());
        if (!differences.isEmpty()) {
            fprintf(stderr, "copy %d as the other sees it:\n%s\nafter:\n%s\n", copy,
                differences.join(QLatin1Char('\n')).toUtf8().constData(),
                trail.join(QLatin1Char('\n')).toUtf8().constData());
            abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SessionPair pair(records());
    for (int copy : { 0, 1 }) {
        pair.stackDeck(copy, deck());
        pair.copy(copy).table().TurnNumber = copy + 1;
        pair.copy(copy).random().seed(copy);
    }
    QStringList trail; // the moves so far, as duel script lines
    constexpr size_t StepBytes = 4;
    for (size_t at = 0; at + StepBytes <= size && at < 64 * StepBytes; at += StepBytes) {
        const int copy = data[at] & 1;
        DuelSession &session = pair.copy(copy);
        pair.person(copy).queue(QString::number(int(data[at + 3] % 8)));
        // An open window takes the copy's input until it closes.
        if (TableWindow *window = session.windows().top()) {
            const QString step = inWindow(*window, data[at + 2]);
            trail << QStringLiteral("%1 in %2 %3")
                         .arg(copy == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                         .arg(window->name(), step);
            settle(session);
            check(pair, trail);
            continue;
        }
        select(session, data[at + 1]);
        if (data[at + 2] % 8 == 7) {
            // A drop instead of a command: the selection is dragged onto a point of a 16 x 16
            // grid over the table.
            TableModel &t = session.table();
            DropActions &drops = session.drops();
            const DragSource source = t.CurrentArea == TableModel::OwnSlotArea ? drops.pressOwnCard(t.SelectedSlot)
                                                                               : drops.pressPile(t.CurrentArea);
            const QPoint point((data[at + 3] % 16) * 962 + 481, (data[at + 3] / 16) * 595 + 297);
            const bool ctrl = data[at] & 2;
            trail << QStringLiteral("%1 drag %2/%3 to %4,%5%6")
                         .arg(copy == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                         .arg(int(source.kind))
                         .arg(source.index)
                         .arg(point.x())
                         .arg(point.y())
                         .arg(ctrl ? QStringLiteral(" ctrl") : QString());
            drops.drop(source, drops.targetAt(point), ctrl);
            settle(session);
            check(pair, trail);
            continue;
        }
        std::vector<const TableCommand *> enabled;
        for (const TableCommand &command : session.commands().all()) {
            if (command.isEnabled() && !dealing(command))
                enabled.push_back(&command);
        }
        if (enabled.empty())
            continue;
        const TableCommand &command = *enabled[data[at + 2] % enabled.size()];
        trail << QStringLiteral("%1 select %2/%3; answer %4; press %5")
                     .arg(copy == 0 ? QLatin1Char('A') : QLatin1Char('B'))
                     .arg(session.table().CurrentArea)
                     .arg(session.table().SelectedSlot)
                     .arg(data[at + 3] % 8)
                     .arg(command.name);
        command.run();
        settle(session);
        check(pair, trail);
    }
    return 0;
}
