#pragma once

#include "table/commands/CommandServices.h"

#include <QPoint>
#include <QRect>
#include <QString>

class FieldCommands;
class PileCommands;
class TableModel;

// What is being dragged: an own card (field or hand) or one of the pile images 0-2.
struct DragSource
{
    enum Kind { Nothing, OwnCard, Pile };
    Kind kind = Nothing;
    int index = 0; // OwnCard: the own slot; Pile: the pile
    QString entry; // OwnCard: the card it was when the drag began

    // Nothing when the slot holds no card or the pile is not 0-2 or holds none.
    static DragSource ownCard(const TableModel &table, int slot);
    static DragSource pile(const TableModel &table, int pile);
    bool isNothing() const { return kind == Nothing; }
};

// Where something is dropped.
struct DropTarget
{
    enum Kind {
        Nothing, // a control that takes no drop
        OwnSlot, // an own card, field or hand
        OpponentSlot, // an opponent's field card
        Table, // the table itself (its background or field picture) at a point
        Pile, // own pile image 0-3 (the turn-over marker counts as the deck)
        OpponentInfo, // the opponent information box
    };
    Kind kind = Nothing;
    int index = 0; // OwnSlot, OpponentSlot: the slot; Pile: the pile
    QPoint at; // Table: the point, in twips
};

// What a drop would do, shown while the dragged object is over its target.
struct DropPreview
{
    QString hint; // for the hint label; "" leaves it as it is
    bool acts = false; // whether the drop does something
    QRect area; // twips: the place to outline while the drop would act
};

// Drag and drop on the duel table: own cards onto zones, piles, the hand row, own and
// opponent cards, the opponent's side and its information box; pile images onto the hand row
// or another pile. Most drops run the card, hand and pile commands; the others say their own
// sentence.
class DropActions
{
public:
    DropActions(CommandServices services, FieldCommands &field, PileCommands &piles);

    // The press that starts a drag, as the table sees it: an own card is clicked (selected),
    // a pile image chosen. Nothing when no drag can start there.
    DragSource pressOwnCard(int slot);
    DragSource pressPile(int pile);

    // What lies at a point of the table (twips): cards that are shown, the own pile images,
    // the information box, else the table itself.
    DropTarget targetAt(const QPoint &twips) const;

    DropPreview preview(const DragSource &source, const DropTarget &target, bool ctrl) const;
    // Does what the drop does; false when it does nothing.
    bool drop(const DragSource &source, const DropTarget &target, bool ctrl);

private:
    enum class Act {
        None,
        ChooseOwn, // an own field card as the target of another
        ToHand,
        Attack,
        ChooseOpponent,
        DirectAttack, // over the opponent's side
        Place,
        ToPile,
        NamedToDeck, // a hand card onto the deck, named
        InfoAttack, // onto the information box
        Draw,
        PileToHand,
        PileToPile,
    };
    struct Plan
    {
        Act act = Act::None;
        QString hint;
        QRect area;
        int zone = 0; // Place: the zone; ToPile, PileToPile: the pile
        int chosen = 0; // Place
    };

    Plan plan(const DragSource &source, const DropTarget &target, bool ctrl) const;
    Plan planCard(int slot, const DropTarget &target, bool ctrl) const;
    Plan planOnTable(int slot, const QPoint &at, bool ctrl) const;
    Plan planPile(int pile, const DropTarget &target, bool ctrl) const;
    // Whether the dragged card is still where and what it was when the drag began.
    bool stillThere(const DragSource &source) const;
    void place(int slot, const Plan &plan);
    void say(const QString &text);

    CommandServices m_c;
    FieldCommands &m_field;
    PileCommands &m_piles;
};
