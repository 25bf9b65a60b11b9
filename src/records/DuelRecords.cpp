#include "records/DuelRecords.h"

#include "common/LineFile.h"
#include "common/NumberReader.h"
#include "core/DataSecrets.h"
#include "core/Prompts.h"
#include "link/DuelSession.h"
#include "records/BattleReport.h"
#include "records/SaveFile.h"
#include "table/CommandTable.h"
#include "table/TableDialogs.h"
#include "table/commands/FieldCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

constexpr int OpponentBox = TableModel::FieldSlots;
// A real header is about twenty characters; a crafted one travels no further than this.
constexpr qsizetype MaxHeaderInSentence = 64;

int counterOf(const TableModel &table, int box)
{
    return int(std::clamp<qint64>(NumberReader::lenient(table.counters[box]), 0, SaveRecords::MaxCounter));
}

SavedCard savedCard(const CardSlot &slot, int index, int counter)
{
    return SavedCard { index, slot.CardName(), slot.Statue != 0 ? 1 : 0, slot.Denote != 0 ? 1 : 0, counter };
}

} // namespace

DuelRecords::DuelRecords(DuelSession &session, const QString &key, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_key(key)
{ }

DuelRecords &DuelRecords::attach(DuelSession &session)
{
    auto *records = new DuelRecords(session, DataSecrets::defaults().saveFileKey, &session);
    records->registerIn(session.commandTable());
    return *records;
}

void DuelRecords::registerIn(CommandTable &table)
{
    // No menu paths: the game menu places these entries itself, after "重新连接".
    TableCommand load;
    load.name = QStringLiteral("mnu_loadfd");
    load.caption = QStringLiteral("读取战局");
    load.run = [this] {
        const QString path = m_session.dialogs().openFileName(QStringLiteral("读取战局"), SaveFilter);
        if (!path.isEmpty())
            LoadDuel(inFolder(path));
    };
    load.enabled = [this] { return !m_loading; };
    table.add(load);

    TableCommand save;
    save.name = QStringLiteral("mnu_savefd");
    save.caption = QStringLiteral("储存战局");
    save.run = [this] { SaveDuel(); };
    save.enabled = [this] { return !m_loading; };
    table.add(save);

    TableCommand report;
    report.name = QStringLiteral("mnu_savereport");
    report.caption = QStringLiteral("保存战报");
    report.run = [this] {
        const QString path = m_session.dialogs().saveFileName(QStringLiteral("保存战报"), ReportFilter, QString());
        if (!path.isEmpty())
            SaveReport(inFolder(path));
    };
    table.add(report);
}

QString DuelRecords::inFolder(const QString &path) const
{
    if (QFileInfo(path).isAbsolute())
        return path;
    return QDir(m_session.folder().root()).filePath(path);
}

QString DuelRecords::fileName(const QDateTime &moment, int attempt)
{
    QString date = QLocale::system().toString(moment.date(), QLocale::ShortFormat);
    for (QChar &c : date) {
        if (c < QLatin1Char(' ') || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    // Two digits for each part of the time: without them 1:35:27, 13:5:27 and 13:52:7 would
    // all be "13527".
    QString name = date + moment.time().toString(QStringLiteral("hhmmss"));
    if (attempt > 1)
        name += QLatin1Char('_') + QString::number(attempt);
    return name + QStringLiteral(".vkqsav");
}

QString DuelRecords::headerForSentence(const QString &header)
{
    QString text = header.left(MaxHeaderInSentence);
    for (QChar &c : text) {
        // A line break would start a line of its own on the peer's log, which its reader
        // would take for a sentence.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar(0xFFE0))
            c = QLatin1Char(' ');
    }
    text.replace(QStringLiteral("→"), QStringLiteral("[X]"));
    return text;
}

DuelSnapshot DuelRecords::snapshot(const QString &header) const
{
    const TableModel &t = m_session.table();
    DuelSnapshot s;
    s.header = header;
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        if (t.own(i).visible)
            s.own.push_back(savedCard(t.own(i), i, counterOf(t, i)));
        if (t.opponent(i).visible)
            s.opponent.push_back(savedCard(t.opponent(i), i, counterOf(t, OpponentBox + i)));
    }
    for (int pile : SaveRecords::SavedPiles)
        s.piles[pile] = t.piles[pile].CardInfos();
    for (int k = 1; k <= t.HandCount(); ++k)
        s.hand.append(t.own(TableModel::FieldSlots - 1 + k).CardName());
    s.ownLifePoints = t.ownLifePoints;
    s.opponentLifePoints = t.opponentLifePoints;
    s.opponentHand = t.opponentHandCount();
    s.turn = t.TurnNumber;
    return s;
}

QString DuelRecords::SaveDuel()
{
    Prompts &prompts = m_session.prompts();
    const QDateTime moment = now ? now() : QDateTime::currentDateTime();
    const QString header = SaveRecords::headerRecord(QLocale::system().toString(moment.date(), QLocale::ShortFormat),
        moment.time().toString(QStringLiteral("H:mm:ss")));
    const QByteArray bytes = SaveFile::encode(SaveRecords::compose(snapshot(header)), m_key);

    // An earlier save is never replaced: a name already taken gets a number.
    const QDir folder(m_session.folder().root());
    QString path;
    for (int attempt = 1; attempt <= NameTries && path.isEmpty(); ++attempt) {
        const QString candidate = folder.filePath(fileName(moment, attempt));
        if (!QFileInfo::exists(candidate))
            path = candidate;
    }
    if (path.isEmpty()) {
        prompts.message(QStringLiteral("储存战局失败：同一时刻的战局文件太多"));
        return {};
    }
    QString error;
    if (!LineFile::writeBytes(path, bytes, &error)) {
        prompts.message(QStringLiteral("储存战局失败：") + error);
        return {};
    }
    prompts.message(SavedMessage);
    m_session.history().say(QStringLiteral("储存了战局"));
    return path;
}

bool DuelRecords::SaveReport(const QString &path)
{
    QString error;
    if (!BattleReport::write(path, m_session.history().list(ActionHistory::WholeLog), &error)) {
        m_session.prompts().message(QStringLiteral("保存战报失败：") + error);
        return false;
    }
    m_session.prompts().message(ReportSavedMessage);
    // Said after writing, so the report does not hold its own announcement.
    m_session.history().say(QStringLiteral("储存了战报"));
    return true;
}

void DuelRecords::refuse(const QString &why)
{
    m_session.prompts().message(QStringLiteral("读取战局失败：") + why + QStringLiteral("。当前战局未改变。"));
}

bool DuelRecords::LoadDuel(const QString &path)
{
    // The message boxes below run the event loop; a second load must wait for this one.
    if (m_loading)
        return false;
    m_loading = true;
    if (showTip)
        showTip(LoadSaveTip);
    const auto done = [this](bool loaded) {
        if (showTip)
            showTip(QString());
        m_loading = false;
        return loaded;
    };

    // Everything is read and checked before the table is touched.
    const SaveFile::Decoding file = SaveFile::read(path, m_key);
    if (!file.ok()) {
        done(false);
        refuse(file.line > 0 ? QStringLiteral("第%1行%2").arg(file.line).arg(file.error) : file.error);
        return false;
    }
    const SaveRecords::Reading reading = SaveRecords::parse(file.records);
    if (!reading.snapshot) {
        done(false);
        refuse(reading.record > 0 ? QStringLiteral("第%1行%2").arg(reading.record).arg(reading.error) : reading.error);
        return false;
    }
    restore(*reading.snapshot);
    return done(true);
}

void DuelRecords::restore(const DuelSnapshot &s)
{
    TableModel &t = m_session.table();
    TableOperations &ops = m_session.operations();
    MirrorOperations &mirror = m_session.mirror();

    ops.NewTable();
    mirror.Rrest();
    // NewTable dealt the deck copy into these piles again; the save holds them whole, so they
    // start empty or the deck would lie twice under the saved cards.
    for (int pile : { int(TablePiles::OwnDeck), int(TablePiles::OwnExtra), int(TablePiles::OwnSide) })
        t.piles[pile].Clear();
    ops.clickPile(TablePiles::OwnDeck);

    m_session.history().say(QStringLiteral("读入战局 [") + headerForSentence(s.header) + QLatin1Char(']'));

    for (const SavedCard &card : s.own) {
        ops.FieldCardAdd(card.card, card.slot, 0);
        CardSlot &slot = t.own(card.slot);
        slot.Statue = card.position;
        slot.Denote = card.face;
        FieldCommands::setCounter(t, card.slot, card.counter);
    }
    for (const SavedCard &card : s.opponent) {
        mirror.RFieldAdd(card.card, card.slot, card.face, card.position);
        FieldCommands::setCounter(t, OpponentBox + card.slot, card.counter);
    }
    for (const auto &[pile, cards] : s.piles) {
        for (const QString &card : cards)
            t.piles[pile].PushData(card, 0);
    }
    for (const QString &card : s.hand)
        ops.HandCardAdd(card);
    t.ownLifePoints = s.ownLifePoints;
    t.TurnNumber = s.turn;
    t.opponentLifePoints = s.opponentLifePoints;
    for (int i = 0; i < s.opponentHand; ++i)
        mirror.Rhandcard(1);

    // Every pile the save touched shows its new top.
    for (int pile : { int(TablePiles::OwnDeck), int(TablePiles::OwnExtra), int(TablePiles::OwnSide) })
        ops.setnopic(pile);
    for (int pile : { int(TablePiles::OwnGraveyard), int(TablePiles::OwnBanished), int(TablePiles::OpponentGraveyard),
             int(TablePiles::OpponentBanished) })
        ops.StackImg(pile);
    t.notify();
}
