#pragma once

#include <QObject>

#include <functional>

// Moves that happen a little later (a card turned face down after a pause, the next card of a
// multiple top-card move) run from timers, never by waiting inside a command. The scheduler
// knows whether any is still pending, so the table can refuse new moves meanwhile and a
// scripted duel knows when all is done.
class MoveScheduler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs the step after `ms` milliseconds (0: from the event loop).
    void later(int ms, std::function<void()> step);
    int pending() const { return m_pending; }
    bool idle() const { return m_pending == 0; }

signals:
    void becameIdle();

private:
    int m_pending = 0;
};
