// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture element: draws a picture from the table at natural size, inside a
// sunken border, or stretched. It has no background, so transparent pixels
// show what lies behind; it takes every click on its rectangle and reports it.

#include "ui/elementdefs.h"

#include <QPixmap>
#include <QWidget>

namespace quiz::assets {
class Catalogue;
struct Picture;
}

namespace quiz::ui {

class Picture : public QWidget {
    Q_OBJECT
public:
    // The picture is a row of the catalogue, which outlives the element.
    Picture(QWidget *parent, const assets::Catalogue &pictures, const assets::Picture &art, Draw draw);

    // Element size for Natural and Bordered drawing, in logical pixels.
    QSize naturalSize() const;
    // Whether anything reacts to the picture's clicks.
    bool isClickable() const;
    // Does what a click does: a key press in keyboard mode, or a screen
    // reader's press action.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space, Enter and Return click a picture that takes the focus.
    void keyPressEvent(QKeyEvent *event) override;
    // A hidden picture lets its pixels go: a left screen is never shown again.
    void hideEvent(QHideEvent *event) override;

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
    bool m_pressed = false;
};

} // namespace quiz::ui
