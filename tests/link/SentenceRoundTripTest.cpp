// Every kind of sentence a table command sends, built by the sender's own History, must read
// back on the peer as the move it stands for. Commands that send a new kind of sentence add
// a row here.
#include "link/Move.h"
#include "link/SentenceReader.h"

#include "table/TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

void PrintTo(const Move &m, std::ostream *os)
{
    *os << "{group " << m.group << ", card \"" << m.card.toStdString() << "\", from " << m.from.kind << "/"
        << m.from.zone.value_or(-1) << ", slot " << m.slot.value_or(-1) << ", face " << m.face << ", position "
        << m.position << (m.keepPosition ? " kept" : "") << (m.tokens ? ", tokens " : ", count ") << m.count
        << (m.toLeft ? ", left" : "") << ", amount " << m.amount.value_or(-1) << " " << m.setLife << m.gainLife
        << m.loseLife << ", panel " << m.panel << ", counter " << m.counter.value_or(-1) << ", row " << m.rowFrom << "-"
        << m.rowTo << " step " << m.step << ", note \"" << m.note.toStdString() << "\"";
    if (m.all)
        *os << ", all " << m.all->source << "/" << m.all->emptied << " -> " << m.all->destination << " cards "
            << m.all->cards.join(QLatin1Char('~')).toStdString() << " hand " << m.all->handCards.value_or(-1);
    *os << "}";
}

