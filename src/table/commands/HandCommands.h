#pragma once

#include "table/commands/CommandServices.h"

#include <QString>

#include <functional>

class CommandTable;

// The commands on hand cards: putting a card on the field (by hand or into the first free
// zone), sending hand cards to piles, random hand actions, revealing, shuffling and scrolling
// the hand, adding a named card and sending the whole hand away.
class HandCommands
{
public:
    explicit HandCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // Puts the selected own card on the field with chosen number 9, 29 or 39.
    void place(int choice, bool judge);
    // Into the first free zone of the card's row; true when the card was placed.
    bool autoPlace();

    void sendToPile(int k);
    void activateInHand();
    void randomToPile(int k);
    void randomShow();
    void revealHand();
    void revealSelected();
    void shuffleHand();
    void scrollHand(int step);
    void addNamedCard();
    void wholeHandToPile(int k);

private:
    bool autoPlacement() const;
    // Whether placing the selected card can go anywhere now (automatic or dialog).
    bool canPlace() const;
    bool handCardSelected() const;
    bool ownCardSelected() const;

    CommandServices m_c;
};
