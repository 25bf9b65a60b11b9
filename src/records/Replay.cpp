#include "records/Replay.h"

#include "common/GbkCodec.h"
#include "common/LineFile.h"
#include "common/TextHelpers.h"
#include "link/LogLines.h"
#include "link/MirrorOperations.h"
#include "link/SentenceReader.h"
#include "records/ReplayTable.h"
#include "table/SentenceGrammar.h"
#include "table/TableModel.h"

#include <QFile>

namespace {

using LogLines::numberLength;
using LogLines::startsSentence;

constexpr int FirstMonster = 6;
constexpr int LastMonster = 10;
const QString TurnEndWords = QStringLiteral("==回合结束==<");
const QString NoteWords = QStringLiteral("修改备注为：");
const QString StatementWords = QStringLiteral("＼＼");

const QString &otherMark(QStringView mark)
{
    return mark == RoleMarks::Challenger ? RoleMarks::Seeker : RoleMarks::Challenger;
}

// What the other copy's reader took from one entry when it arrived in its log: a
// statement's closing line (the block above it is read from the log), a note with all its
// lines, or else the entry's sentence line (after the deck note that may stand before it).
QString sentenceOf(const QStringList &lines, bool *statement)
{
    *statement = false;
    qsizetype first = -1;
    for (qsizetype i = 0; i < lines.size() && first < 0; ++i) {
        if (startsSentence(QStringView(lines.at(i)).mid(i == 0 ? numberLength(lines.at(i)) : 0)))
            first = i;
    }
    if (first < 0)
        return {};
    for (qsizetype i = lines.size() - 1; i > first; --i) {
        if (startsSentence(lines.at(i)) && lines.at(i).contains(StatementWords)) {
            *statement = true;
            return lines.at(i);
        }
    }
    const QString sentence = lines.at(first).mid(first == 0 ? numberLength(lines.at(first)) : 0);
    *statement = sentence.contains(StatementWords);
    if (first + 1 < lines.size() && sentence.contains(NoteWords))
        return sentence + CrLf + QStringList(lines.mid(first + 1)).join(CrLf);
    return sentence;
}

} // namespace

// One mirror: the table of a copy whose reader takes the other side's sentences.
struct Replay::Half : ReplayTable
{
    using ReplayTable::ReplayTable;

    MirrorOperations mirror { table, ops };
    SentenceReader reader { table, history, ops, mirror }; // fed by hand, never attached to the log
};

Replay::Replay(CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder)
    : m_cards(cards)
    , m_forbidden(forbidden)
    , m_folder(folder)
{
    restart();
}

Replay::~Replay() = default;

QVector<Replay::Entry> Replay::entries(const QStringList &lines)
{
    QVector<Entry> out;
    bool waiting = false; // the last own entry has not reached its sentence yet
    QString ownMark; // the mark of the player's last own sentence
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const qsizetype number = numberLength(line);
        const QStringView body = QStringView(line).mid(number);
        QStringView mark;
        const bool sentence = startsSentence(body, &mark);
        // The player's own entries are numbered; a deck note may come between the number and
        // the sentence, which then carries the player's own mark (an own entry without any
        // sentence, a phase announced, is followed by the peer's lines). A statement's
        // closing line ends the block its first line opened; any other line that is no
        // sentence (a block's lines, a note's further lines) belongs to the entry above.
        const bool owed = waiting && sentence && mark == ownMark;
        const bool opens = number > 0 || (sentence && !owed && !body.contains(StatementWords));
        if (out.isEmpty() || opens) {
            out.append(Entry { line, i, 1, number > 0 });
            waiting = number > 0 && !sentence;
        } else {
            out.last().text += CrLf + line;
            ++out.last().lineCount;
            waiting = waiting && !sentence;
        }
        if (sentence && (number > 0 || owed))
            ownMark = mark.toString();
    }
    return out;
}

void Replay::load(const QByteArray &report)
{
    loadText(gbk::decode(report));
}

void Replay::loadText(const QString &report)
{
    m_entries = entries(LineFile::splitLines(report));
    m_turnEnds.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString &text = m_entries.at(i).text;
        const qsizetype turn = text.indexOf(TurnEndWords);
        if (m_entries.at(i).own && turn >= 0 && text.contains(StatementWords)) {
            const QString n = TextBetween(text.mid(turn), TurnEndWords, QStringLiteral(">"));
            m_turnEnds.append(TurnEnd { i + 1, n.toInt() });
        }
    }
    restart();
}

bool Replay::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    load(file.readAll());
    return true;
}

void Replay::restart()
{
    for (int side : { Saver, Peer })
        m_halves[side] = std::make_unique<Half>(m_cards, m_forbidden, m_folder);
    m_position = 0;
    m_turn = 0;
}

void Replay::seek(int position)
{
    position = std::clamp(position, 0, count());
    if (position < m_position)
        restart();
    while (m_position < position)
        apply(m_entries.at(m_position++));
    m_turn = 0;
    for (const TurnEnd &end : m_turnEnds) {
        if (end.position <= m_position)
            m_turn = end.turn;
    }
}

bool Replay::forward()
{
    if (m_position >= count())
        return false;
    seek(m_position + 1);
    return true;
}

