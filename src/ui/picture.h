// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture element: draws a picture from the table at natural size, inside a
// sunken border, or stretched. It has no background, so transparent pixels
// show what lies behind, and it takes every click on its rectangle. A
// clickable picture is a button: it is clicked as a push button is, Enter
// and Return click it too, and screen readers are told it is one. The others
// swallow their clicks and are graphics.

#include "model/elementdefs.h"

#include <QAbstractButton>
#include <QPixmap>

class QTimer;

namespace quiz::assets {
class Catalogue;
struct Picture;
}

namespace quiz::ui {

class Picture : public QAbstractButton {
    Q_OBJECT
public:
    // The picture is a row of the catalogue, which outlives the element.
    // Whether it is clickable is fixed here: a screen reader asks what the
    // element is as soon as it has a name, before anything is connected.
    Picture(QWidget *parent, const assets::Catalogue &pictures, const assets::Picture &art, Draw draw,
            bool clickable);

    // Element size for Natural and Bordered drawing, in logical pixels.
    QSize naturalSize() const;
    bool isClickable() const { return m_clickable; }

    // Blinks the picture a few times, faint and full, to draw the eye to it.
    void flash();
    // One step of the blink, as its timer takes it; the timer stops after the last.
    void flashStep();
    // Faint on every other step of a blink, full again at its end.
    bool isFaint() const { return m_flashSteps % 2 == 1; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space clicks as on any button; Enter and Return too, as on the push buttons.
    void keyPressEvent(QKeyEvent *event) override;
    // A hidden picture lets its pixels go: a left screen is never shown again.
    void hideEvent(QHideEvent *event) override;
    // Catches a screen that reacts to a picture it did not make clickable,
    // which a screen reader would then call a graphic.
    void connectNotify(const QMetaMethod &signal) override;

private:
    // Takes the rendering that suits the current device pixel ratio.
    void refreshPixmap();
    // Where the picture itself is drawn: inside the border, if it has one.
    QRect pictureRect() const;

    const assets::Catalogue &m_pictures;
    const assets::Picture &m_art;
    Draw m_draw;
    QPixmap m_pixmap;
    qreal m_pixmapRatio = 0; // the device pixel ratio m_pixmap was chosen for
    bool m_clickable;
    QTimer *m_flash = nullptr; // made at the first blink
    int m_flashSteps = 0;      // left of the blink
};

} // namespace quiz::ui
