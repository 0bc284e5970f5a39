// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turning the art into pixels, the same way at build time (the embedded 1x
// and 2x pictures) and at run time (any other device pixel ratio).

#include "assets/picturetable.h"

#include <QImage>
#include <QString>

namespace quiz::assets {

// The SVG art drawn into a w x h image, or a null image if it cannot be read.
QImage renderArt(const QString &svgPath, int w, int h);
// Opaque art must cover every pixel (a pixel that does not is named in
// *problem); hard-edged art keeps each pixel fully transparent or fully
// opaque (an alpha of one half decides).
QImage finishAlpha(QImage img, Alpha alpha, QString *problem = nullptr);
// A fragment's region of its photograph drawn at the given scale.
QRect scaledRegion(const Region &r, qreal scale);

} // namespace quiz::assets
