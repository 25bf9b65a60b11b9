/*
 * Backs the pile viewer window: it lists one pile of the table as rows, each an entry with its
 * 1-based position in the pile, narrows them with the filter menus and moves the chosen card to
 * hand, field, graveyard, banished zone, deck or face-down pile. The constructor sets the table's
 * PileViewerOpen, registers the controls through addControls and fills the rows with reset;
 * closeBox clears the flag again. Each single move logs through the history, pops the card by
 * position, refreshes the own graveyard and banished pictures, notifies the table and filters
 * again. On the opponent's piles every moving control is hidden.
 */
#include "table/windows/PileViewer.h"

#include "common/NumberReader.h"
#include "core/CardDatabase.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "core/SkinPicture.h"
#include "table/ActionHistory.h"
#include "table/RandomSource.h"
#include "table/TableModel.h"
#include "table/commands/HandCommandsRoom.h"
#include "table/windows/FaceDownViewer.h"
#include "table/windows/TableWindows.h"
#include "table/windows/TopViewer.h"

namespace {

// Shown by chosen when no valid row is selected.
const QString NoRow = QStringLiteral("请先选择一张卡!");

// The own piles both players can see; takePosition and banishFaceDown handle them apart from the
// deck and extra deck.
bool publicPile(int pile)
{
    return pile == TablePiles::OwnGraveyard || pile == TablePiles::OwnBanished;
}

// Piles 6 and 7 are the opponent's: only looked at.
bool opponentPile(int pile)
{
    return pile == TablePiles::OpponentGraveyard || pile == TablePiles::OpponentBanished;
}

} // namespace

PileViewer::PileViewer(CommandServices services, int pile)
    : TableWindow(QStringLiteral("frmstack"))
    , m_c(services)
    , m_pile(pile)
    , m_title(title(pile))
{
    m_c.s.table.PileViewerOpen = true;
    addControls();
    reset();
}

QString PileViewer::title(int pile)
{
    // Any other pile number gives an empty title.
    switch (pile) {
    case TablePiles::OwnDeck:
        return QStringLiteral("己方卡组");
    case TablePiles::OwnGraveyard:
        return QStringLiteral("己方墓地");
    case TablePiles::OwnBanished:
        return QStringLiteral("己方除外区");
    case TablePiles::OwnExtra:
        return QStringLiteral("己方额外牌堆");
    case TablePiles::OpponentGraveyard:
        return QStringLiteral("对方墓地");
    case TablePiles::OpponentBanished:
        return QStringLiteral("对方除外区");
    default:
        return {};
    }
}

void PileViewer::installOpeners(CommandServices services)
{
    TableWindows &windows = services.windows;
    // Each opener keeps a copy of services and a reference to windows, so windows must outlive the
    // openers it holds; every call makes a fresh window.
    windows.openers.pileViewer
        = [services, &windows](int pile) { windows.open(std::make_unique<PileViewer>(services, pile)); };
    windows.openers.topViewer = [services, &windows] { windows.open(std::make_unique<TopViewer>(services)); };
    windows.openers.faceDownViewer = [services, &windows] { windows.open(std::make_unique<FaceDownViewer>(services)); };
}

QString PileViewer::backgroundPicture() const
{
    return SkinPicture(m_c.s.folder, m_c.s.settings.DefaultSkin, QStringLiteral("frmstack"));
}

