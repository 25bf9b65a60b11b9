#include "link/SessionPair.h"

#include "table/SentenceGrammar.h"

namespace {

void deliver(DuelSession &to, QString &text)
{
    to.table().appendLog(QStringLiteral("\r\n对手的信息：\r\n") + text);
}

} // namespace

SessionPair::SessionPair(const QStringList &officialRecords)
    : m_a(ProgramFolder(m_dir.path()), DuelData { m_cards, m_forbidden }, m_personA, m_personA)
    , m_b(ProgramFolder(m_dir.path()), DuelData { m_cards, m_forbidden }, m_personB, m_personB)
{
    m_cards.load(officialRecords, {}, {});
    m_a.history().RoleMark = RoleMarks::Seeker;
    m_b.history().RoleMark = RoleMarks::Challenger;
    m_a.history().setSink([this](QString &text) { deliver(m_b, text); });
    m_b.history().setSink([this](QString &text) { deliver(m_a, text); });
}

void SessionPair::stackDeck(int index, const QStringList &entries)
{
    tessStack &deck = copy(index).table().piles[TablePiles::OwnDeck];
    deck.Clear();
    for (const QString &entry : entries)
        deck.PushData(entry);
}
