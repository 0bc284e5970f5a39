// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The built-in quiz written as a pack: where a teacher starts a quiz of their own.

#include "pack/pack.h"

#include <QString>

#include <optional>

namespace quiz::pack {

// Copies quiz.json and the SVG art of the built-in quiz into dir, which must
// be new or empty. A name of the pack taken by someone else meanwhile, even
// by a link, is left alone and fails the export. Gives the problem that
// stopped it, if any: its file is the path concerned.
std::optional<Problem> exportBuiltIn(const QString &dir);

// The same files zipped into the new file at path, an .iqpack file that
// reads as the folder does. A file of that name, even a link, is left alone
// and fails the export.
std::optional<Problem> exportBuiltInArchive(const QString &path);

} // namespace quiz::pack
