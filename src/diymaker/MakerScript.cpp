/*
 * Runs the card maker without windows, from text lines. start() builds the DiyMaker around the
 * QueuedPrompts member and the settings, then loads it; it must come first, since every step uses
 * m_maker. run() numbers lines across calls and stops at the first failing one. runLine() splits
 * off a verb; it queues answers, presses, selects and types on the main window, and hands "in
 * WINDOW" lines to inWindow(). Failures go through fail() into m_error, and "state" prints
 * stateLine(), a compact JSON snapshot that also drains the shown messages.
 */
#include "diymaker/MakerScript.h"

#include "diymaker/DiyMaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Trims, then cuts at the first space; rest keeps everything after that one space, untrimmed. "in
// Form2 press 确定" gives "in" and leaves "Form2 press 确定". With no space, the whole text is the
// word and rest becomes empty.
QString takeWord(QString &rest)
{
    rest = rest.trimmed();
    const qsizetype space = rest.indexOf(QLatin1Char(' '));
    const QString word = space < 0 ? rest : rest.left(space);
    rest = space < 0 ? QString() : rest.mid(space + 1);
    return word;
}

// "12", "12 ctrl", "12 shift": a row from 1 and the modifiers held.
bool parseClick(QString rest, qsizetype *row, bool *ctrl, bool *shift)
{
    // "12 ctrl" gives row 11 with ctrl set. "0", a non-number, or a modifier other than ctrl or
    // shift makes the result false. The upper bound is left to the caller.
    bool ok = false;
    *row = takeWord(rest).toLongLong(&ok) - 1;
    const QString modifier = rest.trimmed();
    *ctrl = modifier == QLatin1String("ctrl");
    *shift = modifier == QLatin1String("shift");
    return ok && *row >= 0 && (modifier.isEmpty() || *ctrl || *shift);
}

// Converts zero-based rows to the 1-based numbers that scripts use.
QJsonArray rowsFromOne(const QList<qsizetype> &rows)
{
    QJsonArray array;
    for (qsizetype row : rows)
        array.append(qint64(row + 1));
    return array;
}

} // namespace

MakerScript::MakerScript(ProgramFolder folder, std::unique_ptr<MakerSettings> settings)
    : m_folder(std::move(folder))
    , m_settings(std::move(settings))
{ }

MakerScript::~MakerScript() = default;

// The prefix appears only once a line has been counted, so errors from start() carry none.
// Returning false lets callers write return fail(...).
bool MakerScript::fail(const QString &message)
{
    m_error = m_lineNumber > 0 ? QStringLiteral("line %1: %2").arg(m_lineNumber).arg(message) : message;
    return false;
}

bool MakerScript::start()
{
    m_maker = std::make_unique<DiyMaker>(m_folder, m_prompts, *m_settings);
    // A failed load ends the program. Its first shown message becomes the error, or an empty
    // string when nothing was shown.
    if (!m_maker->load()) {
        m_ended = true;
        return fail(m_prompts.messages().value(0));
    }
    return true;
}

bool MakerScript::run(const QStringList &lines)
{
    for (const QString &line : lines) {
        // Blank and comment lines are counted too, and the count is never reset, so numbers keep
        // rising over several run() calls. A direct runLine() call adds nothing to the count.
        ++m_lineNumber;
        if (!runLine(line))
            return false;
    }
    return true;
}