namespace {

const QString M = TableFixture::Monster;
const QString S = TableFixture::Spell;
const QString N = TableFixture::Normal;

using Send = std::function<void(TableFixture &)>;

Send history(int prefix, int chosen, int index, int extra, const QString &data, int ss = 0, int getTop = 0)
{
    return [=](TableFixture &t) { t.history.History(HistoryArgs::of(prefix, chosen, index, extra, data, ss, getTop)); };
}

Send say(const QString &text)
{
    return [=](TableFixture &t) { t.history.say(text); };
}

// Own slot 7 before the sentence is built: face down in defence, face up in attack, or face
// up in defence.
Send withSetMonster(Send send)
{
    return [=](TableFixture &t) {
        t.ops.FieldCardAdd(M, 7, 0);
        send(t);
    };
}
Send withMonster(Send send, int statue = 0)
{
    return [=](TableFixture &t) {
        t.ops.FieldCardAdd(M, 7, 20);
        t.table.own(7).Statue = statue;
        send(t);
    };
}

MovePlace zone(int slot)
{
    return { MovePlace::Zone, slot };
}
constexpr MovePlace Graveyard { MovePlace::Graveyard };
constexpr MovePlace Banished { MovePlace::Banished };
constexpr MovePlace Hand { MovePlace::Hand };

// The move without what only says how the line was filed.
Move content(Move m)
{
    m.opponents = false;
    m.filed = false;
    m.line.clear();
    return m;
}

TEST(SentenceRoundTripTest, EverySentenceACommandSendsReadsBackAsItsMove)
{
    const QString targeted = M + QStringLiteral("选择乙为对象");
    const struct
    {
        const char *what;
        Send send;
        Move expected;
    } cases[] = {
        // Cards to the hand.
        { "deck top, unnamed", history(0, 10, 0, 1, M, 0, 1), { .group = Move::ToHand } },
        { "deck top", history(0, 10, 0, 0, M, 0, 1), { .group = Move::ToHand, .card = M } },
        { "graveyard", history(0, 11, 0, 1, N), { .group = Move::ToHand, .card = N, .from = Graveyard } },
        { "banished", history(0, 12, 0, 1, N), { .group = Move::ToHand, .card = N, .from = Banished } },
        { "field", withMonster(history(0, 18, 7, 0, M)), { .group = Move::ToHand, .card = M, .from = zone(7) } },
        { "face-down field", withSetMonster(history(0, 18, 7, 0, M)), { .group = Move::ToHand, .from = zone(7) } },
        { "draw", say(QStringLiteral("我抽抽抽抽牌")), { .group = Move::ToHand } },
        { "draw with reveal", say(QStringLiteral("抽牌{抽到[通常魔法][全部从墓地取回] }")), { .group = Move::ToHand } },
        { "named card", say(QStringLiteral("添加一张手牌DIY全部送往墓地")), { .group = Move::ToHand } },
        { "row to hand", say(QStringLiteral("己方场上所有魔/陷卡|~") + S + QStringLiteral("~[??]~(2)全部加入手卡")),
            { .group = Move::ToHand,
                .all
                = AllMove { .emptied = AllMove::BackRow, .cards = { S, QStringLiteral("[??]") }, .handCards = 2 } } },

        // Placement.
        { "set monster", history(1, 9, 12, 7, QString()),
            { .group = Move::Placement, .from = Hand, .slot = 7, .face = 0, .position = 1 } },
        { "set spell", history(1, 9, 12, 3, QString()),
            { .group = Move::Placement, .from = Hand, .slot = 3, .face = 0, .position = 0 } },
        { "summon", history(1, 29, 12, 8, M), { .group = Move::Placement, .card = M, .from = Hand, .slot = 8 } },
        { "activate", history(1, 19, 12, 2, S), { .group = Move::Placement, .card = S, .from = Hand, .slot = 2 } },
        { "special summon in attack", history(1, 31, 0, 9, M, 1),
            { .group = Move::Placement, .card = M, .from = Graveyard, .slot = 9 } },
        { "special summon in defence", history(1, 33, 0, 9, M, 2),
            { .group = Move::Placement, .card = M, .slot = 9, .position = 1 } },
        { "special summon face down", history(1, 32, 0, 9, M, 4),
            { .group = Move::Placement, .card = M, .from = Banished, .slot = 9, .face = 0, .position = 1 } },
        { "from a monster zone", history(1, 39, 9, 10, M, 1),
            { .group = Move::Placement, .card = M, .from = zone(9), .slot = 10 } },
        { "three tokens", history(1, 46, 0, 30, QStringLiteral("Token  0/0")),
            { .group = Move::Placement, .card = QStringLiteral("Token  0/0"), .slot = 0, .tokens = true, .count = 3 } },
        { "token in defence", history(1, 56, 0, 8, QStringLiteral("Token  0/0")),
            { .group = Move::Placement, .card = QStringLiteral("Token  0/0"), .slot = 8, .position = 1 } },

        // Piles.
        { "to the graveyard", withMonster(history(2, 8, 7, 0, M)),
            { .group = Move::ToGraveyard, .card = M, .from = zone(7) } },
        { "destroyed", withMonster(history(2, 18, 7, 0, M)),
            { .group = Move::ToGraveyard, .card = M, .from = zone(7) } },
        { "tribute", withMonster(history(2, 28, 7, 0, M)), { .group = Move::ToGraveyard, .card = M, .from = zone(7) } },
        { "random discard", history(2, 39, 13, 0, M), { .group = Move::ToGraveyard, .card = M, .from = Hand } },
        { "deck top to the graveyard", history(2, 0, 0, 0, M), { .group = Move::ToGraveyard, .card = M } },
        { "row to the graveyard", say(QStringLiteral("己方场上所有怪兽卡|~%1~%2~全部送往墓地").arg(M, N)),
            { .group = Move::ToGraveyard,
                .all = AllMove { .emptied = AllMove::MonsterRow, .cards = { M, N }, .destination = 6 } } },
        { "to the opponent's graveyard", say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">送入对手墓地")),
            { .group = Move::ToOwnGraveyard, .card = M, .slot = 7 } },
        { "banish from the field", withMonster(history(9, 8, 7, 0, M)),
            { .group = Move::Banish, .card = M, .from = zone(7) } },
        { "banish from the graveyard", history(9, 1, 0, 0, N),
            { .group = Move::Banish, .card = N, .from = Graveyard } },
        { "banish at random", history(9, 39, 12, 0, S), { .group = Move::Banish, .card = S, .from = Hand } },
        { "hand to the banished zone", say(QStringLiteral("己方所有手卡|~%1~全部从游戏中除外").arg(N)),
            { .group = Move::Banish,
                .all = AllMove { .emptied = AllMove::WholeHand, .cards = { N }, .destination = 7 } } },
        { "back to the deck", history(10, 1, 0, 0, N), { .group = Move::BackToDeck, .card = N, .from = Graveyard } },
        { "hand card to the deck", history(10, 9, 13, 0, M), { .group = Move::BackToDeck, .from = Hand } },
        { "deck bottom", withMonster(history(10, 8, 7, 1, M)),
            { .group = Move::BackToDeck, .card = M, .from = zone(7) } },
        { "top card to the bottom", say(QStringLiteral("将顶牌放回卡组底部")), { .group = Move::BackToDeck } },
        { "whole hand to the deck", say(QStringLiteral("己方所有手卡|~全部放回卡组顶端")),
            { .group = Move::BackToDeck, .all = AllMove { .emptied = AllMove::WholeHand } } },
        { "back to the extra deck", withMonster(history(12, 8, 7, 1, M)),
            { .group = Move::BackToExtraDeck, .card = M, .from = zone(7) } },

