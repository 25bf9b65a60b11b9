#pragma once

#include "table/commands/CommandServices.h"

#include <QString>

class AttackPhrases;
class CommandTable;
class TableModel;
struct CardSlot;

// The own field cards one at a time: the monster and spell/trap pop-up menus and the menu
// bar's "卡片操作" — position and face, activation, attack, sending to a pile or the hand,
// tribute, counters, notes, giving control, tearing a card up.
class FieldCommands
{
public:
    explicit FieldCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // The attack phrases a monster says when it attacks; none until set.
    void setAttackPhrases(const AttackPhrases *phrases) { m_attackPhrases = phrases; }

    // Hand cards count as "any own slot" where a command takes them too.
    static constexpr int AnyOwnSlot = 10000;
    static constexpr int TokenKind = 1;

    // The selected own card when it lies in slots low..high, holds a card and has no delayed
    // step pending; -1 otherwise.
    static int selectedOwnCard(const TableModel &table, int low, int high);
    // Writes counter box `box` (0-10 own slots, 11-21 the opponent's) normalised: 0 for an
    // empty slot, clamped to 0-99, shown only when not 0. Returns the value written.
    static int setCounter(TableModel &table, int box, qint64 value);
    static bool isExtraDeckSlot(const CardSlot &slot);
    // A person's text inside a sentence must not carry the sentence arrow.
    static QString freeText(const QString &text);

    // The phrase a card says when it attacks ("" when it has none).
    QString attackPhrase(const QString &entry) const;
    // mnuSend k (0 deck top, 1 graveyard, 2 banished, 3 extra deck) of own slot `slot`, field
    // or hand.
    void sendToPile(int slot, int k);
    // "放回手牌" of own field slot `slot` (nothing for a hand card).
    void returnToHand(int slot);

private:
    int selected(int low, int high) const { return selectedOwnCard(m_c.s.table, low, high); }
    // The card is still the one a command began with (a modal box may have let time pass).
    bool stillHolds(int slot, const QString &entry) const;
    bool pileHasRoom(int pile) const;
    void say(const QString &text);
    void history(int prefix, int chosen, int index, int extra, const QString &data);
    void refreshPile(int pile);

    void changePosition();
    void flipFace(bool reselect);
    void turnFaceDownDefence();
    void declareAttack();
    void activate(int low, int high);
    void giveControl();
    void sendToPile(int k);
    void sendToBottom();
    void returnToHand();
    void tribute();
    void sendToOpponentGraveyard();
    void changeCounter(int delta, bool clear);
    void editNote(int low, int high);
    void tearUp();

    CommandServices m_c;
    const AttackPhrases *m_attackPhrases = nullptr;
};
