// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/screen.h"

#include "builtin/pictures.h"
#include "assets/text.h"
#include "ui/accessible.h"
#include "ui/elements.h"
#include "ui/focusring.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace quiz::ui {

namespace {

// A title bar with no text: an empty title would be replaced by the program's
// name, so the window gets a single no-break space instead.
QString captionText(const QString &caption)
{
    return caption.isEmpty() ? QStringLiteral("\u00a0") : caption;
}

bool g_wholeScreen = false;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The screen a window is shown on: the primary one until it is placed.
const QScreen *screenOf(const QWidget *w)
{
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

} // namespace

bool wholeScreen() { return g_wholeScreen; }
void setWholeScreen(bool whole) { g_wholeScreen = whole; }

Screen::Screen(const ScreenDef &def, Input input) : QWidget(nullptr, kWindowFlags), m_input(input)
{
    installAccessibleInterfaces();
    setWindowTitle(captionText(def.caption));
    if (!def.spoken.isEmpty())
        setAccessibleName(def.spoken);
    setWindowIcon(assets::windowIcon());
    const QSize layout(toPixels(def.width), toPixels(def.height));
    if (wholeScreen()) {
        // The layout in the middle of the window, the rest in the window's
        // colour; the layout scale is such that the largest layout fits.
        const QSize whole = screenOf(this)->geometry().size();
        m_origin = {std::max(0, (whole.width() - layout.width()) / 2),
                    std::max(0, (whole.height() - layout.height()) / 2)};
        setFixedSize(whole);
    } else {
        setFixedSize(layout);
    }

    m_clock = new ClockFrame(this, def.clock, def.clockLeft, def.clockTop);
    if (!def.mark.text.isEmpty())
        m_mark = makeLabel(this, def.mark);
}

void Screen::finishBuilding(std::vector<TabStop> tabStops, std::vector<QWidget *> keyboardStops)
{
    const QList<QWidget *> created = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Every element was placed in the layout's own coordinates.
    if (!m_origin.isNull())
        for (QWidget *w : created)
            w->move(w->pos() + m_origin);
    for (QWidget *w : created)
        if (isFrontKind(w))
            w->raise();
    // The mark overlaps nothing; last among the children, it is read last too.
    if (m_mark)
        m_mark->raise();

    std::ranges::sort(tabStops, {}, &TabStop::index);
    m_tabOrder.clear();
    for (const TabStop &stop : tabStops) {
        if (!m_tabOrder.empty())
            QWidget::setTabOrder(m_tabOrder.back(), stop.widget);
        m_tabOrder.push_back(stop.widget);
    }
    if (!keyboardMode())
        return;
    for (QWidget *w : keyboardStops) {
        w->setFocusPolicy(Qt::StrongFocus);
        if (!m_tabOrder.empty())
            QWidget::setTabOrder(m_tabOrder.back(), w);
        m_tabOrder.push_back(w);
    }
    new FocusRing(this);
}

void Screen::settleFocus()
{
    QWidget *focus = focusWidget();
    while (focus && focus->parentWidget() != this) // the inner field of a list
        focus = focus->parentWidget();
    if (!focus || focus->isVisibleTo(this))
        return;
    const auto at = std::ranges::find(m_tabOrder, focus);
    const std::size_t from = at == m_tabOrder.end() ? 0 : std::size_t(at - m_tabOrder.begin());
    for (std::size_t i = 1; i <= m_tabOrder.size(); ++i) {
        QWidget *next = m_tabOrder[(from + i) % m_tabOrder.size()];
        if (next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focus->clearFocus();
}

QString Screen::announced() const { return m_announcer ? m_announcer->text() : QString(); }

void Screen::announce(const QString &text)
{
    if (!m_announcer) {
        // A label of no size: it shows nothing on the screen.
        m_announcer = new QLabel(this);
        m_announcer->setObjectName(QLatin1String(kAnnouncer));
        m_announcer->setGeometry(0, 0, 0, 0);
    }
    // An alert is read out as it shows: shown anew for every message, its
    // new text given first so that readers that keep names know it.
    m_announcer->setText(text);
    QAccessibleEvent renamed(m_announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    m_announcer->hide();
    m_announcer->show();
}

void Screen::focusFirst()
{
    if (QWidget *first = firstInTabOrder())
        first->setFocus(Qt::OtherFocusReason);
}

QWidget *Screen::firstInTabOrder() const
{
    for (QWidget *w : m_tabOrder)
        if (w->isVisibleTo(this))
            return w;
    return nullptr;
}

void Screen::centre()
{
    const QRect area = screenOf(this)->availableGeometry();
    // On a screen too small for the window, keep its top-left corner (and so
    // its title bar) on the screen rather than centring it out of reach.
    move(area.x() + std::max(0, (area.width() - width()) / 2),
         area.y() + std::max(0, (area.height() - height()) / 2));
}

void Screen::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the run decides; see ScreenChain
    emit closeRequested();
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    focusFirst();
    // Keyboard mode shows where the focus is from the start, not only after a Tab.
    if (keyboardMode())
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

Stage::Stage() : QWidget(nullptr, kWindowFlags)
{
    setObjectName(QStringLiteral("Stage"));
    setWindowIcon(assets::windowIcon());
}

void Stage::hold(Screen &s)
{
    s.setParent(this); // a part of this window from now on, still hidden
    s.move(0, 0);
    // Drawn once where nobody sees it: its pictures are then made at their
    // size and its letters at theirs, and showing it only puts them on.
    QPixmap scratch(s.size() * devicePixelRatioF());
    scratch.setDevicePixelRatio(devicePixelRatioF());
    s.render(&scratch);
}

void Stage::present(Screen &s)
{
    if (s.parentWidget() != this)
        hold(s);
    setWindowTitle(s.windowTitle());
    setAccessibleName(s.accessibleName());
    if (!isVisible()) {
        const QRect whole = screenOf(this)->geometry();
        setFixedSize(whole.size());
        move(whole.topLeft());
        setWindowState(Qt::WindowFullScreen);
    }
    s.show();
    show();
}

void Stage::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the run decides; see ScreenChain
    emit closeRequested();
}

} // namespace quiz::ui
