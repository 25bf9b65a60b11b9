/*
 * Runs the DIY card manager's main window without its widgets. It finds the duel program's folder
 * and reads the DIY card file into parallel name and kind lists, giving each row a stable id. One
 * current row is shown as editable text, and its format is checked on every change. Menu commands
 * and named controls change the lists, the row selection, the picture files in data/diyimg and the
 * pack editor, and each ends with changed so the view redraws. Entry windows sit in a fixed table
 * of slots and report back through entryConfirmed, which finds their card by id rather than by
 * row.
 */
#include "diymaker/DiyMaker.h"

#include "common/LineFile.h"
#include "common/TextHelpers.h"
#include "diymaker/DiyFiles.h"
#include "diymaker/DiyRecord.h"
#include "diymaker/MakerPrompts.h"
#include "diymaker/MakerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace {

// Tooltip of the format mark when the card text cannot be stored. TipCanFix adds the invitation to
// click, and runCheck uses it once it got far enough to rebuild the kind line.
const QString TipBroken = QStringLiteral("您输入的卡片格式有错误!直到错误修正之前,您对卡片资料的更改将不会保存.");
const QString TipCanFix = TipBroken + QStringLiteral("点击这里修复错误.");
// Values of m_markTag. CanFix lets fixFormat offer a repair, and FixIt makes the next runCheck
// store the rebuilt kind line. An empty tag, set by markBroken, allows neither.
const QString CanFix = QStringLiteral("CANFIX");
const QString FixIt = QStringLiteral("FIXIT");
// Order matters: picturePathOf returns the first of these that exists as a file, and changePicture
// backs up every one of them.
const QStringList PictureExtensions
    = { QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png") };

// The duel program shown only the name: "[name]" -> "name".
QString bareName(const QString &nameLine)
{
    return nameLine.mid(1, nameLine.size() - 2);
}

// True when control equals any of the given UTF-8 names. press uses it so that an object name, its
// numbered twins and a caption all run one command.
bool controlIs(const QString &control, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (control == QString::fromUtf8(name))
            return true;
    }
    return false;
}

} // namespace

