// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole quiz: the chain of its task screens, the final test and the
// results screen, built from a pack.

#include "app/screenchain.h"
#include "pack/pack.h"
#include "ui/screen.h"

#include <memory>

namespace quiz::app {

// The screens in the order a pupil meets them, each made when the chain
// first reaches it. The pack outlives them.
std::vector<ScreenChain::ScreenMaker> quizScreens(ui::Input input = ui::Input::Mouse,
                                                  const pack::Pack &pack = pack::builtIn());

std::unique_ptr<ScreenChain> makeQuiz(RunState start = {}, TickerFactory tickers = timerTickers(),
                                      ui::Input input = ui::Input::Mouse, const pack::Pack &pack = pack::builtIn());

} // namespace quiz::app
