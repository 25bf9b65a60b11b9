#pragma once

#include "common/ProgramFolder.h"
#include "diymaker/CardEntry.h"
#include "diymaker/PackEditor.h"
#include "diymaker/RowSelection.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MakerPrompts;
class MakerSettings;

// The settings window "设置": four check boxes taken into the switches on 确定.
struct SettingsForm
{
    bool Check1 = false; // 悬停选择 = AUTO_SELECT
    bool Check2 = false; // 自动保存上次输入的卡片资料 = AUTO_SAVE
    bool Check3 = false; // 当选择不保存退出时提示我 = not NO_SAVE
    bool Check4 = false; // SHIFT选中卡片时只正向选择 = SHIFT_ZX
};

// The about window; with the help text shown in its text box.
struct AboutBox
{
    bool helpVisible = false;
    QString helpText;
};

// The main window "自定义卡管理器" without widgets: the DIY card file held as two parallel lists
// (bracketed names, kind lines), the selected card as text with its picture and format mark,
// every command of its menus, and the windows it opens (entry windows, the pack editor, the
// settings and about windows).
class DiyMaker : public QObject, public CardEntryOwner
{
    Q_OBJECT
public:
    static constexpr int EntrySlots = 2001;
    // The duel program numbers cards in 16 bits.
    static constexpr int CardLimit = 16383;

    DiyMaker(ProgramFolder folder, MakerPrompts &prompts, MakerSettings &settings, QObject *parent = nullptr);
    ~DiyMaker() override;

    // The start: false when the duel program is not in the folder (the program then ends).
    bool load();

    // --- what the window shows
    QString caption() const { return QStringLiteral("自定义卡管理器"); }
    const QStringList &List1() const { return m_names; }
    const QStringList &List2() const { return m_kinds; }
    const RowSelection &selection() const { return m_selection; }
    int currentRow() const { return m_current; }
    int oldlist() const { return m_oldlist; }
    bool edited() const { return m_edited; }
    const QString &Text1() const { return m_text1; }
    QString Text2() const { return m_current < 0 ? QString() : QString::number(m_current); }
    const QString &Text3() const { return m_text3; }
    const QString &picturePath() const { return m_picture; }
    bool markVisible() const { return m_markVisible; }
    const QString &markTag() const { return m_markTag; }
    const QString &markTooltip() const { return m_markTooltip; }
    const ProgramFolder &folder() const { return m_folder; }
    MakerSettings &settings() { return m_settings; }

    // --- the list and its boxes
    // A released click on a row of List1 (the current card is then shown). Only the left button
    // changes the selection: a right click keeps it for the list menu it opens.
    void clickRow(int row, bool ctrl = false, bool shift = false, bool leftButton = true);
    // Typing in the card text box; each change runs the card-text check.
    void setCardText(const QString &text);
    // Typing in the name box renames the current card.
    void setNameBox(const QString &text);

    // --- the menu commands
    void addCard(); // 增加卡片
    bool save(); // 保存数据
    void showPackEditor(); // 卡包编辑
    void editCard(); // 编辑卡片 (also a double click on a row)
    void deleteCards(); // 删除卡片
    void copyCards(); // 复制卡片
    void addToPack(); // 加入卡包
    void changePicture(); // 更换图片 (also a double click on the picture)
    void selectAll(); // 全部选择
    void invertSelection(); // 反向选择
    void clearSelection(); // 清空选择
    void openSettings(); // 设置
    void showAbout(); // 关于作者
    void showHelp(); // 程序说明
    void fixFormat(); // a click on the format mark
    // The close box: true when the program may end now.
    bool requestClose();

    // A control by name or caption, as a click or the menu would run it.
    bool press(const QString &control);

    // --- the windows it opened
    CardEntry *entry(int slot) const;
    QList<CardEntry *> openEntries() const;
    PackEditor &packEditor() { return m_pack; }
    SettingsForm *settingsForm() { return m_settingsForm.get(); }
    void settingsConfirm(); // Form3 确定
    void settingsCancel(); // Form3 取消
    AboutBox *aboutBox() { return m_about.get(); }
    void closeAbout();

    // Official names in data\config.dll that a DIY card carries are offered for a new name.
    void CheckOfficialNames();

    // --- for the pack editor
    int rowOfName(const QString &nameLine) const; // trimmed comparison, first row
    void appendCard(const QString &nameLine, const QString &kindLine);
    void replaceCard(int row, const QString &nameLine, const QString &kindLine);
    void selectRow(int row, bool on);

    bool entryConfirmed(CardEntry &entry, const QString &nameLine, const QString &kindLine) override;

signals:
    void changed();
    void entryOpened(CardEntry *entry);
    void entryRaised(CardEntry *entry);
    void packEditorShown();
    void settingsOpened();
    void aboutShown();

private:
    CardEntry *newfr2(int mode);
    void desform(int slot);
    void showCurrent();
    void display(int row);
    void runCheck();
    void markBroken(const QString &tooltip);
    QString picturePathOf(const QString &nameLine) const;
    // Moves the card's picture to its new name; never over another card's picture.
    void movePicture(const QString &oldName, const QString &newName);
    // Refused (with a message) when another row has the name.
    bool nameTaken(const QString &nameLine, int exceptRow) const;
    void renameRow(int row, const QString &nameLine);
    void removeRow(int row);
    void listsChanged();
    int officialCardCount() const;

    ProgramFolder m_folder;
    MakerPrompts &m_prompts;
    MakerSettings &m_settings;
    QStringList m_names;
    QStringList m_kinds;
    QList<quint64> m_ids;
    quint64 m_nextId = 1;
    RowSelection m_selection;
    int m_current = -1;
    int m_oldlist = -1;
    bool m_edited = false;
    bool m_fileUnreadable = false;
    QString m_text1;
    QString m_text3;
    QString m_picture;
    bool m_markVisible = false;
    QString m_markTag;
    QString m_markTooltip;
    std::vector<CardEntry *> m_slots;
    PackEditor m_pack;
    std::unique_ptr<SettingsForm> m_settingsForm;
    std::unique_ptr<AboutBox> m_about;
};
