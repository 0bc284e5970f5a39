// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/refusedpack.h"

#include "builtin/pictures.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quiz::app {

// Builds the window that a refused pack is shown in: a heading naming the pack's folder, the
// problems below it and a Close button, laid out top to bottom. The folder goes through
// pack::printable and the heading is plain text, so a name with markup in it is shown as written
// rather than read as rich text. The problems come from pack::listedProblems, a line each in a
// read-only box that wraps at its width. Close is wired to reject, which ends exec() in
// showRefusedPack and, in drawAlong, closes and deletes the window. Each part has an object name,
// so findChild can reach it.
RefusedPackWindow::RefusedPackWindow(const QString &dir, const std::vector<pack::Problem> &problems,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RefusedPack"));
    setWindowTitle(QCoreApplication::translate("quiz::app::RefusedPackWindow", "The quiz cannot be started"));
    setWindowIcon(assets::windowIcon());
    auto *layout = new QVBoxLayout(this);
    auto *heading =
        new QLabel(QCoreApplication::translate("quiz::app::RefusedPackWindow",
                                               "The quiz in %1 cannot be run until the errors below are mended. "
                                               "instrument-quiz --check-pack %1 lists them too.")
                       .arg(pack::printable(dir)),
                   this);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto *list = new QPlainTextEdit(pack::listedProblems(problems).join(u'\n'), this);
    list->setObjectName(QStringLiteral("Problems"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setAccessibleName(QCoreApplication::translate("quiz::app::RefusedPackWindow", "Problems of the quiz"));
    layout->addWidget(list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}

} // namespace quiz::app
