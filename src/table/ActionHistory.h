#pragma once

#include "core/VsMsg.h"
#include "table/SentenceGrammar.h"

#include <QString>

#include <array>
#include <functional>

class CardDatabase;
struct Settings;
class TableModel;

// The table's sentence method: builds one action sentence, numbers it, files it in the
// message lists and hands it to the outgoing path.
class ActionHistory
{
public:
    // The outgoing path; it may clean the text it is given.
    using Sink = std::function<void(QString &text)>;
    // The deck note of a card entry, "" when it has none.
    using NoteLookup = std::function<QString(const QString &entry)>;

    enum List { OwnSentences = 1, OpponentSentences = 2, WholeLog = 3 };

    ActionHistory(const TableModel &table, const CardDatabase &cards);

    void setSink(Sink sink) { m_sink = std::move(sink); }
    void setNoteLookup(NoteLookup lookup) { m_noteOf = std::move(lookup); }
    void setForbidTitle(const QString &title) { m_forbidTitle = title; }
    // Setting 8 of these settings: an effect activation shows the card's text with the sentence.
    void setSettings(const Settings &settings) { m_settings = &settings; }

    // "●" for the player who sought the duel, "◎" for the challenger, "" until known.
    QString RoleMark;

    void History(const HistoryArgs &args);
    // Free text sentence (prefix 6, all numbers 0): role mark, "→", the text.
    void say(const QString &text);
    // A card text sent as it stands (prefix 7): "※" and the text, without role mark.
    void sendCardText(const QString &text);
    // Hands a text straight to the outgoing path: no role mark, not filed, not logged here.
    void sendRaw(QString text);

    // The note of an entry: Ctype 0 the note, 1 the note + CR LF, 2 "#" + note + "#".
    QString CCardShow(const QString &strtemp, int Ctype) const;

    // Lists 1 (own), 2 (opponent) and 3 (whole log); 0 is unused.
    VsMsg &list(int n) { return m_lists.at(n); }
    void clearLists();

private:
    const TableModel &m_table;
    const CardDatabase &m_cards;
    Sink m_sink;
    NoteLookup m_noteOf;
    QString m_forbidTitle;
    const Settings *m_settings = nullptr;
    std::array<VsMsg, 4> m_lists;
};
