// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where pictures come from: a quiz's catalogue, and the program's own
// pictures (its icon, the lights and the arrow), drawn when it was built.
// Nothing is kept here but drawn art: an element keeps its picture while it
// is shown.

#include "assets/picture.h"

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace quiz::assets {

// Where the program keeps its art (the built-in quiz's files among it) and
// the pictures drawn from it when it was built.
inline const QString kArtFolder = QStringLiteral(":/art");
inline const QString kDrawnFolder = QStringLiteral(":/pictures");

// Makes the program's embedded art and its drawn pictures known; done once,
// before any of them is used.
void useEmbeddedArt();
// Makes the face of the art's lettering known too, for drawing art: a
// teacher's, or the program's own at a device pixel ratio not drawn at build
// time. It costs some milliseconds, so a start that draws nothing skips it.
void loadArtFonts();

// The program's own pictures: "Icon", "LightRed", "LightGreen" and "Arrow".
const Catalogue &ownPictures();

// The program's icon in every size of the icon set, for the windows.
QIcon windowIcon();

} // namespace quiz::assets
