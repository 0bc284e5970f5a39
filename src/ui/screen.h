// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One screen of the quiz: a top-level window with its caption, the common
// icon, a fixed client area, the clock frame and the maker's mark. Screens
// build their own elements on top, back to front, then call finishBuilding()
// to settle stacking and keyboard focus.

#include "ui/clockframe.h"
#include "model/design.h"

#include <QWidget>

class QLabel;

#include <utility>
#include <vector>

namespace quiz::ui {

// How the pupil works the quiz: with the mouse, as designed, or with the
// keyboard alone, when a teacher starts it so.
enum class Input { Mouse, Keyboard };

// Whether every screen fills the display it is shown on, its layout
// centred in the window (--fullscreen); set once at start-up, before the
// first screen. Off, a screen is a window of its layout's own size.
bool wholeScreen();
void setWholeScreen(bool whole);

struct ScreenDef {
    QString caption; // empty: the title bar shows no text
    QString spoken;  // what a screen reader calls the window; empty: its caption
    int width, height;        // client area, twips
    ClockSize clock;
    int clockLeft, clockTop;  // twips
    LabelDef mark;            // the maker's mark, such as "Е.Л.Р."; no text: none
};

// The maker's mark in the bottom-left corner, the same on every screen but
// for its place; text is the quiz's, empty for none.
inline LabelDef makersMark(const QString &name, int left, int top, const QString &text)
{
    return {.name = name, .rect = {left, top, 495, 255}, .text = text, .font = kMarkFont};
}

// An element that takes the keyboard focus, and its place in the tab order.
struct TabStop {
    int index;
    QWidget *widget;
};

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const ScreenDef &def, Input input);

    ClockFrame *clock() const { return m_clock; }
    bool keyboardMode() const { return m_input == Input::Keyboard; }

    // Place the window in the middle of its screen.
    void centre();
    // Where the layout's top-left corner lies in the window: (0, 0) but when
    // the window fills the whole screen, where the layout is centred in it.
    QPoint origin() const { return m_origin; }

    // Keyboard mode: what a screen reader was last told beyond the focus, such as "Неверно".
    QString announced() const;

signals:
    // The pupil has finished this screen and clicked its arrow.
    void nextRequested();
    // The pupil asked to end the program ("Выход").
    void exitRequested();
    // The window's frame asked to close it (its close button, Alt+F4).
    void closeRequested();

protected:
    // Raises the front kinds and chains the tab stops in ascending index. In
    // keyboard mode the clickable pictures follow, in the order given.
    void finishBuilding(std::vector<TabStop> tabStops, std::vector<QWidget *> keyboardStops = {});
    // When the element with the focus has just been hidden, the focus goes on
    // to the next visible element of the order, or nowhere if none is shown.
    void settleFocus();
    // Keyboard mode: tells a screen reader what just happened, as an alert
    // it reads out wherever the focus is.
    void announce(const QString &text);
    // The focus goes to the first visible element of the order, as on show.
    void focusFirst();

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The first visible element of the tab order, where the focus goes on show.
    QWidget *firstInTabOrder() const;

    Input m_input;
    QLabel *m_announcer = nullptr; // made at the first announcement
    ClockFrame *m_clock;
    QWidget *m_mark = nullptr;
    QPoint m_origin;
    std::vector<QWidget *> m_tabOrder;
    bool m_shown = false;
};

// When every screen fills the display, the one window they are shown in, in
// turn: a screen is made a part of it rather than a window of its own, so
// that a step draws the new screen and makes no window.
class Stage : public QWidget {
    Q_OBJECT
public:
    Stage();
    // Shows s, the chain having hidden the screen before it; the window takes
    // its title and is shown, filling the display, with the first.
    void present(Screen &s);
    // Takes s, hidden, ahead of its turn.
    void hold(Screen &s);

signals:
    // The window's frame asked to close it (its close button, Alt+F4).
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace quiz::ui