// m_slots starts with EntrySlots null entries so newfr2 can hand out the lowest free index.
DiyMaker::DiyMaker(ProgramFolder folder, MakerPrompts &prompts, MakerSettings &settings, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_prompts(prompts)
    , m_settings(settings)
    , m_slots(EntrySlots, nullptr)
    , m_pack(*this, prompts)
{
    // Pack edits are forwarded as this object's changed signal, so one connection redraws both.
    connect(&m_pack, &PackEditor::changed, this, &DiyMaker::changed);
}

DiyMaker::~DiyMaker() = default;

bool DiyMaker::load()
{
    // The maker works in the duel program's folder and finds it by name alone; in a per-user
    // folder the programs stay where they were installed.
    bool duelProgram = false;
    // A file in the programs folder matching the pattern counts if it is executable or ends in
    // exe, so the check passes with or without that suffix.
    const QFileInfoList entries = QDir(m_folder.programs()).entryInfoList({ QStringLiteral("Varkona*") }, QDir::Files);
    for (const QFileInfo &info : entries) {
        if (info.isExecutable() || info.suffix().compare(QStringLiteral("exe"), Qt::CaseInsensitive) == 0)
            duelProgram = true;
    }
    if (!duelProgram) {
        m_prompts.message(QStringLiteral("请把程序复制到VKA所在的目录中!"));
        return false;
    }

    const QString file = m_folder.path(QStringLiteral("/data/diycards.dll"));
    // A missing card file is created holding the sample card's two lines, so the read below
    // normally succeeds on a first start.
    if (!QFileInfo::exists(file))
        LineFile::write(file, { DiyRecord::SampleName(), DiyRecord::SampleKindLine() });
    // The picture folder is made up front because picturePathOf, movePicture and changePicture all
    // build paths inside it.
    QDir().mkpath(m_folder.path(QStringLiteral("/data/diyimg/")));

    const std::optional<QStringList> lines = LineFile::read(file);
    if (!lines) {
        // Saving over a file we could not read would destroy the player's cards.
        m_fileUnreadable = true;
        m_prompts.message(
            QStringLiteral("无法读取卡片文件") + file + QStringLiteral(",为了保护其中的卡片,本次不会保存."));
    }
    // An unreadable file parses as an empty list, which falls into the sample-card branch below.
    const DiyFiles::Cards cards = DiyFiles::parseCardFile(lines.value_or(QStringList()));
    m_names = cards.names;
    m_kinds = cards.kinds;
    // An empty list gets the sample card so there is always a row to show. It counts as an edit
    // only when the file was readable, so closing offers to save it, but never over an unreadable
    // file.
    if (m_names.isEmpty()) {
        m_names.append(DiyRecord::SampleName());
        m_kinds.append(DiyRecord::SampleKindLine());
        m_edited = !m_fileUnreadable;
    }
    // Each row gets a fresh id from m_nextId, and ids are never reused. An entry window's cardId
    // therefore still finds its card after rows move, or finds none once it is gone.
    m_ids.clear();
    for (qsizetype i = 0; i < m_names.size(); ++i)
        m_ids.append(m_nextId++);
    m_selection.reset(m_names.size());
    // No row is shown until a click. CheckOfficialNames may already rename rows and prompt before
    // the first changed signal.
    m_current = -1;
    m_oldlist = -1;
    m_settings.loadSwitches();
    CheckOfficialNames();
    emit changed();
    return true;
}

// ---------------------------------------------------------------- showing a card

void DiyMaker::clickRow(int row, bool ctrl, bool shift, bool leftButton)
{
    // Out-of-range rows, such as a click below the last item, change nothing.
    if (row < 0 || row >= m_names.size())
        return;
    // The anchor is taken from the last displayed row, so a shift-click extends from the card on
    // screen rather than from an earlier click.
    m_selection.anchor = m_oldlist;
    if (leftButton)
        m_selection.click(row, ctrl, shift);
    // Showing a card again replaces the text typed into it, so even its own row asks first.
    if (m_markVisible
        && !m_prompts.question(QStringLiteral("您输入的卡片格式有错误,所以您输入的卡片资料不能保存!仍然要离开吗?"))) {
        // Declining keeps the row with the broken text. changed still fires because the click may
        // already have changed the selection.
        emit changed();
        return;
    }
    m_current = row;
    showCurrent();
}

void DiyMaker::showCurrent()
{
    display(m_current);
    emit changed();
}

void DiyMaker::display(int row)
{
    // Fills the name box and card text from the stored lines and runs the check, which can itself
    // rename the row or show the mark. A row outside the list clears everything, which is how an
    // emptied list shows nothing.
    m_current = row;
    if (row < 0 || row >= m_names.size()) {
        m_current = -1;
        m_text1.clear();
        m_text3.clear();
        m_picture.clear();
        m_markVisible = false;
        return;
    }
    m_text3 = m_names.at(row);
    m_text1 = DiyRecord::CardToDisplay(m_names.at(row), m_kinds.at(row));
    m_markVisible = false;
    runCheck();
    // m_oldlist is set only for a shown row, after the check, and becomes the next click's
    // selection anchor.
    m_oldlist = row;
    m_picture = picturePathOf(m_names.at(row));
}

QString DiyMaker::picturePathOf(const QString &nameLine) const
{
    // Tries each extension in turn, so with both NAME.bmp and NAME.jpg present the bmp wins. The
    // result is empty when none exists.
    const QString base = m_folder.path(QStringLiteral("/data/diyimg/")) + DiyRecord::PictureBaseName(nameLine);
    for (const QString &ext : PictureExtensions) {
        if (QFileInfo(base + ext).isFile())
            return base + ext;
    }
    return {};
}

void DiyMaker::markBroken(const QString &tooltip)
{
    m_markVisible = true;
    // Clearing the tag means fixFormat will only report the error, not offer a repair.
    m_markTag.clear();
    m_markTooltip = tooltip;
}

void DiyMaker::runCheck()
{
    if (m_current < 0)
        return;
    QString nameLine;
    // Splits the shown text back into a name line and a kind line. A changed name is stored at
    // once if it is valid and free; only then is the kind line parsed, validated, normalised and
    // compared with its rebuilt form.
    const QString kindLine = DiyRecord::DisplayToCard(m_text1, &nameLine);
    // The name is checked first, so a bad or duplicate name marks the card broken without looking
    // at the kind line.
    if (nameLine != m_names.at(m_current)) {
        if (!DiyRecord::NameLineError(nameLine).isEmpty() || nameTaken(nameLine, m_current)) {
            markBroken(TipBroken);
            return;
        }
        renameRow(m_current, nameLine);
    }
    std::optional<DiyRecord::Fields> fields = DiyRecord::ParseKindLine(kindLine);
    if (!fields || !DiyRecord::FieldsError(*fields).isEmpty()) {
        markBroken(TipBroken);
        return;
    }
    // For monster kinds, the level, attack and defence keep only their leading number as an
    // integer, and it must fit a signed 16-bit value. A number read as 2500.7 is rewritten as
    // 2500, while 40000 marks the card broken.
    if (fields->kind.contains(QStringLiteral("怪兽"))) {
        for (QString *number : { &fields->level, &fields->atk, &fields->def }) {
            const double value = CardEntry::leadingNumber(*number);
            if (value < -32768 || value > 32767) {
                markBroken(TipBroken);
                return;
            }
            *number = QString::number(qint64(value));
        }
    }
    // A normal monster carries no effect text, so any is dropped before rebuilding.
    if (fields->kind == QStringLiteral("普通怪兽"))
        fields->effect.clear();
    const QString rebuilt = DiyRecord::BuildKindLine(*fields);
    // FixIt must be read before the tag is reset to CanFix below. Reading it afterwards would lose
    // the request made by fixFormat.
    const bool fixing = m_markTag == FixIt;
    m_markTag = CanFix;
    m_markTooltip = TipCanFix;
    // Only text already in the rebuilt form, blanks at the ends aside, is stored as typed.
    // Otherwise the mark stays, unless fixing stores the rebuilt line and rewrites the shown text.
    if (rebuilt.trimmed() == kindLine.trimmed()) {
        if (m_kinds.at(m_current) != kindLine) {
            m_kinds[m_current] = kindLine;
            m_edited = true;
        }
        m_markVisible = false;
    } else if (fixing) {
        m_kinds[m_current] = rebuilt;
        m_edited = true;
        m_text1 = DiyRecord::CardToDisplay(m_names.at(m_current), rebuilt);
        m_markVisible = false;
        m_prompts.message(QStringLiteral("错误已经自动更正!如果出现问题,请联系作者."));
    } else {
        m_markVisible = true;
    }
}

void DiyMaker::setCardText(const QString &text)
{
    if (m_current < 0)
        return;
    // Every keystroke is stored and rechecked; with no row shown there is nothing to edit.
    m_text1 = text;
    runCheck();
    emit changed();
}

void DiyMaker::setNameBox(const QString &text)
{
    if (m_current < 0)
        return;
    m_text3 = DiyRecord::JoinLines(text);
    // A new name is stored at once when it is valid and no other row has it. Otherwise the error
    // is put before the broken-format tooltip and the row keeps its old name.
    if (m_text3 != m_names.at(m_current)) {
        QString error = DiyRecord::NameLineError(m_text3);
        if (error.isEmpty() && nameTaken(m_text3, m_current))
            error = QStringLiteral("已经有一张同名的卡片了!");
        if (error.isEmpty())
            renameRow(m_current, m_text3);
        else
            markBroken(error + TipBroken);
    }
    emit changed();
}

bool DiyMaker::nameTaken(const QString &nameLine, int exceptRow) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        // Names compare with outer blanks trimmed, so ' [A]' clashes with '[A]'. exceptRow is the
        // row being renamed, or -1 to check every row.
        if (i != exceptRow && m_names.at(i).trimmed() == nameLine.trimmed())
            return true;
    }
    return false;
}

