// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture file of a pack as the program takes it: read, checked, and
// drawn at the sizes it is shown at, once for every use of it.

#include "assets/contained.h"
#include "pack/art.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace quiz::pack {

// A picture file of a pack as it was read and checked: once for every use of it.
struct Source {
    ArtFormat format = ArtFormat::Other;
    QByteArray svg; // the checked SVG text
    Raster raster;  // a PNG or JPEG: its file, read as far as its header
    QSize size;     // its own size in pixels
    QString fault;  // why it is refused, found once for every use
    QHash<QPair<int, int>, QImage> drawn; // at 1x, by the size it is shown at
    // Reads the file again (null with *fault set when it is not the file
    // read at first), where a raster picture's bytes are let go between
    // drawings; empty where they are kept.
    std::function<QByteArray(QString *fault)> again;
};

// Lets go of a raster picture's bytes until it is drawn again, where the
// file can be read again; and reads them again, true once they are there.
// An SVG keeps its checked text, which takes its checks to make again.
void letGoOfFile(Source &source);
bool readAgain(Source &source);

// How long a picture may take to draw at the size it is shown at 1x; larger
// drawings for screens of other device pixel ratios get as much more as they
// have pixels.
constexpr assets::DrawBudget kDrawBudget{.cpuMs = 1500, .memoryMiB = 256};

// An SVG drawn into a w x h image from its checked text, in a child process
// within the budget, which grows with the pixels drawn beyond those at 1x.
assets::DrawJob svgJob(const Source &source, int w, int h, qreal area);
// The art drawn into a w x h image: a raster picture decoded at that size,
// an SVG drawn as svgJob() says.
assets::ContainedDrawing drawSource(const Source &source, int w, int h, qreal area);
// A picture file's bytes as the program takes them, with why they are
// refused, if they are: its header read, an SVG checked, nothing decoded.
// Of a raster picture's head alone (whole false), its header only, its
// structure left to readAgain().
std::shared_ptr<Source> readSource(const QByteArray &bytes, bool whole = true);

// Why an SVG drawn by svgJob() came to nothing, said to a teacher.
QString svgFault(assets::Drawn outcome);

// What is said of a picture file past the limit, and of a task's drawing
// without a size of its own: the same wherever a pack or the maker meets it.
QString pictureTooLarge(const QString &file, qint64 size);
QString noSizeOfItsOwn(const QString &file);

} // namespace quiz::pack
