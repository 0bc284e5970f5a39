// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's work with teachers' packs.

#include "pack/pack.h"
#include "run/screenchain.h"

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
pack::Loaded openPack(const QString &dir, std::FILE *err,
                      pack::DrawnWhen when = pack::DrawnWhen::AllFirst);
// A refused --pack shown in a window with its problems, when there is a
// display to show it on (not the offscreen platform); ends with status 1
// when the window is closed.
int showRefusedPack(const QString &dir, const std::vector<pack::Problem> &problems);
// A run of a pack whose later screens' pictures are drawn while it goes on:
// a step waits for its screen's pictures, and a picture refused on the way
// ends the run before any screen shows it, with the pack's problems on err
// and in the refused pack's window; the program then ends with status 1
// when that is closed.
void drawAlong(ScreenChain &chain, pack::LateDrawing &late, const QString &dir, std::FILE *err);
// Starts the late drawing once a first window has been painted, so that its
// children do not take the processor from that window.
void startAfterFirstPaint(pack::LateDrawing &late);

} // namespace quiz::app
