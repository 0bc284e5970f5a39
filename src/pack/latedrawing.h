// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of a teacher's later screens, drawn while the pupil works on
// the first: the quiz's first window need not wait for every photograph of
// every task. Drawn as at start, in limited children, a screen at a time in
// the order the pupil meets them; a picture refused now stops the run.

#include "pack/problem.h"

#include <QObject>

#include <vector>

namespace quiz::pack {

class LateDrawing : public QObject {
    Q_OBJECT
public:
    // Whether screen n's pictures (n from 1, in the order the quiz shows
    // its screens) are drawn and may be shown.
    virtual bool ready(int screen) const = 0;
    // Starts drawing; until then nothing is, so that the first window comes first.
    virtual void start() = 0;

signals:
    // Screen n's pictures are ready.
    void drawn(int screen);
    // A picture could not be drawn, or cost too much: the pack is refused,
    // as it would have been at start. Nothing more is drawn.
    void refused(const std::vector<quiz::pack::Problem> &problems);
};

} // namespace quiz::pack
