#pragma once
// One screen of the quiz: a top-level window with its caption, the common
// icon, a fixed client area, the clock frame, the maker's mark and the timer.
// Screens build their own elements on top, back to front, then call
// finishBuilding() to settle stacking and keyboard focus.

#include "ui/clockframe.h"
#include "ui/elements.h"

#include <QTimer>
#include <QWidget>

#include <span>
#include <vector>

namespace quiz::ui {

// The client area of the task screens and of the results screen, in twips.
inline constexpr int kTaskScreenWidth = 11310;
inline constexpr int kTaskScreenHeight = 8520;

struct ScreenSpec {
    std::string_view name;    // Form1 .. Form10
    std::string_view caption; // empty: the title bar shows no text
    int width, height;        // client area, twips
    ClockSize clock;
    int clockLeft, clockTop;  // twips
    LabelSpec mark;           // the maker's mark "Е.Л.Р."
};

// The maker's mark in the bottom-left corner, the same on every screen but for its place.
constexpr LabelSpec makersMark(std::string_view name, int left, int top)
{
    // The design's default face: the sans stand-in at 11 px, which fits the 33-px box.
    return {.name = name, .rect = {left, top, 495, 255}, .text = "Е.Л.Р.", .font = {Face::Sans, 11}};
}

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const ScreenSpec &def);

    QTimer *timer() const { return m_timer; }
    ClockFrame *clock() const { return m_clock; }

    template <class T = QWidget>
    T *element(std::string_view name) const
    {
        return findChild<T *>(qstr(name));
    }

    // Place the window in the middle of its screen.
    void centre();

signals:
    // The pupil has finished this screen and clicked its arrow.
    void nextRequested();
    // The pupil asked to end the program ("Выход").
    void exitRequested();
    // The window's frame asked to close it (its close button, Alt+F4).
    void closeRequested();

protected:
    void finishBuilding(std::span<const std::string_view> tabOrder);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The first visible element of the tab order, where the focus goes on show.
    QWidget *firstInTabOrder() const;

    QTimer *m_timer;
    ClockFrame *m_clock;
    std::vector<QWidget *> m_tabOrder;
    bool m_shown = false;
};

} // namespace quiz::ui
