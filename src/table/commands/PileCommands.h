#pragma once

#include "table/commands/CommandServices.h"

#include <QString>

#include <functional>

class CommandTable;

// The commands on the own piles: drawing, moving the top cards, shuffling and turning the
// deck over, looking at the deck, the pile images' clicks and the graveyard/banished menu.
class PileCommands
{
public:
    explicit PileCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // The pile windows and the placement dialog open through the table's window openers.

    // Whether the Ctrl key is held (a draw then shows the card); the keyboard by default.
    std::function<bool()> ctrlHeld;

    // The menu a right button press on a pile image pops up ("" for none).
    static QString popupMenu(int pile);

    void draw();
    // "抽牌" with the Ctrl key held or not (held: the card is shown).
    void draw(bool ctrl);
    void drawX();
    void view();
    void viewDeck();
    void sendLastDraw();
    void lookAtTop();
    void shuffle();
    void turnOver();
    void topToHand();
    // mnuTopTo item 0 (deck bottom), 1 (graveyard), 2 (banished zone).
    void topTo(int item);
    void lookAtTopX();
    void switchTopMode();

    // Pile menu on the top card of the current pile.
    void pileSummon();
    void pileActivate();
    void pileToHand();
    void pileSend(int destination);
    // The top card of pile 1 or 2 to the hand, as "加入手牌".
    void pileToHand(int pile);
    // The top card of pile 0, 1 or 2 onto pile `destination` (0-2), as "返回卡组", "送入墓地"
    // and "除外" say it.
    void sendTop(int pile, int destination);

    bool multipleTopMode() const { return m_multiple; }
    bool revealDraws() const { return m_reveal; }
    // Whether a multiple top-card move is still running its pauses.
    bool topCardsBusy() const { return m_topBusy; }

private:
    void addTopToCommands();
    // Moves the deck's top card for mnuTopTo; false when nothing could move.
    bool moveTopCard(int item);
    void topStep(int item, int left, int expectedCount, int turn);
    // The pile the pile menu acts on (1 or 2, 3 for the extra deck); -1 when none.
    int menuPile() const;

    CommandServices m_c;
    CommandTable *m_table = nullptr;
    bool m_multiple = false;
    bool m_reveal = false;
    bool m_topBusy = false;
};
