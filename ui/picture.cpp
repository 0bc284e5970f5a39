// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include "assets/picture.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace quiz::ui {

namespace {
constexpr int kFocusFrame = 2;
}

Picture::Picture(QWidget *parent, const assets::Catalogue &pictures, const assets::Picture &art, Draw draw)
    : QWidget(parent), m_pictures(pictures), m_art(art), m_draw(draw)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize Picture::naturalSize() const
{
    const QSize s = m_art.size();
    const int extra = m_draw == Draw::Bordered ? 2 * kBorderPixels : 0;
    return {scaled(s.width()) + extra, scaled(s.height()) + extra};
}

QRect Picture::pictureRect() const
{
    return m_draw == Draw::Bordered ? rect().adjusted(kBorderPixels, kBorderPixels, -kBorderPixels, -kBorderPixels) : rect();
}

void Picture::refreshPixmap()
{
    m_pixmapRatio = devicePixelRatioF();
    qreal needed = m_pixmapRatio;
    // Drawn at other than its own size: stretched, or the whole quiz drawn smaller.
    const bool resized = m_draw == Draw::Stretched || layoutScale() != 1.0;
    const QRect shownRect = pictureRect();
    if (resized) {
        // Use the finer rendering whenever the picture is drawn larger than 1x.
        const QSize s = m_art.size();
        needed *= std::max(qreal(shownRect.width()) / s.width(), qreal(shownRect.height()) / s.height());
    }
    m_pixmap = m_pictures.pixmap(m_art, needed, m_pixmapRatio);
    if (resized) {
        // Kept at the size it is shown, drawn as a paint would draw it: a
        // resized picture then costs its shown pixels, not its source's.
        QPixmap shown(shownRect.size() * m_pixmapRatio);
        shown.setDevicePixelRatio(m_pixmapRatio);
        shown.fill(Qt::transparent);
        QPainter p(&shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint(0, 0), shownRect.size()), m_pixmap);
        p.end();
        m_pixmap = shown;
    }
}

void Picture::paintEvent(QPaintEvent *)
{
    // The ratio changes when the window moves to another screen or the
    // screen's scale changes; the element's size never does.
    if (devicePixelRatioF() != m_pixmapRatio)
        refreshPixmap();
    QPainter p(this);
    // Identity at whole ratios; at fractional ones (1.25, 1.5) it keeps scaled
    // pictures smooth instead of jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (m_draw) {
    case Draw::Natural:
        p.drawPixmap(0, 0, m_pixmap);
        break;
    case Draw::Bordered:
        qDrawShadePanel(&p, rect(), palette(), true, kBorderPixels);
        p.drawPixmap(kBorderPixels, kBorderPixels, m_pixmap);
        break;
    case Draw::Stretched:
        p.drawPixmap(0, 0, m_pixmap);
        break;
    }
    if (hasFocus()) {
        // Only in keyboard mode do pictures take the focus; a plain frame in
        // the highlight colour shows it on any picture.
        p.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(kFocusFrame / 2.0, kFocusFrame / 2.0, -kFocusFrame / 2.0,
                                           -kFocusFrame / 2.0));
    }
}

void Picture::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_pixmap = QPixmap();
    m_pixmapRatio = 0;
}

bool Picture::isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }

void Picture::click()
{
    if (isVisible())
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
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
