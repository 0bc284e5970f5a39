// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a quiz's pictures come from: the embedded ones of the built-in quiz,
// or a teacher's pack. Nothing is kept here but drawn art: an element keeps
// its picture while it is shown.

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace quiz::assets {

struct Picture;

// The pictures of one quiz, found by name.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The row of the named picture, or null.
    virtual const Picture *find(std::string_view name) const = 0;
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

// The built-in quiz's pictures: the picture table, embedded at 1x and 2x.
const Catalogue &builtInPictures();

// A row of the picture table at 1x, or rendered for the given device pixel
// ratio (2x and up use the 2x rendering).
QPixmap pixmap(const Picture &picture, qreal devicePixelRatio = 1.0);
// The same by the picture's name; a null pixmap for an unknown name.
QPixmap pixmap(std::string_view name, qreal devicePixelRatio = 1.0);
// The picture drawn from its art for any other device pixel ratio: a
// fragment is cut from its photograph drawn at that ratio. Each is drawn
// once and kept.
QPixmap rendered(const Picture &picture, qreal devicePixelRatio);
// The lettering of the art is in DejaVu Sans, which travels with the art:
// made known to the program before any art is drawn at run time.
void loadArtFonts();
// The built-in art, as SVG text, by its file name without ".svg"; empty for an unknown name.
QByteArray artSource(std::string_view art);
// The program's icon in every size of the icon set, for the windows.
QIcon windowIcon();

} // namespace quiz::assets
