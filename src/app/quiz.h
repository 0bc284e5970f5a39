// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole quiz: the chain of its task screens, the final test and the
// results screen, built from a pack.

#include "run/screenchain.h"
#include "pack/pack.h"
#include "ui/screen.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

namespace quiz::app {

// Reads the built-in quiz on a thread of its own while the toolkit starts:
// reading it needs no application object, and the first screen comes sooner
// by what it takes. The future waits for it as it goes.
std::future<void> readBuiltInAhead();

// The chain of the pack's screens in the order a pupil meets them, each made
// when the chain first reaches it; the pack outlives it. A pack that asks
// for shuffling is shown in the orders drawn from seed, or from a seed made
// now when none is given, and the chain keeps them (ScreenChain::order()).
std::unique_ptr<ScreenChain> makeQuiz(RunState start = {}, TickerFactory tickers = timerTickers(),
                                      ui::Input input = ui::Input::Mouse, const pack::Pack &pack = pack::builtIn(),
                                      std::optional<std::uint32_t> seed = std::nullopt);

} // namespace quiz::app
