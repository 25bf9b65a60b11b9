#include "table/PopupChooser.h"

#include "table/TableModel.h"

#include <QStringList>

QString PopupChooser::forSlot(const TableModel &table, bool own, int index)
{
    if (!own || !table.hasOwnSlot(index))
        return {};
    if (index >= TableModel::FieldSlots)
        return HandMenu;
    return index >= 6 ? MonsterMenu : SpellTrapMenu;
}

QString PopupChooser::forPile(int pile)
{
    switch (pile) {
    case 0:
        return TopCardsMenu;
    case 1:
    case 2:
        return PileMenu;
    default:
        return {};
    }
}

QString PopupChooser::forControl(const QString &control)
{
    if (control == QLatin1String("cmdlp(1)"))
        return GainMenu;
    if (control == QLatin1String("cmdlp(2)"))
        return LossMenu;
    if (control == QLatin1String("imgturnend"))
        return PhaseMenu;
    if (control == QLatin1String("imgview"))
        return PhraseMenu;
    return {};
}

QString PopupChooser::forStatusPanel(int panel)
{
    switch (panel) {
    case 2:
        return MultiCardMenu;
    case 3:
        return PhraseMenu;
    case 9:
        return DamageStepMenu;
    case 12:
        return PhaseMenu;
    default:
        return {};
    }
}

bool PopupChooser::isPopup(const QString &path)
{
    static const QStringList popups { MonsterMenu, SpellTrapMenu, HandMenu, PileMenu, PhaseMenu, DamageStepMenu,
        GainMenu, LossMenu, PhraseMenu };
    return popups.contains(path.section(QLatin1Char('/'), 0, 0));
}
