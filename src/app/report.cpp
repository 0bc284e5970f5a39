// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report.h"

#include "pack/newfile.h"
#include "pack/pack.h"
#include "teacher/reportwindow.h"

#include <QApplication>
#include <QDir>
#include <QLayout>

#include <cerrno>

namespace quiz::app {

int runReport(const QString &dir)
{
    report::ReportWindow window(dir);
    QApplication::setQuitOnLastWindowClosed(true);
    window.show();
    return QApplication::exec();
}

int saveReport(const QString &dir, const QString &file, const QString &quiz, std::FILE *err)
{
    const auto refuse = [&](const QString &why) {
        std::fputs(qPrintable(QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), why)), err);
        return 1;
    };
    const QString shown = pack::printable(QDir::toNativeSeparators(file));
    const qsizetype slash = file.lastIndexOf(u'/');
    const QString name = file.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString suffix = dot <= 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix != u"csv" && suffix != u"html" && suffix != u"pdf")
        return refuse(QCoreApplication::translate("quiz::app::Report",
                                                  "%1: give a file name ending in .csv, .html or .pdf")
                          .arg(shown));
    // Laid out and drawn as the window would be, off the screen: the chart is drawn at the window's size.
    report::ReportWindow window(dir);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // Laid out before it is shown: the layout gives the window its least size, which a window laid out once shown
    // must hand on to the platform's, and the offscreen platform cannot take it (it says so on stderr).
    window.layout()->activate();
    window.show();
    // The chart lays itself out in the view's size on events of its own, posted by the showing.
    QCoreApplication::processEvents();
    if (!window.folder().fault.isEmpty())
        return refuse(window.folder().fault);
    if (!quiz.isEmpty()) {
        const QList<qsizetype> named = results::quizzesNamed(window.folder(), quiz);
        if (named.size() != 1) {
            QStringList quizzes;
            for (const results::QuizRuns &q : window.folder().quizzes)
                quizzes << QCoreApplication::translate("quiz::app::Report", "%1 (id %2; versions %3)")
                               .arg(pack::printable(q.title), q.id.isEmpty() ? QStringLiteral("-") : q.id,
                                    pack::printable(results::versions(q).join(QStringLiteral(", "))));
            return refuse(
                (named.isEmpty() ? QCoreApplication::translate("quiz::app::Report", "no quiz in %1 is named \"%2\"")
                                 : QCoreApplication::translate("quiz::app::Report",
                                                               "more than one quiz in %1 is named \"%2\"; give more of "
                                                               "its id or version"))
                    .arg(pack::printable(QDir::toNativeSeparators(dir)), pack::printable(quiz))
                + QCoreApplication::translate("quiz::app::Report", "; the quizzes there: %1")
                      .arg(quizzes.isEmpty() ? QStringLiteral("-") : quizzes.join(QStringLiteral("; "))));
        }
        window.showQuiz(int(named.front()));
    }
    const std::optional<QByteArray> data = window.report(suffix);
    if (!data)
        return refuse(QCoreApplication::translate("quiz::app::Report", "no runs are kept in %1")
                          .arg(pack::printable(QDir::toNativeSeparators(dir))));
    // Split by hand rather than by QFileInfo: the path keeps the bytes it was named by.
    const pack::OutputFolder folder(slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : file.left(slash));
    QString temporary;
    int error = folder.isOpen() ? folder.prepare(name, *data, &temporary) : folder.openError();
    if (error == 0) {
        // Whole or not at all, and never over a file or a link that is there.
        error = folder.moveWhereNone(temporary, name);
        if (error)
            folder.remove(temporary);
    }
    if (error == EEXIST)
        return refuse(QCoreApplication::translate("quiz::app::Report",
                                                  "%1 exists already; give the name of a new file")
                          .arg(shown));
    if (error)
        return refuse(QStringLiteral("%1: %2").arg(shown, qt_error_string(error)));
    return 0;
}

} // namespace quiz::app