        // Life points.
        { "LP set", history(3, 0, 0, 0, QStringLiteral("0")),
            { .group = Move::LifePoints, .card = QStringLiteral("0"), .amount = 0, .setLife = true } },
        { "LP gain", history(3, 1, 1, 0, QStringLiteral("32000")),
            { .group = Move::LifePoints, .card = QStringLiteral("32000"), .amount = 32000, .gainLife = true } },
        { "LP loss", history(3, 2, 2, 0, QStringLiteral("1500")),
            { .group = Move::LifePoints, .card = QStringLiteral("1500"), .amount = 1500, .loseLife = true } },

        // Face and position.
        { "turned face down", history(4, 0, 7, 0, M),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7, .face = 0, .keepPosition = true } },
        { "opened", history(4, 1, 7, 0, M),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7, .keepPosition = true } },
        { "activated", history(4, 2, 7, 0, M),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7, .keepPosition = true } },
        { "activated with a target", history(4, 2, 7, 0, targeted),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7, .keepPosition = true } },
        { "flipped", withSetMonster(history(5, 0, 7, 0, M)), { .group = Move::FaceOrPosition, .card = M, .slot = 7 } },
        { "to attack", withMonster(history(5, 0, 7, 0, M), 1),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7 } },
        { "to defence", withMonster(history(5, 0, 7, 0, M)),
            { .group = Move::FaceOrPosition, .card = M, .slot = 7, .position = 1 } },

        // Zones, counters, notes, control.
        { "move left", say(QStringLiteral("(7)<") + M + QStringLiteral(">向左移动")),
            { .group = Move::MoveCard, .card = M, .slot = 7, .toLeft = true } },
        { "move right face down", say(QStringLiteral("(5)<[??]>向右移动")),
            { .group = Move::MoveCard, .card = QStringLiteral("[??]"), .slot = 5 } },
        { "counter up", say(QStringLiteral("(7)<") + M + QStringLiteral(">的指示物加一,现为3")),
            { .group = Move::Counters, .card = M, .slot = 7, .counter = 3 } },
        { "counter down", say(QStringLiteral("(7)<") + M + QStringLiteral(">的指示物减一,现为0")),
            { .group = Move::Counters, .card = M, .slot = 7, .counter = 0 } },
        { "counter cleared", say(QStringLiteral("清空(2)<") + S + QStringLiteral(">的指示物,现为0")),
            { .group = Move::Counters, .card = S, .slot = 2, .counter = 0 } },
        { "monster row counters", say(QStringLiteral("己方场上所有正面显示的怪兽卡的指示物加1")),
            { .group = Move::Counters, .rowFrom = 6, .rowTo = 10, .step = 1 } },
        { "back row counters", say(QStringLiteral("己方场上所有正面显示的魔/陷卡的指示物减1")),
            { .group = Move::Counters, .rowFrom = 0, .rowTo = 5, .step = -1 } },
        { "row counters cleared", say(QStringLiteral("己方场上所有正面显示的怪兽卡的指示物清空")),
            { .group = Move::Counters, .rowFrom = 6, .rowTo = 10 } },
        { "note", say(QStringLiteral("己方场上(7)<") + M + QStringLiteral(">修改备注为：被破坏时加入手卡")),
            { .group = Move::Note, .card = M, .slot = 7, .note = QStringLiteral("被破坏时加入手卡") } },
        { "note of two lines",
            say(QStringLiteral("己方场上(3)<") + S + QStringLiteral(">修改备注为：先手\r\n→LP变为<0>")),
            { .group = Move::Note, .card = S, .slot = 3, .note = QStringLiteral("先手\r\n→LP变为<0>") } },
        { "give control", say(QStringLiteral("场上(8)<") + M + QStringLiteral(">转移控制权")),
            { .group = Move::TakeControl, .card = M, .slot = 8 } },
        { "tear up", say(QStringLiteral("将(12)<") + M + QStringLiteral(">撕掉!")),
            { .group = Move::TearUp, .card = M, .slot = 12 } },
        { "shuffle set monsters", say(QStringLiteral("盖牌(怪兽)洗切")),
            { .group = Move::ShuffleSet, .rowFrom = 6, .rowTo = 10 } },
        { "shuffle set spells", say(QStringLiteral("盖牌(魔陷)洗切")),
            { .group = Move::ShuffleSet, .rowFrom = 1, .rowTo = 5 } },

        // Duel, turns, phases and draws.
        { "new duel", say(QStringLiteral("2009年3月1日禁卡表<开始吧> 后攻[13:5:9][额外卡组为空]")),
            { .group = Move::NewDuel, .card = QStringLiteral("开始吧"), .extraDeckEmpty = true } },
        { "restart", history(11, 0, 0, 0, QString()), { .group = Move::Restart } },
        { "new deck", say(QStringLiteral("读入新卡组")), { .group = Move::Restart } },
        { "deck changed", say(QStringLiteral("更换新卡组-检查卡组中...")), { .group = Move::Restart } },
        { "deck change opened", say(QStringLiteral("开启更换卡组")), {} },
        { "draw phase", say(QStringLiteral("抽卡`阶段")), { .group = Move::Phase, .panel = 5 } },
        { "main phase 2", say(QStringLiteral("主`阶段2")), { .group = Move::Phase, .panel = 10 } },
        { "end phase", say(QStringLiteral("结束`阶段")), { .group = Move::Phase, .panel = 11 } },
        { "draw several", say(QStringLiteral("抽取(45)张卡")), { .group = Move::DrawSeveral, .count = 45 } },
        { "turn end", say(QStringLiteral("场地|<无>\r\n◎→＼＼你抽牌吧")), { .group = Move::FullState } },

        // Sentences with nothing to mirror, whatever their free words say.
        { "attack", withMonster(history(8, 0, 7, 0, QStringLiteral("移动要塞被破坏"))), { .card = M } },
        { "direct attack", withMonster(history(8, 0, 7, 0, QStringLiteral("0"))), { .card = M } },
        { "dragged attack", say(QStringLiteral("(6)<") + M + QStringLiteral(">攻击-(7)- 移动要塞")), { .card = M } },
        { "dragged target",
            say(QStringLiteral("(6)<") + M + QStringLiteral(">选择我方-(7)- [效果怪兽][反转者] 为效果对象")),
            { .card = M } },
        { "pile viewer order", say(QStringLiteral("卡片有移动")), {} },
        { "shown hand card", say(QStringLiteral("随机显示一张手卡为：[通常魔法][强欲之壶加入手卡] ")), {} },
        { "revealed hand", say(QStringLiteral("|--+>手卡:[[通常魔法][打开] ]")), {} },
        { "single hand card", say(QStringLiteral("第2张手牌为:[通常魔法][效果发动] ")), {} },
        { "last draw", say(QStringLiteral("刚才抽到的卡是:,[效果怪兽][反转] 1 1")), {} },
        { "coin", say(QStringLiteral("LP变为0吧抛硬币,结果为正面")), {} },
        { "die", say(QStringLiteral("先攻掷骰子,结果为3")), {} },
        { "random number", say(QStringLiteral("产生一个1到抽牌之间的随机数为0")), {} },
        { "deck turned over", history(14, 0, 0, 0, QString()), {} },
        { "pile shuffled into the deck", history(17, 1, 0, 0, QString()), {} },
        { "hand shuffled", say(QStringLiteral("切洗手牌")), {} },
        { "deck shuffled", say(QStringLiteral("卡组洗切")), {} },
    };
    for (const auto &c : cases) {
        TableFixture sender;
        sender.history.RoleMark = QStringLiteral("◎");
        c.send(sender);
        ASSERT_FALSE(sender.sent.isEmpty()) << c.what;
        const QString log = QStringLiteral("\r\n对手的信息：\r\n") + sender.sent.last();
        const QString line = SentenceReader::lastSentence(log, log.size());
        const Move move = SentenceReader::parse(line, QStringLiteral("●"));
        EXPECT_TRUE(move.opponents) << c.what;
        EXPECT_EQ(move.filed, c.expected.group != Move::FullState) << c.what;
        EXPECT_EQ(content(move), c.expected) << c.what << ": " << line.toStdString();
    }
}

} // namespace
