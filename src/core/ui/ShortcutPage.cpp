/*
 * Shows a three-column table of the bindings' commands and edits this page's own copy of the
 * bindings. Selecting a row calls chosen, which enables the key box and clear button and loads the
 * command's key into the box. A typed key reaches recorded, which asks the bindings to bind it and
 * shows any refusal text as a message. Clear and restore-defaults change the bindings, then redraw
 * the affected rows and the key box.
 */
#include "core/ui/ShortcutPage.h"

#include "core/Prompts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { CaptionColumn, NameColumn, KeyColumn };

const QString Title = QStringLiteral("快捷键");

} // namespace

ShortcutPage::ShortcutPage(ShortcutBindings bindings, Prompts &prompts, QWidget *parent)
    : QWidget(parent)
    , m_bindings(std::move(bindings))
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("ShortcutPage"));
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName(QStringLiteral("lstShortcuts"));
    m_list->setHorizontalHeaderLabels({ QStringLiteral("命令"), QStringLiteral("控件"), Title });
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    // Captions and control names are read whole; the keys take what is left.
    m_list->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(KeyColumn, QHeaderView::Stretch);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);

    m_keyEdit = new QKeySequenceEdit(this);
    m_keyEdit->setObjectName(QStringLiteral("keyEdit"));
    // Both stay disabled until a row is chosen, since chosenName is empty without one.
    m_keyEdit->setEnabled(false);
    m_clear = new QPushButton(QStringLiteral("清除"), this);
    m_clear->setEnabled(false);
    m_defaults = new QPushButton(QStringLiteral("恢复默认"), this);

    auto *keys = new QHBoxLayout;
    keys->addWidget(new QLabel(Title + QStringLiteral("："), this));
    keys->addWidget(m_keyEdit, 1);
    keys->addWidget(m_clear);
    keys->addWidget(m_defaults);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(keys);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &ShortcutPage::chosen);
    connect(m_keyEdit, &QKeySequenceEdit::keySequenceChanged, this, &ShortcutPage::recorded);
    // A key binds as soon as it is pressed, without the box's wait for more keys.
    m_keyEdit->installEventFilter(this);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_bindings.clear(chosenName());
        // Only the current row's key text changes; chosen then reloads the key box from the
        // bindings.
        showRow(m_list->currentRow());
        chosen();
    });
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        m_bindings.restoreDefaults();
        // Defaults may change any row, so every row is redrawn; fill reuses the existing items
        // when the row count is unchanged.
        fill();
        chosen();
    });
    fill();
}

void ShortcutPage::fill()
{
    const auto &commands = m_bindings.all();
    m_list->setRowCount(int(commands.size()));
    for (int row = 0; row < int(commands.size()); ++row) {
        // Items are made once per row; later fills only refresh the key text through showRow.
        if (!m_list->item(row, CaptionColumn)) {
            m_list->setItem(row, CaptionColumn, new QTableWidgetItem(commands[row].caption));
            m_list->setItem(row, NameColumn, new QTableWidgetItem(commands[row].name));
            m_list->setItem(row, KeyColumn, new QTableWidgetItem);
        }
        showRow(row);
    }
}

void ShortcutPage::showRow(int row)
{
    if (row < 0 || row >= int(m_bindings.all().size()))
        return;
    m_list->item(row, KeyColumn)->setText(m_bindings.all()[row].key.toString(QKeySequence::NativeText));
}

QString ShortcutPage::chosenName() const
{
    const int row = m_list->currentRow();
    // Empty when there is no current row, and callers treat the empty name as nothing chosen.
    return row >= 0 && row < int(m_bindings.all().size()) ? m_bindings.all()[row].name : QString();
}

void ShortcutPage::chosen()
{
    const QString name = chosenName();
    m_keyEdit->setEnabled(!name.isEmpty());
    m_clear->setEnabled(!name.isEmpty());
    // m_showing marks this setKeySequence as the code's own. Without it, the keySequenceChanged it
    // causes would reach recorded and try to bind the key just shown.
    m_showing = true;
    m_keyEdit->setKeySequence(m_bindings.key(name));
    m_showing = false;
}

bool ShortcutPage::eventFilter(QObject *watched, QEvent *event)
{
    // Read once the box has taken the key in.
    if (watched == m_keyEdit && event->type() == QEvent::KeyPress)
        QMetaObject::invokeMethod(this, &ShortcutPage::recorded, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void ShortcutPage::recorded()
{
    const QString name = chosenName();
    const QKeySequence typed = m_keyEdit->keySequence();
    // recorded can run twice for one key, once from the queued call and once from
    // keySequenceChanged. Comparing with the key the command already holds makes the second run
    // return early. After a refusal, chosen has already put the held key back in the box, so the
    // second run also returns early.
    if (m_showing || name.isEmpty() || typed.isEmpty() || typed == m_bindings.key(name))
        return;
    const QString refused = m_bindings.bind(name, typed);
    if (!refused.isEmpty())
        m_prompts.message(refused, Title);
    showRow(m_list->currentRow());
    // The box shows what the command holds now (a refused key does not stay in it) and
    // stops waiting for more keys.
    chosen();
}
