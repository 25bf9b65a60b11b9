// The source tree's shape, checked from its #include lines: widgets only in ui/ folders (and in
// app, where the windows are put together), and every include pointing down the layers
// common < halvern < core < decks < table < link < records < app. A logic folder includes no
// ui/ at all; the ui/ of a layer may include that layer's logic and anything lower. tools/ and
// fuzz/ build without widgets.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList LayerOrder
    = { QStringLiteral("common"), QStringLiteral("halvern"), QStringLiteral("core"), QStringLiteral("decks"),
          QStringLiteral("table"), QStringLiteral("link"), QStringLiteral("records"), QStringLiteral("app") };
const QString TopLayer = QStringLiteral("app");
// Separate programs and the layers each may include besides its own.
const QMap<QString, QStringList> SidePrograms = { { QStringLiteral("diymaker"), { QStringLiteral("common") } } };

// Qt's widget headers: those named here, whatever lies in the installed QtWidgets header
// folder, and the module headers themselves (QtWidgets, QtOpenGLWidgets, QtWidgets/...).
QSet<QString> widgetHeaders()
{
    QSet<QString> names = { QStringLiteral("QWidget"), QStringLiteral("QDialog"), QStringLiteral("QMainWindow"),
        QStringLiteral("QLabel"), QStringLiteral("QPushButton"), QStringLiteral("QMessageBox"),
        QStringLiteral("QApplication"), QStringLiteral("QLineEdit"), QStringLiteral("QMenu"),
        QStringLiteral("QPlainTextEdit"), QStringLiteral("QInputDialog"), QStringLiteral("QFileDialog") };
    const QDir installed(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets"));
    for (const QString &entry : installed.entryList(QDir::Files))
        names.insert(entry);
    return names;
}

bool isWidgetHeader(const QString &name, const QSet<QString> &widgets)
{
    static const QRegularExpression module(QStringLiteral("^Qt\\w*Widgets(/|$)"));
    return module.match(name).hasMatch() || widgets.contains(name);
}

struct Include
{
    int line;
    bool angled;
    QString name;
};

QList<Include> includesOf(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    QList<Include> includes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return includes;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            includes.append({ number, match.captured(1) == QLatin1String("<"), match.captured(2).trimmed() });
    }
    return includes;
}

QStringList sourceFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder,
        { QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.cpp"), QStringLiteral("*.cc"),
            QStringLiteral("*.inl") },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// Where a file sits: its layer (the folder under src/) and whether it lies in a ui/ folder.
struct Place
{
    QString layer;
    bool ui = false;
};

Place placeOf(const QString &srcRelative)
{
    const QStringList parts = srcRelative.split(QLatin1Char('/'));
    Place place;
    place.layer = parts.size() > 1 ? parts.first() : QString();
    place.ui = parts.mid(1, parts.size() - 2).contains(QLatin1String("ui"));
    return place;
}

// The include as a path under src/, or "" when it names no file of src/ (a generated file, a
// file of tools/ or fuzz/). Includes are written from src/ or from the including file's folder.
QString resolve(const QDir &src, const QString &includer, const QString &name)
{
    const QString fromSrc = QDir::cleanPath(src.filePath(name));
    const QString beside = QDir::cleanPath(QFileInfo(includer).dir().filePath(name));
    for (const QString &candidate : { fromSrc, beside }) {
        if (QFileInfo(candidate).isFile() && candidate.startsWith(src.path() + QLatin1Char('/')))
            return src.relativeFilePath(candidate);
    }
    return {};
}

// Every breach in the tree at root, one line each: "path:line: what".
QStringList layeringFaults(const QString &root)
{
    const QDir base(root);
    const QDir src(base.filePath(QStringLiteral("src")));
    const QSet<QString> widgets = widgetHeaders();
    QStringList faults;
    auto fault = [&faults, &base](const QString &file, int line, const QString &what) {
        faults.append(
            base.relativeFilePath(file) + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + what);
    };

    for (const QString &file : sourceFiles(src.path())) {
        const Place from = placeOf(src.relativeFilePath(file));
        const qsizetype fromRank = LayerOrder.indexOf(from.layer);
        if (SidePrograms.contains(from.layer)) {
            const QStringList allowed = SidePrograms.value(from.layer) << from.layer;
            for (const Include &include : includesOf(file)) {
                if (include.angled) {
                    if (!from.ui && isWidgetHeader(include.name, widgets))
                        fault(file, include.line, QStringLiteral("widget header <%1> outside ui/").arg(include.name));
                    continue;
                }
                const QString target = resolve(src, file, include.name);
                if (target.isEmpty())
                    continue;
                const Place to = placeOf(target);
                if (!allowed.contains(to.layer))
                    fault(file, include.line, QStringLiteral("includes \"%1\" of another program").arg(include.name));
                else if (to.ui && !from.ui)
                    fault(file, include.line, QStringLiteral("logic includes ui \"%1\"").arg(include.name));
            }
            continue;
        }
        if (fromRank < 0) {
            fault(file, 0, QStringLiteral("folder is not in the layer order"));
            continue;
        }
        const bool top = from.layer == TopLayer;
        for (const Include &include : includesOf(file)) {
            if (include.angled) {
                if (!from.ui && !top && isWidgetHeader(include.name, widgets))
                    fault(file, include.line, QStringLiteral("widget header <%1> outside ui/").arg(include.name));
                continue;
            }
            const QString target = resolve(src, file, include.name);
            if (target.isEmpty())
                continue;
            const Place to = placeOf(target);
            const qsizetype toRank = LayerOrder.indexOf(to.layer);
            if (SidePrograms.contains(to.layer))
                fault(file, include.line, QStringLiteral("includes \"%1\" of another program").arg(include.name));
            else if (toRank > fromRank)
                fault(file, include.line, QStringLiteral("includes the higher layer \"%1\"").arg(include.name));
            else if (to.ui && !from.ui && !top)
                fault(file, include.line, QStringLiteral("logic includes ui \"%1\"").arg(include.name));
        }
    }

    for (const QString &folder : { QStringLiteral("tools"), QStringLiteral("fuzz") }) {
        for (const QString &file : sourceFiles(base.filePath(folder))) {
            for (const Include &include : includesOf(file)) {
                if (include.angled && isWidgetHeader(include.name, widgets))
                    fault(file, include.line, QStringLiteral("widget header <%1>").arg(include.name));
                else if (!include.angled && placeOf(resolve(src, file, include.name)).ui)
                    fault(file, include.line, QStringLiteral("includes ui \"%1\"").arg(include.name));
            }
        }
    }
    return faults;
}

