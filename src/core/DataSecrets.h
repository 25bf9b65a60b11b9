#pragma once

#include <QString>

// Keys and salts that protect the installation's data files. The program and vkatool read
// them from here only; the defaults are what every installation is sealed with.
struct DataSecrets
{
    QString defaultCipherKey; // 19 ASCII characters; used when a cipher key is shorter than 2
    QString forbidKey; // 8 ASCII characters; enciphers data/forbid.dll
    QString configSalt; // 20 ASCII characters
    QString forbidSalt; // 20 ASCII characters
    QString cardDbSalt; // 22 ASCII characters
    QString tagSalt; // 21 ASCII letters and punctuation; keys the direct link's message tags
    QString saveFileKey; // 11 ASCII characters; enciphers every line of a duel save file

    static const DataSecrets &defaults();
};
