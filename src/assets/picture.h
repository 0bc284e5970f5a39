// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture as a quiz names it: drawn from an art file at a pixel size, or
// cut from such a photograph as a fragment.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace quiz::assets {

// Inclusive pixel ranges inside a full photograph, counted from 0.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
    constexpr bool operator==(const Region &) const = default;
};

enum class Alpha {
    Opaque, // every pixel fully opaque
    Hard,   // each pixel either fully transparent or fully opaque
};

struct Picture {
    QString name;  // e.g. "Form3.Image1" or "LightRed"
    QString art;   // the art file it is drawn from; empty for a fragment
    int width = 0; // for a fragment: 0, the size follows from its region
    int height = 0;
    Alpha alpha = Alpha::Opaque;
    QString photo; // for a fragment: the photograph it is cut from
    Region region{};

    bool isFragment() const { return !photo.isEmpty(); }
    // Pixel size at 1x; a fragment is as large as its region.
    QSize size() const { return isFragment() ? QSize(region.width(), region.height()) : QSize(width, height); }
};

// The program's lights, red and green, at 1x.
inline constexpr QSize kLightSize{37, 46};
// The program's arrow to the next screen, at 1x.
inline constexpr QSize kArrowSize{33, 33};

// The pictures of one quiz, found by name.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The row of the named picture, or null.
    virtual const Picture *find(const QString &name) const = 0;
    // Every row, photographs before their fragments.
    virtual std::vector<const Picture *> rows() const = 0;
    // The picture for an element that needs it at the given scale (its
    // window's device pixel ratio times any stretch), in a window of the
    // given device pixel ratio. At ratios 1 and 2 it is the picture as made
    // for 1x or 2x; at any other ratio it is drawn from its art at that ratio.
    virtual QPixmap pixmap(const Picture &picture, qreal needed, qreal windowRatio) const = 0;

protected:
    // The scale a picture is made at: its window's own when the window's
    // ratio is not 1 or 2, else 2 for anything needed above 1x, else 1.
    static qreal madeScale(qreal needed, qreal windowRatio)
    {
        if (!qFuzzyCompare(windowRatio, 1.0) && !qFuzzyCompare(windowRatio, 2.0))
            return needed;
        return needed > 1.0 ? 2.0 : 1.0;
    }
};

// Device pixel ratios at which the program's own pictures are drawn when it
// is built, so that they stay crisp on scaled screens.
inline constexpr std::array kScales{1, 2};

// The file an art file drawn at w x h for the given scale is kept under
// when drawn at build time: "ruler.svg" at 653 x 86 for 2x is
// "ruler-653x86@2x.pixels".
QString drawnFileName(const QString &art, int width, int height, int scale);

} // namespace quiz::assets
