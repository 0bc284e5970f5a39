// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/photoview.h"

#include "pack/layout.h"
#include "pack/pack.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quiz::maker {

namespace {

constexpr qreal kHandle = 9;  // a handle's side, in the widget's pixels
constexpr int kLeastDrag = 4; // a drag shorter than this, in the widget's pixels, draws nothing
constexpr qreal kEdge = 6;    // how far outside the photograph a drag may start, in the widget's pixels
constexpr int kMargin = 8; // around the picture, where the handles of a region along its edge still show
// Each zoom step multiplies the scale by this much, so from 1 one step in gives 1.25 and the next
// 1.5625; zoomOut divides by it.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kMostZoom = 8; // the widget's pixels for one of the picture's, at most
// The chosen region's outline, its translucent fill and its handles' borders take kChosen; every
// other region is a dashed outline in kOther.
const QColor kChosen(0x0d, 0x47, 0xa1);
const QColor kOther(0xe6, 0x51, 0x00);

} // namespace

// Strong focus lets the arrow keys, PageUp, PageDown and Insert reach keyPressEvent; mouse
// tracking makes mouseMoveEvent run with no button down, so the cursor can change over handles and
// regions.
PhotoView::PhotoView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A zoom of 0 means fit to the widget, so the hint is the picture's own size. At zoom 2 a 300×200
// picture hints 616×416, margins included. With no picture the hint is 640×480.
QSize PhotoView::sizeHint() const
{
    const QSizeF picture = m_scene.picture.deviceIndependentSize();
    if (picture.isEmpty())
        return {640, 480};
    return (m_zoom > 0 ? picture * m_zoom : picture).toSize() + QSize(2 * kMargin, 2 * kMargin);
}

// The zoom is applied again only when the picture's size changes, so the minimum size follows a
// new photograph. The regions and the selection are left as they were.
void PhotoView::setScene(const Scene &scene)
{
    const bool otherSize = scene.picture.deviceIndependentSize() != m_scene.picture.deviceIndependentSize();
    m_scene = scene;
    if (otherSize)
        setZoom(m_zoom);
    update();
}

// The zoom is held between 0 (fit) and kMostZoom. At 0 the minimum size is dropped, so the widget
// can shrink to whatever room it is given.
void PhotoView::setZoom(qreal zoom)
{
    m_zoom = std::clamp<qreal>(zoom, 0, kMostZoom);
    // A scroll area that resizes this widget keeps it at least this large.
    setMinimumSize(m_zoom > 0 ? sizeHint() : QSize(0, 0));
    updateGeometry();
    update();
}

// Widget pixels per device-independent pixel of the picture. When fitting, it takes the smaller of
// the two ratios left after the margins, and never less than 0.01. For example, a 416×316 widget
// and an 800×600 picture give min(400/800, 300/600) = 0.5.
qreal PhotoView::scale() const
{
    const QSizeF picture = m_scene.picture.deviceIndependentSize();
    if (picture.isEmpty())
        return 1;
    return m_zoom > 0 ? m_zoom
                      : std::max<qreal>(0.01, std::min((width() - 2 * kMargin) / picture.width(),
                                                       (height() - 2 * kMargin) / picture.height()));
}

// Zooming in from fit starts at the fitted scale, so the first step is 1.25 times what was already
// shown.
void PhotoView::zoomIn() { setZoom(scale() * kZoomStep); }

void PhotoView::zoomOut()
{
    // Smaller than fits is what fitting shows.
    const QSizeF picture = m_scene.picture.deviceIndependentSize();
    const qreal next = scale() / kZoomStep;
    // The parent's size stands for the room available. The half-pixel allowance keeps a size that
    // fits only after rounding from being treated as too large.
    const QWidget *area = parentWidget() ? parentWidget() : this;
    const bool fits = picture.isEmpty()
        || (picture.width() * next + 2 * kMargin <= area->width() + 0.5
            && picture.height() * next + 2 * kMargin <= area->height() + 0.5);
    setZoom(fits ? 0 : next);
}

// Setting new regions cancels any drag in progress. A selection past the new end falls to the last
// region, or to -1 when the list is empty. No selectedChanged is emitted.
void PhotoView::setRegions(const QList<QRect> &regions)
{
    m_drag = Drag::None;
    m_regions = regions;
    if (m_selected >= m_regions.size())
        m_selected = int(m_regions.size()) - 1;
    update();
}

