// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include "assets/picture.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

namespace quiz::ui {

namespace {
// A blink: this many times faint and full again, each half this long.
constexpr int kFlashes = 3;
constexpr int kFlashMs = 150;
}

Picture::Picture(QWidget *parent, const assets::Catalogue &pictures, const assets::Picture &art, Draw draw,
                 bool clickable)
    : QAbstractButton(parent), m_pictures(pictures), m_art(art), m_draw(draw), m_clickable(clickable)
{
    // Pictures take the focus only in keyboard mode, where the screen gives it them.
    setFocusPolicy(Qt::NoFocus);
}

QSize Picture::naturalSize() const
{
    const QSize s = m_art.size();
    const int extra = m_draw == Draw::Bordered ? 2 * grown(kBorderPixels) : 0;
    return {scaled(s.width()) + extra, scaled(s.height()) + extra};
}

QRect Picture::pictureRect() const
{
    const int border = grown(kBorderPixels);
    return m_draw == Draw::Bordered ? rect().adjusted(border, border, -border, -border) : rect();
}

void Picture::refreshPixmap()
{
    m_pixmapRatio = devicePixelRatioF();
    qreal needed = m_pixmapRatio;
    // Drawn at other than its own size: stretched, or the whole quiz drawn smaller.
    const bool resized = m_draw == Draw::Stretched || layoutScale() != 1.0;
    const QRect shownRect = pictureRect();
    const QSize s = m_art.size();
    const qreal stretch = std::max(qreal(shownRect.width()) / s.width(), qreal(shownRect.height()) / s.height());
    if (layoutScale() > 1.0) {
        // The whole quiz drawn larger: made at the size it is shown, from
        // the 1x or 2x picture where that is the size, else from its art,
        // never smoothed up from a smaller one. A picture at its own size
        // takes the layout's factor itself, so that the fragments of one
        // photograph share one drawing of it.
        needed *= m_draw == Draw::Stretched ? stretch : layoutScale();
        m_pixmap = m_pictures.pixmap(m_art, needed, needed);
    } else {
        // Use the finer rendering whenever the picture is drawn larger than 1x.
        if (resized)
            needed *= stretch;
        m_pixmap = m_pictures.pixmap(m_art, needed, m_pixmapRatio);
    }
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

void Picture::flash()
{
    if (!m_flash) {
        m_flash = new QTimer(this);
        m_flash->setInterval(kFlashMs);
        connect(m_flash, &QTimer::timeout, this, &Picture::flashStep);
    }
    m_flashSteps = 2 * kFlashes;
    m_flash->start();
    flashStep();
}

void Picture::flashStep()
{
    if (m_flashSteps <= 0)
        return;
    if (--m_flashSteps == 0 && m_flash)
        m_flash->stop();
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    // The ratio changes when the window moves to another screen or the
    // screen's scale changes; the element's size never does.
    if (devicePixelRatioF() != m_pixmapRatio)
        refreshPixmap();
    QPainter p(this);
    if (isFaint())
        p.setOpacity(0.25);
    // Identity at whole ratios; at fractional ones (1.25, 1.5) it keeps scaled
    // pictures smooth instead of jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (m_draw) {
    case Draw::Natural:
        p.drawPixmap(0, 0, m_pixmap);
        break;
    case Draw::Bordered:
        qDrawShadePanel(&p, rect(), palette(), true, grown(kBorderPixels));
        p.drawPixmap(pictureRect().topLeft(), m_pixmap);
        break;
    case Draw::Stretched:
        p.drawPixmap(0, 0, m_pixmap);
        break;
    }
}

void Picture::hideEvent(QHideEvent *event)
{
    QAbstractButton::hideEvent(event);
    m_pixmap = QPixmap();
    m_pixmapRatio = 0;
}

void Picture::connectNotify(const QMetaMethod &signal)
{
    Q_ASSERT_X(m_clickable || signal != QMetaMethod::fromSignal(&Picture::clicked), "Picture",
               qPrintable(objectName() + QStringLiteral(" reacts to clicks but was not made clickable")));
    QAbstractButton::connectNotify(signal);
}

// Return and Enter click at once, as they do the push buttons; held down,
// they click only once.
void Picture::keyPressEvent(QKeyEvent *event)
{
    if (m_clickable && !event->isAutoRepeat()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    if (m_clickable)
        QAbstractButton::keyPressEvent(event);
    else
        QWidget::keyPressEvent(event);
}

// A picture that is not a button stops the click and does nothing with it,
// rather than seeming pressed to a screen reader.
void Picture::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable)
        QAbstractButton::mousePressEvent(event);
    else
        event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->accept();
}

} // namespace quiz::ui
