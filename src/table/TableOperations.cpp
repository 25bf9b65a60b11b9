#include "table/TableOperations.h"
#include "common/TextHelpers.h"

#include "common/ProgramFolder.h"
#include "core/CardDatabase.h"
#include "core/CardPictures.h"
#include "core/ForbiddenList.h"
#include "core/RunLog.h"
#include "core/Settings.h"
#include "decks/DeckLoader.h"
#include "decks/WorkingDeck.h"
#include "table/ActionHistory.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"

TableOperations::TableOperations(TableServices services)
    : m_s(services)
{ }

QString TableOperations::picturePath(int id) const
{
    if (id == 0)
        return {};
    return CardPicturePath(m_s.cards, m_s.folder, m_s.settings.CardImagePath, id);
}

void TableOperations::CardInit(CardSlot &slot, const QString &entry)
{
    slot.storedName = entry;
    slot.id = m_s.cards.FindCard(entry);
    slot.Cardeffect = m_s.cards.CardRecordText(entry);
    slot.Statue = 0;
    slot.Denote = 0;
    slot.Kind = CardSlot::kindFor(entry);
}

void TableOperations::HandCardAdd(const QString &strCardName)
{
    TableModel &t = m_s.table;
    if (CardDatabase::isExtraDeckMonster(strCardName)) {
        t.piles[TablePiles::OwnExtra].PushData(strCardName, 0);
        setnopic(TablePiles::OwnExtra);
        t.notify();
        return;
    }
    if (!t.appendHandSlot())
        return;
    CardSlot &slot = t.own(TableModel::FieldSlots - 1 + t.HandCount());
    CardInit(slot, strCardName);
    slot.Denote = 1;
    slot.visible = true;
    t.notify();
}

void TableOperations::FieldCardAdd(const QString &strCardName, int bytCardNum, int ChosenNum)
{
    TableModel &t = m_s.table;
    if (bytCardNum < 0 || bytCardNum >= TableModel::FieldSlots)
        return;
    CardSlot &slot = t.own(bytCardNum);
    if (slot.visible)
        return;
    CardInit(slot, strCardName);
    if (ChosenNum / 10 != 0)
        slot.Denote = 1;
    else if (bytCardNum > 5)
        slot.Statue = 1;
    slot.visible = true;
    t.notify();
}

void TableOperations::CardDel(int CardIndex)
{
    TableModel &t = m_s.table;
    if (!t.hasOwnSlot(CardIndex))
        return;
    const bool selected = t.CurrentArea == TableModel::OwnSlotArea && t.SelectedSlot == CardIndex;
    if (CardIndex < TableModel::FieldSlots) {
        t.counters[CardIndex] = QStringLiteral("0");
        CardSlot &slot = t.own(CardIndex);
        slot.storedName.clear();
        slot.Cardeffect.clear();
        slot.id = 0;
        slot.note.clear();
        slot.Kind = 0;
        slot.visible = false;
        if (selected)
            t.CurrentArea = TablePiles::OwnDeck;
        t.notify();
        return;
    }

    const int last = TableModel::FieldSlots - 1 + t.HandCount();
    if (t.CurrentArea == TableModel::OwnSlotArea && t.SelectedSlot == last) {
        if (t.HandCount() == 1)
            t.CurrentArea = TablePiles::OwnDeck;
        else
            clickOwnSlot(last - 1);
    }
    for (int j = CardIndex + 1; j <= last; ++j) {
        CardSlot &to = t.own(j - 1);
        CardInit(to, t.own(j).storedName);
        to.Denote = 1;
    }
    t.statusText = QStringLiteral("当前卡片： ") + t.own(CardIndex).storedName;
    t.removeLastHandSlot();
    t.notify();
}

