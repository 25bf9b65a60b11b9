// The binding table behind the shortcut page: binding refuses keys someone holds, what is
// stored is only the changes, loading survives files edited by hand, and the changes go
// through the settings file in a section of their own.
#include "core/ShortcutBindings.h"
#include "common/LineFile.h"
#include "common/ProfileIni.h"
#include "common/ProgramFolder.h"
#include "core/Settings.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QKeySequence keys(const char *text)
{
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

ShortcutBindings sample()
{
    ShortcutBindings bindings;
    bindings.reserve(keys("Ctrl+F1"), QStringLiteral("历史卡组"));
    bindings.add(QStringLiteral("mnuDraw"), QStringLiteral("抽一张卡"), keys("Ctrl+D"));
    bindings.add(QStringLiteral("mnuShuffle"), QStringLiteral("洗切卡组"), keys("Ctrl+S"));
    bindings.add(QStringLiteral("imgfir"), QString(), QKeySequence());
    return bindings;
}

struct BindCase
{
    const char *what;
    const char *name;
    const char *key;
    bool refused;
    const char *heldBy; // in the message when refused
};

class BindTest : public ::testing::TestWithParam<BindCase>
{
};

TEST_P(BindTest, BindsAFreeKeyAndRefusesAHeldOneChangingNothing)
{
    const BindCase &c = GetParam();
    ShortcutBindings bindings = sample();
    const QString name = QString::fromLatin1(c.name);
    const QKeySequence before = bindings.key(name);
    const QString message = bindings.bind(name, keys(c.key));
    if (c.refused) {
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.heldBy))) << message.toStdString();
        EXPECT_EQ(bindings.key(name), before);
        EXPECT_TRUE(bindings.stored().isEmpty());
    } else {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_EQ(bindings.key(name), QKeySequence(keys(c.key)[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BindTest,
    ::testing::Values(BindCase { "free key", "imgfir", "F9", false, "" },
        BindCase { "own key again", "mnuDraw", "Ctrl+D", false, "" },
        BindCase { "key of another command", "imgfir", "Ctrl+D", true, "抽一张卡" },
        BindCase { "reserved window key", "mnuDraw", "Ctrl+F1", true, "历史卡组" },
        // Only the first chord is kept: Ctrl+D, X would be Ctrl+D.
        BindCase { "longer sequence starting with a held key", "imgfir", "Ctrl+D, X", true, "抽一张卡" },
        BindCase { "longer sequence with a free start", "imgfir", "F9, X", false, "" }),
    [](const ::testing::TestParamInfo<BindCase> &info) {
        std::string name = info.param.what;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(ShortcutBindingsTest, StoresOnlyChangesAndRestoresTheDefaults)
{
    ShortcutBindings bindings = sample();
    // Moving a key from one command to another: the first gives it up, then the second takes it.
    bindings.clear(QStringLiteral("mnuDraw"));
    EXPECT_TRUE(bindings.bind(QStringLiteral("imgfir"), keys("Ctrl+D")).isEmpty());
    const QMap<QString, QString> stored = bindings.stored();
    EXPECT_EQ(stored,
        (QMap<QString, QString> {
            { QStringLiteral("mnuDraw"), QString() }, { QStringLiteral("imgfir"), QStringLiteral("Ctrl+D") } }));

    ShortcutBindings reloaded = sample();
    reloaded.load(stored);
    EXPECT_EQ(reloaded.key(QStringLiteral("imgfir")), keys("Ctrl+D"));
    EXPECT_TRUE(reloaded.key(QStringLiteral("mnuDraw")).isEmpty());
    EXPECT_EQ(reloaded.key(QStringLiteral("mnuShuffle")), keys("Ctrl+S"));

    reloaded.restoreDefaults();
    EXPECT_TRUE(reloaded.stored().isEmpty());
    EXPECT_EQ(reloaded.key(QStringLiteral("mnuDraw")), keys("Ctrl+D"));
}

TEST(ShortcutBindingsTest, LoadingAFileEditedByHandNeverBindsAKeyTwice)
{
    ShortcutBindings bindings = sample();
    bindings.load({ { QStringLiteral("imgfir"), QStringLiteral("Ctrl+S") }, // held by a later command
        { QStringLiteral("mnuShuffle"), QStringLiteral("Ctrl+F1") }, // the window's own key
        { QStringLiteral("mnuDraw"), QStringLiteral("Ctrl+Nonsense") }, // does not read
        { QStringLiteral("gone"), QStringLiteral("F5") } }); // no such command
    EXPECT_EQ(bindings.key(QStringLiteral("mnuDraw")), keys("Ctrl+D"));
    EXPECT_TRUE(bindings.key(QStringLiteral("mnuShuffle")).isEmpty());
    EXPECT_EQ(bindings.key(QStringLiteral("imgfir")), keys("Ctrl+S"));
    for (const auto &command : bindings.all()) {
        if (!command.key.isEmpty())
            EXPECT_EQ(bindings.holder(command.key, command.name), QString()) << command.name.toStdString();
    }
}

TEST(ShortcutBindingsTest, SettingsKeepTheChangesInASectionOfTheirOwn)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    const ProgramFolder folder(dir.path());
    const QString ini = dir.filePath(QStringLiteral("data/vkaconfig.ini"));
    ASSERT_TRUE(LineFile::write(ini,
        { QStringLiteral("[Config]"), QStringLiteral("CardTipTime=900"), QStringLiteral("[Shortcuts]"),
            QStringLiteral("mnuSend(1)=Ctrl+1"), QStringLiteral("mnuDraw="), QStringLiteral("[Other]"),
            QStringLiteral("x=y") }));
    Settings settings;
    LoadSettings(settings, folder);
    EXPECT_EQ(settings.shortcuts,
        (QMap<QString, QString> {
            { QStringLiteral("mnuSend(1)"), QStringLiteral("Ctrl+1") }, { QStringLiteral("mnuDraw"), QString() } }));

    // A key put back to its default leaves the file; a new change joins it.
    settings.shortcuts.remove(QStringLiteral("mnuSend(1)"));
    settings.shortcuts.insert(QStringLiteral("CardO(12):dblclick"), QStringLiteral("Shift+F2"));
    ASSERT_TRUE(SaveSettings(settings, folder));
    ProfileIni saved(ini);
    EXPECT_EQ(saved.keys(QStringLiteral("Shortcuts")),
        QStringList({ QStringLiteral("mnuDraw"), QStringLiteral("CardO(12):dblclick") }));
    EXPECT_EQ(
        saved.read(QStringLiteral("Shortcuts"), QStringLiteral("CardO(12):dblclick")), QStringLiteral("Shift+F2"));
    EXPECT_EQ(saved.read(QStringLiteral("Other"), QStringLiteral("x")), QStringLiteral("y"));

    // Without changes no section is written at all.
    QTemporaryDir fresh;
    QDir(fresh.path()).mkpath(QStringLiteral("data"));
    ASSERT_TRUE(SaveSettings(Settings {}, ProgramFolder(fresh.path())));
    EXPECT_TRUE(
        ProfileIni(fresh.filePath(QStringLiteral("data/vkaconfig.ini"))).keys(QStringLiteral("Shortcuts")).isEmpty());
    EXPECT_FALSE(LineFile::read(fresh.filePath(QStringLiteral("data/vkaconfig.ini")))
                     .value()
                     .contains(QStringLiteral("[Shortcuts]")));
}

} // namespace
