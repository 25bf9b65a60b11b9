#pragma once

#include "core/AttackPhrases.h"
#include "core/CardDatabase.h"
#include "core/DataSecrets.h"
#include "core/ForbiddenList.h"

#include <QString>

#include <functional>

class ProgramFolder;

// What start-up reads from the installation and holds for the whole run.
struct StartupData
{
    QString DataVersion;
    ForbiddenList forbidden;
    CardDatabase cards;
    AttackPhrases attackPhrases;

    static inline const QString IncompleteMessage = QStringLiteral("系统文件不完整！");
    static inline const QString BadForbidListMessage = QStringLiteral("错误的禁限卡表");

    // Verifies the digests, deciphers and checks the forbidden list and loads the card
    // database, in this order. Returns "" or the text of the box that ends the program.
    // afterFile runs after each data file is digested (the program lets its splash paint).
    QString loadCheckedData(
        const ProgramFolder &folder, const DataSecrets &secrets, const std::function<void()> &afterFile = {});
};
