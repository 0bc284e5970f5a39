#include "app/quiz.h"

#include "final/finaltest.h"
#include "final/results.h"
#include "tasks/taskscreen.h"

namespace quiz::app {

std::unique_ptr<ScreenChain> makeQuiz(RunState start)
{
    return std::make_unique<ScreenChain>(
        [](int n) -> std::unique_ptr<ui::Screen> {
            if (n <= 8)
                return std::make_unique<tasks::TaskScreen>(tasks::taskTable(n));
            if (n == 9)
                return std::make_unique<final::FinalTestScreen>();
            return std::make_unique<final::ResultsScreen>();
        },
        start);
}

} // namespace quiz::app