void DiyMaker::renameRow(int row, const QString &nameLine)
{
    // Updates the name in the list and in every pack that uses the old name, and for the shown
    // card also the name box and the first text line. The picture is not moved here; callers that
    // need that call movePicture.
    const QString old = m_names.at(row);
    m_names[row] = nameLine;
    m_pack.RenameInPacks(old, nameLine);
    m_edited = true;
    if (row == m_current) {
        m_text3 = nameLine;
        // Only the first line is replaced: for text 'X\r\nrest', end points at the newline and
        // 'rest' is kept.
        const qsizetype end = m_text1.indexOf(QLatin1Char('\n'));
        const QString rest = end < 0 ? QString() : m_text1.mid(end + 1);
        m_text1 = QStringLiteral("卡名：") + nameLine + CrLf + rest;
    }
}

void DiyMaker::movePicture(const QString &oldName, const QString &newName)
{
    const QString oldBase = DiyRecord::PictureBaseName(oldName);
    const QString newBase = DiyRecord::PictureBaseName(newName);
    // Skips when both names give the same picture base name or the new one is not a usable file
    // name. When the old card has no picture there is nothing to move.
    if (oldBase == newBase || !DiyRecord::FileNameError(newBase).isEmpty())
        return;
    const QString from = picturePathOf(oldName);
    if (from.isEmpty())
        return;
    if (!picturePathOf(newName).isEmpty()) {
        m_prompts.message(newName + QStringLiteral("已经有图片了,原来的图片没有改名."));
        return;
    }
    // The file keeps its own extension, so a png stays a png under the new name.
    const QString to
        = m_folder.path(QStringLiteral("/data/diyimg/")) + newBase + QLatin1Char('.') + QFileInfo(from).suffix();
    if (!QFile::rename(from, to))
        m_prompts.message(QStringLiteral("图片改名失败!"));
}

