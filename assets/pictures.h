#pragma once
// The embedded pictures, looked up by their table name. One pixmap per
// picture and scale is kept, so every element showing a picture shares it.

#include <QPixmap>

#include <string_view>

namespace quiz::assets {

// The picture at 1x, or rendered for the given device pixel ratio (2x and up
// use the 2x rendering). A null pixmap for an unknown name.
QPixmap pixmap(std::string_view name, qreal devicePixelRatio = 1.0);

} // namespace quiz::assets
