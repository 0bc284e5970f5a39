#include "app/quiz.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("instrument-quiz"));
    QApplication::setDesktopFileName(QStringLiteral("org.instrumentquiz.InstrumentQuiz"));
    // Hiding the only visible screen between two steps must not end the
    // program; the run itself says when it is over.
    QApplication::setQuitOnLastWindowClosed(false);

    auto quiz = quiz::app::makeQuiz();
    QObject::connect(quiz.get(), &quiz::app::ScreenChain::finished, &app, &QApplication::exit);
    quiz->start();
    return app.exec();
}