// ---------------------------------------------------------------- entry windows

CardEntry *DiyMaker::newfr2(int mode)
{
    // Takes the lowest empty slot. The entry is parented to this object, so it is destroyed with
    // the maker.
    for (int slot = 0; slot < EntrySlots; ++slot) {
        if (!m_slots[slot]) {
            auto *entry = new CardEntry(slot, mode, *this, m_prompts, m_settings);
            entry->setParent(this);
            m_slots[slot] = entry;
            // A closing entry frees its slot through desform, using the entry's NUM.
            connect(entry, &CardEntry::closed, this, [this](CardEntry *closed) { desform(closed->NUM); });
            connect(entry, &CardEntry::changed, this, &DiyMaker::changed);
            return entry;
        }
    }
    // With all slots taken the caller gets null and opens no window.
    m_prompts.message(QStringLiteral("打开的卡片录入窗口太多了,请先关闭一些!"));
    return nullptr;
}

void DiyMaker::desform(int slot)
{
    if (slot < 0 || slot >= EntrySlots || !m_slots[slot])
        return;
    // deleteLater, because the entry itself emits closed; deleting it at once would destroy it
    // while its own signal runs.
    m_slots[slot]->deleteLater();
    m_slots[slot] = nullptr;
    emit changed();
}

CardEntry *DiyMaker::entry(int slot) const
{
    return slot >= 0 && slot < EntrySlots ? m_slots[slot] : nullptr;
}

QList<CardEntry *> DiyMaker::openEntries() const
{
    QList<CardEntry *> open;
    for (CardEntry *entry : m_slots) {
        if (entry)
            open.append(entry);
    }
    return open;
}

void DiyMaker::addCard()
{
    if (CardEntry *entry = newfr2(CardEntry::AddMode))
        emit entryOpened(entry);
}

void DiyMaker::editCard()
{
    if (m_current < 0)
        return;
    // One edit window per card: if one is already open for this card's id, it is raised instead.
    for (CardEntry *open : openEntries()) {
        if (open->OPENMODE == CardEntry::EditMode && open->cardId == m_ids.at(m_current)) {
            emit entryRaised(open);
            return;
        }
    }
    // The fields come from the text as currently typed, not from the stored kind line, so unsaved
    // edits go into the window. Only the name is taken from the stored list, without its brackets.
    const std::optional<DiyRecord::Fields> fields
        = DiyRecord::ParseKindLine(DiyRecord::DisplayToCard(m_text1, nullptr));
    if (!fields) {
        m_prompts.message(QStringLiteral("卡片格式错误!"));
        return;
    }
    CardEntry *entry = newfr2(CardEntry::EditMode);
    if (!entry)
        return;
    DiyRecord::Fields f = *fields;
    f.name = bareName(m_names.at(m_current));
    entry->setFields(f);
    // remlist records the row at open time, while cardId is what entryConfirmed later uses to find
    // the card.
    entry->remlist = m_current;
    entry->cardId = m_ids.at(m_current);
    emit entryOpened(entry);
}

bool DiyMaker::entryConfirmed(CardEntry &entry, const QString &nameLine, const QString &kindLine)
{
    // Returning false leaves the window open. New cards are appended after a duplicate-name check
    // and shown; edits find their row by id, so a card removed since opening is detected.
    if (entry.OPENMODE == CardEntry::AddMode) {
        if (nameTaken(nameLine, -1)) {
            m_prompts.message(QStringLiteral("已经有一张同名的卡片了!"));
            return false;
        }
        appendCard(nameLine, kindLine);
        display(int(m_names.size()) - 1);
        listsChanged();
        return true;
    }
    const int row = int(m_ids.indexOf(entry.cardId));
    if (row < 0) {
        m_prompts.message(QStringLiteral("这张卡片已经不在列表中了!"));
        return false;
    }
    if (nameTaken(nameLine, row)) {
        m_prompts.message(QStringLiteral("已经有一张同名的卡片了!"));
        return false;
    }
    const QString old = m_names.at(row);
    // Packs are renamed before the lists change. When the name changed, the shown picture path is
    // dropped and the file is moved before display looks it up again.
    m_pack.RenameInPacks(old, nameLine);
    if (old != nameLine) {
        m_picture.clear();
        movePicture(old, nameLine);
    }
    m_names[row] = nameLine;
    m_kinds[row] = kindLine;
    // With the tag set to CanFix before display, a pending FixIt cannot rewrite the line just
    // confirmed.
    m_markTag = CanFix;
    display(row);
    listsChanged();
    return true;
}