void PileViewer::addControls()
{
    // own hides a control on the opponent's piles; ownNotExtra also hides it on the own extra
    // deck.
    const auto own = [this] { return !opponentPile(m_pile); };
    const auto ownNotExtra = [this] { return !opponentPile(m_pile) && m_pile != TablePiles::OwnExtra; };

    addFilterMenus();

    // "全列表操作": moves every listed card; the item whose destination is the viewed pile
    // is disabled.
    static const char16_t *const allCaptions[4] = { u"返回卡组顶端", u"送入墓地", u"除外", u"加入手卡" };
    for (int k = 0; k < 4; ++k) {
        WindowControl &c = m_controls.item(
            QStringLiteral("全列表操作"), QString::fromUtf16(allCaptions[k]), [this, k] { sendAll(k); },
            QStringLiteral("mnu_Sendallstack(%1)").arg(k));
        // Items 0 and 3 (deck top and hand) also hide on the extra deck, like the single-card deck
        // and hand buttons.
        c.visible = k == 0 || k == 3 ? std::function<bool()>(ownNotExtra) : std::function<bool()>(own);
        c.enabled = [this, k] { return k != m_pile; };
    }
    m_controls
        .item(QStringLiteral("特别操作"), QStringLiteral("发送卡数统计"), [this] { m_c.s.history.say(sentCaption()); })
        .visible
        = own;
    WindowControl &faceDown = m_controls.item(
        QStringLiteral("特别操作"), QStringLiteral("查看背面除外区"), [this] { m_c.windows.openers.faceDownViewer(); });
    faceDown.visible = own;
    // An empty std::function converts to false, so the item is disabled until the opener is
    // installed.
    faceDown.enabled = [this] { return bool(m_c.windows.openers.faceDownViewer); };
    m_controls.item(QStringLiteral("特别操作"), QStringLiteral("从卡组背面除外"), [this] { banishFaceDown(); }).visible
        = own;

    m_controls.button(QStringLiteral("加入手牌"), QStringLiteral("加入手牌"), [this] { toHand(); }).visible
        = ownNotExtra;
    WindowControl &summonButton
        = m_controls.button(QStringLiteral("特殊召唤"), QStringLiteral("特殊召唤"), [this] { summon(); });
    summonButton.visible = own;
    // Disabled until a placement opener is installed, since summon calls it unchecked.
    summonButton.enabled = [this] { return bool(m_c.windows.openers.placement); };
    WindowControl &grave
        = m_controls.button(QStringLiteral("送入墓地"), QStringLiteral("送入墓地"), [this] { toGraveyard(); });
    grave.visible = own;
    grave.enabled = [this] { return m_pile != TablePiles::OwnGraveyard; };
    WindowControl &out = m_controls.button(QStringLiteral("除外"), QStringLiteral("除外"), [this] { banish(); });
    out.visible = own;
    out.enabled = [this] { return m_pile != TablePiles::OwnBanished; };
    // bottom 0 makes cmdtodeck(0), the top, and 1 makes cmdtodeck(1), the bottom; both are
    // disabled while the deck itself is viewed.
    for (int bottom = 0; bottom < 2; ++bottom) {
        WindowControl &deck = m_controls.button(QStringLiteral("cmdtodeck(%1)").arg(bottom),
            bottom ? QStringLiteral("卡组底部") : QStringLiteral("卡组顶部"), [this, bottom] { toDeck(bottom); });
        deck.visible = ownNotExtra;
        deck.enabled = [this] { return m_pile != TablePiles::OwnDeck; };
    }
    m_controls.button(QStringLiteral("复制牌堆"), QStringLiteral("复制牌堆"), [this] { copyPile(); }).visible = own;
    m_controls.button(QStringLiteral("效果发动"), QStringLiteral("效果发动"), [this] { activate(); }).visible = own;
    m_controls.button(QStringLiteral("效果查询"), QStringLiteral("效果查询"), [this] { showText(); }).enabled
        = [this] { return bool(m_c.windows.openers.cardText); };
    m_controls.button(QStringLiteral("退出"), QStringLiteral("退出"), [this] { closeBox(); });
}

