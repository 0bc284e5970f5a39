// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's view of a class's results as the program starts it: --report DIR.

#include <QString>

namespace quiz::app {

// Shows the runs kept in the folder dir until the window is closed; the program's status.
int runReport(const QString &dir);

} // namespace quiz::app
