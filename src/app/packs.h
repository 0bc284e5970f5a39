// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's work with teachers' packs.

#include "pack/pack.h"

#include <QString>

#include <cstdio>
#include <memory>

namespace quiz::app {

// --check-pack: every problem of the pack (a folder or an .iqpack file), a
// line each, on out; 0 if the pack can be run, else 1.
int checkPack(const QString &dir, std::FILE *out);
// --export-pack: the built-in quiz as a pack, an .iqpack file when dir's
// name ends so, else a folder; 0, or 1 with the reason on err.
int exportPack(const QString &dir, std::FILE *err);
// --pack: the pack as read, its problems on err, its pack null after
// errors: --pack refuses exactly what --check-pack calls errors.
pack::Loaded openPack(const QString &dir, std::FILE *err);
// A refused --pack shown in a window with its problems, when there is a
// display to show it on (not the offscreen platform); ends with status 1
// when the window is closed.
int showRefusedPack(const QString &dir, const std::vector<pack::Problem> &problems);

} // namespace quiz::app
