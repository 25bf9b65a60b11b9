/*
 * Keeps two lists of card names, the cards outside the pack on the left and the pack on the right,
 * each with a parallel RowSelection and a current row (-1 for none). The lists are filled lazily
 * by ensureLoaded the first time any editing call arrives; after that every change emits changed
 * so the pack window can redraw. Moves shift names between the lists and keep each selection the
 * same length as its list. publish_kb and exportDeck write files named from m_name; readPack
 * merges a .input file into the maker's main lists and makes its cards the pack. syncWithMain,
 * addCards and RenameInPacks keep the lists in step with edits made in the main window.
 */
#include "diymaker/PackEditor.h"

#include "common/LineFile.h"
#include "common/TextHelpers.h"
#include "diymaker/DiyFiles.h"
#include "diymaker/DiyMaker.h"
#include "diymaker/DiyRecord.h"
#include "diymaker/MakerPrompts.h"

#include <QFileInfo>

PackEditor::PackEditor(DiyMaker &maker, MakerPrompts &prompts)
    : m_maker(maker)
    , m_prompts(prompts)
{ }

// Runs its body once per editor. The pack starts empty, so refillLeft puts every main-list card on
// the left; m_loaded is set first so later calls, including nested ones, return at once.
void PackEditor::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_right.clear();
    m_rightSel.reset(0);
    m_edited = false;
    refillLeft();
}

// Rebuilds the left list in main-list order, leaving out names that are in the pack (exact,
// untrimmed match). The left selection is cleared and has no current row; the right current row is
// only clamped, e.g. 3 pack items with current 5 gives 2, and an empty pack gives -1.
void PackEditor::refillLeft()
{
    m_left.clear();
    for (const QString &name : m_maker.List1()) {
        if (!m_right.contains(name))
            m_left.append(name);
    }
    m_leftSel.reset(m_left.size());
    m_leftCurrent = -1;
    if (m_rightCurrent >= m_right.size())
        m_rightCurrent = m_right.size() - 1;
}

void PackEditor::show()
{
    ensureLoaded();
    m_visible = true;
    emit changed();
}

void PackEditor::hide()
{
    m_visible = false;
    emit changed();
}

// Clicks outside the list are ignored. The clicked row becomes that side's current row whatever
// modifiers were held.
void PackEditor::click(Side side, qsizetype row, bool ctrl, bool shift)
{
    ensureLoaded();
    RowSelection &sel = side == Left ? m_leftSel : m_rightSel;
    if (row < 0 || row >= sel.size())
        return;
    sel.click(row, ctrl, shift);
    (side == Left ? m_leftCurrent : m_rightCurrent) = row;
    emit changed();
}

// The stored name is the JoinLines form of the input. An unchanged name returns early, so the
// edited flag is not set.
void PackEditor::setPackName(const QString &name)
{
    ensureLoaded();
    if (name == m_name)
        return;
    m_name = DiyRecord::JoinLines(name);
    m_edited = true;
    emit changed();
}

// Moves the selected rows in ascending order; with none selected it moves the current row alone,
// and with no valid current row it does nothing. Moved items arrive unselected at the end of the
// target, whose current row ends on the last one moved.
void PackEditor::moveSelected(Side from)
{
    ensureLoaded();
    QStringList &source = from == Left ? m_left : m_right;
    QStringList &target = from == Left ? m_right : m_left;
    RowSelection &sourceSel = from == Left ? m_leftSel : m_rightSel;
    RowSelection &targetSel = from == Left ? m_rightSel : m_leftSel;
    qsizetype &sourceCurrent = from == Left ? m_leftCurrent : m_rightCurrent;
    qsizetype &targetCurrent = from == Left ? m_rightCurrent : m_leftCurrent;
    QList<qsizetype> rows = sourceSel.rows();
    if (rows.isEmpty()) {
        if (sourceCurrent < 0 || sourceCurrent >= source.size())
            return;
        rows.append(sourceCurrent);
    }
    for (qsizetype row : rows) {
        target.append(source.at(row));
        targetSel.append(false);
        targetCurrent = target.size() - 1;
    }
    // Removes from the highest row down so earlier row numbers stay valid: rows {1,3} of [a,b,c,d]
    // remove d, then b, leaving [a,c].
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        source.removeAt(rows.at(i));
        sourceSel.remove(rows.at(i));
    }
    // The source keeps its current row, clamped to the shorter list, or -1 when it is now empty.
    sourceCurrent = source.isEmpty() ? -1 : qMin(sourceCurrent, source.size() - 1);
    // Anchors follow the current rows, so the next Shift click ranges from there.
    m_leftSel.anchor = m_leftCurrent;
    m_rightSel.anchor = m_rightCurrent;
    m_edited = true;
    emit changed();
}

