// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test support: start a quiz run, find elements by name, click at a point
// given in twips as a pupil's click lands, type text, drive clock ticks
// without waiting, and grab screens to PNG.

#include "app/quiz.h"
#include "assets/picture.h"
#include "assets/text.h"
#include "ui/screen.h"

#include <QImage>
#include <QString>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

class QLineEdit;

namespace quiz::tasks {
class TaskScreen;
}

namespace quiz::test {

// A screen's clock that ticks only when a test says so, and tells whether
// it runs and at what interval.
class ManualTicker : public app::Ticker {
    Q_OBJECT
public:
    using Ticker::Ticker;

    void start(std::chrono::milliseconds interval) override;
    void stop() override { m_running = false; }
    bool isRunning() const { return m_running; }
    std::chrono::milliseconds interval() const { return m_interval; }
    // One tick, as a running timer delivers it; a stopped one delivers none.
    void tick();

private:
    bool m_running = false;
    std::chrono::milliseconds m_interval{0};
};

// The pack the tests run: the built-in one, or the pack in the folder named
// by QUIZ_PACK if set, so that any test can run again on an exported pack.
const pack::Pack &testPack();
// Its quiz.
inline const pack::Quiz &testQuiz() { return testPack().quiz(); }

// One quiz run, its clocks driven by the test: time only passes when a test ticks.
class Run {
public:
    // A pack that shuffles is shown in the orders drawn from seed, or from one of its own when none is given.
    explicit Run(app::RunState start = {}, ui::Input input = ui::Input::Mouse, const pack::Pack &pack = testPack(),
                 const std::function<void(app::ScreenChain &)> &beforeStart = {},
                 std::optional<std::uint32_t> seed = std::nullopt);
    ~Run();

    app::ScreenChain &chain() { return *m_chain; }
    ui::Screen *screen(int n) const { return m_chain->screen(n); }
    ui::Screen *current() const { return screen(m_chain->current()); }
    ManualTicker *ticker(int n) const;

    // Whether screen n's clock is running at one tick a second.
    bool clockRunning(int n) const;
    bool finished() const { return m_status >= 0; }
    int exitStatus() const { return m_status; }

    // Ticks of screen n's clock, delivered only while it runs.
    void tick(int n, int times = 1);
    // Steps the chain forward to screen n, whatever the state of the screens.
    void jumpTo(int n);

private:
    std::unique_ptr<app::ScreenChain> m_chain;
    int m_status = -1;
};

// The front-most visible element under a point given in twips, or null.
QWidget *elementAt(const ui::Screen *screen, int left, int top);
// The named element a widget belongs to (a combo box for its inner field).
QString nameOf(const QWidget *w);
// A left click where a pupil's would land: on whatever lies in front there.
// Returns the name of the element clicked ("" for the bare window).
QString clickAt(ui::Screen *screen, int left, int top);
// The same at a point of the window, in its pixels.
QString clickAtPixel(ui::Screen *screen, QPoint at);
// Clicks the middle of the visible part of a named element.
QString clickOn(ui::Screen *screen, const char *name);
// Types text (Cyrillic included) into a widget, a key at a time.
void typeText(QWidget *w, const QString &text);
// Replaces a field's text by selecting it all and typing anew.
void replaceText(QLineEdit *field, const QString &text);
// Solves a task screen as a pupil does: each button then its loose picture,
// the answer chosen from the list, the red check light. True if every click
// landed where meant and the screen ended named.
bool solveTask(tasks::TaskScreen *screen);
// Presses a key on the widget that has the keyboard focus in the screen.
void pressKey(ui::Screen *screen, Qt::Key key, Qt::KeyboardModifiers mods = {});
bool isShown(const ui::Screen *screen, const char *name);
QString labelText(const ui::Screen *screen, const char *name);
// Every file and folder under dir with its kind, size and time (a link with
// its target), to see that reading a pack wrote nothing.
QStringList listing(const QString &dir);
// Saves a picture of the screen, or of any window, in the folder named by QUIZ_GRAB_DIR if set.
void grab(QWidget *widget, const QString &file);
// The art of a built-in picture drawn at ratio times its size, as the SVG renderer draws it.
QImage artAt(const assets::Picture &photo, qreal ratio);

} // namespace quiz::test
