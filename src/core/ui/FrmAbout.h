#pragma once

#include <QDialog>

class QListWidget;

// "关于Varkona": the program's version, kernel version and data version.
class FrmAbout : public QDialog
{
    Q_OBJECT
public:
    FrmAbout(const QString &versionText, const QString &dataVersion, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list;
};