// ---------------------------------------------------------------- list commands

void DiyMaker::appendCard(const QString &nameLine, const QString &kindLine)
{
    // Each append also adds a new id and an unselected selection entry, keeping the four parallel
    // lists the same length.
    m_names.append(nameLine);
    m_kinds.append(kindLine);
    m_ids.append(m_nextId++);
    m_selection.append(false);
    m_edited = true;
}

void DiyMaker::replaceCard(int row, const QString &nameLine, const QString &kindLine)
{
    // Rows outside the list are ignored. The shown card is redisplayed so its text and check
    // follow the replacement.
    if (row < 0 || row >= m_names.size())
        return;
    m_names[row] = nameLine;
    m_kinds[row] = kindLine;
    m_edited = true;
    if (row == m_current)
        display(row);
}

void DiyMaker::selectRow(int row, bool on)
{
    m_selection.set(row, on);
}

void DiyMaker::removeRow(int row)
{
    // Removes one row from all four parallel lists at once; the row must be valid.
    m_names.removeAt(row);
    m_kinds.removeAt(row);
    m_ids.removeAt(row);
    m_selection.remove(row);
}

void DiyMaker::listsChanged()
{
    // Each list change also syncs the pack editor with the main list.
    m_edited = true;
    m_pack.syncWithMain();
    emit changed();
}

int DiyMaker::rowOfName(const QString &nameLine) const
{
    // Returns the first row whose trimmed name matches, or -1.
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).trimmed() == nameLine.trimmed())
            return i;
    }
    return -1;
}

void DiyMaker::deleteCards()
{
    const bool noneSelected = m_selection.count() == 0;
    // With nothing selected, the current card alone is selected and deleted; with no current card
    // there is nothing to do.
    if (noneSelected) {
        if (m_current < 0)
            return;
        m_selection.set(m_current, true);
    }
    const QList<qsizetype> rows = m_selection.rows();
    // Ids are collected first, so the edit-window check and the removal refer to the same cards.
    QSet<quint64> ids;
    for (qsizetype row : rows)
        ids.insert(m_ids.at(row));
    for (CardEntry *open : openEntries()) {
        // A card with an open edit window is not deleted: that window is raised and nothing is
        // removed.
        if (open->OPENMODE == CardEntry::EditMode && ids.contains(open->cardId)) {
            m_prompts.message(QStringLiteral("为了防止数据丢失,请先保存正在编辑中的卡片资料!"));
            emit entryRaised(open);
            emit changed();
            return;
        }
    }
    const QString question = noneSelected
        ? QStringLiteral("真的要删除这张卡片吗?")
        : QStringLiteral("真的要删除这[") + QString::number(rows.size()) + QStringLiteral("]张卡片吗?");
    if (!m_prompts.question(question)) {
        emit changed();
        return;
    }
    // By identity, so the rows removed are the cards that were asked about.
    for (qsizetype i = m_ids.size() - 1; i >= 0; --i) {
        // Walking from the end keeps the indices of rows not yet visited valid while rows are
        // removed.
        if (ids.contains(m_ids.at(i)))
            removeRow(int(i));
    }
    m_prompts.message(QStringLiteral("成功删除") + QString::number(noneSelected ? 1 : rows.size())
        + QStringLiteral("张卡片!如果您不小心错误地删除了卡片,请不要保存直接退出!"));
    m_markVisible = false;
    // The last remaining row is shown. When the list is now empty, display gets -1 and clears the
    // text, name and picture.
    display(int(m_names.size()) - 1);
    listsChanged();
}

void DiyMaker::copyCards()
{
    if (m_current < 0)
        return;
    const bool noneSelected = m_selection.count() == 0;
    if (noneSelected)
        m_selection.set(m_current, true);
    // The count is taken before the loop, so appended copies are not visited and copied again.
    const qsizetype rows = m_names.size();
    int count = 0;
    for (qsizetype i = 0; i < rows; ++i) {
        if (!m_selection.isSelected(i))
            continue;
        m_selection.set(i, false);
        // The selection moves from each source to its copy. With three rows and rows 0 and 2
        // selected, copies land at rows 3 and 4, and only those stay selected. Copies keep their
        // source names, which save reports as duplicates.
        appendCard(m_names.at(i), m_kinds.at(i));
        m_selection.set(m_names.size() - 1, true);
        ++count;
    }
    m_prompts.message(QStringLiteral("成功复制") + QString::number(count) + QStringLiteral("张卡片!"));
    display(int(m_names.size()) - 1);
    listsChanged();
}

