#pragma once
// A picture element: draws a picture from the table at natural size, inside a
// sunken border, or stretched. It has no background, so transparent pixels
// show what lies behind; it takes every click on its rectangle and reports it.

#include "ui/elements.h"

#include <QWidget>

namespace quiz::ui {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget *parent, std::string_view picture, Draw draw);

    std::string_view pictureName() const { return m_picture; }
    Draw draw() const { return m_draw; }
    // Element size for Natural and Bordered drawing, in logical pixels.
    QSize naturalSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::string_view m_picture;
    Draw m_draw;
    bool m_pressed = false;
};

} // namespace quiz::ui
