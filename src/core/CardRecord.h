#pragma once

#include <QString>

// A card record split into the parts people read: the columns of the card list and what a
// drawn card face shows. Texts are as the record holds them (no padding).
struct CardRecord
{
    QString name; // bracketed
    QString kind; // "效果怪兽"; for spells and traps the sub-kind and class, "速攻魔法"
    QString race;
    QString attribute;
    QString level;
    QString atk;
    QString def;
    QString effect; // without the DIY mark
    QString kindLine; // as stored
    bool spellOrTrap = false;
    bool diy = false;

    // Splits a bracketed name and its kind line.
    static CardRecord parse(const QString &bracketedName, const QString &kindLine);

    bool isMonster() const { return !spellOrTrap; }
    // "魔法" or "陷阱" for spells and traps, "" for monsters.
    QString cardClass() const;
    // The sub-kind of a spell or trap ("速攻"); "" for monsters.
    QString subKind() const;
    // The name without its brackets.
    QString plainName() const;
};
