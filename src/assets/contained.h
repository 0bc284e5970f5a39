// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing a picture whose cost nobody has vouched for: in a child process
// of this one, under a limit of processor time and of memory, so that a
// picture made to take minutes or gigabytes ends its own drawing, not the
// program. The pixels come back through memory the two processes share.

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

namespace quiz::assets {

struct DrawBudget {
    int cpuMs = 1500;        // processor time
    qint64 memoryMiB = 256;  // memory beyond what the program already has
    int wallMs = 0;          // time on the clock; 0: four times the processor time, and four seconds more
};

enum class Drawn {
    Done,
    TooCostly, // past the processor time allowed
    Stuck,     // past the time on the clock: waiting on something that never comes
    Failed,    // past the memory allowed, or the drawing broke down
};

struct ContainedDrawing {
    Drawn outcome = Drawn::Failed;
    QImage image; // premultiplied ARGB, transparent where nothing was drawn
};

// paint draws into a painter on a size.width() x size.height() image.
ContainedDrawing drawContained(QSize size, const std::function<void(QPainter &)> &paint,
                               const DrawBudget &budget = {});

struct DrawJob {
    QSize size;
    std::function<void(QPainter &)> paint;
    DrawBudget budget;
};
// Several drawings, as many at a time as the machine has cores; their
// results in their order.
std::vector<ContainedDrawing> drawContained(const std::vector<DrawJob> &jobs);

} // namespace quiz::assets
