#include "table/ActionHistory.h"

#include "core/CardDatabase.h"
#include "core/Settings.h"
#include "table/TableModel.h"

ActionHistory::ActionHistory(const TableModel &table, const CardDatabase &cards)
    : m_table(table)
    , m_cards(cards)
{ }

QString ActionHistory::CCardShow(const QString &strtemp, int Ctype) const
{
    const QString note = m_noteOf ? m_noteOf(strtemp) : QString();
    if (note.isEmpty())
        return {};
    if (Ctype == 1)
        return note + QLatin1String("\r\n");
    if (Ctype == 2)
        return QLatin1Char('#') + note + QLatin1Char('#');
    return note;
}

void ActionHistory::clearLists()
{
    for (VsMsg &list : m_lists)
        list.Clear();
}

void ActionHistory::say(const QString &text)
{
    History(HistoryArgs::of(6, 0, 0, 0, text));
}

void ActionHistory::sendCardText(const QString &text)
{
    History(HistoryArgs::of(Prefix::MarkedText, 0, 0, 0, text));
}

void ActionHistory::sendRaw(QString text)
{
    if (m_sink)
        m_sink(text);
}

void ActionHistory::History(const HistoryArgs &a)
{
    const CardSlot *slot = m_table.hasOwnSlot(a.index) ? &m_table.own(a.index) : nullptr;
    const QString body = SentenceGrammar::body(a, slot, m_forbidTitle);

    QString text;
    if (a.Prefix == 7)
        text = QStringLiteral("※") + body;
    else if (a.Prefix == 6 && a.ChosenNum == 1)
        text = body;
    else
        text = RoleMark + QStringLiteral("→") + body;

    const bool withNote = (a.Prefix == 1 && a.mode() >= 1 && a.mode() <= 3)
        || (a.Prefix == 4 && (a.ChosenNum == 1 || a.ChosenNum == 2))
        || (a.Prefix == 5 && SentenceGrammar::positionWord(a, slot) == QStringLiteral("反转"));
    if (withNote)
        text = CCardShow(a.Data, 1) + text;

    m_lists[OwnSentences].AddNew(text);
    text = m_lists[OwnSentences].GetTop();

    if (a.Prefix == 4 && a.ChosenNum == 2 && m_settings && m_settings->switchOn(8)) {
        const QString record = m_cards.CardRecordText(a.Data);
        if (!record.isEmpty())
            text = record + QLatin1String("\r\n") + text;
    }

    m_lists[WholeLog].AddNew(text);
    if (m_sink)
        m_sink(text);
}
