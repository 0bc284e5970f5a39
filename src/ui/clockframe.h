// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The clock frame "Время": two boxed numbers with "мин" and "сек", in green.
// Task screens and the final test use the small size, the results screen the
// large one.

#include "model/clocktext.h"

#include <QGroupBox>

class QLabel;

namespace quiz::ui {

enum class ClockSize { Small, Large };

class ClockFrame : public QGroupBox {
    Q_OBJECT
public:
    // Left and Top of the frame in twips; its size follows from the clock size.
    ClockFrame(QWidget *parent, ClockSize size, int left, int top);

    // The time the clock holds. A hidden clock keeps it without redrawing
    // or announcing anything, and shows it when its window is shown.
    ClockText text() const { return m_text; }
    void setText(const ClockText &text);
    // What the frame shows as one phrase, as a screen reader says it: "Время: 3 мин 7 с".
    QString spokenText() const;

protected:
    // The caption sits in the frame's top line, at its left.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showText();

    ClockText m_text;
    QLabel *m_min;
    QLabel *m_sec;
};

} // namespace quiz::ui
