#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

// "关于Varkona": the program's version, kernel version and data version, and below them the
// folder the program works in (an installed copy may work in a per-user folder).
class FrmAbout : public QDialog
{
    Q_OBJECT
public:
    FrmAbout(const QString &versionText, const QString &dataVersion, const QString &folderText = QString(),
        QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }
    QLabel *folderLabel() const { return m_folder; }

private:
    QListWidget *m_list;
    QLabel *m_folder;
};
