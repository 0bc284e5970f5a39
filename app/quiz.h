#pragma once
// The whole quiz: the chain of the eight task screens, the final test and
// the results screen.

#include "app/screenchain.h"

#include <memory>

namespace quiz::app {

std::unique_ptr<ScreenChain> makeQuiz(RunState start = {});

} // namespace quiz::app
