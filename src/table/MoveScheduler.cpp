#include "table/MoveScheduler.h"

#include <QTimer>

void MoveScheduler::later(int ms, std::function<void()> step)
{
    ++m_pending;
    QTimer::singleShot(ms, this, [this, step = std::move(step)] {
        step();
        if (--m_pending == 0)
            emit becameIdle();
    });
}
