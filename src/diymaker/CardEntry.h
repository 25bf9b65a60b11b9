#pragma once

#include "diymaker/DiyRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

class MakerPrompts;
class MakerSettings;
class CardEntry;

// What an entry window hands its result to: the main window's lists.
class CardEntryOwner
{
public:
    virtual ~CardEntryOwner() = default;
    // Stores the built card; false (after telling the person why) keeps the window open.
    virtual bool entryConfirmed(CardEntry &entry, const QString &nameLine, const QString &kindLine) = 0;
};

// One entry window "卡片录入": the fields of one card, the 14 kind tabs, the race and attribute
// lists that grow with what people type, and the buttons 确定/清空/取消. The widget draws it.
class CardEntry : public QObject
{
    Q_OBJECT
public:
    static constexpr int AddMode = 12;
    static constexpr int EditMode = 24;

    CardEntry(int slot, int mode, CardEntryOwner &owner, MakerPrompts &prompts, MakerSettings &settings);

    int NUM = 0;
    int OPENMODE = AddMode;
    int remlist = -1; // the row it was opened for (edit mode)
    quint64 cardId = 0; // the card it edits, which keeps its identity when rows move

    QString caption() const;
    const DiyRecord::Fields &fields() const { return m_fields; }
    int tab() const { return m_tab; } // 0..13
    const QStringList &races() const { return m_races; }
    const QStringList &attributes() const { return m_attributes; }
    bool effectEnabled() const { return m_fields.kind != QStringLiteral("普通怪兽"); }
    bool monsterFrameVisible() const { return m_fields.kind.contains(QStringLiteral("怪兽")); }
    bool isOpen() const { return m_open; }

    // The caller's values, put in after opening.
    void setFields(const DiyRecord::Fields &fields);

    // The controls, as typing and clicking change them.
    bool selectTab(int index);
    void setName(const QString &text);
    void setLevelText(const QString &text);
    void setAtkText(const QString &text);
    void setDefText(const QString &text);
    void setRace(const QString &text);
    void setAttribute(const QString &text);
    // Line breaks become ","; refused with a message while the box is disabled.
    void setEffect(const QString &text);
    // The Enter key in the effect box: swallowed with a warning.
    void enterInEffect();
    // A key or right click in the disabled effect box.
    void keyInDisabledEffect();

    // "确定": builds the two lines and hands them to the owner; false when refused.
    bool confirm();
    // "清空"
    void clear();
    // "取消" and the close box.
    void close();
    // A control by name or caption: "Command1"/"确定", "Command2"/"清空", "Command3"/"取消".
    bool press(const QString &control);
    // A text control by name: txtname, Text2, Text3, Text4, Combo1, Combo2, Text5.
    bool type(const QString &box, const QString &text);

    // The leading decimal number of a box's text, rounded; 0 when there is none.
    static double leadingNumber(const QString &text);

signals:
    void changed();
    void closed(CardEntry *entry);

private:
    void storeLastValues();

    CardEntryOwner &m_owner;
    MakerPrompts &m_prompts;
    MakerSettings &m_settings;
    DiyRecord::Fields m_fields;
    int m_tab = 1;
    QStringList m_races;
    QStringList m_attributes;
    bool m_open = true;
};