bool Replay::back()
{
    if (m_position <= 0)
        return false;
    seek(m_position - 1);
    return true;
}

bool Replay::seekTurn(int turn)
{
    for (const TurnEnd &end : m_turnEnds) {
        if (end.turn == turn) {
            seek(end.position);
            return true;
        }
    }
    return false;
}

const TableModel &Replay::mirror(Side side) const
{
    return m_halves[side]->table;
}

void Replay::apply(const Entry &entry)
{
    const QStringList lines = entry.text.split(CrLf);
    bool statement = false;
    const QString sentence = sentenceOf(lines, &statement);
    if (!startsSentence(sentence))
        return;
    // Marks do not tell the sides apart (over the direct link both copies write "◎" and the
    // peer's lines arrive with "●"); the saver's own entries are the numbered ones.
    Half &half = *m_halves[entry.own ? Saver : Peer];
    Half &other = *m_halves[entry.own ? Peer : Saver];
    QStringView mark;
    startsSentence(sentence, &mark);
    // The reader takes a line only when its mark is not the reader's own.
    half.history.RoleMark = otherMark(mark);
    TableModel &t = half.table;
    // The statement's block is read from the end of the log.
    t.setLogText(statement ? entry.text : QString());
    half.reader.WithHistory(sentence);

    // What the reader put on its own half (a card sent to the opponent's graveyard, a monster
    // handed over) belongs to the other player: it moves to the other mirror.
    tessStack &given = t.piles[TablePiles::OwnGraveyard];
    if (given.Count() > 0) {
        for (const QString &card : given.CardInfos())
            other.table.piles[TablePiles::OpponentGraveyard].PushData(card, 0);
        given.Clear();
        other.mirror.RStackImgs();
    }
    for (int zone = FirstMonster; zone <= LastMonster; ++zone) {
        CardSlot &handed = t.own(zone);
        if (!handed.visible)
            continue;
        // The receiver placed it in its first free monster zone; the other mirror knows which.
        for (int to = FirstMonster; to <= LastMonster; ++to) {
            if (other.table.opponent(to).visible)
                continue;
            other.mirror.RFieldAdd(handed.storedName, to, handed.Denote, handed.Statue);
            other.table.opponent(to).note = handed.note;
            other.table.counters[TableModel::FieldSlots + to] = t.counters[zone];
            other.table.counterShown[TableModel::FieldSlots + to] = t.counterShown[zone];
            break;
        }
        handed = CardSlot {};
        t.counters[zone] = QStringLiteral("0");
        t.counterShown[zone] = false;
    }
}

std::unique_ptr<TableModel> Replay::table() const
{
    auto t = std::make_unique<TableModel>();
    fill(*t);
    return t;
}

void Replay::fill(TableModel &t) const
{
    // Hand cards are reached through the mirrors' own tables.
    TableModel &saver = m_halves[Saver]->table;
    TableModel &peer = m_halves[Peer]->table;
    constexpr int Opponent = TableModel::FieldSlots;
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        t.own(i) = saver.opponent(i);
        t.own(i).CardOwner = CardSlot::Own;
        t.counters[i] = saver.counters[Opponent + i];
        t.counterShown[i] = saver.counterShown[Opponent + i];
        t.opponent(i) = peer.opponent(i);
        t.counters[Opponent + i] = peer.counters[Opponent + i];
        t.counterShown[Opponent + i] = peer.counterShown[Opponent + i];
    }
    t.clearHand();
    for (int k = 1; k <= saver.opponentHandCount() && t.appendHandSlot(); ++k) {
        CardSlot &card = t.own(Opponent - 1 + k);
        card = saver.opponentHandCard(k);
        card.CardOwner = CardSlot::Own;
    }
    while (t.opponentHandCount() > 0)
        t.removeLastOpponentHandCard();
    for (int k = 1; k <= peer.opponentHandCount() && t.appendOpponentHandCard(); ++k)
        t.opponentHandCard(k) = peer.opponentHandCard(k);
    // The saver's piles as the other copy tracked them; decks are never tracked.
    const int own[] = { TablePiles::OwnDeck, TablePiles::OwnGraveyard, TablePiles::OwnBanished, TablePiles::OwnExtra };
    const int seen[] = { TablePiles::OpponentDeck, TablePiles::OpponentGraveyard, TablePiles::OpponentBanished,
        TablePiles::OpponentExtra };
    for (int i = 0; i < 4; ++i) {
        t.piles[own[i]] = saver.piles[seen[i]];
        t.piles[seen[i]] = peer.piles[seen[i]];
        t.pileImages[own[i]] = saver.pileImages[seen[i]];
        t.pileImages[seen[i]] = peer.pileImages[seen[i]];
    }
    t.ownLifePoints = QString::number(saver.opponentLifePoints);
    t.opponentLifePoints = peer.opponentLifePoints;
    t.RstDeckNum = peer.RstDeckNum;
    t.TurnNumber = m_turn;
    t.hintText.clear();
    t.setLogText(logText());
    t.notify();
}

QString Replay::logText() const
{
    QStringList texts;
    texts.reserve(m_position);
    for (int i = 0; i < m_position; ++i)
        texts << m_entries.at(i).text;
    return texts.join(CrLf);
}
