// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole quiz: the chain of its task screens, the final test and the
// results screen, built from a pack.

#include "run/screenchain.h"
#include "pack/pack.h"
#include "ui/screen.h"

#include <future>
#include <memory>

namespace quiz::app {

// The screens in the order a pupil meets them, each made when the chain
// first reaches it. The pack outlives them.
std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input = ui::Input::Mouse,
                                                  const pack::Pack &pack = pack::builtIn());

// Reads the built-in quiz on a thread of its own while the toolkit starts:
// reading it needs no application object, and the first screen comes sooner
// by what it takes. The future waits for it as it goes.
std::future<void> readBuiltInAhead();

std::unique_ptr<ScreenChain> makeQuiz(RunState start = {}, TickerFactory tickers = timerTickers(),
                                      ui::Input input = ui::Input::Mouse, const pack::Pack &pack = pack::builtIn());

} // namespace quiz::app
