/*
 * Turns where-texts and "全部" sentences into plain values without touching a table. MovePlace::read
 * sorts a where-text into a zone, the graveyard, the banished zone, the hand or untracked.
 * AllMove::read takes the source from the text between "己方" and "|", the cards from between "~"
 * marks, and the destination from the text after "全部".
 */
#include "link/Move.h"

#include "common/TextHelpers.h"
#include "core/TablePiles.h"
#include "link/SentenceNumbers.h"

using namespace SentenceNumbers;

MovePlace MovePlace::read(const QString &where)
{
    MovePlace place;
    // Zone texts only need to contain their word, and the slot comes from the bracketed text
    // through strictByte.
    if (where.contains(QStringView(u"怪兽区")) || where.contains(QStringView(u"魔陷区"))
        || where.contains(QStringView(u"场上"))) {
        place.kind = Zone;
        place.zone = strictByte(bracketText(where));
    } else if (where == QStringView(u"墓地")) {
        place.kind = Graveyard;
    } else if (where == QStringView(u"除外区")) {
        place.kind = Banished;
    } else if (where.contains(QStringView(u"手卡"))) {
        place.kind = Hand;
    }
    return place;
}

AllMove AllMove::read(const QString &m)
{
    AllMove all;
    const QString what = TextBetween(m, QStringLiteral("己方"), QStringLiteral("|"));
    // The first matching test wins: piles set source, other sources set emptied, and the unset
    // field keeps its default.
    if (what.contains(QStringView(u"墓地")))
        all.source = TablePiles::OpponentGraveyard;
    else if (what.contains(QStringView(u"除外区")))
        all.source = TablePiles::OpponentBanished;
    else if (what.contains(QStringView(u"所有手卡")))
        all.emptied = WholeHand;
    else if (what.contains(QStringView(u"场上所有怪兽卡")))
        all.emptied = MonsterRow;
    else if (what.contains(QStringView(u"场上所有魔/陷卡")))
        all.emptied = BackRow;

    // The card texts stand between successive "~".
    const QStringList pieces = m.split(QLatin1Char('~'));
    // "X|~A~B~全部送往墓地" splits into four pieces, and mid(1, 2) keeps A and B; fewer than three
    // pieces gives no cards.
    if (pieces.size() >= 3)
        all.cards = pieces.mid(1, pieces.size() - 2);

    const qsizetype word = m.indexOf(QStringView(u"全部"));
    // Without "全部" the tail is empty, so destination stays equal to source.
    const QString tail = word < 0 ? QString() : m.mid(word + 1);
    all.destination = all.source;
    if (tail.contains(QStringView(u"送往墓地"))) {
        all.destination = TablePiles::OpponentGraveyard;
    } else if (tail.contains(QStringView(u"从游戏中除外"))) {
        all.destination = TablePiles::OpponentBanished;
    } else if (tail.contains(QStringView(u"加入手卡"))) {
        // The hand and the deck top are not table piles, hence -1.
        all.destination = -1;
        // The count stands in the last "(...)" before "全部": card names may hold brackets.
        const qsizetype open = m.lastIndexOf(QLatin1Char('('), word);
        all.handCards = lenientInt32(open < 0 ? bracketText(m) : bracketText(m.mid(open)));
    } else if (tail.contains(QStringView(u"卡组顶端"))) {
        all.destination = -1;
    }
    return all;
}
