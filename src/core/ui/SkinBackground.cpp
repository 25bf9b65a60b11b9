/*
 * Loads a window's skin picture and installs an event filter, owned by the window, that paints the
 * picture stretched over the whole window on every paint event.
 */
#include "core/ui/SkinBackground.h"

#include "core/SkinPicture.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// Paints the picture under the window's children at whatever size the window has.
class BackgroundPainter : public QObject
{
public:
    BackgroundPainter(QWidget *window, QPixmap picture)
        : QObject(window)
        , m_picture(std::move(picture))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            QPainter painter(window);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(window->rect(), m_picture);
        }
        // Returning false lets the window's own paint run after the picture, so its drawing lands
        // on top.
        return false;
    }

private:
    QPixmap m_picture;
};

} // namespace

bool applySkinBackground(QWidget *window, const ProgramFolder &folder, const QString &skin, const QString &name)
{
    const QString path = SkinPicture(folder, skin, name);
    QPixmap picture;
    // Without a picture path, or when the file fails to load, nothing is installed and the
    // function returns false.
    if (path.isEmpty() || !picture.load(path))
        return false;
    window->installEventFilter(new BackgroundPainter(window, picture));
    return true;
}
