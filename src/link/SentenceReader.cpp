#include "link/SentenceReader.h"
#include "table/SentenceGrammar.h"

#include "common/TextHelpers.h"
#include "core/VsMsg.h"
#include "link/LogLines.h"
#include "link/MirrorOperations.h"
#include "link/SentenceNumbers.h"
#include "table/ActionHistory.h"
#include "table/TableModel.h"

#include <initializer_list>
#include <vector>

using namespace SentenceNumbers;
using LogLines::numberLength;
using LogLines::startsSentence;

namespace {

constexpr int ChatWindowMode = 1;

bool containsAny(QStringView s, std::initializer_list<QStringView> words)
{
    for (QStringView word : words)
        if (s.contains(word))
            return true;
    return false;
}

// The length of the longest start of `next` that is also an end of `text`, in linear time
// (a prefix function over the start of `next`, then a scan of `text`).
qsizetype longestOverlap(QStringView text, QStringView next)
{
    const QStringView pattern = next.left(text.size());
    if (pattern.isEmpty())
        return 0;
    std::vector<qsizetype> border(size_t(pattern.size()), 0);
    for (qsizetype i = 1, k = 0; i < pattern.size(); ++i) {
        while (k > 0 && pattern[i] != pattern[k])
            k = border[size_t(k - 1)];
        if (pattern[i] == pattern[k])
            ++k;
        border[size_t(i)] = k;
    }
    qsizetype matched = 0;
    for (const QChar c : text) {
        if (matched == pattern.size())
            matched = border[size_t(matched - 1)];
        while (matched > 0 && pattern[matched] != c)
            matched = border[size_t(matched - 1)];
        if (pattern[matched] == c)
            ++matched;
    }
    return matched;
}

// Until a role is known every line counts as the player's own.
bool opponentsLine(const QString &s, const QString &roleMark)
{
    QStringView mark;
    return !roleMark.isEmpty() && startsSentence(s, &mark) && mark != roleMark;
}

// The part of a sentence whose words choose its keyword group. Texts the player typed or
// chose (a note, a target, a duel phrase, card names outside "<>") follow fixed words;
// whatever they say must not select a group, so they are cut off. The earliest fixed word
// found decides.
QString keywordPart(const QString &s)
{
    enum Cut {
        After, // the free text follows the words
        At, // the free text starts with the words
        Whole, // free texts around the words, nothing to mirror
        Names, // "己方…|~A~B~全部…": the names between the first "|" and the last "~"
    };
    static const struct
    {
        QStringView words;
        Cut cut;
    } freeTexts[] = {
        { u"修改备注为：", After }, // the note
        { u"-(", At }, // a dragged card's target or attack: "-(7)- name"
        { u"<>攻击", After }, // the attack target typed by the player and the attack phrase
        { u"＼＼", After }, // the duel phrase ending a turn
        { u"{抽到", At }, // the card revealed by a draw
        { u"添加一张手牌", After }, // the named card
        { u"随机显示一张手卡为：", After },
        { u"张手牌为:", After },
        { u"|--+>手卡:", After },
        { u"刚才抽到的卡是:", After },
        { u"抛硬币,结果为", Whole },
        { u"掷骰子,结果为", Whole },
        { u"产生一个1到", Whole },
        { u"查看了己方背面除外的", Whole }, // a look, naming the card outside "<>" when revealed
        { u"直接攻击!", Whole }, // a card dropped on the life-point box, named without "<>"
        { u"|", Names },
    };
    // One pass over the sentence; only a few characters can start a free text's words.
    qsizetype first = -1;
    const auto *found = std::end(freeTexts);
    for (qsizetype i = 0; i < s.size() && first < 0; ++i) {
        switch (s.at(i).unicode()) {
        case u'修':
        case u'-':
        case u'<':
        case u'＼':
        case u'{':
        case u'添':
        case u'随':
        case u'张':
        case u'|':
        case u'刚':
        case u'抛':
        case u'掷':
        case u'产':
        case u'查':
        case u'直':
            break;
        default:
            continue;
        }
        const QStringView rest = QStringView(s).mid(i);
        for (const auto *text = std::begin(freeTexts); text != std::end(freeTexts); ++text) {
            if (rest.startsWith(text->words)) {
                first = i;
                found = text;
                break;
            }
        }
    }
    if (found == std::end(freeTexts))
        return s;
    switch (found->cut) {
    case After:
        return s.left(first + found->words.size());
    case At:
        return s.left(first);
    case Whole:
        return {};
    case Names: {
        const qsizetype tilde = s.lastIndexOf(QLatin1Char('~'));
        if (tilde > first)
            return s.left(first + 1) + s.mid(tilde + 1);
        // A pile viewer's caption alone ("己方墓地|filters|*:5张:*"): the filters are texts
        // the player typed.
        const qsizetype count = s.indexOf(QStringView(u"|*:"), first + 1);
        return count < 0 ? s : s.left(first + 1) + s.mid(count + 1);
    }
    }
    return s;
}

// An activation with a target names the card as entry + "选择" + target + "为对象"; the slot
// holds the entry alone. The entry's own name ends at its second "]".
QString withoutTarget(const QString &card)
{
    if (!card.endsWith(QStringView(u"为对象")))
        return card;
    qsizetype from = card.indexOf(QLatin1Char(']'));
    if (from >= 0) {
        const qsizetype name = card.indexOf(QLatin1Char(']'), from + 1);
        if (name >= 0)
            from = name;
    }
    const qsizetype target = card.indexOf(QStringView(u"选择"), qMax<qsizetype>(from, 0));
    return target < 0 ? card : card.left(target);
}

void readPlacement(Move &move, const QString &k)
{
    move.from = MovePlace::read(TextBetween(k, QStringLiteral("从"), QStringLiteral("~")));
    const QString s = ClearBetween(k, QStringLiteral("从"), QStringLiteral("~"));
    move.slot = lenientByte(bracketText(s));
    if (s.contains(QStringView(u"盖到场上"))) {
        move.face = 0;
        move.position = s.contains(QStringView(u"怪兽卡")) ? 1 : 0;
    } else if (!containsAny(s, { u"~召唤", u"~发动" })) {
        // A special summon names its position; the first one named counts.
        if (s.contains(QStringView(u"呈攻击表示"))) {
            move.position = 0;
        } else if (containsAny(s, { u"呈守备表示", u"呈防守表示" })) {
            move.position = 1;
        } else if (s.contains(QStringView(u"呈背面守备表示"))) {
            move.face = 0;
            move.position = 1;
        }
    }
    if (s.contains(QChar(u'个'))) {
        move.tokens = true;
        move.count = lenientByte(TextBetween(s, QStringLiteral("唤"), QStringLiteral("个"))).value_or(0);
    }
}

void readFaceOrPosition(Move &move, const QString &k)
{
    const QString bracket = bracketText(k);
    if (!bracket.isEmpty())
        move.slot = lenientByte(bracket);
    if (k.contains(QStringView(u"变为里侧表示"))) {
        move.face = 0;
        move.keepPosition = true;
    } else if (containsAny(k, { u"打开", u"效果发动" })) {
        move.keepPosition = true;
        if (k.contains(QStringView(u"效果发动")))
            move.card = withoutTarget(move.card);
    } else if (containsAny(k, { u"反转", u"改为攻击表示" })) {
        move.position = 0;
    } else {
        move.position = 1; // "改为防守表示"
    }
}

int phasePanel(const QString &k)
{
    static const struct
    {
        QStringView words;
        int panel;
    } phases[] = { { u"抽卡~阶段", 5 }, { u"准备~阶段", 6 }, { u"主~阶段1", 7 }, { u"战斗~阶段", 8 },
        { u"主~阶段2", 10 }, { u"结束~阶段", 11 } };
    for (const auto &phase : phases)
        if (k.contains(phase.words))
            return phase.panel;
    return 0;
}

void readCounters(Move &move, const QString &k)
{
    const QString bracket = bracketText(k);
    if (!bracket.isEmpty()) {
        move.slot = lenientInt32(bracket);
        move.counter = lenientInt32(k.mid(k.indexOf(QStringView(u",现为")) + 3));
        return;
    }
    if (k.contains(QStringView(u"怪兽卡"))) {
        move.rowFrom = 6;
        move.rowTo = 10;
    } else if (k.contains(QStringView(u"魔/陷"))) {
        move.rowFrom = 0;
        move.rowTo = 5;
    }
    move.step = k.contains(QChar(u'加')) ? 1 : k.contains(QChar(u'减')) ? -1 : 0;
}

// The groups whose sentences may move a whole row, the whole hand or a pile.
void readFromOrAll(Move &move, const QString &s, const QString &k, const QString &a, const QString &b)
{
    if (k.contains(QStringView(u"全部")))
        move.all = AllMove::read(s);
    else
        move.from = MovePlace::read(TextBetween(k, a, b));
}

} // namespace

