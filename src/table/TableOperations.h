#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ActionHistory;
class CardDatabase;
class DeckLoader;
class Prompts;
class ProgramFolder;
class RandomSource;
class RunLog;
struct Settings;
class TableModel;
class WorkingDeck;
struct CardSlot;
struct ForbiddenList;

// Program-wide services the table works with; they all outlive the table.
struct TableServices
{
    TableModel &table;
    ActionHistory &history;
    CardDatabase &cards;
    const ForbiddenList &forbidden;
    const ProgramFolder &folder;
    const RunLog &runLog;
    Settings &settings;
    WorkingDeck &deck;
    DeckLoader &loader;
    Prompts &prompts;
};

// The table's basic operations on which every command and the mirror build: putting cards
// into slots, the hand and piles, clearing and dealing, phases, selection and the field
// statement.
class TableOperations
{
public:
    explicit TableOperations(TableServices services);

    // Shows a deck report in the deck error window, modally over the table.
    std::function<void(const QString &report)> showDeckError;

    void CardInit(CardSlot &slot, const QString &entry);
    void HandCardAdd(const QString &strCardName);
    void FieldCardAdd(const QString &strCardName, int bytCardNum, int ChosenNum);
    void CardDel(int CardIndex);
    void StackImg(int pile);
    void setnopic(int pile);
    void NewTable();
    void reset();
    // "重新开局": the new-duel sentence and a reset, unless one runs already.
    void restart();
    void StartDuel(bool first);
    void ChangePhase(int phase);
    // The own field statement (NewWayMake is 0 for every caller).
    QString UpInformationX(int NewWayMake) const;
    // The field part of a statement: "前场:", the five monster zones, the "后场:" row and the
    // "场地|" line; counted gives a slot's counter mark.
    QStringList fieldStatement(const std::function<QString(int slot)> &counted) const;
    // "己方场地信息统计": sends the statement.
    void announceField();

    // Clicks: own slot (field or hand), opponent slot, pile image 0-8.
    void clickOwnSlot(int index);
    void clickOpponentSlot(int index);
    void clickPile(int pile);

    // The picture of a card number, "" when it has none.
    QString picturePath(int id) const;

    // The duel's source of chance for dealing; the global one when none is set.
    RandomSource *random = nullptr;
    bool InputF5 = false;
    bool dealing = false;

private:
    void showCardInfo(const CardSlot &slot, const QString &noteLabel);

    TableServices m_s;
};