void TableOperations::StackImg(int pile)
{
    TableModel &t = m_s.table;
    if (pile != 1 && pile != 2 && pile != 6 && pile != 7)
        return;
    TableModel::PileImage &image = t.pileImages[pile];
    const tessStack &cards = t.piles[pile];
    if (cards.Count() == 0) {
        image = { TableModel::PileImage::Blank, {} };
    } else {
        const int card = m_s.cards.FindCard(cards.TopData());
        const QString picture = picturePath(card);
        image = picture.isEmpty() ? TableModel::PileImage { TableModel::PileImage::Back, {}, card }
                                  : TableModel::PileImage { TableModel::PileImage::Picture, picture, card };
    }
    t.notify();
}

void TableOperations::setnopic(int pile)
{
    TableModel &t = m_s.table;
    if (pile < 0 || pile >= TableModel::PileImages)
        return;
    t.pileImages[pile] = { t.piles[pile].Count() > 0 ? TableModel::PileImage::Back : TableModel::PileImage::Blank, {} };
    t.notify();
}

void TableOperations::NewTable()
{
    TableModel &t = m_s.table;
    t.TurnNumber = 0;
    t.DeckViewCount = 0;
    t.HandOffset = 50;
    t.ownLifePoints = TableModel::StartLifePoints;
    if (t.deckTurnedOver) {
        t.piles[TablePiles::OwnDeck].TurnOver();
        t.deckTurnedOver = false;
    }
    for (int i = 0; i < TableModel::FieldSlots; ++i) {
        CardDel(i);
        t.counters[i] = QStringLiteral("0");
    }
    t.clearHand();
    // Only the own piles: the picture of the opponent's graveyard and banished zone is the
    // mirror's, and stays true until the opponent starts anew (which the mirror follows).
    // Emptying it here broke the picture whenever one player alone restarted.
    for (int pile = TablePiles::OwnDeck; pile <= TablePiles::OwnSide; ++pile)
        t.piles[pile].Clear();
    t.piles.FaceDownPile.Clear();
    t.piles.FaceDownSerial = 0;

    m_s.runLog.write(QStringLiteral("获取默认卡组"));
    if (t.piles[TablePiles::CurrentMain].Count() == 0) {
        m_s.runLog.write(QStringLiteral("加载卡组：") + m_s.loader.SelectedDeckName());
        m_s.loader.reload(m_s.loader.SelectedDeckName());
    } else {
        t.piles[TablePiles::OwnDeck].CopyFrom(t.piles[TablePiles::CurrentMain], true);
        t.piles[TablePiles::OwnSide].CopyFrom(t.piles[TablePiles::CurrentSide], true);
        t.piles[TablePiles::OwnExtra].CopyFrom(t.piles[TablePiles::CurrentExtra], true);
    }
    for (int pile : { 1, 2, 3 })
        setnopic(pile);
    t.notify();
}

void TableOperations::reset()
{
    TableModel &t = m_s.table;
    m_s.history.clearLists();
    t.SelectedSlot = 0;
    t.CurrentArea = 4;
    NewTable();
    clickPile(TablePiles::OwnDeck);
    t.sideDeckMenuEnabled = true;
    t.duelButtonsEnabled = true;
    t.onceMenusVisible = true;
    t.clearHand();
    t.phaseEnabled.fill(true);
    t.notify();
}

void TableOperations::restart()
{
    if (InputF5)
        return;
    InputF5 = true;
    m_s.history.History(HistoryArgs::of(11, 0, 0, 0, QString()));
    reset();
    InputF5 = false;
}

