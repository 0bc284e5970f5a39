#include "ui/picture.h"

#include "assets/pictures.h"
#include "assets/picturetable.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace quiz::ui {

namespace {
constexpr int kBorder = 2;
}

Picture::Picture(QWidget *parent, std::string_view picture, Draw draw)
    : QWidget(parent), m_picture(picture), m_draw(draw)
{
    Q_ASSERT(assets::find(picture));
    setFocusPolicy(Qt::NoFocus);
}

QSize Picture::naturalSize() const
{
    const auto s = assets::sizeOf(m_picture);
    const int extra = m_draw == Draw::Bordered ? 2 * kBorder : 0;
    return {s.width + extra, s.height + extra};
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Identity at whole ratios; at fractional ones (1.25, 1.5) it keeps scaled
    // pictures smooth instead of jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    switch (m_draw) {
    case Draw::Natural:
        p.drawPixmap(0, 0, assets::pixmap(m_picture, ratio));
        break;
    case Draw::Bordered:
        qDrawShadePanel(&p, rect(), palette(), true, kBorder);
        p.drawPixmap(kBorder, kBorder, assets::pixmap(m_picture, ratio));
        break;
    case Draw::Stretched: {
        // Use the finer rendering whenever the picture is drawn larger than 1x.
        const auto s = assets::sizeOf(m_picture);
        const qreal needed = ratio * std::max(qreal(width()) / s.width, qreal(height()) / s.height);
        p.drawPixmap(rect(), assets::pixmap(m_picture, needed));
        break;
    }
    }
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release on the same element, as on any button.
void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace quiz::ui