// Out-of-range indices become -1. Bumping m_part means edits after a change of choice carry a new
// part number.
void PhotoView::setSelected(int index)
{
    index = index < 0 || index >= m_regions.size() ? -1 : index;
    if (index == m_selected)
        return;
    m_selected = index;
    ++m_part;
    update();
}

// This is the form used for the teacher's own choices: unlike setSelected, it emits
// selectedChanged, and only when the choice really changes.
void PhotoView::choose(int index)
{
    if (index == m_selected)
        return;
    setSelected(index);
    emit selectedChanged(m_selected);
}

// The picture is centred but never placed nearer than kMargin to the top or left. For example, a
// 300-wide picture in a 500-wide widget starts at x = 100. A picture larger than the widget starts
// at the margin.
QRectF PhotoView::shownPicture() const
{
    const QSizeF picture = m_scene.picture.deviceIndependentSize();
    if (picture.isEmpty())
        return {};
    const QSizeF shown = picture * scale();
    return {QPointF(std::max<qreal>(kMargin, (width() - shown.width()) / 2),
                    std::max<qreal>(kMargin, (height() - shown.height()) / 2)),
            shown};
}

// m_scene.photo is the photograph's rectangle in the picture's device-independent pixels, and own
// is the file's size in pixels. The file pixel's centre (+0.5) is mapped. Example: photo.left 10,
// width 200, own width 400, p.x 99 gives 10 + 99.5 × 0.5 = 59.75, which is then scaled and offset.
QPoint PhotoView::toView(QPoint p) const
{
    const QRectF shown = shownPicture();
    if (shown.isEmpty() || m_scene.own.isEmpty())
        return {};
    const qreal scale = this->scale();
    const QPointF inPicture(m_scene.photo.left() + (p.x() + 0.5) * m_scene.photo.width() / m_scene.own.width(),
                            m_scene.photo.top() + (p.y() + 0.5) * m_scene.photo.height() / m_scene.own.height());
    return (shown.topLeft() + inPicture * scale).toPoint();
}

// This is the inverse of toView, floored and clamped. Any point, even one outside the photograph,
// lands on a pixel within it, which is how a drag begun up to kEdge outside starts at the edge.
QPoint PhotoView::toFile(QPointF viewPoint) const
{
    const QRectF shown = shownPicture();
    if (shown.isEmpty() || m_scene.own.isEmpty())
        return {};
    const qreal scale = this->scale();
    const QPointF inPicture = (viewPoint - shown.topLeft()) / scale;
    const int x = int(std::floor((inPicture.x() - m_scene.photo.left()) * m_scene.own.width() / m_scene.photo.width()));
    const int y =
        int(std::floor((inPicture.y() - m_scene.photo.top()) * m_scene.own.height() / m_scene.photo.height()));
    return {std::clamp(x, 0, m_scene.own.width() - 1), std::clamp(y, 0, m_scene.own.height() - 1)};
}

// A QRect's width counts whole pixels (right − left + 1), so the rectangle drawn covers every file
// pixel of the region.
QRectF PhotoView::viewRect(const QRect &region) const
{
    const QRectF shown = shownPicture();
    if (shown.isEmpty() || m_scene.own.isEmpty())
        return {};
    const qreal scale = this->scale();
    const qreal sx = m_scene.photo.width() * scale / m_scene.own.width();
    const qreal sy = m_scene.photo.height() * scale / m_scene.own.height();
    const QPointF origin = shown.topLeft() + QPointF(m_scene.photo.topLeft()) * scale;
    return {origin.x() + region.left() * sx, origin.y() + region.top() * sy, region.width() * sx, region.height() * sy};
}

// Example: with own at 100×100, a region 20 wide at x = 90 keeps its width and slides to x = 80. A
// region wider than the photograph is first cut to its width.
QRect PhotoView::bounded(QRect r) const
{
    const QRect photo(QPoint(0, 0), m_scene.own);
    r = r.normalized();
    // Moved as a whole, it keeps its size where it can.
    if (r.width() > photo.width())
        r.setWidth(photo.width());
    if (r.height() > photo.height())
        r.setHeight(photo.height());
    r.moveLeft(std::clamp(r.left(), 0, photo.width() - r.width()));
    r.moveTop(std::clamp(r.top(), 0, photo.height() - r.height()));
    return r;
}