bool MakerScript::runLine(const QString &line)
{
    QString rest = line;
    // Trailing CR and LF are stripped, so lines read with their line ends still behave the same.
    while (rest.endsWith(QLatin1Char('\r')) || rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    if (rest.trimmed().isEmpty() || rest.trimmed().startsWith(QLatin1Char('#')))
        return true;
    const QString verb = takeWord(rest);
    // After the program has ended, only state is still allowed.
    if (m_ended && verb != QLatin1String("state"))
        return fail(QStringLiteral("the program has ended"));
    bool done = true;
    if (verb == QLatin1String("answer")) {
        // Queued exactly as written after the verb's single space. "answer 是" queues 是, while an
        // extra space would queue " 是", which questions do not read as 是.
        m_prompts.queue(rest);
    } else if (verb == QLatin1String("press")) {
        done = m_maker->press(rest.trimmed());
        if (!done)
            return fail(QStringLiteral("no control \"%1\" can be pressed now").arg(rest.trimmed()));
    } else if (verb == QLatin1String("select")) {
        qsizetype row = 0;
        bool ctrl = false, shift = false;
        // Rows are checked against List1 here, because parseClick only ensures the written row is
        // at least 1.
        if (!parseClick(rest, &row, &ctrl, &shift) || row >= m_maker->List1().size())
            return fail(QStringLiteral("no row \"%1\"").arg(rest));
        m_maker->clickRow(int(row), ctrl, shift);
    } else if (verb == QLatin1String("type")) {
        const QString box = takeWord(rest);
        QString text = rest;
        if (box == QLatin1String("Text1"))
            m_maker->setCardText(text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n")));
        else if (box == QLatin1String("Text3"))
            m_maker->setNameBox(text);
        else
            return fail(QStringLiteral("no text box \"%1\"").arg(box));
    } else if (verb == QLatin1String("in")) {
        const QString window = takeWord(rest);
        if (!inWindow(window, rest))
            return false;
    } else if (verb == QLatin1String("close")) {
        // The result of requestClose decides whether the program counts as ended; a refused close
        // leaves every step usable.
        m_ended = m_maker->requestClose();
    } else if (verb == QLatin1String("state")) {
        if (print)
            print(stateLine());
    } else {
        return fail(QStringLiteral("unknown step \"%1\"").arg(verb));
    }
    // Entry windows that closed are deleted later, as a window loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool MakerScript::inWindow(const QString &window, const QString &rest0)
{
    QString rest = rest0;
    const QString verb = takeWord(rest);
    if (window == QLatin1String("Form1")) {
        // Form1 is the main window, so the remainder runs again as an ordinary line, with the
        // ended check and error reporting of runLine.
        return runLine(verb + QLatin1Char(' ') + rest);
    }
    if (window.startsWith(QLatin1String("Form2"))) {
        CardEntry *entry = nullptr;
        if (window == QLatin1String("Form2")) {
            const QList<CardEntry *> open = m_maker->openEntries();
            // The one opened last is in front.
            for (CardEntry *e : open) {
                if (!entry || e->NUM > entry->NUM)
                    entry = e;
            }
        } else if (window.startsWith(QLatin1String("Form2(")) && window.endsWith(QLatin1Char(')'))) {
            // "Form2(3)" takes the text between the parentheses, mid(6, 8 - 7) = "3", and asks
            // m_maker for the entry with that number.
            entry = m_maker->entry(window.mid(6, window.size() - 7).toInt());
        }
        if (!entry)
            return fail(QStringLiteral("no open window \"%1\"").arg(window));
        bool ok = true;
        if (verb == QLatin1String("press")) {
            ok = entry->press(rest.trimmed());
        } else if (verb == QLatin1String("select")) {
            const QString tab = rest.trimmed();
            // A tab is named by caption or by its 1-based number: "速攻魔法" gives index 6 and "3"
            // gives 2. Anything else reaches selectTab as -1 or an out-of-range index, and its
            // result decides.
            int index = int(DiyRecord::Kinds().indexOf(tab));
            if (index < 0)
                index = tab.toInt() - 1;
            ok = entry->selectTab(index);
        } else if (verb == QLatin1String("type")) {
            const QString box = takeWord(rest);
            ok = entry->type(box, rest);
        } else if (verb == QLatin1String("enter")) {
            entry->enterInEffect();
        } else if (verb == QLatin1String("close")) {
            entry->close();
        } else {
            ok = false;
        }
        // Gives true on success; otherwise it records the failure and gives false.
        return ok || fail(QStringLiteral("\"%1 %2\" cannot be done in %3").arg(verb, rest, window));
    }
    if (window == QLatin1String("Form4")) {
        PackEditor &pack = m_maker->packEditor();
        if (!pack.isVisible())
            return fail(QStringLiteral("the window Form4 is not open"));
        bool ok = true;
        if (verb == QLatin1String("press")) {
            ok = pack.press(rest.trimmed());
        } else if (verb == QLatin1String("select") || verb == QLatin1String("details")) {
            const QString side = takeWord(rest);
            qsizetype row = 0;
            bool ctrl = false, shift = false;
            // which falls to Left for any word, but ok below also requires the side to be exactly
            // left or right.
            const PackEditor::Side which = side == QLatin1String("right") ? PackEditor::Right : PackEditor::Left;
            ok = (side == QLatin1String("left") || side == QLatin1String("right"))
                && parseClick(rest, &row, &ctrl, &shift) && row < pack.items(which).size();
            if (ok && verb == QLatin1String("select"))
                pack.click(which, row, ctrl, shift);
            else if (ok)
                pack.details(which, row);
        } else if (verb == QLatin1String("type")) {
            ok = takeWord(rest) == QLatin1String("Text1");
            if (ok)
                pack.setPackName(rest);
        } else if (verb == QLatin1String("close")) {
            pack.hide();
        } else {
            ok = false;
        }
        return ok || fail(QStringLiteral("\"%1 %2\" cannot be done in Form4").arg(verb, rest));
    }
    if (window == QLatin1String("Form3")) {
        SettingsForm *form = m_maker->settingsForm();
        if (!form)
            return fail(QStringLiteral("the window Form3 is not open"));
        if (verb == QLatin1String("check")) {
            const QString box = takeWord(rest);
            // Only "1" checks a box; any other text, including empty, clears it. The value is
            // written straight into the form's field.
            const bool on = rest.trimmed() == QLatin1String("1");
            bool *target = box == QLatin1String("Check1") ? &form->Check1
                : box == QLatin1String("Check2")          ? &form->Check2
                : box == QLatin1String("Check3")          ? &form->Check3
                : box == QLatin1String("Check4")          ? &form->Check4
                                                          : nullptr;
            if (!target)
                return fail(QStringLiteral("no check box \"%1\" in Form3").arg(box));
            *target = on;
            return true;
        }
        const QString control = rest.trimmed();
        // Confirm and cancel accept either the control name or its caption; close behaves as
        // cancel.
        if (verb == QLatin1String("press")
            && (control == QLatin1String("Command12") || control == QStringLiteral("确定")))
            m_maker->settingsConfirm();
        else if ((verb == QLatin1String("press")
                     && (control == QLatin1String("Command13") || control == QStringLiteral("取消")))
            || verb == QLatin1String("close"))
            m_maker->settingsCancel();
        else
            return fail(QStringLiteral("\"%1 %2\" cannot be done in Form3").arg(verb, control));
        return true;
    }
    if (window == QLatin1String("frmAbout")) {
        if (!m_maker->aboutBox())
            return fail(QStringLiteral("the window frmAbout is not open"));
        const QString control = rest.trimmed();
        // Both close and a press of cmdOK or 确定 close the box; nothing else is accepted.
        if (verb == QLatin1String("close")
            || (verb == QLatin1String("press")
                && (control == QLatin1String("cmdOK") || control == QStringLiteral("确定")))) {
            m_maker->closeAbout();
            return true;
        }
        return fail(QStringLiteral("\"%1 %2\" cannot be done in frmAbout").arg(verb, control));
    }
    return fail(QStringLiteral("no window \"%1\"").arg(window));
}

QString MakerScript::stateLine()
{
    DiyMaker &m = *m_maker;
    QJsonObject state;
    state.insert(QStringLiteral("List1"), QJsonArray::fromStringList(m.List1()));
    state.insert(QStringLiteral("List2"), QJsonArray::fromStringList(m.List2()));
    state.insert(QStringLiteral("selected"), rowsFromOne(m.selection().rows()));
    // Selected rows and the current row are reported 1-based, like the numbers select takes.
    state.insert(QStringLiteral("current"), m.currentRow() + 1);
    state.insert(QStringLiteral("Text1"), m.Text1());
    state.insert(QStringLiteral("Text2"), m.Text2());
    state.insert(QStringLiteral("Text3"), m.Text3());
    state.insert(QStringLiteral("edited"), m.edited());
    state.insert(QStringLiteral("mark"),
        QJsonObject { { QStringLiteral("visible"), m.markVisible() }, { QStringLiteral("tag"), m.markTag() },
            { QStringLiteral("tooltip"), m.markTooltip() } });
    // The picture path is shown relative to the program folder root, or as empty when there is
    // none.
    state.insert(QStringLiteral("picture"),
        m.picturePath().isEmpty() ? QString() : QDir(m_folder.root()).relativeFilePath(m.picturePath()));
    state.insert(QStringLiteral("ended"), m_ended);

    QJsonArray entries;
    // One object per open entry window, keyed by the form's control names so that a script can
    // compare them with what it typed.
    for (CardEntry *e : m.openEntries()) {
        const DiyRecord::Fields &f = e->fields();
        entries.append(QJsonObject { { QStringLiteral("slot"), e->NUM }, { QStringLiteral("caption"), e->caption() },
            { QStringLiteral("mode"), e->OPENMODE }, { QStringLiteral("tab"), f.kind },
            { QStringLiteral("txtname"), f.name }, { QStringLiteral("Text2"), f.level },
            { QStringLiteral("Text3"), f.atk }, { QStringLiteral("Text4"), f.def },
            { QStringLiteral("Combo1"), f.attribute }, { QStringLiteral("Combo2"), f.race },
            { QStringLiteral("Text5"), f.effect }, { QStringLiteral("effectEnabled"), e->effectEnabled() },
            { QStringLiteral("frmmon"), e->monsterFrameVisible() },
            { QStringLiteral("races"), QJsonArray::fromStringList(e->races()) },
            { QStringLiteral("attributes"), QJsonArray::fromStringList(e->attributes()) } });
    }
    state.insert(QStringLiteral("Form2"), entries);

    PackEditor &pack = m.packEditor();
    state.insert(QStringLiteral("Form4"),
        QJsonObject { { QStringLiteral("visible"), pack.isVisible() },
            { QStringLiteral("List1"), QJsonArray::fromStringList(pack.items(PackEditor::Left)) },
            { QStringLiteral("List2"), QJsonArray::fromStringList(pack.items(PackEditor::Right)) },
            { QStringLiteral("Text1"), pack.packName() }, { QStringLiteral("Text2"), pack.countText() },
            { QStringLiteral("edited"), pack.edited() } });
    // Closed windows appear as JSON null rather than being left out, so every state line has the
    // same keys.
    if (SettingsForm *form = m.settingsForm()) {
        state.insert(QStringLiteral("Form3"),
            QJsonObject { { QStringLiteral("Check1"), form->Check1 }, { QStringLiteral("Check2"), form->Check2 },
                { QStringLiteral("Check3"), form->Check3 }, { QStringLiteral("Check4"), form->Check4 } });
    } else {
        state.insert(QStringLiteral("Form3"), QJsonValue());
    }
    if (AboutBox *about = m.aboutBox()) {
        state.insert(QStringLiteral("frmAbout"),
            QJsonObject {
                { QStringLiteral("helpVisible"), about->helpVisible }, { QStringLiteral("Text1"), about->helpText } });
    } else {
        state.insert(QStringLiteral("frmAbout"), QJsonValue());
    }
    // Taking the messages empties the list, so a message shows up only in the first state line
    // after it was shown.
    state.insert(QStringLiteral("messages"), QJsonArray::fromStringList(m_prompts.takeMessages()));
    // Compact output keeps the whole snapshot on a single line for print.
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}