SentenceReader::SentenceReader(
    TableModel &table, ActionHistory &history, TableOperations &operations, MirrorOperations &mirror)
    : m_table(table)
    , m_history(history)
    , m_operations(operations)
    , m_mirror(mirror)
{ }

SentenceReader::~SentenceReader()
{
    QObject::disconnect(m_logConnection);
}

void SentenceReader::attach()
{
    QObject::disconnect(m_logConnection);
    m_seenLog = m_table.logText();
    m_logConnection = QObject::connect(&m_table, &TableModel::logChanged, &m_table, [this] { readLog(); });
}

void SentenceReader::readLog()
{
    const QString log = m_table.logText();
    const qsizetype added = addedLength(m_seenLog, log);
    m_seenLog = log;
    WithHistory(lastSentence(log, added));
}

qsizetype SentenceReader::addedLength(const QString &before, const QString &now)
{
    if (now.startsWith(before))
        return now.size() - before.size();
    // The log kept a tail of what it held, after a CR LF when the link dropped lines, and
    // grew: the longest start of the new text that ends the old one.
    qsizetype kept = longestOverlap(QStringView(before), QStringView(now));
    if (now.startsWith(QLatin1String("\r\n")))
        kept = qMax(kept, 2 + longestOverlap(QStringView(before), QStringView(now).mid(2)));
    return now.size() - kept;
}