TEST(LayeringTest, TheSourceTreeKeepsItsLayers)
{
    const QString root = QStringLiteral(VARKONA_SOURCE_DIR);
    // A scan that finds nothing would pass for the wrong reason.
    ASSERT_GT(sourceFiles(root + QStringLiteral("/src")).size(), 50);
    const QStringList faults = layeringFaults(root);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The check itself, on a small tree with one file per rule.
TEST(LayeringTest, FindsEachKindOfBreach)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *file;
        const char *text;
    } files[] = {
        { "src/common/Text.h", "#include <QString>\n" },
        { "src/core/Deck.h", "#include \"common/Text.h\"\n#include \"table/Model.h\"\n" },
        { "src/core/Bad.cpp", "#include <QLabel>\n  #  include <QtWidgets/QFrame>\n#include <QPixmap>\n" },
        { "src/core/Uses.cpp", "#include \"core/ui/Window.h\"\n#include \"Deck.h\"\n" },
        { "src/core/ui/Window.h", "#include <QWidget>\n#include \"core/Deck.h\"\n#include \"common/Text.h\"\n" },
        { "src/table/Model.h", "#include \"core/Deck.h\"\n" },
        { "src/table/commands/Cmd.cpp", "#include \"core/ui/Window.h\"\n#include <QDialog>\n" },
        { "src/table/ui/Board.cpp",
            "#include \"core/ui/Window.h\"\n#include \"table/Model.h\"\n#include \"link/ui/Welcome.h\"\n" },
        { "src/link/ui/Welcome.h", "#include <QMainWindow>\n" },
        { "src/app/main.cpp", "#include <QApplication>\n#include \"link/ui/Welcome.h\"\n" },
        { "src/extra/Odd.cpp", "\n" },
        { "src/diymaker/Maker.h", "#include \"common/Text.h\"\n#include \"core/Deck.h\"\n#include <QDialog>\n" },
        { "src/diymaker/Form.cpp", "#include \"diymaker/ui/Window.h\"\n#include \"Maker.h\"\n" },
        { "src/diymaker/ui/Window.h", "#include <QWidget>\n#include \"diymaker/Maker.h\"\n#include \"app/x.h\"\n" },
        { "src/app/x.h", "#include \"diymaker/Maker.h\"\n" },
        { "tools/tool/main.cpp", "#include <QCoreApplication>\n#include <QtWidgets>\n#include \"core/ui/Window.h\"\n" },
        { "fuzz/fuzz.cpp", "#include \"core/Deck.h\"\n#include <QMessageBox>\n" },
    };
    for (const auto &f : files) {
        const QString path = dir.filePath(QString::fromLatin1(f.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.text);
    }
    const QStringList expected = {
        QStringLiteral("src/app/x.h:1: includes \"diymaker/Maker.h\" of another program"),
        QStringLiteral("src/core/Bad.cpp:1: widget header <QLabel> outside ui/"),
        QStringLiteral("src/core/Bad.cpp:2: widget header <QtWidgets/QFrame> outside ui/"),
        QStringLiteral("src/core/Deck.h:2: includes the higher layer \"table/Model.h\""),
        QStringLiteral("src/core/Uses.cpp:1: logic includes ui \"core/ui/Window.h\""),
        QStringLiteral("src/diymaker/Form.cpp:1: logic includes ui \"diymaker/ui/Window.h\""),
        QStringLiteral("src/diymaker/Maker.h:2: includes \"core/Deck.h\" of another program"),
        QStringLiteral("src/diymaker/Maker.h:3: widget header <QDialog> outside ui/"),
        QStringLiteral("src/diymaker/ui/Window.h:3: includes \"app/x.h\" of another program"),
        QStringLiteral("src/extra/Odd.cpp:0: folder is not in the layer order"),
        QStringLiteral("src/table/commands/Cmd.cpp:1: logic includes ui \"core/ui/Window.h\""),
        QStringLiteral("src/table/commands/Cmd.cpp:2: widget header <QDialog> outside ui/"),
        QStringLiteral("src/table/ui/Board.cpp:3: includes the higher layer \"link/ui/Welcome.h\""),
        QStringLiteral("tools/tool/main.cpp:2: widget header <QtWidgets>"),
        QStringLiteral("tools/tool/main.cpp:3: includes ui \"core/ui/Window.h\""),
        QStringLiteral("fuzz/fuzz.cpp:2: widget header <QMessageBox>"),
    };
    QStringList faults = layeringFaults(dir.path());
    EXPECT_EQ(faults, expected) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
