#pragma once

#include <QString>

class TableModel;

// Which pop-up menu a right button press opens: the menu path of the command table whose
// commands it lists, "" for none. Slots and piles choose by zone; a few buttons and status
// panels have a menu of their own.
class PopupChooser
{
public:
    static inline const QString MonsterMenu = QStringLiteral("MnuMonsterPop");
    static inline const QString SpellTrapMenu = QStringLiteral("MnuMagicPop");
    static inline const QString HandMenu = QStringLiteral("MnuHandPop");
    static inline const QString PileMenu = QStringLiteral("mnu_SpecialStack");
    // The deck's top-card menu is the sub-menu of the menu bar's deck menu.
    static inline const QString TopCardsMenu = QStringLiteral("卡组操作/顶牌操作");
    static inline const QString MultiCardMenu = QStringLiteral("多重卡片操作");
    static inline const QString PhaseMenu = QStringLiteral("sdaq");
    static inline const QString DamageStepMenu = QStringLiteral("xxdd");
    static inline const QString GainMenu = QStringLiteral("addLPmenu");
    static inline const QString LossMenu = QStringLiteral("delLPmenu");
    // Not a command-table menu: the custom phrases the window keeps in step with the settings.
    static inline const QString PhraseMenu = QStringLiteral("mnu_words_Z");

    // An own slot (field 0-10, hand from 11) or an opponent slot; only own cards have menus.
    static QString forSlot(const TableModel &table, bool own, int index);
    static QString forPile(int pile);
    // A button by control name ("cmdlp(1)", "imgturnend", "imgview").
    static QString forControl(const QString &control);
    // Status bar panel 1-12.
    static QString forStatusPanel(int panel);
    // Whether a menu path's first level is a pop-up menu rather than a menu of the menu bar.
    static bool isPopup(const QString &path);
};