void PileViewer::addFilterMenus()
{
    const QString monster = QStringLiteral("怪兽");
    // "所有" clears every filter first and then sets only the kind, so earlier race, level or text
    // filters do not linger.
    m_controls.item(monster, QStringLiteral("所有"), [this] {
        reset();
        setFilters(QStringLiteral("怪兽"));
    });
    for (const char16_t *kind : { u"通常", u"效果", u"仪式", u"融合", u"同调", u"XYZ" }) {
        const QString caption = QString::fromUtf16(kind);
        // The kind becomes the type plus "怪兽", e.g. "融合怪兽", which listed looks for in the first
        // six characters of an entry.
        m_controls.item(monster + QStringLiteral("/类型"), caption,
            [this, caption] { setFilters(caption + QStringLiteral("怪兽")); });
    }
    // Two lines divide the races into three groups.
    static const char16_t *const races[]
        = { u"龙", u"恶魔", u"机械", u"魔法师", u"天使", u"不死", u"战士", u"昆虫", u"恐龙", u"水", u"炎", u"兽战士",
              u"鸟兽", u"爬虫类", u"兽", u"岩石", u"鱼", u"海龙", u"植物", u"雷", u"念动力", u"幻神兽" };
    int i = 0;
    for (const char16_t *race : races) {
        const QString caption = QString::fromUtf16(race);
        m_controls.item(
            monster + QStringLiteral("/种族"), caption,
            [this, caption] { setFilters(QStringLiteral("怪兽"), Race, caption); }, {}, i == 9 || i == 20);
        ++i;
    }
    for (const char16_t *attribute : { u"光", u"暗", u"风", u"炎", u"地", u"水", u"神" }) {
        const QString caption = QString::fromUtf16(attribute);
        m_controls.item(monster + QStringLiteral("/属性"), caption,
            [this, caption] { setFilters(QStringLiteral("怪兽"), Attribute, caption); });
    }
    // listed reads a range from the caption's first and last character: "1-4" keeps 1 to 4, "5"
    // keeps exactly 5, "8↑" keeps above 8.
    for (const char16_t *level : { u"1-4", u"1", u"2", u"3", u"4", u"5-8", u"5", u"6", u"7", u"8", u"8↑" }) {
        const QString caption = QString::fromUtf16(level);
        m_controls.item(monster + QStringLiteral("/等级"), caption,
            [this, caption] { setFilters(QStringLiteral("怪兽"), Level, caption); });
    }

    const struct
    {
        const char16_t *menu;
        std::vector<const char16_t *> kinds;
    } classes[] = { { u"魔法", { u"通常", u"永续", u"速攻", u"仪式", u"装备", u"场地" } },
        { u"陷阱", { u"通常", u"永续", u"反击" } } };
    for (const auto &cardClass : classes) {
        const QString menu = QString::fromUtf16(cardClass.menu);
        m_controls.item(menu, QStringLiteral("所有"), [this, menu] {
            reset();
            setFilters(menu);
        });
        for (const char16_t *kind : cardClass.kinds) {
            const QString caption = QString::fromUtf16(kind);
            // e.g. "速攻" under "魔法" sets the kind "速攻魔法".
            m_controls.item(menu, caption, [this, caption, menu] { setFilters(caption + menu); });
        }
    }

    const QString byText = QStringLiteral("按字符查看");
    m_controls.item(
        byText, QStringLiteral("按卡名查看"), [this] { askText(NameText, QStringLiteral("输入卡名中包含的字符")); });
    m_controls.item(byText, QStringLiteral("按效果查看"),
        [this] { askText(EffectText, QStringLiteral("输入卡片效果中包含的字符")); });
    // Clears every filter and relists the whole pile with no row selected.
    m_controls.item({}, QStringLiteral("复位"), [this] { reset(); });
}

// Only the kind and, when f is not FilterCount, one other filter change; the rest keep their
// values, so filters add up until reset.
void PileViewer::setFilters(const QString &kind, Filter f, const QString &value)
{
    m_filters[Kind] = kind;
    if (f != FilterCount)
        m_filters[f] = value;
    filter();
}

void PileViewer::askText(Filter f, const QString &prompt)
{
    // The answer replaces the filter even when empty; an empty answer skips filtering, so the rows
    // stay as they were, yet changed is still emitted.
    m_filters[f] = m_c.s.prompts.input(prompt, QString());
    if (!m_filters[f].isEmpty())
        filter();
    emit changed();
}