void TableOperations::StartDuel(bool first)
{
    TableModel &t = m_s.table;
    if (dealing)
        return;
    if (!InputF5) {
        InputF5 = true;
        reset();
        InputF5 = false;
    }
    if (!(m_s.deck.CheckDeck() && m_s.loader.DeckAccepted())) {
        m_s.deck.MakeDeckReport();
        if (m_s.deck.pile(WorkingDeck::Main).Count() == 0)
            m_s.deck.setDeckReport(QStringLiteral("你还未选择卡组"));
        if (showDeckError)
            showDeckError(m_s.deck.DeckReport());
        return;
    }

    t.piles[TablePiles::OwnDeck].CopyFrom(m_s.deck.pile(WorkingDeck::Main), true);
    t.piles[TablePiles::OwnExtra].CopyFrom(m_s.deck.pile(WorkingDeck::Extra), true);
    t.piles[TablePiles::OwnSide].CopyFrom(m_s.deck.pile(WorkingDeck::Side), true);
    dealing = true;
    t.TurnNumber = first ? 1 : 2;

    QString stamp;
    const auto &clock = t.chatClock;
    if (clock[0] != 0 || clock[1] != 0 || clock[2] != 0)
        stamp = QLatin1Char('[') + QString::number(clock[0]) + QLatin1Char(':') + QString::number(clock[1])
            + QLatin1Char(':') + QString::number(clock[2]) + QLatin1Char(']');
    if (t.piles[TablePiles::OwnExtra].Count() == 0)
        stamp += QStringLiteral("[额外卡组为空]");

    const QString phrase = m_s.settings.phrases[first ? 6 : 7];
    m_s.history.say(m_s.forbidden.ForbidTitle
        + (phrase.isEmpty() ? QString() : QLatin1Char('<') + phrase + QStringLiteral("> "))
        + (first ? QStringLiteral("先攻") : QStringLiteral("后攻")) + stamp);
    if (m_s.deck.DiyUseCount() > 0)
        m_s.history.say(QStringLiteral("[玩家使用DIY卡片]"));

    t.phaseEnabled[3] = false;
    tessStack &deck = t.piles[TablePiles::OwnDeck];
    if (deck.Count() >= WorkingDeck::MinMainCards) {
        QRandomGenerator *chance = random ? &random->generator() : nullptr;
        deck.Shuffle(chance);
        deck.Shuffle(chance);
        t.clearHand();
        for (int i = 0; i < 5; ++i)
            HandCardAdd(deck.popdata(0));
    }
    t.ownLifePoints = TableModel::StartLifePoints;
    clickPile(TablePiles::OwnDeck);
    t.duelButtonsEnabled = false;
    t.onceMenusVisible = false;
    t.sideDeckMenuEnabled = false;
    dealing = false;
    t.notify();
}

void TableOperations::ChangePhase(int phase)
{
    TableModel &t = m_s.table;
    if (phase < 0 || phase >= TableModel::PhaseCount)
        return;
    for (int i = 0; i < TableModel::PhaseCount; ++i)
        t.phaseEnabled[i] = phase == 5 ? i != 5 : i > phase;
    t.boldPhase = phase;
    t.notify();
}

QString TableOperations::UpInformationX(int) const
{
    const TableModel &t = m_s.table;
    auto counted = [&t](int slot) {
        return t.counters[slot] != QLatin1String("0") ? QLatin1Char('(') + t.counters[slot] + QLatin1Char(')')
                                                      : QString();
    };
    QStringList lines;
    lines << QStringLiteral("LP:") + t.ownLifePoints << QStringLiteral("手卡数:") + QString::number(t.HandCount())
          << QStringLiteral("卡组:") + QString::number(t.piles[TablePiles::OwnDeck].Count())
          << QStringLiteral("墓地:") + QString::number(t.piles[TablePiles::OwnGraveyard].Count());
    QString banished = QStringLiteral("除外:") + QString::number(t.piles[TablePiles::OwnBanished].Count());
    if (t.piles.FaceDownPile.Count() > 0)
        banished += QStringLiteral(" (背面:") + QString::number(t.piles.FaceDownPile.Count()) + QLatin1Char(')');
    lines << banished << fieldStatement(counted) << m_s.history.RoleMark + QStringLiteral("→＼＼");
    return lines.join(CrLf);
}

