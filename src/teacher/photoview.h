// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A task's photograph as the teacher marks its fragments on it: the screen as
// the pupil will see it, with each fragment's region drawn over it. A drag
// on the photograph draws a new region; a drag inside a region moves it and
// one on a handle of the chosen region resizes it. From the keyboard, the
// arrows move the chosen region, Ctrl with the arrows resizes it, Shift
// makes the steps ten times larger, Page Up and Page Down choose another and
// Insert adds one in the middle. Regions are in whole pixels of the
// photograph's file and stay inside it, and none is made smaller than
// pack::kMinFragmentPixels either way as the pupil is shown it. The
// photograph fits the widget, or is shown larger or smaller at a zoom, in a
// scroll area.

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace quiz::maker {

class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget *parent = nullptr);

    // What is shown: the photograph, or a screen with it, and where in the
    // picture the photograph lies, whose file is own; pupil is its size as
    // the pupil is shown it (empty: its file's).
    struct Scene {
        QPixmap picture;
        QRect photo;
        QSize own;
        QSize pupil;
    };
    void setScene(const Scene &scene);
    const Scene &scene() const { return m_scene; }

    void setRegions(const QList<QRect> &regions);
    const QList<QRect> &regions() const { return m_regions; }
    void setSelected(int index); // -1: none
    int selected() const { return m_selected; }

    // Where the pixel p of the photograph's file is drawn, in this widget.
    QPoint toView(QPoint p) const;
    // Where the region of that index is drawn, in this widget.
    QRectF regionRect(int index) const { return viewRect(m_regions.value(index)); }

    // How large the picture is shown: 0 fits it to the widget, else the
    // widget's pixels for one of the picture's.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    // The picture's pixels scaled to the widget's, now.
    qreal scale() const;
    // Whether a region from one edge to the other, in the file's pixels, is
    // as wide, or as tall, as the pupil must be shown a fragment.
    bool wideEnough(int left, int right) const;
    bool tallEnough(int top, int bottom) const;

signals:
    // The teacher changed the regions; changes with the same part are one
    // gesture, or keys pressed on the same region one after another.
    void regionsEdited(const QList<QRect> &regions, int part);
    void selectedChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QSize sizeHint() const override;

private:
    // The picture's place in the widget, and how much it is scaled.
    QRectF shownPicture() const;
    // The file pixel under a point of the widget, kept inside the photograph.
    QPoint toFile(QPointF viewPoint) const;
    QRectF viewRect(const QRect &region) const;
    // Which edges of the chosen region a handle under point moves: a mask of
    // Qt::Edge, or 0.
    int handleAt(QPointF point) const;
    int regionAt(QPointF point) const;
    void choose(int index);
    void edited(int part);
    QRect bounded(QRect r) const;
    // r grown to a region's least size, away from its edges in fixed (a
    // mask of Qt::Edge) where it can, else the other way, inside the photograph.
    QRect grownToLeast(QRect r, int fixed) const;
    // The length a region from a to b of the file's pixels has as the pupil is shown it.
    int pupilLength(int a, int b, bool across) const;

    Scene m_scene;
    QList<QRect> m_regions;
    int m_selected = -1;

    enum class Drag { None, Draw, Move, Resize } m_drag = Drag::None;
    QPoint m_anchor; // in file pixels, where the drag began
    QRect m_original; // the region as it was when the drag began
    int m_edges = 0;
    bool m_moved = false;
    bool m_drawing = false; // the region being drawn is already in the list
    QPointF m_pressedAt;
    int m_part = 0; // the gesture the changes belong to
    qreal m_zoom = 0;
};

} // namespace quiz::maker