void DiyMaker::selectAll()
{
    m_selection.all(true);
    emit changed();
}

void DiyMaker::invertSelection()
{
    m_selection.invert();
    emit changed();
}

void DiyMaker::clearSelection()
{
    m_selection.all(false);
    emit changed();
}

void DiyMaker::changePicture()
{
    if (m_current < 0)
        return;
    // The picture is named after the card, so a name that cannot be a file name stops here before
    // any dialog.
    const QString base = DiyRecord::PictureBaseName(m_names.at(m_current));
    const QString nameError = DiyRecord::FileNameError(base);
    if (!nameError.isEmpty()) {
        m_prompts.message(QStringLiteral("这张卡片的名称不能用作图片的文件名:") + nameError);
        return;
    }
    const QString chosen = m_prompts.openFileName(
        QStringLiteral("请选择卡片的图片"), QStringLiteral("所有图片文件|*.bmp;*.jpg;*.jpeg;*.png"), QString());
    if (chosen.isEmpty())
        return;
    const QFileInfo source(chosen);
    if (!source.isFile()) {
        m_prompts.message(QStringLiteral("找不到图片文件!"));
        return;
    }
    const QString folder = m_folder.path(QStringLiteral("/data/diyimg/"));
    QDir().mkpath(folder);
    // The duel program shows diyimg\NAME.jpg only; that is the one picture we keep.
    const QString target = folder + base + QStringLiteral(".jpg");
    // Choosing the current picture itself would copy a file onto itself, so nothing happens. A
    // missing target has an empty canonical path and never matches.
    if (QFileInfo(target).canonicalFilePath() == source.canonicalFilePath())
        return;
    // The new picture goes to a .new file first. Existing pictures are touched only after it was
    // written, so a failed copy or conversion leaves them as they were.
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    const QString suffix = source.suffix().toLower();
    bool copied = false;
    // JPEG files are copied byte for byte; other formats are decoded with QImage and saved as JPEG
    // at quality 95.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        copied = QFile::copy(chosen, temporary);
    } else {
        const QImage image(chosen);
        copied = !image.isNull() && image.save(temporary, "JPG", 95);
    }
    if (!copied) {
        QFile::remove(temporary);
        m_prompts.message(QStringLiteral("无法读取这张图片!"));
        return;
    }
    // Every existing picture of the card, under any extension, is renamed to .bak, replacing an
    // older .bak. picturePathOf then finds only the new .jpg.
    for (const QString &ext : PictureExtensions) {
        const QString old = folder + base + ext;
        if (QFileInfo(old).isFile()) {
            QFile::remove(old + QStringLiteral(".bak"));
            QFile::rename(old, old + QStringLiteral(".bak"));
        }
    }
    if (!QFile::rename(temporary, target)) {
        m_prompts.message(QStringLiteral("更换图片失败!"));
        return;
    }
    m_picture = target;
    emit changed();
}

void DiyMaker::showPackEditor()
{
    m_pack.show();
    emit packEditorShown();
}

void DiyMaker::addToPack()
{
    QStringList names;
    const QList<qsizetype> rows = m_selection.rows();
    // Uses the selected rows' names, or the current card's when nothing is selected. The editor is
    // shown before the cards are added.
    if (rows.isEmpty() && m_current >= 0)
        names.append(m_names.at(m_current));
    for (qsizetype row : rows)
        names.append(m_names.at(row));
    showPackEditor();
    m_pack.addCards(names);
}

int DiyMaker::officialCardCount() const
{
    const std::optional<QStringList> lines = LineFile::read(m_folder.path(QStringLiteral("/data/allcards.dll")));
    // Two lines per official card, so a 9-line file counts 4; an unreadable file counts 0.
    return lines ? int(lines->size() / 2) : 0;
}

