#pragma once
// Test support: start a quiz run, find elements by name, click at a point
// given in twips as a pupil's click lands, type text, drive clock ticks
// without waiting, and grab screens to PNG.

#include "app/quiz.h"
#include "ui/screen.h"

#include <QString>
#include <QTest>

#include <array>
#include <memory>

class QLineEdit;

namespace quiz::tasks {
class TaskScreen;
}

namespace quiz::test {

// One quiz run. The screens' timers are stopped as soon as each screen has
// started its own, so time only passes when a test ticks.
class Run {
public:
    explicit Run(app::RunState start = {});
    ~Run();

    app::ScreenChain &chain() { return *m_chain; }
    ui::Screen *screen(int n) const { return m_chain->screen(n); }
    ui::Screen *current() const { return screen(m_chain->current()); }

    // Whether screen n started a 1000-ms timer when it was loaded.
    bool timerStarted(int n) const { return m_timerStarted[n - 1]; }
    bool finished() const { return m_status >= 0; }
    int exitStatus() const { return m_status; }

    // One tick of screen n's timer, as its timeout delivers it.
    void tick(int n, int times = 1);
    // Steps the chain forward to screen n, whatever the state of the screens.
    void jumpTo(int n);

private:
    std::unique_ptr<app::ScreenChain> m_chain;
    std::array<bool, app::kScreenCount> m_timerStarted{};
    int m_status = -1;
};

QString str(const char *utf8);
using ui::qstr;

// The front-most visible element under a point given in twips, or null.
QWidget *elementAt(const ui::Screen *screen, int left, int top);
// The named element a widget belongs to (a combo box for its inner field).
QString nameOf(const QWidget *w);
// A left click where a pupil's would land: on whatever lies in front there.
// Returns the name of the element clicked ("" for the bare window).
QString clickAt(ui::Screen *screen, int left, int top);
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
// Saves a picture of the screen, in the folder named by QUIZ_GRAB_DIR if set.
void grab(ui::Screen *screen, const QString &file);

} // namespace quiz::test
