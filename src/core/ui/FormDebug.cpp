/*
 * Builds the modeless debug dialog at fixed twip positions, loads the console with the log and
 * role mark, and lists the console's lines. Selecting a row passes that row to the console, or -1
 * when nothing is selected. The execute button asks the console to run whatever it last selected.
 */
#include "core/ui/FormDebug.h"

#include "common/Twips.h"
#include "core/ui/SkinBackground.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FormDebug::FormDebug(CommandConsole console, const QString &log, const QString &roleMark, const ProgramFolder &folder,
    const QString &skin, QWidget *parent)
    : QDialog(parent)
    , m_console(std::move(console))
    , m_list(new QListWidget(this))
    , m_execute(new QPushButton(QStringLiteral("执行"), this))
    , m_close(new QPushButton(QStringLiteral("关闭"), this))
{
    setObjectName(QStringLiteral("FormDebug"));
    setWindowTitle(QStringLiteral("调试程序"));
    setWindowIcon(QApplication::windowIcon());
    // The dialog frees itself when closed, so an owner must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(Twips::size(5895, 3330));
    applySkinBackground(this, folder, skin, QStringLiteral("FormDebug"));

    auto *label = new QLabel(QStringLiteral("请选择要调试的指令："), this);
    label->setGeometry(Twips::rect(180, 60, 5535, 300));
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setGeometry(Twips::rect(180, 360, 5535, 2415));
    m_execute->setObjectName(QStringLiteral("Command1"));
    m_execute->setGeometry(Twips::rect(3000, 2880, 1275, 375));
    m_close->setObjectName(QStringLiteral("Command2"));
    m_close->setGeometry(Twips::rect(4440, 2880, 1275, 375));

    // The console is loaded before its lines are read, and list row i is console line i; the
    // selection handler relies on that match.
    m_console.load(log, roleMark);
    m_list->addItems(m_console.lines());
    // Only a selected line runs; the list's focus alone marks a current row without selecting it.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_list->selectedItems();
        m_console.select(chosen.isEmpty() ? -1 : m_list->row(chosen.first()));
    });
    connect(m_execute, &QPushButton::clicked, this, [this] { m_console.execute(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
}