// Measures the span a..b along one axis as pack::shownRegion would cut it for the pupil's size;
// the other axis is passed as zeros and ignored. An empty pupil size means the photograph is shown
// at its own size.
int PhotoView::pupilLength(int a, int b, bool across) const
{
    const QSize own = m_scene.own, pupil = m_scene.pupil.isEmpty() ? own : m_scene.pupil;
    // As the quiz cuts the fragment from the photograph it shows.
    const assets::Region r = across ? pack::shownRegion({a, 0, b, 0}, own, pupil)
                                    : pack::shownRegion({0, a, 0, b}, own, pupil);
    return across ? r.width() : r.height();
}

bool PhotoView::wideEnough(int left, int right) const
{
    return pupilLength(left, right, true) >= pack::kMinFragmentPixels;
}

bool PhotoView::tallEnough(int top, int bottom) const
{
    return pupilLength(top, bottom, false) >= pack::kMinFragmentPixels;
}

// Grows the region one pixel at a time until the pupil would see at least kMinFragmentPixels, or
// until it spans the whole photograph, so the loops always end. fixed names the edges to keep
// still, the ones at the drag's anchor.
QRect PhotoView::grownToLeast(QRect r, int fixed) const
{
    const int w = m_scene.own.width(), h = m_scene.own.height();
    r = r.normalized();
    // One pixel at a time: the photograph is at most a few thousand across.
    while (!wideEnough(r.left(), r.right()) && (r.left() > 0 || r.right() < w - 1)) {
        // Growth goes away from a fixed edge. Once the far side reaches the photograph's border it
        // turns and grows the other way.
        if ((fixed & Qt::LeftEdge || r.left() == 0) && r.right() < w - 1)
            r.setRight(r.right() + 1);
        else
            r.setLeft(r.left() - 1);
    }
    while (!tallEnough(r.top(), r.bottom()) && (r.top() > 0 || r.bottom() < h - 1)) {
        if ((fixed & Qt::TopEdge || r.top() == 0) && r.bottom() < h - 1)
            r.setBottom(r.bottom() + 1);
        else
            r.setTop(r.top() - 1);
    }
    return r;
}

// Returns the Qt::Edge flags of the handle under the point: two flags for a corner, one for a
// side's middle, and 0 for none or when nothing is chosen. The centre is not a handle.
int PhotoView::handleAt(QPointF point) const
{
    if (m_selected < 0)
        return 0;
    const QRectF r = viewRect(m_regions[m_selected]);
    const qreal xs[] = {r.left(), r.center().x(), r.right()};
    const qreal ys[] = {r.top(), r.center().y(), r.bottom()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1)
                continue;
            // On the handle itself: a drag that starts beside it draws a new fragment.
            if (std::abs(point.x() - xs[i]) <= kHandle / 2 && std::abs(point.y() - ys[j]) <= kHandle / 2)
                return (i == 0       ? Qt::LeftEdge
                            : i == 2 ? Qt::RightEdge
                                     : 0)
                    | (j == 0       ? Qt::TopEdge
                           : j == 2 ? Qt::BottomEdge
                                    : 0);
        }
    return 0;
}

// The chosen region wins where regions overlap. The rest are searched from the end, since later
// ones are painted over earlier ones.
int PhotoView::regionAt(QPointF point) const
{
    // The chosen one first, then the last drawn, as it lies on top.
    if (m_selected >= 0 && viewRect(m_regions[m_selected]).contains(point))
        return m_selected;
    for (int i = int(m_regions.size()) - 1; i >= 0; --i)
        if (viewRect(m_regions[i]).contains(point))
            return i;
    return -1;
}

// The whole list is sent with the part number, so one drag or one run of key moves can be told
// apart from the next.
void PhotoView::edited(int part) { emit regionsEdited(m_regions, part); }

