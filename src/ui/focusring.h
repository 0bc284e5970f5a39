// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keyboard mode's focus indicator: a ring around the element with the focus,
// of three bands, black, white and black, so that at least two pixels of
// it stand out by a contrast of 3:1 or more against whatever lies around
// the element, even where light ground turns dark: black against anything
// lighter than dark grey, white against anything darker than light grey.

#include "model/units.h"

#include <QWidget>

namespace quiz::ui {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Each band's width, and the ring's, in pixels at 1x (grown with the
    // quiz when it is drawn larger).
    static constexpr int kBand = 2;
    static constexpr int kWidth = 3 * kBand;

    // Follows the focus among the screen's elements from now on.
    explicit FocusRing(QWidget *screen);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // Around the screen's element that holds w (a list for its inner field).
    void follow(QWidget *w);

    QRect m_element; // the element's rectangle, in the ring's own coordinates
    int m_band = grown(kBand); // drawn larger with the whole quiz
};

} // namespace quiz::ui
