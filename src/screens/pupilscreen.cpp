// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/pupilscreen.h"

#include "model/units.h"
#include "results/run.h"
#include "ui/screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace quiz::pupil {

PupilScreen::PupilScreen()
{
    setObjectName(QStringLiteral("FormPupil"));
    setWindowTitle(QCoreApplication::translate("quiz::pupil::PupilScreen", "Before the quiz"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QCoreApplication::translate(
        "quiz::pupil::PupilScreen", "Your teacher keeps the class's results. Type your name and your class."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    // Each field is capped at the run file's longest pupil text and named for screen readers; the
    // ampersand in the label gives the row an Alt key to the field.
    const auto field = [&](const char *name, const QString &label, const QString &spoken) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(results::kMaxPupilText);
        edit->setAccessibleName(spoken);
        form->addRow(label, edit);
        return edit;
    };
    m_name = field("PupilName", QCoreApplication::translate("quiz::pupil::PupilScreen", "&Name and surname:"),
                   QCoreApplication::translate("quiz::pupil::PupilScreen", "Name and surname"));
    m_group = field("PupilClass", QCoreApplication::translate("quiz::pupil::PupilScreen", "&Class:"),
                    QCoreApplication::translate("quiz::pupil::PupilScreen", "Class"));
    layout->addLayout(form);
    m_start = new QPushButton(QCoreApplication::translate("quiz::pupil::PupilScreen", "Begin"));
    m_start->setObjectName(QStringLiteral("Begin"));
    m_start->setAccessibleName(m_start->text());
    m_start->setEnabled(false);
    // As an auto-default button it answers Enter while it has the focus.
    m_start->setAutoDefault(true);
    layout->addWidget(m_start, 0, Qt::AlignRight);
    // Begin stays disabled until both trimmed texts are non-empty, so a field of spaces alone does
    // not count.
    const auto ready = [this] { m_start->setEnabled(!name().isEmpty() && !group().isEmpty()); };
    connect(m_name, &QLineEdit::textChanged, this, ready);
    connect(m_group, &QLineEdit::textChanged, this, ready);
    connect(m_start, &QPushButton::clicked, this, &PupilScreen::begin);
    // Enter in a field goes on, as a pupil expects: to the class, then to the quiz.
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        // Enter in the name begins when both are given; otherwise it moves on to the class.
        if (m_start->isEnabled())
            begin();
        else
            m_group->setFocus();
    });
    connect(m_group, &QLineEdit::returnPressed, this, [this] {
        // Enter in the class begins when both are given, goes back to an empty name, and otherwise
        // stays, since the class itself is empty.
        if (m_start->isEnabled())
            begin();
        else if (name().isEmpty())
            m_name->setFocus();
    });
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (ui::wholeScreen() && screen) {
        // As the quiz after it: the display filled, the question in its
        // middle, drawn larger by the quiz's factor.
        QFont larger = font();
        larger.setPointSizeF(larger.pointSizeF() * ui::layoutScale());
        setFont(larger);
        const QSize whole = screen->geometry().size();
        // The height comes from the layout's hint, taken after the larger font is set.
        const QSize question(ui::scaled(460), layout->sizeHint().height());
        // Equal margins centre the question: on a display 1920 wide with a question 690 wide,
        // across is 615. max keeps a margin from going negative when the question is wider than
        // the display.
        const int across = std::max(0, (whole.width() - question.width()) / 2);
        const int down = std::max(0, (whole.height() - question.height()) / 2);
        layout->setContentsMargins(across, down, across, down);
        setFixedSize(whole);
        move(screen->geometry().topLeft());
        setWindowState(Qt::WindowFullScreen);
        return;
    }
    // Windowed: 460 wide, as tall as the content asks, and centred in the screen's free area.
    resize(460, sizeHint().height());
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

QString PupilScreen::name() const { return m_name->text().trimmed(); }

QString PupilScreen::group() const { return m_group->text().trimmed(); }

void PupilScreen::begin()
{
    // m_begun lets begun be emitted only once, whether the button or Enter gets here first, and
    // however often.
    if (name().isEmpty() || group().isEmpty() || m_begun)
        return;
    m_begun = true;
    emit begun(name(), group());
}

void PupilScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing after the pupil has begun emits nothing: closed means the pupil left without
    // beginning.
    if (!m_begun)
        emit closed();
}

} // namespace quiz::pupil
