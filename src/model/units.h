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
    constexpr bool operator==(const Place &) const = default;
};

// The factor the whole quiz is drawn by, set once at start-up before the
// first screen: smaller on a display too small for it, larger when it fills
// the whole screen (1: as designed).
double layoutScale();
void setLayoutScale(double factor);

// A length in logical pixels. At the designed size a twip count is cut to
// whole pixels; drawn smaller, it is rounded.
inline int toPixels(int twips)
{
    const double scale = layoutScale();
    return scale == 1.0 ? twips / kTwipsPerPixel : int(twips * scale / kTwipsPerPixel + 0.5);
}
// Pixels of the designed size (tests click at twips points through it).
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }
// A picture's pixel length at the current layout scale.
inline int scaled(int pixels) { return layoutScale() == 1.0 ? pixels : int(pixels * layoutScale() + 0.5); }
// A length the design gives in pixels (a frame's line, a border, a margin):
// as designed when the quiz is drawn at its size or smaller, grown with it
// when it is drawn larger.
inline int grown(int pixels) { return layoutScale() > 1.0 ? scaled(pixels) : pixels; }

inline QRect toPixels(const Rect &r)
{
    // Edges, not sizes, are converted, so that elements that meet still meet.
    const int left = toPixels(r.left), top = toPixels(r.top);
    if (layoutScale() == 1.0)
        return {left, top, toPixels(r.width), toPixels(r.height)};
    return {left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top};
}
inline QPoint toPixels(int left, int top) { return {toPixels(left), toPixels(top)}; }

} // namespace quiz::ui
