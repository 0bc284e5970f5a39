#pragma once
// The clock frame "Время": two boxed numbers with "мин" and "сек", in green.
// Task screens and the final test use the small size, the results screen the
// large one.

#include "ui/clocktext.h"

#include <QGroupBox>

class QLabel;

namespace quiz::ui {

enum class ClockSize { Small, Large };

class ClockFrame : public QGroupBox {
    Q_OBJECT
public:
    // Left and Top of the frame in twips; its size follows from the clock size.
    ClockFrame(QWidget *parent, ClockSize size, int left, int top);

    ClockText text() const;
    void setText(const ClockText &text);

protected:
    // The caption sits in the frame's top line, at its left.
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_min;
    QLabel *m_sec;
};

} // namespace quiz::ui