QString PileViewer::caption() const
{
    QStringList parts;
    for (const QString &f : m_filters)
        parts << f;
    // e.g. title "己方墓地" and 5 rows give "己方墓地|", the filters joined by commas (empty ones
    // included), then "|*:5张:*".
    return m_title + QLatin1Char('|') + parts.join(QLatin1Char(',')) + QStringLiteral("|*:")
        + QString::number(m_rows.size()) + QStringLiteral("张:*");
}

// Same shape as caption, but each filter is escaped first so the logged sentence keeps its
// structure.
QString PileViewer::sentCaption() const
{
    QStringList parts;
    for (QString f : m_filters) {
        // The peer splits a sentence on "~" and "|", takes its card from the first "<>" and
        // its counts from "()"; "→" would start a sentence of its own.
        f.replace(QLatin1Char('~'), QChar(u'～'))
            .replace(QLatin1Char('|'), QChar(u'｜'))
            .replace(QLatin1Char('<'), QChar(u'＜'))
            .replace(QLatin1Char('>'), QChar(u'＞'))
            .replace(QLatin1Char('('), QChar(u'（'))
            .replace(QLatin1Char(')'), QChar(u'）'))
            .replace(QChar(u'→'), QStringLiteral("[X]"));
        parts << f;
    }
    return m_title + QLatin1Char('|') + parts.join(QLatin1Char(',')) + QStringLiteral("|*:")
        + QString::number(m_rows.size()) + QStringLiteral("张:*");
}

void PileViewer::reset()
{
    // Drops filters and selection; every card of the pile is listed with its position 1 through
    // Count.
    m_filters.fill(QString());
    m_rows.clear();
    m_selected = -1;
    const tessStack &stack = m_c.s.table.piles[m_pile];
    for (int position = 1; position <= stack.Count(); ++position)
        m_rows.push_back(Row { stack.CardInfo(position), position });
    emit changed();
}

bool PileViewer::listed(const QString &entry, bool exclude) const
{
    const CardDatabase &cards = m_c.s.cards;
    const QString &kind = m_filters[Kind];
    // Each set filter must match and empty ones let every entry through; the kind is sought only
    // in the first six characters.
    if (!kind.isEmpty() && !entry.left(6).contains(kind))
        return false;
    if (!m_filters[Race].isEmpty() && cards.CardField(2, entry) != m_filters[Race])
        return false;
    if (!m_filters[Attribute].isEmpty() && cards.CardField(3, entry) != m_filters[Attribute])
        return false;
    if (const QString &level = m_filters[Level]; !level.isEmpty()) {
        const double l = NumberReader::decimal(cards.CardField(4, entry));
        const double a = NumberReader::decimal(level.left(1));
        const double b = NumberReader::decimal(level.right(1));
        // Worked: "1-4" gives a=1, b=4 and keeps 1≤l≤4; "8↑" gives a=8 and keeps only l>8; "5"
        // gives a=b=5.
        if (level.endsWith(QChar(u'↑')) ? !(l > a) : !(a <= l && l <= b))
            return false;
    }
    // exclude is passed only by sendAll for the hand, so extra-deck monsters do not join that
    // list.
    if (exclude && CardDatabase::isExtraDeckMonster(entry))
        return false;
    if (!m_filters[NameText].isEmpty() && !entry.contains(m_filters[NameText]))
        return false;
    // NameText is sought in the entry itself, EffectText in the card's record text.
    if (!m_filters[EffectText].isEmpty() && !cards.CardRecordText(entry).contains(m_filters[EffectText]))
        return false;
    return true;
}

