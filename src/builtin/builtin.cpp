// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/pack.h"

#include "builtin/pictures.h"

namespace quiz::pack {

const Pack &builtIn()
{
    static const std::unique_ptr<const Pack> pack = [] {
        assets::useEmbeddedArt();
        Loaded loaded = loadBuiltIn(assets::kArtFolder, assets::kDrawnFolder);
        if (!loaded.pack) {
            // The build reads the same files and stops on these; a program
            // that gets here was not built from its own sources.
            for (const Problem &p : loaded.problems)
                qCritical("%s", qPrintable(describe(p)));
            qFatal("The quiz built into the program cannot be read.");
        }
        return std::move(loaded.pack);
    }();
    return *pack;
}

} // namespace quiz::pack
