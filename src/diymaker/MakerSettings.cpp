/*
 * Stores the card maker's settings in a QSettings store under "section/key" names. Booleans are
 * kept as True/False text, and lists as numbered keys prefix1, prefix2 and so on. loadSwitches and
 * storeSwitches move the four switches between the store and the public fields.
 */
#include "diymaker/MakerSettings.h"

namespace {

// Used as the fallback for absent keys, so getting it back means the key does not exist.
const QString MissingMark = QStringLiteral("9Q9Q94ORQ");
const QString SwitchSection = QStringLiteral("设置");

QString keyOf(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

MakerSettings::MakerSettings()
    : m_store(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VKA-DIY")))
{ }

MakerSettings::MakerSettings(std::unique_ptr<QSettings> store)
    : m_store(std::move(store))
{ }

QString MakerSettings::read(const QString &section, const QString &key, const QString &fallback) const
{
    return m_store->value(keyOf(section, key), fallback).toString();
}

void MakerSettings::write(const QString &section, const QString &key, const QString &value)
{
    m_store->setValue(keyOf(section, key), value);
}

bool MakerSettings::readBool(const QString &section, const QString &key, bool fallback) const
{
    const QString text = read(section, key, fallback ? QStringLiteral("True") : QStringLiteral("False"));
    // "true" in any case, or "1", counts as true; any other stored text, even "yes", is false.
    return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("1");
}

void MakerSettings::writeBool(const QString &section, const QString &key, bool value)
{
    write(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void MakerSettings::sync()
{
    m_store->sync();
}

QStringList MakerSettings::readList(const QString &section, const QString &prefix) const
{
    QStringList values;
    // Stops at the first missing number, so with prefix1 and prefix3 stored, only prefix1 is
    // returned.
    for (int n = 1;; ++n) {
        const QString value = read(section, prefix + QString::number(n), MissingMark);
        if (value == MissingMark)
            break;
        values.append(value);
    }
    return values;
}

void MakerSettings::appendToList(const QString &section, const QString &prefix, const QString &value)
{
    int n = 1;
    // Writes at the first missing number, so a gap such as a missing prefix2 is filled before the
    // end.
    while (read(section, prefix + QString::number(n), MissingMark) != MissingMark)
        ++n;
    write(section, prefix + QString::number(n), value);
}

void MakerSettings::loadSwitches()
{
    noSave = readBool(SwitchSection, QStringLiteral("NO_SAVE"), false);
    // Without stored values, only NO_SAVE starts off; the other three start on.
    autoSave = readBool(SwitchSection, QStringLiteral("AUTO_SAVE"), true);
    autoSelect = readBool(SwitchSection, QStringLiteral("AUTO_SELECT"), true);
    shiftForward = readBool(SwitchSection, QStringLiteral("SHIFT_ZX"), true);
}

void MakerSettings::storeSwitches()
{
    writeBool(SwitchSection, QStringLiteral("NO_SAVE"), noSave);
    writeBool(SwitchSection, QStringLiteral("AUTO_SAVE"), autoSave);
    writeBool(SwitchSection, QStringLiteral("AUTO_SELECT"), autoSelect);
    writeBool(SwitchSection, QStringLiteral("SHIFT_ZX"), shiftForward);
    sync();
}
