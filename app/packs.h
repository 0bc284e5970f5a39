// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's work with teachers' packs.

#include "pack/pack.h"

#include <QString>

#include <cstdio>
#include <memory>

namespace quiz::app {

// --check-pack: every problem of the pack, a line each, on out; 0 if the
// pack can be run, else 1.
int checkPack(const QString &dir, std::FILE *out);
// --export-pack: the built-in quiz as a pack; 0, or 1 with the reason on err.
int exportPack(const QString &dir, std::FILE *err);
// --pack: the pack ready to run, its warnings on err; null after its errors,
// which go to err too.
std::unique_ptr<pack::Pack> openPack(const QString &dir, std::FILE *err);

} // namespace quiz::app
