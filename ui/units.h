// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Layout units: every size and position is in twips, 15 to a pixel at 96 dpi.
// Qt's logical pixels are 96-dpi pixels, so one conversion serves every scale.

#include <QPoint>
#include <QRect>

namespace quiz::ui {

inline constexpr int kTwipsPerPixel = 15;

// Left, Top, Width, Height in twips, relative to the window's client area or
// to the containing frame.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect &) const = default;
};

// Left and Top in twips, where an element's size comes from elsewhere.
struct Place {
    int left = 0, top = 0;
};

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect toPixels(const Rect &r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}
inline QPoint toPixels(int left, int top) { return {toPixels(left), toPixels(top)}; }

} // namespace quiz::ui
