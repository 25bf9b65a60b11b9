#pragma once

#include "core/SkinManager.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// "皮肤管理": the skins under Data\frm, the chosen skin's information and a stretched preview
// of its table picture; "应用" makes it the skin of the next start.
class FormSkins : public QDialog
{
    Q_OBJECT
public:
    FormSkins(Settings &settings, ProgramFolder folder, Prompts &prompts, QWidget *parent = nullptr);

    QComboBox *Combo1() const { return m_combo; }
    QListWidget *List1() const { return m_info; }
    QLabel *preview() const { return m_preview; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *applyButton() const { return m_apply; }
    const SkinManager &manager() const { return m_manager; }

private:
    void reload();
    void choose(int index);
    void showState();

    SkinManager m_manager;
    QComboBox *m_combo;
    QListWidget *m_info;
    QLabel *m_preview;
    QPushButton *m_refresh;
    QPushButton *m_apply;
};