void PileViewer::filter(bool exclude)
{
    // The selection keeps its index, clamped to the new list: row 4 with 3 rows left becomes 2, an
    // empty list gives -1, and no selection becomes 0 when rows exist.
    const int remembered = qMax(m_selected, 0);
    m_rows.clear();
    const tessStack &stack = m_c.s.table.piles[m_pile];
    for (int position = 1; position <= stack.Count(); ++position) {
        const QString entry = stack.CardInfo(position);
        if (listed(entry, exclude))
            m_rows.push_back(Row { entry, position });
    }
    m_selected = m_rows.empty() ? -1 : qMin(remembered, int(m_rows.size()) - 1);
    emit changed();
}

bool PileViewer::press(const QString &control)
{
    return isOpen() && m_controls.press(control);
}

bool PileViewer::select(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return false;
    m_selected = row;
    emit changed();
    return true;
}

bool PileViewer::check(const QString &box, bool on)
{
    // Accepts both the widget name frmstack sends and the caption.
    if (box != QLatin1String("chkName") && box != QStringLiteral("操作时显示卡名"))
        return false;
    m_showName = on;
    emit changed();
    return true;
}

void PileViewer::closeBox()
{
    TableModel &t = m_c.s.table;
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
    t.PileViewerOpen = false;
    // Only the own deck asks to be shuffled; a "no" leaves its order, and the table is notified
    // either way.
    if (m_pile == TablePiles::OwnDeck && m_c.s.prompts.question(QStringLiteral("是否切洗卡组？"), QString())) {
        t.piles[TablePiles::OwnDeck].Shuffle(&m_c.random.generator());
        m_c.s.history.say(QStringLiteral("切洗卡组"));
    }
    t.notify();
    close();
}

const PileViewer::Row *PileViewer::chosen()
{
    // Unlike activate, showText and banishFaceDown, which return silently, a missing selection
    // here tells the player.
    if (m_selected < 0 || m_selected >= int(m_rows.size())) {
        m_c.s.prompts.message(NoRow);
        return nullptr;
    }
    // The pointer is into m_rows and goes stale once filter or reset refills it, so callers copy
    // the row before take.
    return &m_rows[size_t(m_selected)];
}

int PileViewer::takePosition(const Row &row) const
{
    if (!publicPile(m_pile))
        return row.position;
    // For graveyard and banished the first entry with the same text is taken, 1-based; if none
    // matches, indexOf gives -1, lowest is 0 and the row's own position is used.
    const int lowest = int(m_c.s.table.piles[m_pile].CardInfos().indexOf(row.entry)) + 1;
    return lowest > 0 ? lowest : row.position;
}

void PileViewer::take(const Row &row)
{
    // Pops first and filters after, which refills m_rows from the changed pile.
    m_c.s.table.piles[m_pile].popdata(takePosition(row));
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
    m_c.s.table.notify();
    filter();
}

void PileViewer::toHand()
{
    const Row *row = chosen();
    if (!row || !HandRoom::canTake(m_c.s.table, row->entry))
        return;
    // Copied because take refills m_rows, the vector row points into.
    const Row r = *row;
    const int prefix = CardDatabase::isExtraDeckMonster(r.entry) ? 12 : 0;
    m_c.s.history.History(HistoryArgs::of(prefix, 10 + m_pile, 0, m_showName ? 0 : 1, r.entry));
    m_c.ops.HandCardAdd(r.entry);
    take(r);
}

void PileViewer::summon()
{
    const Row *row = chosen();
    if (!row)
        return;
    TableModel &t = m_c.s.table;
    // The pending fields tell the placement dialog which card, from which pile and at which
    // position; summon itself removes nothing.
    t.PendingCard = row->entry;
    t.PendingChoice = 30 + m_pile;
    t.PileViewerPosition = takePosition(*row);
    // The dialog takes the placed card off the viewed pile itself.
    m_c.windows.openers.placement(true, [this] {
        m_c.ops.StackImg(TablePiles::OwnGraveyard);
        m_c.ops.StackImg(TablePiles::OwnBanished);
        // The callback may run after the viewer has closed, so rows are refiltered only while it
        // is open.
        if (isOpen())
            filter();
    });
}