QString SentenceReader::lastSentence(const QString &log, qsizetype added)
{
    const QString last = LastLogLine(log);
    // A note keeps its line breaks. Its message starts on a numbered line ("[n] ") of the text
    // just added, and the lines after it, whatever they say, are the note's.
    const qsizetype from = log.size() - added;
    qsizetype end = log.size();
    for (qsizetype feed = log.lastIndexOf(QLatin1Char('\n')); feed + 1 >= from;) {
        const QStringView line = QStringView(log).mid(feed + 1, end - feed - 1);
        if (const qsizetype number = numberLength(line); number > 0) {
            if (end == log.size())
                return last;
            const QStringView sentence = line.mid(number);
            if (startsSentence(sentence) && sentence.contains(QStringView(u"修改备注为：")))
                return sentence.toString() + log.mid(end);
            return last;
        }
        if (feed < 0)
            break;
        end = feed;
        feed = feed == 0 ? -1 : log.lastIndexOf(QLatin1Char('\n'), feed - 1);
    }
    return last;
}

Move SentenceReader::parse(const QString &line, const QString &roleMark)
{
    Move move;
    QString prepared = line;
    prepared.replace(QChar(u'`'), QChar(u'~')).replace(QChar(u'^'), QChar(u'~'));
    // All keyword tests are made without the card text, which stays "<>".
    const QString s = ClearBetween(prepared, QStringLiteral("<"), QStringLiteral(">"));
    if (!opponentsLine(s, roleMark))
        return move;
    move.opponents = true;
    move.filed = !s.contains(QStringView(u"＼＼"));
    move.card = TextBetween(prepared, QStringLiteral("<"), QStringLiteral(">"));
    move.line = std::move(prepared);

    const QString k = keywordPart(s);
    if (containsAny(k, { u"加入手卡", u"抽牌", u"添加一张手牌", u"~返回手牌" })) {
        move.group = Move::ToHand;
        readFromOrAll(move, s, k, QStringLiteral("从"), QStringLiteral("取"));
    } else if (containsAny(k, { u"盖到场上", u"~召唤", u"~特殊召唤", u"~发动" })) {
        move.group = Move::Placement;
        readPlacement(move, k);
    } else if (k.contains(QStringView(u"送入对手墓地"))) {
        move.group = Move::ToOwnGraveyard;
        move.slot = strictByte(bracketText(k));
    } else if (containsAny(k, { u"送往墓地", u"被破坏", u"解~放", u"随机舍弃" })) {
        move.group = Move::ToGraveyard;
        readFromOrAll(move, s, k, QStringLiteral("~"), QStringLiteral("~"));
    } else if (k.contains(QLatin1String("LP"))) {
        // The amount stands where a card entry would; each of the three words acts.
        move.group = Move::LifePoints;
        move.amount = lenientInt32(move.card);
        move.setLife = k.contains(QStringView(u"变为"));
        move.gainLife = k.contains(QStringView(u"回复"));
        move.loseLife = k.contains(QStringView(u"损失"));
    } else if (containsAny(k, { u"变为里侧表示", u"打开", u"效果发动", u"反转", u"改为攻击表示", u"改为防守表示" })) {
        move.group = Move::FaceOrPosition;
        readFaceOrPosition(move, k);
    } else if (k.contains(QStringView(u"从游戏中除外"))) {
        move.group = Move::Banish;
        readFromOrAll(move, s, k, QStringLiteral("将"), QStringLiteral("的"));
    } else if (k.contains(QStringView(u"放回卡组"))) {
        move.group = Move::BackToDeck;
        readFromOrAll(move, s, k, QStringLiteral("从"), QStringLiteral("~"));
    } else if (k.contains(QStringView(u"返回额外牌堆"))) {
        move.group = Move::BackToExtraDeck;
        move.from = MovePlace::read(TextBetween(k, QStringLiteral("从"), QStringLiteral("返")));
    } else if (containsAny(k, { u"先攻", u"后攻" })) {
        // The time stamp of a chat link may stand between the word and the empty-extra note.
        move.group = Move::NewDuel;
        move.extraDeckEmpty = k.contains(QStringView(u"[额外卡组为空]"));
    } else if (k.toLower().contains(QLatin1String("duel")) || k.contains(QStringView(u"读入新卡组"))
        || k.contains(QStringView(u"更换新卡组"))) {
        // A deck change leaves the sender's table new, as a restart does.
        move.group = Move::Restart;
    } else if (k.contains(QStringView(u"~阶段"))) {
        move.group = Move::Phase;
        move.panel = phasePanel(k);
    } else if (containsAny(k, { u"向左移动", u"向右移动" })) {
        // Only the zone move says which way; without its zone there is nothing to move.
        move.group = Move::MoveCard;
        const QString bracket = bracketText(k);
        if (!bracket.isEmpty())
            move.slot = lenientByte(bracket);
        move.toLeft = k.contains(QStringView(u"向左移动"));
    } else if (k.contains(QStringView(u"指示物"))) {
        move.group = Move::Counters;
        readCounters(move, k);
    } else if (k.contains(QStringView(u"转移控制权"))) {
        move.group = Move::TakeControl;
        move.slot = lenientByte(bracketText(k));
    } else if (k.contains(QStringView(u"撕掉!"))) {
        move.group = Move::TearUp;
        move.slot = lenientByte(bracketText(k));
    } else if (k.contains(QStringView(u"备注"))) {
        move.group = Move::Note;
        move.slot = lenientInt32(bracketText(k));
        move.note = s.mid(s.indexOf(QChar(u'：')) + 1);
    } else if (k.contains(QStringView(u"＼＼"))) {
        move.group = Move::FullState;
    } else if (k.contains(QStringView(u"抽取"))) {
        move.group = Move::DrawSeveral;
        move.count = lenientInt32(bracketText(k)).value_or(0);
    } else if (k.contains(QStringView(u"没有发送成功"))) {
        move.group = Move::ChatLost;
    } else if (k.contains(QStringView(u"盖牌(怪兽)洗切"))) {
        move.group = Move::ShuffleSet;
        move.rowFrom = 6;
        move.rowTo = 10;
    } else if (k.contains(QStringView(u"盖牌(魔陷)洗切"))) {
        move.group = Move::ShuffleSet;
        move.rowFrom = 1;
        move.rowTo = 5;
    } else if (k.contains(QStringView(u"~背面除外一张卡"))) {
        // "从墓地~背面除外一张卡 <[卡片]-3，该卡是entry>": a card of a public pile is named.
        move.group = Move::FaceDownBanish;
        move.from = MovePlace::read(TextBetween(k, QStringLiteral("从"), QStringLiteral("~")));
        const qsizetype named = move.card.indexOf(QStringView(u"，该卡是"));
        move.card = named < 0 ? QString() : move.card.mid(named + 4);
    }
    return move;
}

void SentenceReader::WithHistory(const QString &line)
{
    const Move move = parse(line, m_history.RoleMark);
    if (move.filed) {
        m_history.list(ActionHistory::OpponentSentences).AddNew(move.line);
        m_history.list(ActionHistory::WholeLog).AddNew(move.line);
    }
    if (move.group == Move::ChatLost) {
        // Only the chat messenger itself writes this notice; over any other link it is a
        // peer's words and must not end the program.
        if (m_transportMode == ChatWindowMode && chatLost)
            chatLost();
    } else if (move.group != Move::None) {
        m_mirror.apply(move);
    }
    // The opponent's life points are shown again after every line.
    m_table.notify();
}
