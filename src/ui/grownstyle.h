// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The toolkit's style with its frames, panels and arrows drawn larger by the
// layout's factor, when the whole quiz is drawn larger: the style itself
// draws them one pixel thick and at one size whatever the size of the
// widget. Elements keep their places and sizes; only their drawing grows.
// At a factor of 1 or less it draws as the style it wraps.

#include <QProxyStyle>

namespace quiz::ui {

class GrownStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit GrownStyle(QStyle *style); // takes style

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget = nullptr) const override;
};

} // namespace quiz::ui
