// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The built-in quiz written as a pack: where a teacher starts a quiz of their own.

#include <QString>

namespace quiz::pack {

// Copies quiz.json and the SVG art of the built-in quiz into dir, which must
// be new or empty. A name of the pack taken by someone else meanwhile, even
// by a link, is left alone and fails the export. On failure says why in
// *why and returns false.
bool exportBuiltIn(const QString &dir, QString *why);

} // namespace quiz::pack
