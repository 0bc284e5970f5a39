#include "ui/screen.h"

#include "assets/pictures.h"
#include "assets/text.h"
#include "ui/elements.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

namespace quiz::ui {

namespace {

QIcon screenIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(assets::pixmap("Icon", 1));
        i.addPixmap(assets::pixmap("Icon", 2));
        return i;
    }();
    return icon;
}

// A title bar with no text: an empty title would be replaced by the program's
// name, so the window gets a single no-break space instead.
QString captionText(std::string_view caption)
{
    return caption.empty() ? QStringLiteral("\u00a0") : qstr(caption);
}

} // namespace

Screen::Screen(const ScreenDef &def)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(captionText(def.caption));
    setWindowIcon(screenIcon());
    setFixedSize(toPixels(def.width), toPixels(def.height));

    m_clock = new ClockFrame(this, def.clock, def.clockLeft, def.clockTop);
    makeLabel(this, def.mark);
}

void Screen::finishBuilding(std::vector<TabStop> tabStops)
{
    const QList<QWidget *> created = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : created)
        if (isFrontKind(w))
            w->raise();

    std::ranges::sort(tabStops, {}, &TabStop::index);
    m_tabOrder.clear();
    for (const TabStop &stop : tabStops) {
        if (!m_tabOrder.empty())
            QWidget::setTabOrder(m_tabOrder.back(), stop.widget);
        m_tabOrder.push_back(stop.widget);
    }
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
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s->availableGeometry();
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
    if (QWidget *first = firstInTabOrder())
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace quiz::ui
