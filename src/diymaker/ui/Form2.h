#pragma once

#include <QDialog>
#include <QPointer>

#include "diymaker/CardEntry.h"
class MakerSettings;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;

// An entry window "卡片录入": draws one CardEntry and hands it every change. Not modal: several
// can be open beside the main window.
class Form2 : public QDialog
{
    Q_OBJECT
public:
    Form2(CardEntry &entry, MakerSettings &settings, QWidget *parent = nullptr);

    CardEntry &entry() const { return *m_entry; }
    QTabBar *TabStrip1() const { return m_tabs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void refresh();
    QLineEdit *numberBox(const QString &name, const QString &tooltip);

    QPointer<CardEntry> m_entry;
    MakerSettings &m_settings;
    QTabBar *m_tabs = nullptr;
    QLineEdit *m_name = nullptr;
    QGroupBox *m_frmmon = nullptr;
    QLineEdit *m_level = nullptr;
    QLineEdit *m_atk = nullptr;
    QLineEdit *m_def = nullptr;
    QComboBox *m_attribute = nullptr;
    QComboBox *m_race = nullptr;
    QPlainTextEdit *m_effect = nullptr;
    QList<QLineEdit *> m_hoverArmed;
    bool m_refreshing = false;
};
