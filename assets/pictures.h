// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The embedded pictures, decoded on request. Nothing is kept here: an
// element keeps its picture while it is shown.

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace quiz::assets {

struct Picture;

// A row of the picture table at 1x, or rendered for the given device pixel
// ratio (2x and up use the 2x rendering).
QPixmap pixmap(const Picture &picture, qreal devicePixelRatio = 1.0);
// The same by the picture's name; a null pixmap for an unknown name.
QPixmap pixmap(std::string_view name, qreal devicePixelRatio = 1.0);
// The picture drawn from its art for any other device pixel ratio: a
// fragment is cut from its photograph drawn at that ratio. Each is drawn
// once and kept.
QPixmap rendered(const Picture &picture, qreal devicePixelRatio);
// The program's icon in every size of the icon set, for the windows.
QIcon windowIcon();

} // namespace quiz::assets