bool DiyMaker::save()
{
    // The switches are stored even when the card file itself is not written.
    m_settings.storeSwitches();
    const QString file = m_folder.path(QStringLiteral("/data/diycards.dll"));
    if (m_fileUnreadable) {
        m_prompts.message(QStringLiteral("卡片文件") + file + QStringLiteral("无法读取,为了保护其中的卡片,不能保存!"));
        return false;
    }
    QStringList twice;
    QSet<QString> seen;
    // Each name repeated after trimming is reported once. Such names are still saved, but
    // parseCardFile keeps only the first on the next load.
    for (const QString &name : m_names) {
        if (seen.contains(name.trimmed()) && !twice.contains(name.trimmed()))
            twice.append(name.trimmed());
        seen.insert(name.trimmed());
    }
    if (!twice.isEmpty()) {
        m_prompts.message(QStringLiteral("以下卡片重名,下次读入时只保留第一张,请先改名:") + CrLf + twice.join(CrLf));
    }
    const int official = officialCardCount();
    // The limit only warns. With 16000 official and 400 DIY cards, 16400 exceeds 16383 and a
    // message is shown, yet the file is still written.
    if (official + m_names.size() > CardLimit) {
        m_prompts.message(QStringLiteral("正规卡") + QString::number(official) + QStringLiteral("张加上DIY卡")
            + QString::number(m_names.size()) + QStringLiteral("张超过了") + QString::number(CardLimit)
            + QStringLiteral("张,对战程序将无法启动!请删除一些卡片."));
    }
    QString error;
    if (!LineFile::write(file, DiyFiles::cardFileLines(m_names, m_kinds), &error)) {
        m_prompts.message(QStringLiteral("保存失败!") + error);
        return false;
    }
    // The edited flag is cleared only after a successful write, so after a failed save closing
    // still asks.
    m_edited = false;
    m_prompts.message(QStringLiteral("保存成功!"));
    emit changed();
    return true;
}

bool DiyMaker::requestClose()
{
    m_settings.storeSwitches();
    // Pack edits are settled first. Cancel reopens the pack editor and keeps the program open, Yes
    // keeps it open when publishing fails, and No goes on to the card list.
    if (m_pack.edited()) {
        const MakerPrompts::Answer answer = m_prompts.questionWithCancel(QStringLiteral("卡包已经编辑,要保存吗?"));
        if (answer == MakerPrompts::Cancel) {
            showPackEditor();
            return false;
        }
        if (answer == MakerPrompts::Yes && !m_pack.publish_kb())
            return false;
    }
    if (!m_edited)
        return true;
    const MakerPrompts::Answer answer = m_prompts.questionWithCancel(QStringLiteral("要保存吗?"));
    if (answer == MakerPrompts::Cancel)
        return false;
    if (answer == MakerPrompts::Yes)
        return save();
    // With noSave on, declining to save closes without the final warning.
    if (m_settings.noSave)
        return true;
    return m_prompts.question(QStringLiteral("警告!如果不保存退出,新输入的卡片资料会丢失!真的要退出吗?"));
}

void DiyMaker::fixFormat()
{
    // A repair is offered only when the tag is CanFix. Accepting sets FixIt, which the next
    // runCheck consumes by storing the rebuilt kind line, and opens the card in an edit window.
    if (m_markTag == CanFix) {
        if (m_prompts.question(QStringLiteral("您输入的卡片格式有错误!修复吗?"))) {
            m_markTag = FixIt;
            editCard();
        }
    } else {
        m_prompts.message(QStringLiteral("您输入的卡片格式有错误!"));
    }
    emit changed();
}

// ---------------------------------------------------------------- settings, about, help

void DiyMaker::openSettings()
{
    // A new form is made each time, preloaded from the settings; Check3 shows the inverse of
    // noSave.
    m_settingsForm = std::make_unique<SettingsForm>();
    m_settingsForm->Check1 = m_settings.autoSelect;
    m_settingsForm->Check2 = m_settings.autoSave;
    m_settingsForm->Check3 = !m_settings.noSave;
    m_settingsForm->Check4 = m_settings.shiftForward;
    emit settingsOpened();
    emit changed();
}

void DiyMaker::settingsConfirm()
{
    if (!m_settingsForm)
        return;
    // Copies the four boxes back, inverting Check3 again, then closes the form the same way Cancel
    // does.
    m_settings.autoSelect = m_settingsForm->Check1;
    m_settings.autoSave = m_settingsForm->Check2;
    m_settings.noSave = !m_settingsForm->Check3;
    m_settings.shiftForward = m_settingsForm->Check4;
    settingsCancel();
}

void DiyMaker::settingsCancel()
{
    m_settingsForm.reset();
    emit changed();
}

void DiyMaker::showAbout()
{
    m_about = std::make_unique<AboutBox>();
    emit aboutShown();
    emit changed();
}