QStringList TableOperations::fieldStatement(const std::function<QString(int slot)> &counted) const
{
    const TableModel &t = m_s.table;
    QStringList lines { QStringLiteral("前场:") };
    for (int i = 6; i <= 10; ++i) {
        const CardSlot &slot = t.own(i);
        const QString position = slot.sideways() ? QStringLiteral("守|") : QStringLiteral("攻|");
        QString zone;
        if (!slot.visible)
            zone = QStringLiteral("<>");
        else if (!slot.faceDown())
            zone = QLatin1Char('<') + counted(i) + QStringLiteral("表") + position + slot.storedName + QLatin1Char('>');
        else
            zone = QStringLiteral("<里") + position + QStringLiteral("??>");
        lines << QStringLiteral("     ") + zone;
    }
    QString back = QStringLiteral("后场:");
    for (int i = 1; i <= 5; ++i) {
        const CardSlot &slot = t.own(i);
        if (!slot.visible)
            back += QStringLiteral("<>");
        else if (!slot.faceDown())
            back += QLatin1Char('<') + counted(i) + slot.storedName + QLatin1Char('>');
        else
            back += QStringLiteral("<??>");
    }
    lines << back;
    const CardSlot &field = t.own(0);
    QString fieldLine = QStringLiteral("场地|<");
    if (!field.visible)
        fieldLine += QStringLiteral("无>");
    else if (!field.faceDown())
        fieldLine += counted(0) + field.storedName + QLatin1Char('>');
    else
        fieldLine += QStringLiteral("??>");
    lines << fieldLine;
    return lines;
}

void TableOperations::announceField()
{
    m_s.history.say(UpInformationX(0));
}

void TableOperations::showCardInfo(const CardSlot &slot, const QString &noteLabel)
{
    TableModel &t = m_s.table;
    if (m_s.settings.switchOn(9))
        return;
    t.info.text = slot.Cardeffect + CrLf + noteLabel + slot.note;
    t.info.note = slot.note;
    t.info.picture = picturePath(slot.id);
    t.info.card = slot.id;
}

void TableOperations::clickOwnSlot(int index)
{
    TableModel &t = m_s.table;
    if (!t.hasOwnSlot(index))
        return;
    t.SelectedSlot = index;
    t.CurrentArea = TableModel::OwnSlotArea;
    const CardSlot &slot = t.own(index);
    t.statusText = QStringLiteral("当前卡片： ") + slot.CardName();
    t.hintText = QStringLiteral("可以拖动卡片哦!");
    showCardInfo(slot, QStringLiteral("注释"));
    t.notify();
}

void TableOperations::clickOpponentSlot(int index)
{
    TableModel &t = m_s.table;
    if (!t.hasOpponentSlot(index))
        return;
    t.CurrentArea = TableModel::OpponentSlotArea;
    t.SelectedSlot = index;
    const CardSlot &slot = t.opponent(index);
    if (!slot.faceDown()) {
        t.statusText = QStringLiteral("当前卡片： ") + slot.CardName();
        showCardInfo(slot, QStringLiteral("注释："));
    }
    t.notify();
}

void TableOperations::clickPile(int pile)
{
    TableModel &t = m_s.table;
    if (pile < 0 || pile >= TableModel::PileImages || pile == TablePiles::OwnSide)
        return;
    t.CurrentArea = pile;
    const QString count = QString::number(t.piles[pile].Count());
    static const char16_t *const texts[] = { u"己方卡组(%1):双击抽卡", u"己方墓地(%1):双击查看",
        u"己方除外区(%1):双击查看", u"己方额外牌堆(%1):双击查看", u"", u"对方卡组", u"对方墓地，双击查看",
        u"对方除外区,双击查看", u"对方额外牌堆" };
    const QString text = QString::fromUtf16(texts[pile]);
    t.statusText = text.contains(QLatin1String("%1")) ? text.arg(count) : text;
    t.hintText = QStringLiteral("......");
    const tessStack &cards = t.piles[pile];
    if (!m_s.settings.switchOn(9) && pile != TablePiles::OwnDeck && cards.Count() > 0) {
        const QString top = cards.TopData();
        t.info.text = m_s.cards.CardRecordText(top);
        t.info.note.clear();
        t.info.card = m_s.cards.FindCard(top);
        t.info.picture = picturePath(t.info.card);
    }
    t.notify();
}
