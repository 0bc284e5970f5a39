// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report.h"

#include "teacher/reportwindow.h"

#include <QApplication>

namespace quiz::app {

int runReport(const QString &dir)
{
    report::ReportWindow window(dir);
    QApplication::setQuitOnLastWindowClosed(true);
    window.show();
    return QApplication::exec();
}

} // namespace quiz::app