void PileViewer::toGraveyard()
{
    const Row *row = chosen();
    // Without room in the graveyard nothing is logged or moved.
    if (!row || !HandRoom::pileHasRoom(m_c.s.table, TablePiles::OwnGraveyard))
        return;
    const Row r = *row;
    // m_selected + 1 is the row's place in the filtered list, not its pile position.
    m_c.s.history.History(HistoryArgs::of(2, m_pile, m_selected + 1, 0, r.entry));
    m_c.s.table.piles[TablePiles::OwnGraveyard].PushData(r.entry, 0);
    take(r);
}

void PileViewer::banish()
{
    const Row *row = chosen();
    if (!row || !HandRoom::pileHasRoom(m_c.s.table, TablePiles::OwnBanished))
        return;
    const Row r = *row;
    // The card lies face up in the banished zone, which both players see: its name goes out
    // whatever "操作时显示卡名" says, or the peer would file "??" there and keep the card
    // where it came from.
    m_c.s.history.History(HistoryArgs::of(9, m_pile, m_selected + 1, 0, r.entry));
    m_c.s.table.piles[TablePiles::OwnBanished].PushData(r.entry, 0);
    take(r);
}

void PileViewer::toDeck(int bottom)
{
    const Row *row = chosen();
    if (!row)
        return;
    const Row r = *row;
    const bool extra = CardDatabase::isExtraDeckMonster(r.entry);
    // An extra-deck monster goes to the own extra deck whichever deck button was pressed, and room
    // is checked on that pile.
    const int target = extra ? TablePiles::OwnExtra : TablePiles::OwnDeck;
    if (!HandRoom::pileHasRoom(m_c.s.table, target))
        return;
    if (extra)
        m_c.s.history.History(HistoryArgs::of(12, 10 + m_pile, 0, 0, r.entry));
    else
        m_c.s.history.History(HistoryArgs::of(10, m_pile, m_selected + 1, bottom, r.entry));
    // 1 for the bottom button, 0 for the top, on either target pile.
    m_c.s.table.piles[target].PushData(r.entry, bottom ? 1 : 0);
    take(r);
}

void PileViewer::copyPile()
{
    QString text;
    // One line per listed row, each ended by CRLF; only the filtered rows are copied, not the
    // whole pile.
    for (const Row &row : m_rows)
        text += row.entry + QLatin1String("\r\n");
    // A card name cannot pass for a sentence of the player's.
    text.replace(QChar(u'→'), QStringLiteral("[X]"));
    m_c.s.history.sendRaw(text);
}

void PileViewer::activate()
{
    // Returns quietly with no selection.
    if (m_selected < 0 || m_selected >= int(m_rows.size()))
        return;
    m_c.s.history.say(sentCaption() + m_rows[size_t(m_selected)].entry + QStringLiteral("效果发~动"));
}

void PileViewer::showText()
{
    if (m_selected < 0 || m_selected >= int(m_rows.size()))
        return;
    // Opens the text window with the card's record text, not its entry.
    m_c.windows.openers.cardText(m_c.s.cards.CardRecordText(m_rows[size_t(m_selected)].entry));
}

