#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The two lines of a DIY card (the bracketed name, then the kind line with its effect field)
// and the forms the card maker shows and edits them in.
namespace DiyRecord {

// The 14 kinds an entry window offers, in tab order.
const QStringList &Kinds();
// The races and attributes every entry window starts with.
const QStringList &DefaultRaces();
const QStringList &DefaultAttributes();

// The card every new DIY file starts with.
QString SampleName();
QString SampleKindLine();

// The fields of one card as an entry window holds them.
struct Fields
{
    QString name; // without brackets
    QString kind = QStringLiteral("效果怪兽"); // a tab caption
    QString race = QStringLiteral("战士");
    QString attribute = QStringLiteral("暗");
    QString level = QStringLiteral("4");
    QString atk = QStringLiteral("0");
    QString def = QStringLiteral("0");
    QString effect;
};

// The kind line built from the fields: monster, spell or trap by the kind's words. Numbers are
// written as given (the entry window has already made them decimal).
QString BuildKindLine(const Fields &fields);

// The fields of a kind line, or nothing when its first field names no kind of a tab or a
// label is missing. The name is left empty.
std::optional<Fields> ParseKindLine(const QString &kindLine);

// Kind line -> the multi-line card text of the main window ("卡名：" line first).
QString CardToDisplay(const QString &nameLine, const QString &kindLine);
// Card text -> kind line; *nameLine receives the text after "卡名：".
QString DisplayToCard(const QString &display, QString *nameLine);

// Every line break (CR LF, CR or LF) as ",": one record line must stay one line of the file.
QString JoinLines(const QString &text);

// "" when nameLine is a usable bracketed name, else the message that refuses it.
QString NameLineError(const QString &nameLine);
// "" when the race and attribute of a monster can stand in a kind line, else the message.
QString FieldsError(const Fields &fields);
// True when the kind line can be stored: one line, a known card class and an effect field.
bool IsWellFormedKindLine(const QString &kindLine);

// The card name without brackets and without the characters a file name cannot hold.
QString PictureBaseName(const QString &nameLine);
// "" when name can be a file name inside a folder of ours, else the message that refuses it.
QString FileNameError(const QString &name);

} // namespace DiyRecord
