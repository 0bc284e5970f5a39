#pragma once
// The two faces of the design and their stand-ins, mapped in one place.
// Sizes are the em heights in 96-dpi pixels (12 pt is 16 px), so text scales
// with the layout.

#include <QFont>

namespace quiz::ui {

enum class Face {
    Default, // the toolkit's own font
    Sans,    // "MS Sans Serif" in the design
    Comic,   // "Comic Sans MS" in the design
};

struct FontSpec {
    Face face = Face::Default;
    int px = 0;
    bool bold = false;
    bool italic = false;
};

// The family that stands in for a face on this system.
QString family(Face face);
QFont font(const FontSpec &def);

} // namespace quiz::ui