void PileViewer::sendAll(int k)
{
    TableModel &t = m_c.s.table;
    // k is compared with m_pile as in the menu's enabled rule.
    if (k < 0 || k > 3 || k == m_pile)
        return;
    // For the hand the list is refiltered with exclude, dropping extra-deck monsters before
    // anything is counted.
    if (k == 3)
        filter(true);
    if (m_rows.empty()) {
        m_c.s.prompts.message(QStringLiteral("没有可操作的卡！"));
        return;
    }
    // Room first: a full destination keeps every card where it is and nothing is sent.
    QStringList entries;
    int extras = 0;
    for (const Row &row : m_rows) {
        entries << row.entry;
        extras += CardDatabase::isExtraDeckMonster(row.entry) ? 1 : 0;
    }
    const int n = int(entries.size());
    bool room = true;
    // The deck move checks two piles: 5 rows with 2 extra-deck monsters need room for 3 on the
    // deck and 2 on the extra deck.
    if (k == 0)
        room = HandRoom::pileHasRoom(t, TablePiles::OwnDeck, n - extras)
            && HandRoom::pileHasRoom(t, TablePiles::OwnExtra, extras);
    else if (k == 1)
        room = HandRoom::pileHasRoom(t, TablePiles::OwnGraveyard, n);
    else if (k == 2)
        room = HandRoom::pileHasRoom(t, TablePiles::OwnBanished, n);
    else
        room = HandRoom::canTakeAll(t, entries);
    if (!room)
        return;

    // Taken before the loop, so the sentence shows the filters that chose these cards.
    const QString shown = sentCaption();
    QString collected;
    int removed = 0;
    for (int i = 0; i < n; ++i) {
        m_selected = i;
        const Row &row = m_rows[size_t(i)];
        // Rows hold ascending positions, so subtracting the number already popped lands on each
        // card: positions 2, 5 and 7 are popped at 2, 4 and 5.
        t.piles[m_pile].popdata(row.position - removed);
        ++removed;
        switch (k) {
        case 0:
            t.piles[CardDatabase::isExtraDeckMonster(row.entry) ? TablePiles::OwnExtra : TablePiles::OwnDeck].PushData(
                row.entry, 0);
            break;
        case 1:
            t.piles[TablePiles::OwnGraveyard].PushData(row.entry, 0);
            break;
        case 2:
            t.piles[TablePiles::OwnBanished].PushData(row.entry, 0);
            break;
        default:
            m_c.ops.HandCardAdd(row.entry);
            break;
        }
        // Each entry is joined with "~" so the sentence lists every moved card after the caption.
        collected += row.entry + QLatin1Char('~');
    }
    QString tail;
    if (k == 0)
        tail = extras > 0 ? QStringLiteral("全部放回卡组顶端/额外卡堆") : QStringLiteral("全部放回卡组顶端");
    else if (k == 1)
        tail = QStringLiteral("全部送往墓地");
    else if (k == 2)
        tail = QStringLiteral("全部从游戏中除外");
    else
        tail = QLatin1Char('(') + QString::number(n) + QStringLiteral(")张全部加入手卡");
    m_c.s.history.say(shown + QLatin1Char('~') + collected + tail);
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
    t.notify();
    // reset clears the filters and relists the whole pile after the move.
    reset();
}

void PileViewer::banishFaceDown()
{
    if (m_selected < 0 || m_selected >= int(m_rows.size()))
        return;
    TableModel &t = m_c.s.table;
    // Does nothing when the face-down pile is at capacity.
    if (t.piles.FaceDownPile.Count() >= tessStack::Capacity)
        return;
    const Row r = m_rows[size_t(m_selected)];
    t.piles[m_pile].popdata(takePosition(r));
    // FaceDownSerial grows by one before use, so the first card banished face down here gets "1#"
    // before its entry.
    const int n = ++t.piles.FaceDownSerial;
    t.piles.FaceDownPile.PushData(QString::number(n) + QLatin1Char('#') + r.entry, 0);
    QString card = QStringLiteral("[卡片]-") + QString::number(n);
    // A card of the graveyard or the banished zone was seen by both players: the peer is told
    // which one left, so its picture of that pile stays right.
    if (publicPile(m_pile))
        card += QStringLiteral("，该卡是") + r.entry;
    m_c.s.history.say(
        QStringLiteral("从") + m_title.mid(2) + QStringLiteral("~背面除外一张卡 <") + card + QLatin1Char('>'));
    m_c.ops.StackImg(TablePiles::OwnGraveyard);
    m_c.ops.StackImg(TablePiles::OwnBanished);
    t.notify();
    filter();
}