void PackEditor::moveIn()
{
    moveSelected(Left);
}

void PackEditor::moveOut()
{
    moveSelected(Right);
}

// Appends every left item after the existing pack and clears both selections; the right current
// row is left unchanged.
void PackEditor::moveAllIn()
{
    ensureLoaded();
    m_right += m_left;
    m_left.clear();
    m_leftSel.reset(0);
    m_rightSel.reset(m_right.size());
    m_leftCurrent = -1;
    m_edited = true;
    emit changed();
}

void PackEditor::moveAllOut()
{
    ensureLoaded();
    m_left += m_right;
    m_right.clear();
    m_rightSel.reset(0);
    m_leftSel.reset(m_left.size());
    m_rightCurrent = -1;
    m_edited = true;
    emit changed();
}

// Out-of-range rows are ignored. The effect text is found by name in the main lists and is empty
// when no row matches; no load is forced here.
void PackEditor::details(Side side, qsizetype row)
{
    const QStringList &list = items(side);
    if (row < 0 || row >= list.size())
        return;
    const int mainRow = m_maker.rowOfName(list.at(row));
    const QString kind = mainRow < 0 ? QString() : m_maker.List2().at(mainRow);
    m_prompts.message(list.at(row) + CrLf + kind, QStringLiteral("卡片效果查询"));
}

// For example root "R", prefix "deck_", name "newcards" and suffix ".txt" give
// "R/deck_newcards.txt".
QString PackEditor::packPath(const QString &prefix, const QString &suffix) const
{
    return m_maker.folder().root() + QLatin1Char('/') + prefix + m_name + suffix;
}

// The pack name is checked before anything is written. Pack items whose names are no longer found
// in the main lists are left out of the file. The edited flag is cleared only after a successful
// write.
bool PackEditor::publish_kb()
{
    const QString nameError = DiyRecord::FileNameError(m_name);
    if (!nameError.isEmpty()) {
        m_prompts.message(QStringLiteral("卡包名称不能用作文件名:") + nameError);
        return false;
    }
    QStringList names;
    QStringList kinds;
    for (const QString &item : m_right) {
        const int row = m_maker.rowOfName(item);
        if (row < 0)
            continue;
        names.append(m_maker.List1().at(row));
        kinds.append(m_maker.List2().at(row));
    }
    QString error;
    if (!LineFile::write(
            packPath(QString(), QStringLiteral(".input")), DiyFiles::cardFileLines(names, kinds), &error)) {
        m_prompts.message(QStringLiteral("卡包保存失败!") + error);
        return false;
    }
    m_edited = false;
    m_prompts.message(QStringLiteral("卡包制作完成!(卡包已经保存到同目录下的[") + m_name + QStringLiteral(".input")
        + QStringLiteral("]文件中.)"));
    emit changed();
    return true;
}

