// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/units.h"

namespace quiz::ui {

namespace {
double g_layoutScale = 1.0;
}

double layoutScale() { return g_layoutScale; }
void setLayoutScale(double factor) { g_layoutScale = factor; }

} // namespace quiz::ui
