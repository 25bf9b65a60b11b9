/*
 * Computes where each table element lies, in twips: own and opponent field slots, both hands, pile
 * images and counter boxes, all built from the shared slot size. The opponent's field uses the own
 * layout reversed, so its zone 1 sits rightmost. column() turns an x back into a zone by testing
 * it against ownSlot and pileImage.
 */
#include "table/TableGeometry.h"

namespace TableGeometry {

namespace {

constexpr int CounterWidth = 255;
constexpr int CounterHeight = 270;

QRect upright(int left, int top)
{
    return { left, top, SlotWidth, SlotHeight };
}

QRect sidewaysAt(int left, int top)
{
    return { left, top, SlotHeight, SlotWidth };
}

} // namespace

QRect ownSlot(int index, int statue)
{
    static const int zoneLefts[] = { 2205, 3615, 5025, 6435, 7845 };
    if (index == 0)
        return upright(945, 4935);
    if (index >= 1 && index <= 5)
        return upright(zoneLefts[index - 1], 6195);
    // A monster zone's left is 1410 per index, so index 6 gives 2205, the same as spell/trap zone
    // 1; when it is sideways (statue 1) the box sits 240 further left and 240 lower.
    if (index >= 6 && index <= 10)
        return statue == 1 ? sidewaysAt(-6495 + 1410 * index, 5175) : upright(-6255 + 1410 * index, 4935);
    return {};
}

QRect opponentSlot(int index, int statue)
{
    static const int zoneLefts[] = { 7845, 6435, 5025, 3615, 2205 };
    if (index == 0)
        return upright(9075, 2835);
    if (index >= 1 && index <= 5)
        return upright(zoneLefts[index - 1], 1575);
    if (index >= 6 && index <= 10)
        return statue == 1 ? sidewaysAt(16065 - 1410 * index, 3075) : upright(16305 - 1410 * index, 2835);
    return {};
}

QRect handSlot(int k, int handOffset)
{
    // With offset 50, card k=1 starts at 930; each step of offset shifts every card one 930-wide
    // pitch.
    return upright((k + handOffset - 50) * 930, 7950);
}

QRect opponentHandSlot(int k)
{
    return upright(k * 930, 210);
}

QRect pileImage(int pile)
{
    static const QPoint places[] = { { 9075, 6195 }, { 9075, 4935 }, { 9960, 4935 }, { 945, 6195 }, {}, { 945, 1575 },
        { 945, 2835 }, { 105, 2835 }, { 9075, 1575 } };
    // Entry 4 in places is only a placeholder, so it is refused here along with out-of-range
    // piles.
    if (pile < 0 || pile > 8 || pile == 4)
        return {};
    return upright(places[pile].x(), places[pile].y());
}

QRect counterBox(int box, const QRect &slot)
{
    if (box >= 0 && box <= 10)
        return { slot.left(), slot.top(), CounterWidth, CounterHeight };
    // Boxes from 11 up sit 555 right of and 945 below the slot's top-left corner, not at the
    // corner.
    return { slot.left() + 555, slot.top() + 945, CounterWidth, CounterHeight };
}

int spellTrapRowTop()
{
    return ownSlot(1, 0).top();
}

QRect opponentInfo()
{
    return { 105, 2415, 750, 270 };
}

int column(int x)
{
    for (int zone = 1; zone <= 5; ++zone) {
        if (ownSlot(zone, 0).left() > x)
            return zone - 1;
    }
    // For example, x=3000 is left of zone 2's edge at 3615 and gives column 1; x=9100 is past zone
    // 5 and at or beyond the deck image's 9075, so it gives 10.
    return x >= pileImage(0).left() ? 10 : 5;
}

} // namespace TableGeometry
