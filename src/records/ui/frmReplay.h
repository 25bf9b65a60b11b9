#pragma once

#include "records/Replay.h"
#include "records/ReplayTable.h"

#include <QTimer>
#include <QWidget>

class FloatingCardInfo;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TableView;

// The replay window: the table as it stood after the sentence highlighted in the log, with
// steps forward and back, a jump to a turn's end and play at a chosen speed.
class frmReplay : public QWidget
{
    Q_OBJECT
public:
    // Sentences per second of the speed box, slowest first; the second is the default.
    static constexpr double Speeds[] = { 0.5, 1, 2, 5, 10 };

    frmReplay(
        CardDatabase &cards, const ForbiddenList &forbidden, const ProgramFolder &folder, QWidget *parent = nullptr);
    ~frmReplay() override;

    // Reads the report and shows its start; false with *error set when it cannot be read.
    bool open(const QString &path, QString *error);

    const Replay &replay() const { return m_replay; }
    const TableModel &shown() const { return m_shown.table; }
    bool playing() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

private:
    void createControls();
    void seek(int position);
    void setPlaying(bool on);
    void refresh();

    Replay m_replay;
    ReplayTable m_shown;
    FloatingCardInfo *m_floating;
    TableView *m_view;
    QListWidget *m_log;
    QPushButton *m_first;
    QPushButton *m_back;
    QPushButton *m_play;
    QPushButton *m_forward;
    QPushButton *m_last;
    QComboBox *m_speed;
    QComboBox *m_turns;
    QLabel *m_position;
    QLabel *m_life;
    QTimer m_timer;
};