// Each pack item is written three times in pack order, e.g. [A,B] gives A,A,A,B,B,B. Unlike
// publishing, this leaves the edited flag as it is.
bool PackEditor::exportDeck()
{
    const QString nameError = DiyRecord::FileNameError(m_name);
    if (!nameError.isEmpty()) {
        m_prompts.message(QStringLiteral("卡包名称不能用作文件名:") + nameError);
        return false;
    }
    QStringList lines;
    for (const QString &item : m_right)
        lines << item << item << item;
    QString error;
    if (!LineFile::write(packPath(QStringLiteral("deck_"), QStringLiteral(".txt")), lines, &error)) {
        m_prompts.message(QStringLiteral("卡组保存失败!") + error);
        return false;
    }
    m_prompts.message(QStringLiteral("卡组已经保存至deck_") + m_name + QStringLiteral(".txt!(每张卡都放置了3张.)"));
    return true;
}

void PackEditor::readPack()
{
    ensureLoaded();
    // The file dialog is the main window's: the editor steps aside, and comes back only when
    // nothing was read.
    const bool wasVisible = m_visible;
    // keep shows the editor again only if it was open before, and is used only on the paths that
    // read nothing.
    hide();
    const auto keep = [&] {
        if (wasVisible)
            m_maker.showPackEditor();
    };
    const QString path = m_prompts.openFileName(
        QStringLiteral("请选择卡包文件"), QStringLiteral("卡包文件|*.input"), QStringLiteral("newcards.input"));
    if (path.isEmpty()) {
        keep();
        return;
    }
    const std::optional<QStringList> lines = LineFile::read(path);
    if (!lines) {
        m_prompts.message(QStringLiteral("无法读取卡包文件") + path + QStringLiteral("!"));
        keep();
        return;
    }
    const DiyFiles::Pack pack = DiyFiles::parsePack(*lines);
    // Each "//@" line is shown by itself where it stands among the cards.
    qsizetype notice = 0;
    const auto showNotices = [&](qsizetype cardsBefore) {
        for (; notice < pack.notices.size() && pack.noticeAt.at(notice) <= cardsBefore; ++notice)
            m_prompts.message(pack.notices.at(notice));
    };

    // The pack takes the file's name without ".input" in any case, e.g. "Set.INPUT" gives "Set".
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".input"), Qt::CaseInsensitive))
        name.chop(6);
    m_name = name;
    m_right.clear();
    m_rightSel.reset(0);
    // Each card is matched by trimmed name against the main list; sameName ends on the last
    // matching row, and same is true if any matching row also has the same trimmed effect text.
    // Identical cards leave the main lists untouched.
    for (qsizetype i = 0; i < pack.cards.names.size(); ++i) {
        showNotices(i);
        const QString &nameLine = pack.cards.names.at(i);
        const QString &kindLine = pack.cards.kinds.at(i);
        const QStringList &names = m_maker.List1();
        const QStringList &kinds = m_maker.List2();
        bool same = false;
        int sameName = -1;
        for (int row = 0; row < names.size(); ++row) {
            if (names.at(row).trimmed() != nameLine.trimmed())
                continue;
            if (kinds.at(row).trimmed() == kindLine.trimmed())
                same = true;
            sameName = row;
        }
        // A known name with a different effect is replaced only if the user agrees; a declined
        // card still joins the pack under its file name.
        if (!same && sameName >= 0) {
            if (m_prompts.question(QStringLiteral("是否要更新卡片的效果?") + CrLf + QStringLiteral("卡片名称:")
                    + nameLine + CrLf + QStringLiteral("原效果:") + kinds.at(sameName).trimmed() + CrLf
                    + QStringLiteral("将改为:") + kindLine)) {
                m_maker.replaceCard(sameName, nameLine, kindLine);
                m_maker.selectRow(sameName, true);
            }
        } else if (!same) {
            m_maker.appendCard(nameLine, kindLine);
            m_maker.selectRow(int(m_maker.List1().size()) - 1, true);
        }
        m_right.append(nameLine);
        m_rightSel.append(false);
    }
    showNotices(pack.cards.names.size());
    QString report = QStringLiteral("读入卡包完成!") + QStringLiteral("新卡数量:")
        + QString::number(pack.cards.names.size()) + QStringLiteral("张");
    if (!pack.malformed.isEmpty()) {
        report += CrLf + QStringLiteral("以下") + QString::number(pack.malformed.size())
            + QStringLiteral("张卡片的格式有错误,没有读入:") + CrLf + pack.malformed.join(CrLf);
    }
    m_prompts.message(report);
    // The pack's first item becomes current, then refillLeft recomputes the left list against the
    // new pack before the anchors are reset.
    m_rightCurrent = m_right.isEmpty() ? -1 : 0;
    refillLeft();
    m_edited = true;
    m_leftSel.anchor = m_leftCurrent;
    m_rightSel.anchor = m_rightCurrent;
    m_maker.CheckOfficialNames();
    emit changed();
}

