/*
 * Lays out the skin dialog at fixed twip positions and keeps its widgets a view of a SkinManager.
 * Each user action (combo choice, refresh, apply) goes to the manager first. reload and choose
 * then call showState, which copies the manager's entries, selection, information lines and
 * preview path back into the widgets. The constructor ends with reload, so the dialog opens
 * already filled.
 */
#include "core/ui/FormSkins.h"

#include "common/Twips.h"
#include "core/Settings.h"
#include "core/ui/SkinBackground.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

FormSkins::FormSkins(Settings &settings, ProgramFolder folder, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_manager(settings, folder, prompts)
    , m_combo(new QComboBox(this))
{
    setObjectName(QStringLiteral("FormSkins"));
    setWindowTitle(QStringLiteral("皮肤管理"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::size(8805, 3720));
    // The background comes from the settings' default skin once, at construction; choosing another
    // skin here does not repaint this dialog.
    applySkinBackground(this, folder, settings.DefaultSkin, QStringLiteral("FormSkins"));

    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(Twips::rect(120, 120, 3255, 345));

    auto *infoFrame = new QGroupBox(QStringLiteral("皮肤信息"), this);
    infoFrame->setGeometry(Twips::rect(120, 600, 3255, 2400));
    m_info = new QListWidget(infoFrame);
    m_info->setObjectName(QStringLiteral("List1"));
    m_info->setGeometry(Twips::rect(120, 300, 3015, 1980));

    auto *previewFrame = new QGroupBox(QStringLiteral("皮肤预览"), this);
    previewFrame->setGeometry(Twips::rect(3495, 120, 5190, 3480));
    m_preview = new QLabel(previewFrame);
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setGeometry(Twips::rect(120, 300, 4950, 3060));
    m_preview->setScaledContents(true);

    m_refresh = new QPushButton(QStringLiteral("刷新列表"), this);
    m_refresh->setObjectName(QStringLiteral("Command1"));
    m_refresh->setGeometry(Twips::rect(120, 3120, 1200, 420));
    m_apply = new QPushButton(QStringLiteral("应用"), this);
    m_apply->setObjectName(QStringLiteral("Command2"));
    m_apply->setGeometry(Twips::rect(1440, 3120, 900, 420));
    auto *title = new QLabel(QStringLiteral("VKA皮肤管理系统"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(Twips::rect(2400, 3120, 1050, 420));
    title->setWordWrap(true);
    QFont small = title->font();
    small.setPixelSize(10);
    title->setFont(small);

    // showState blocks the combo's signals, so its own setCurrentIndex never comes back here as a
    // choice.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &FormSkins::choose);
    connect(m_refresh, &QPushButton::clicked, this, &FormSkins::reload);
    connect(m_apply, &QPushButton::clicked, this, [this] { m_manager.apply(); });
    reload();
}

void FormSkins::reload()
{
    m_manager.reload();
    showState();
}

void FormSkins::choose(int index)
{
    m_manager.choose(index);
    showState();
}

void FormSkins::showState()
{
    // Filling the list must not choose anything: a broken skin would report itself, refill
    // the list, be selected again and report itself again.
    const QSignalBlocker quiet(m_combo);
    // The combo is refilled only when its texts differ from the manager's entries in count or at
    // any position. For example, three entries against three identical texts skip the clear, and
    // the combo keeps its items.
    if (m_combo->count() != m_manager.entries().size() || [this] {
            for (int i = 0; i < m_combo->count(); ++i) {
                if (m_combo->itemText(i) != m_manager.entries().at(i))
                    return true;
            }
            return false;
        }()) {
        m_combo->clear();
        m_combo->addItems(m_manager.entries());
    }
    // A selected() of -1 leaves the combo with no current item.
    m_combo->setCurrentIndex(m_manager.selected());
    m_info->clear();
    m_info->addItems(m_manager.information());
    // An empty path shows no picture, and a path that fails to load also gives a null pixmap, so
    // the label is blank in both cases.
    m_preview->setPixmap(m_manager.preview().isEmpty() ? QPixmap() : QPixmap(m_manager.preview()));
}