void DiyMaker::showHelp()
{
    const std::optional<QStringList> lines
        = LineFile::read(m_folder.path(QStringLiteral("/VKA_DIY卡片功能使用说明.TXT")));
    // A missing file leaves any open about box untouched. Otherwise the help text is the file's
    // lines, each followed by CrLf.
    if (!lines) {
        m_prompts.message(QStringLiteral("未找到说明文件!"));
        return;
    }
    m_about = std::make_unique<AboutBox>();
    for (const QString &line : *lines)
        m_about->helpText += line + CrLf;
    m_about->helpVisible = true;
    emit aboutShown();
    emit changed();
}

void DiyMaker::closeAbout()
{
    m_about.reset();
    emit changed();
}

void DiyMaker::CheckOfficialNames()
{
    const std::optional<QStringList> lines = LineFile::read(m_folder.path(QStringLiteral("/data/config.dll")));
    if (!lines)
        return;
    // Each config.dll line is searched for each DIY name as a substring, and any hit asks for a
    // new name. Passes repeat until one finds no hit, since a new name may occur in a line already
    // scanned.
    bool conflict = true;
    while (conflict) {
        conflict = false;
        for (const QString &line : *lines) {
            for (int row = 0; row < m_names.size(); ++row) {
                const QString name = m_names.at(row);
                if (name.isEmpty() || !line.contains(name))
                    continue;
                conflict = true;
                // The suggestion puts a 1 before the closing bracket: '[Dark]' becomes '[Dark1]'.
                const QString preset = name.left(name.size() - 1) + QStringLiteral("1]");
                QString answer;
                for (;;) {
                    const std::optional<QString> given
                        = m_prompts.input(QStringLiteral("警告:") + CrLf + QStringLiteral("DIY卡名") + name
                                + QStringLiteral("与正规卡冲突!") + CrLf + QStringLiteral("修改为:"),
                            QString(), preset);
                    // Cancelling leaves the name for the next start instead of asking forever.
                    if (!given) {
                        emit changed();
                        return;
                    }
                    answer = DiyRecord::JoinLines(*given);
                    // An empty answer, or one still found in the same line, is asked again
                    // silently; other errors are shown first.
                    if (answer.isEmpty() || line.contains(answer))
                        continue;
                    QString error = DiyRecord::NameLineError(answer);
                    if (error.isEmpty() && nameTaken(answer, row))
                        error = QStringLiteral("已经有一张同名的卡片了!");
                    if (error.isEmpty())
                        break;
                    m_prompts.message(error);
                }
                // The picture moves with the name, and the shown card's picture path is looked up
                // again because its file moved.
                renameRow(row, answer);
                movePicture(name, answer);
                if (row == m_current)
                    m_picture = picturePathOf(answer);
            }
        }
    }
    // Reached only when every conflict was resolved; cancelling returns above without syncing the
    // pack editor.
    m_pack.syncWithMain();
    emit changed();
}

// ---------------------------------------------------------------- controls by name

bool DiyMaker::press(const QString &c)
{
    // Each command accepts its object names and its caption. Image1 runs only while the format
    // mark is shown, and unknown names return false.
    if (controlIs(c, { "command2", "command2_2", "增加卡片" }))
        addCard();
    else if (controlIs(c, { "command4", "command4_2", "保存数据" }))
        save();
    else if (controlIs(c, { "kbbj", "kbbj_2", "卡包编辑" }))
        showPackEditor();
    else if (controlIs(c, { "command1", "command1_2", "command1_3", "编辑卡片" }))
        editCard();
    else if (controlIs(c, { "command3", "command3_2", "command3_3", "删除卡片" }))
        deleteCards();
    else if (controlIs(c, { "command10", "command10_2", "command10_3", "复制卡片" }))
        copyCards();
    else if (controlIs(c, { "jrkb", "jrkb_2", "加入卡包" }))
        addToPack();
    else if (controlIs(c, { "htp3", "htp2", "htp", "更换图片", "Image2" }))
        changePicture();
    else if (controlIs(c, { "command5", "command5_2", "全部选择" }))
        selectAll();
    else if (controlIs(c, { "command9", "command9_2", "反向选择" }))
        invertSelection();
    else if (controlIs(c, { "command14", "command14_2", "清空选择" }))
        clearSelection();
    else if (controlIs(c, { "szcommand", "设置" }))
        openSettings();
    else if (controlIs(c, { "command11", "关于作者" }))
        showAbout();
    else if (controlIs(c, { "说明", "程序说明" }))
        showHelp();
    else if (controlIs(c, { "Image1" }) && m_markVisible)
        fixFormat();
    else
        return false;
    return true;
}