// Renames exact matches in both lists; the counts do not change, so the selections stay aligned.
// changed is emitted only when a name was replaced.
void PackEditor::RenameInPacks(const QString &oldName, const QString &newName)
{
    bool renamed = false;
    for (QStringList *list : { &m_left, &m_right }) {
        for (QString &item : *list) {
            if (item == oldName) {
                item = newName;
                renamed = true;
            }
        }
    }
    if (renamed)
        emit changed();
}

// Drops left items whose trimmed name equals any pack item, walking backwards so removals do not
// shift rows still to be checked. It emits nothing; addCards emits afterwards.
void PackEditor::PruneAllCards()
{
    for (qsizetype i = m_left.size() - 1; i >= 0; --i) {
        for (const QString &item : m_right) {
            if (item.trimmed() == m_left.at(i).trimmed()) {
                m_left.removeAt(i);
                m_leftSel.remove(i);
                break;
            }
        }
    }
    if (m_leftCurrent >= m_left.size())
        m_leftCurrent = m_left.size() - 1;
}

// Names already in the pack, compared trimmed, are skipped; new ones arrive selected and the last
// one becomes current. The edited flag is set even when nothing was added.
void PackEditor::addCards(const QStringList &names)
{
    ensureLoaded();
    for (const QString &name : names) {
        bool present = false;
        for (const QString &item : m_right)
            present = present || item.trimmed() == name.trimmed();
        if (present)
            continue;
        m_right.append(name);
        m_rightSel.append(true);
        m_rightCurrent = m_right.size() - 1;
    }
    m_edited = true;
    PruneAllCards();
    emit changed();
}

// Does nothing before the first load. Pack items are dropped when their exact name is gone from
// the main list, and refillLeft then lists the main cards not in the pack.
void PackEditor::syncWithMain()
{
    if (!m_loaded)
        return;
    const QStringList &names = m_maker.List1();
    for (qsizetype i = m_right.size() - 1; i >= 0; --i) {
        if (!names.contains(m_right.at(i))) {
            m_right.removeAt(i);
            m_rightSel.remove(i);
            m_edited = true;
        }
    }
    if (m_rightCurrent >= m_right.size())
        m_rightCurrent = m_right.size() - 1;
    refillLeft();
    emit changed();
}

// Accepts either a control's name or its caption. It returns false for unknown controls and for
// ">>" or "<<" while disabled; the results of publishing and exporting are not passed on.
bool PackEditor::press(const QString &c)
{
    ensureLoaded();
    if (c == QLatin1String("Command1") || c == QLatin1String(">>")) {
        if (!moveInEnabled())
            return false;
        moveIn();
    } else if (c == QLatin1String("Command2") || c == QLatin1String("<<")) {
        if (!moveOutEnabled())
            return false;
        moveOut();
    } else if (c == QLatin1String("Command3") || c == QLatin1String(">>>")) {
        moveAllIn();
    } else if (c == QLatin1String("Command4") || c == QLatin1String("<<<")) {
        moveAllOut();
    } else if (c == QLatin1String("Command5") || c == QStringLiteral("发布卡包")) {
        publish_kb();
    } else if (c == QLatin1String("Command6") || c == QStringLiteral("读入卡包")) {
        readPack();
    } else if (c == QLatin1String("Command7") || c == QStringLiteral("卡组组成")) {
        exportDeck();
    } else {
        return false;
    }
    return true;
}
