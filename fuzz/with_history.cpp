// Arbitrary lines from the peer, read by the sentence reader of a table in an arbitrary
// state. The first bytes build the state (role mark, link mode, opponent slots, hand,
// piles, own monster zones); the rest are lines in GBK or UTF-8, fed one by one either
// straight to the reader or through the duel log. The reader must never crash or hang, and
// must leave the player's own hand and back row alone. A third way reads the lines without
// any table: only the parse step and the log reading that picks the line.
#include "common/GbkCodec.h"
#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/ForbiddenList.h"
#include "core/RunLog.h"
#include "core/Settings.h"
#include "core/SilentPrompts.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "link/MirrorOperations.h"
#include "link/Move.h"
#include "link/SentenceReader.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"
#include "table/TableOperations.h"

#include <cstdlib>

namespace {

const QStringList &entries()
{
    static const QStringList list {
        QStringLiteral("[效果怪兽][甲] 1800 1500"),
        QStringLiteral("[速攻魔法][乙] "),
        QStringLiteral("[反击陷阱][丙] "),
        QStringLiteral("Token  0/0"),
        QStringLiteral("[Token 0]"),
        QStringLiteral("??"),
        QStringLiteral("[场地魔法][丁] "),
        QStringLiteral("DIY怪"),
    };
    return list;
}

CardDatabase &database()
{
    static CardDatabase db = [] {
        CardDatabase d;
        d.load({ QStringLiteral("[甲]效果怪兽,种族：战士族,属性：光,星级：4,攻击：1800,防御：1500"),
                   QStringLiteral("效果文"), QStringLiteral("[乙]魔法种类：速攻"), QStringLiteral("抽2张"),
                   QStringLiteral("[丙]陷阱种类：反击"), QStringLiteral("无效") },
            {}, {});
        return d;
    }();
    return db;
}

// The services a table needs; none of them is reached by the reader beyond look-ups.
struct Services
{
    ProgramFolder folder { QStringLiteral("/nonexistent-varkona-fuzz") };
    RunLog runLog { QString() };
    Settings settings;
    ForbiddenList forbidden;
    SilentPrompts prompts;
};

Services &services()
{
    static Services s;
    return s;
}

// A fresh table per input keeps memory bounded by the input's size.
struct Table
{
    Services &s = services();
    TableModel table;
    WorkingDeck deck { database(), s.forbidden };
    DeckLoader loader { deck, table.piles, s.prompts, s.folder, [] { return QString(); } };
    ActionHistory history { table, database() };
    TableOperations ops { TableServices {
        table, history, database(), s.forbidden, s.folder, s.runLog, s.settings, deck, loader, s.prompts } };
    MirrorOperations mirror { table, ops };
    SentenceReader reader { table, history, ops, mirror };
};

constexpr size_t StateBytes = 17;

const QString &roleMark(uint8_t state)
{
    static const QString marks[] = { QStringLiteral("●"), QStringLiteral("◎"), QString(), QStringLiteral("●") };
    return marks[state & 3];
}

// The parse step alone: a plain function of the line and the role mark.
void parseOnly(const QString &text, const QString &mark)
{
    QString log;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const Move move = SentenceReader::parse(line, mark);
        if ((!move.opponents && (move.group != Move::None || move.filed)) || (mark.isEmpty() && move.opponents))
            abort();
        if (move.opponents && move.line.isEmpty() && !line.isEmpty())
            abort();

        const QString before = log;
        log += QStringLiteral("\r\n") + line;
        const qsizetype added = SentenceReader::addedLength(before, log);
        if (added != line.size() + 2)
            abort();
        const QString sentence = SentenceReader::lastSentence(log, added);
        if (sentence.size() > log.size())
            abort();
        SentenceReader::parse(sentence, mark);
        // A log that lost its first line still shows what was added.
        const qsizetype feed = before.indexOf(QLatin1Char('\n'));
        if (feed >= 0 && SentenceReader::addedLength(before, before.mid(feed) + QStringLiteral("\r\n") + line) > added)
            abort();
    }
}

void buildState(Table &t, const uint8_t *state)
{
    t.history.RoleMark = roleMark(state[0]);
    t.reader.setTransportMode((state[0] >> 2) % 3);
    for (int i = 0; i < state[1]; ++i)
        t.mirror.Rhandcard(1);
    // One byte per opponent slot: shown, face, position, card, counter.
    for (int slot = 0; slot < TableModel::FieldSlots; ++slot) {
        const uint8_t b = state[2 + slot];
        if (b & 1) {
            t.mirror.RFieldAdd(entries()[(b >> 3) & 7], slot, (b >> 1) & 1, (b >> 2) & 1);
            t.table.counters[slot + 11] = QString::number(b >> 6);
            t.table.counterShown[slot + 11] = (b >> 6) != 0;
        }
    }
    for (int i = 0; i < (state[13] & 15); ++i)
        t.table.piles[TablePiles::OpponentGraveyard].PushData(entries()[((state[13] >> 4) + i) & 7]);
    for (int i = 0; i < (state[14] & 15); ++i)
        t.table.piles[TablePiles::OpponentBanished].PushData(entries()[((state[14] >> 4) + i) & 7]);
    for (int zone = 6; zone <= 10; ++zone)
        if ((state[15] >> (zone - 6)) & 1)
            t.ops.FieldCardAdd(entries()[zone & 7], zone, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < StateBytes)
        return 0;
    const uint8_t mode = data[16];
    const QByteArray bytes(reinterpret_cast<const char *>(data) + StateBytes, qsizetype(size - StateBytes));
    const QString text = (mode & 1) ? QString::fromUtf8(bytes) : gbk::decode(bytes);
    if (mode & 4) {
        parseOnly(text, roleMark(data[0]));
        return 0;
    }
    Table t;
    buildState(t, data);
    const bool throughLog = mode & 2;
    if (throughLog)
        t.reader.attach();

    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (throughLog)
            t.table.appendLog(QStringLiteral("\r\n") + line);
        else
            t.reader.WithHistory(line);

        if (t.table.opponentHandCount() > TableModel::MaxOpponentHand || t.table.HandCount() != 0)
            abort();
        for (int slot = 0; slot <= 5; ++slot)
            if (t.table.own(slot).visible)
                abort();
        for (int pile = 0; pile < TablePiles::Count; ++pile)
            if (t.table.piles[pile].Count() > tessStack::Capacity)
                abort();
    }
    return 0;
}
