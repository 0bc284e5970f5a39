// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where everything of a screen goes when a pack does not say: a task needs
// only its photograph, its fragments' regions, its names and its answer; a
// final test's item only its picture and its answer. Every value a pack
// gives itself still wins over the one laid out here.

#include "assets/picture.h"
#include "model/elementdefs.h"

#include <QSize>

#include <optional>
#include <vector>

namespace quiz::pack {

// A region given in the pixels of a picture's file, in the pixels of the
// picture as shown at size shown: regions that meet in the file still meet.
assets::Region shownRegion(const assets::Region &region, QSize own, QSize shown);

// The largest size within box that keeps own's ratio; a photograph is never
// made larger than its file, a drawing (enlarge) may be.
QSize fitted(QSize own, QSize box, bool enlarge);

struct TaskLayoutInput {
    QSize own;                    // the photograph's file, in pixels
    std::optional<QSize> shown;   // the size the pack shows it at, if it says
    bool enlarge = false;         // a drawing may be shown larger than its own size
    std::vector<assets::Region> regions; // each fragment's, in the file's pixels
    std::optional<ui::Place> photoPlace; // where the pack puts the photograph, if it says
};

// A task screen laid out; places and rectangles in twips.
struct TaskLayout {
    QSize shown;                   // the photograph as shown, in pixels
    ui::Place photoPlace;          // its bordered picture's top left
    std::vector<ui::Rect> buttons; // each fragment's, exactly over its hole
    std::vector<ui::Place> pieces; // each loose piece's, in the free area, none overlapping
    std::vector<int> tabIndexes;   // each button's, in reading order; the list comes next
    ui::Place list, assemblyLight, checkLight;
};

// The photograph as large as fits beside room for its loose pieces, none of
// them overlapping each other or anything else of the screen; none when the
// pieces cannot be laid out at any size the photograph may have.
std::optional<TaskLayout> layoutTask(const TaskLayoutInput &in);

// The bordered picture of a photograph shown at that size, placed at place.
ui::Rect borderedRect(ui::Place place, QSize shown);
// The hole a fragment leaves in a photograph placed at photoPlace: its button's rectangle.
ui::Rect holeRect(ui::Place photoPlace, const assets::Region &shown);

struct NamingLayout {
    ui::Rect photoRect, fieldRect;
    ui::Place light;
    int tabIndex = 0;
};

// The final test's items in a grid, row by row in reading order, each
// picture fitted over its field with its light beside it; pictures are the
// items' own sizes and whether each may be enlarged.
std::vector<NamingLayout> layoutFinal(const std::vector<std::pair<QSize, bool>> &pictures);

} // namespace quiz::pack
