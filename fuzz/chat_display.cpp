// A chat display that changes in any way: texts appended, lines lost at its start or end, the
// whole text replaced, the window hanging. The follower must copy every readable display into
// the log and hand each step to the sentence reader without crashing; a display it cannot read
// leaves the log as it was.
#include "FuzzText.h"

#include "core/CardDatabase.h"
#include "link/SessionPair.h"
#include "link/SimulatedDesktop.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

struct Follower
{
    SessionPair pair { { QStringLiteral("[甲]效果怪兽,种族：战士族,属性：光,星级：4,攻击：1800,防御：1500"),
        QStringLiteral("效果文") } };
    SimulatedDesktop desktop;
    ForeignHandle window = desktop.addWindow(QStringLiteral("与 乙 交谈中"), SimulatedDesktop::ChatClass, 1);
    ForeignHandle display = desktop.addWindow({}, SimulatedDesktop::DisplayClass, 1, window);
    ForeignHandle input = desktop.addWindow({}, SimulatedDesktop::InputClass, 1, window);
    ForeignHandle send = desktop.addWindow(SimulatedDesktop::SendCaption, SimulatedDesktop::ButtonClass, 1, window);
    DuelSession &session = pair.copy(0);

    Follower()
    {
        session.setTransportMode(TransportMode::ChatWindow);
        session.chat().setWindows(&desktop);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz-chat_display";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);

    Follower f;
    f.desktop.setText(f.display, QString());
    if (!f.session.chat().linkUp({ f.input, f.send, f.display }))
        __builtin_trap();
    QString shown;
    std::size_t pos = 0;
    while (pos + 2 <= size) {
        const std::uint8_t op = data[pos];
        const std::size_t length = qMin<std::size_t>(data[pos + 1], size - pos - 2);
        const QString text = fuzzText(data + pos + 2, length);
        pos += 2 + length;
        switch (op % 5) {
        case 0:
            shown += text;
            break; // new messages
        case 1:
            shown = shown.mid(qsizetype(text.size()) % (shown.size() + 1));
            break; // lost its start
        case 2:
            shown.chop(qsizetype(text.size()) % (shown.size() + 1));
            break; // lost its end
        case 3:
            shown = text;
            break; // another conversation
        case 4:
            f.desktop.setHung(f.display, !(op & 8));
            break;
        }
        f.desktop.setText(f.display, shown);
        const QString before = f.session.table().logText();
        const bool hung = !f.desktop.readText(f.display, 1, 0).has_value();
        f.session.chat().followDisplay();
        const QString &log = f.session.table().logText();
        if (hung && log != before)
            __builtin_trap(); // a display that does not answer keeps the log
        // A length change is always read; what was read is the log (the reader may not touch it).
        if (!hung && shown.size() != before.size() && log != shown && f.session.chat().linked())
            __builtin_trap();
    }
    return 0;
}