void PhotoView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    const QRectF shown = shownPicture();
    if (shown.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is in the pixmap's device pixels, so a high-DPI picture is drawn whole
    // into its device-independent target.
    p.drawPixmap(shown, m_scene.picture, QRectF(QPointF(0, 0), m_scene.picture.size()));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_regions.size(); ++i) {
        if (i == m_selected)
            continue;
        p.setPen(QPen(kOther, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(viewRect(m_regions[i]));
    }
    // The chosen region is painted last, so its fill and handles lie over the other outlines.
    if (m_selected >= 0) {
        const QRectF r = viewRect(m_regions[m_selected]);
        QColor fill = kChosen;
        fill.setAlpha(50);
        p.setPen(QPen(kChosen, 2));
        p.setBrush(fill);
        p.drawRect(r);
        p.setBrush(Qt::white);
        p.setPen(QPen(kChosen, 1.5));
        for (qreal x : {r.left(), r.center().x(), r.right()})
            for (qreal y : {r.top(), r.center().y(), r.bottom()})
                if (x != r.center().x() || y != r.center().y())
                    p.drawRect(QRectF(x - kHandle / 2, y - kHandle / 2, kHandle, kHandle));
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// A press tries a handle first, then a region, then the photograph with a kEdge border around it.
// A press anywhere else starts nothing and leaves m_part as it was. The anchor is kept in file
// pixels.
void PhotoView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_scene.own.isEmpty())
        return;
    const QPointF at = event->position();
    m_moved = false;
    m_anchor = toFile(at);
    if (const int edges = handleAt(at)) {
        m_drag = Drag::Resize;
        m_edges = edges;
        m_original = m_regions[m_selected];
    } else if (const int i = regionAt(at); i >= 0) {
        // Choosing may emit selectedChanged before any drag begins, so a click alone changes the
        // choice.
        choose(i);
        m_drag = Drag::Move;
        m_original = m_regions[i];
    } else if (viewRect(QRect(QPoint(0, 0), m_scene.own)).adjusted(-kEdge, -kEdge, kEdge, kEdge).contains(at)) {
        // Just past the photograph's edge still starts at its edge, where a region along it begins.
        m_drag = Drag::Draw;
        m_original = QRect(m_anchor, m_anchor);
    } else {
        return;
    }
    m_pressedAt = at;
    // Each press that starts a drag takes a new part number, shared by every edit the drag sends.
    ++m_part;
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (m_drag == Drag::None) {
        const int edges = handleAt(at);
        // The cursor shows the handle's direction. For example, Left|Top or Right|Bottom gives the
        // falling diagonal, and a side's middle gives a horizontal or vertical arrow.
        const bool across = (edges & (Qt::LeftEdge | Qt::RightEdge)) && !(edges & (Qt::TopEdge | Qt::BottomEdge));
        const bool down = (edges & (Qt::TopEdge | Qt::BottomEdge)) && !(edges & (Qt::LeftEdge | Qt::RightEdge));
        const bool falling = edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        setCursor(across                  ? Qt::SizeHorCursor
                      : down              ? Qt::SizeVerCursor
                      : edges             ? (falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                      : regionAt(at) >= 0 ? Qt::SizeAllCursor
                                          : Qt::CrossCursor);
        return;
    }
    // Until the pointer has moved kLeastDrag pixels, nothing changes. A plain click then only
    // chooses, and release sends no edit.
    if (!m_moved && (at - m_pressedAt).manhattanLength() < kLeastDrag)
        return;
    m_moved = true;
    const QPoint file = toFile(at);
    switch (m_drag) {
    // The first move past the threshold appends a region, chooses it and sets m_drawing; later
    // moves replace that same region. The edges at the anchor are fixed, so dragging left from the
    // anchor keeps the right edge still.
    case Drag::Draw: {
        // Drawn from where the drag began, at least as large as a fragment may be.
        const QRect r = grownToLeast(QRect(m_anchor, file).normalized(),
                                     (file.x() >= m_anchor.x() ? Qt::LeftEdge : Qt::RightEdge)
                                         | (file.y() >= m_anchor.y() ? Qt::TopEdge : Qt::BottomEdge));
        if (m_selected >= 0 && m_drawing)
            m_regions[m_selected] = r;
        else {
            m_regions.push_back(r);
            m_selected = int(m_regions.size()) - 1;
            m_drawing = true;
            emit selectedChanged(m_selected);
        }
        break;
    }
    case Drag::Move:
        // The cursor's offset from the anchor, in file pixels, is applied to the region as it was
        // at the press, so the move does not build up rounding. The region is kept inside the
        // photograph.
        m_regions[m_selected] = bounded(m_original.translated(file - m_anchor));
        break;
    case Drag::Resize: {
        // An edge stops where the fragment would become too small, never passing the other.
        QRect r = m_original;
        // Each move starts again from the region as it was at the press. min and max keep a
        // dragged edge from crossing the opposite one.
        if (m_edges & Qt::LeftEdge)
            for (r.setLeft(std::min(file.x(), r.right())); r.left() > 0 && !wideEnough(r.left(), r.right());)
                r.setLeft(r.left() - 1);
        if (m_edges & Qt::RightEdge)
            for (r.setRight(std::max(file.x(), r.left()));
                 r.right() < m_scene.own.width() - 1 && !wideEnough(r.left(), r.right());)
                r.setRight(r.right() + 1);
        if (m_edges & Qt::TopEdge)
            for (r.setTop(std::min(file.y(), r.bottom())); r.top() > 0 && !tallEnough(r.top(), r.bottom());)
                r.setTop(r.top() - 1);
        if (m_edges & Qt::BottomEdge)
            for (r.setBottom(std::max(file.y(), r.top()));
                 r.bottom() < m_scene.own.height() - 1 && !tallEnough(r.top(), r.bottom());)
                r.setBottom(r.bottom() + 1);
        m_regions[m_selected] = r;
        break;
    }
    case Drag::None:
        break;
    }
    update();
}

void PhotoView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drag == Drag::None)
        return;
    m_drag = Drag::None;
    // Clearing m_drawing makes the next drag draw a new region instead of replacing this one. An
    // edit is sent only if the pointer really moved.
    m_drawing = false;
    if (m_moved)
        edited(m_part);
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    // Without a photograph, keys go on to QWidget, so focus navigation still works.
    if (m_scene.own.isEmpty())
        return QWidget::keyPressEvent(event);
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        if (!m_regions.isEmpty()) {
            const int n = int(m_regions.size());
            // Adding n − 1 modulo n steps back one. For example, with 3 regions and the first
            // chosen, PageUp chooses the third.
            const int step = event->key() == Qt::Key_PageDown ? 1 : n - 1;
            choose(m_selected < 0 ? 0 : (m_selected + step) % n);
        }
        return;
    }
    if (event->key() == Qt::Key_Insert) {
        // A quarter of the photograph across and down, in its middle.
        const QSize size(std::max(1, m_scene.own.width() / 4), std::max(1, m_scene.own.height() / 4));
        const QPoint middle((m_scene.own.width() - size.width()) / 2, (m_scene.own.height() - size.height()) / 2);
        m_regions.push_back(grownToLeast(QRect(middle, size), Qt::LeftEdge | Qt::TopEdge));
        choose(int(m_regions.size()) - 1);
        // The new region's edit takes its own part number, and the following increment gives later
        // key moves a separate one.
        edited(++m_part);
        ++m_part; // keys that move it next are a step of their own
        update();
        return;
    }
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (m_selected < 0)
        return;
    // A step is a pixel of the photograph as the pupil sees it, in the file's pixels, or ten with Shift.
    const QSize pupil = m_scene.pupil.isEmpty() ? m_scene.own : m_scene.pupil;
    // File pixels per pupil pixel, from the widths and rounded. A 2000-wide file shown 500 wide
    // gives 4, or 40 with Shift.
    const int unit = std::max(1, int(std::lround(qreal(m_scene.own.width()) / std::max(1, pupil.width()))));
    const int step = unit * (mods & Qt::ShiftModifier ? 10 : 1);
    QRect r = m_regions[m_selected];
    // With Ctrl held, only the right and bottom edges move, so the top-left corner stays where it
    // is.
    if (mods & Qt::ControlModifier) {
        // Made smaller, it stops at the least size; one smaller already, as a pack gave it, grows no smaller.
        const QRect was = r;
        // The clamp keeps at least one pixel and stays inside the photograph.
        r.setRight(std::clamp(r.right() + dx * step, r.left(), m_scene.own.width() - 1));
        r.setBottom(std::clamp(r.bottom() + dy * step, r.top(), m_scene.own.height() - 1));
        while (r.right() < was.right() && !wideEnough(r.left(), r.right()))
            r.setRight(r.right() + 1);
        while (r.bottom() < was.bottom() && !tallEnough(r.top(), r.bottom()))
            r.setBottom(r.bottom() + 1);
    } else {
        r = bounded(r.translated(dx * step, dy * step));
    }
    // A key that changes nothing, such as an arrow at the photograph's edge, sends no edit.
    if (r == m_regions[m_selected])
        return;
    m_regions[m_selected] = r;
    // Key moves reuse the current part number, so a run of them shares one until the choice
    // changes or a press starts a drag.
    edited(m_part);
    update();
}

} // namespace quiz::maker
