// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two faces of the design and their stand-ins, mapped in one place.

#include "model/elementdefs.h"

#include <QFont>

namespace quiz::ui {

// The family that stands in for a face on this system.
QString family(Face face);
QFont font(const FontDef &def);

} // namespace quiz::ui
