// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiztest.h"

#include "app/packs.h"
#include "screens/taskscreen.h"

#include <QApplication>

#include <cmath>
#include <QPainter>
#include <QSvgRenderer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>

namespace quiz::test {

// Only records that the clock runs and at what interval; no real timer is started, so time passes
// only through tick(), and clockRunning reads the interval back to check for one second.
void ManualTicker::start(std::chrono::milliseconds interval)
{
    m_running = true;
    m_interval = interval;
}

void ManualTicker::tick()
{
    if (m_running)
        emit ticked();
}

const pack::Pack &testPack()
{
    // The pack is opened once, on the first call, and kept for the rest of the test program; a
    // null pointer records that QUIZ_PACK was unset, so the built-in pack is returned instead.
    static const std::unique_ptr<pack::Pack> pack = []() -> std::unique_ptr<pack::Pack> {
        const QString dir = qEnvironmentVariable("QUIZ_PACK");
        if (dir.isEmpty())
            return nullptr;
        // Read as --pack reads it; its problems go to standard error.
        pack::Loaded opened = app::openPack(dir, stderr);
        // A named folder that cannot be opened ends the test program at once rather than quietly
        // testing the built-in pack.
        if (!opened.pack)
            qFatal("QUIZ_PACK names a pack that cannot be run: %s", qPrintable(dir));
        return std::move(opened.pack);
    }();
    return pack ? *pack : pack::builtIn();
}

// Each clock the quiz asks for is a ManualTicker created with the given owner; ticker(n) later
// looks for it among the screen's direct children.
Run::Run(app::RunState start, ui::Input input, const pack::Pack &pack,
         const std::function<void(app::ScreenChain &)> &beforeStart, std::optional<std::uint32_t> seed)
    : m_chain(app::makeQuiz(start, [](QObject *owner) { return new ManualTicker(owner); }, input, pack, seed))
{
    // Otherwise closing the last quiz window could quit the application while the test still runs.
    QApplication::setQuitOnLastWindowClosed(false);
    // m_status stays -1 until the chain reports finished, which is what finished() tests; the
    // chain as context ends the connection with it.
    QObject::connect(m_chain.get(), &app::ScreenChain::finished, m_chain.get(),
                     [this](int status) { m_status = status; });
    // beforeStart runs after the finished connection and before start(), so a test can prepare the
    // chain before its first screen appears.
    if (beforeStart)
        beforeStart(*m_chain);
    m_chain->start();
}

Run::~Run() = default;

ManualTicker *Run::ticker(int n) const
{
    return screen(n)->findChild<ManualTicker *>(QString(), Qt::FindDirectChildrenOnly);
}

bool Run::clockRunning(int n) const
{
    using namespace std::chrono_literals;
    // Both checks are needed: a clock that was stopped, or started at another interval, reads
    // false.
    return ticker(n)->isRunning() && ticker(n)->interval() == 1000ms;
}

void Run::tick(int n, int times)
{
    for (int i = 0; i < times; ++i)
        ticker(n)->tick();
}

void Run::jumpTo(int n)
{
    // Each step asks the chain to leave its current screen whatever that screen's state; the loop
    // stops at n or when the chain has ended.
    while (m_chain->current() < n && !m_chain->ended())
        m_chain->step(m_chain->current());
}

QWidget *elementAt(const ui::Screen *screen, int left, int top)
{
    // Twips become pixels offset by the screen's origin, the same conversion clickAt uses, so both
    // agree on which widget is hit.
    return screen->childAt(screen->origin() + ui::toPixels(left, top));
}

QString nameOf(const QWidget *w)
{
    // Climbs through parents to the first real object name, passing over Qt's own qt_ children; a
    // click on a combo box's inner line edit skips that edit and returns the combo box's name.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w->parentWidget()))
            continue; // the inner field of a list
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return {};
}

QString clickAt(ui::Screen *screen, int left, int top)
{
    return clickAtPixel(screen, screen->origin() + ui::toPixels(left, top));
}

QString clickAtPixel(ui::Screen *screen, QPoint at)
{
    // childAt gives the front-most child under the point; with none there the screen itself is
    // clicked and the empty name tells so.
    QWidget *target = screen->childAt(at);
    if (!target)
        target = screen;
    // QTest::mouseClick takes a position local to the widget it is given, hence the mapping.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(screen, at));
    return target == screen ? QString() : nameOf(target);
}

QString clickOn(ui::Screen *screen, const char *name)
{
    QWidget *w = screen->findChild<QWidget *>(qstr(name));
    Q_ASSERT(w);
    // Clipping to the screen first keeps the click inside the window when an element reaches past
    // its edge; going through clickAtPixel means a widget lying in front takes the click and its
    // name comes back instead.
    const QRect r = w->geometry().intersected(screen->rect());
    const QPoint c = r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
    return clickAtPixel(screen, c);
}

void typeText(QWidget *w, const QString &text)
{
    // keyClicks would pass the text through Latin-1; send each character as is.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void pressKey(ui::Screen *screen, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget *w = screen->focusWidget();
    QTest::keyClick(w ? w : screen, key, mods);
}

void replaceText(QLineEdit *field, const QString &text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

bool solveTask(tasks::TaskScreen *screen)
{
    // Each click runs before landed is read, so one stray click makes the result false while every
    // remaining click is still made.
    bool landed = true;
    for (const pack::Fragment &f : screen->task().fragments) {
        // Per fragment the button comes before its loose picture, e.g. fragment 3 clicks Command3
        // then Image3.
        for (const char *stem : {"Command", "Image"}) {
            const QString name = QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(f.number);
            landed = clickOn(screen, qPrintable(name)) == name && landed;
        }
    }
    auto *combo = screen->findChild<QComboBox *>(QStringLiteral("Combo1"));
    // The answer is chosen by index, not typed; findText gives -1 when the answer is absent, which
    // clears the choice.
    combo->setCurrentIndex(combo->findText(screen->task().answer, Qt::MatchExactly));
    landed = clickOn(screen, "ImageRed2") == QLatin1String("ImageRed2") && landed;
    return landed && isShown(screen, "ImageGreen2") && isShown(screen, "ImageNext");
}

bool isShown(const ui::Screen *screen, const char *name)
{
    const QWidget *w = screen->findChild<QWidget *>(qstr(name));
    // isVisibleTo judges visibility relative to the screen, so the result does not depend on the
    // window itself being shown.
    return w && w->isVisibleTo(screen);
}

QString labelText(const ui::Screen *screen, const char *name)
{
    const auto *l = screen->findChild<QLabel *>(qstr(name));
    // A missing label gives a marker text, so a comparison fails with a readable value instead of
    // a null dereference.
    return l ? l->text() : QStringLiteral("<missing>");
}

QStringList listing(const QString &dir)
{
    QStringList rows;
    // Hidden and system entries are included and subfolders walked, so anything written anywhere
    // under dir shows up.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo &info = it.fileInfo();
        // Links are tested first because isDir and isFile follow a link to its target.
        const char *kind = info.isSymLink() ? "link" : info.isDir() ? "dir" : info.isFile() ? "file" : "other";
        QString row = QStringLiteral("%1 %2 %3").arg(it.filePath(), QLatin1String(kind)).arg(info.size());
        if (info.isSymLink())
            row += u' ' + info.symLinkTarget();
        else if (info.isFile())
            row += u' ' + QString::number(info.lastModified().toMSecsSinceEpoch());
        rows << row;
    }
    // Sorting makes two listings comparable whatever order the iterator walked in.
    rows.sort();
    return rows;
}

void grab(QWidget *widget, const QString &file)
{
    const QString dir = qEnvironmentVariable("QUIZ_GRAB_DIR");
    if (dir.isEmpty())
        return;
    // mkpath also creates any missing parent folders.
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(file));
}

QImage artAt(const assets::Picture &photo, qreal ratio)
{
    QSvgRenderer svg(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/builtin/%1").arg(photo.art));
    // The size is the picture's size times ratio, rounded to nearest: 120 by 80 at ratio 1.5 gives
    // 180 by 120.
    QImage img(int(std::lround(photo.width * ratio)), int(std::lround(photo.height * ratio)),
               QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so it is cleared before the SVG is drawn.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(QPointF(0, 0), img.size()));
    // The painter must end before the image is converted; RGB32 then drops the alpha channel.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace quiz::test
