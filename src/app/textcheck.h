// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of a teacher's pack measured in the screens built from it.

#include "pack/pack.h"

#include <vector>

namespace quiz::app {

// A warning for every text of the pack that its element cuts off, in the
// font it is drawn with: a line, a caption, a name in the list, an answer
// in its field, a heading. Builds each screen once, unseen.
std::vector<pack::Problem> textsCutOff(const pack::Pack &pack);

} // namespace quiz::app
