// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/packs.h"

#include "builtin/pictures.h"
#include "app/refusedpack.h"
#include "app/textcheck.h"
#include "pack/archive.h"
#include "pack/drawncache.h"
#include "builtin/export.h"

#include <QApplication>
#include <QTimer>

namespace quiz::app {

namespace {

void print(std::FILE *out, const QString &line)
{
    const QByteArray bytes = pack::printable(line).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
}

pack::Loaded loadPack(const QString &dir, pack::DrawnWhen when = pack::DrawnWhen::AllFirst,
                      std::shared_ptr<pack::DrawnCache> cache = nullptr)
{
    // The art of a pack may letter in the face the built-in art uses.
    assets::loadArtFonts();
    pack::Loaded loaded = pack::load(dir, when, std::move(cache));
    if (loaded.pack)
        std::ranges::move(textsCutOff(*loaded.pack), std::back_inserter(loaded.problems));
    return loaded;
}

// What a refused pack is told on the command line: each problem, then that it cannot be run.
void tellRefused(const QString &dir, const std::vector<pack::Problem> &problems, std::FILE *err)
{
    for (const pack::Problem &p : problems)
        print(err, pack::describe(p));
    print(err,
          QCoreApplication::translate("quiz::app::Packs",
                                      "instrument-quiz: the pack in %1 cannot be run; instrument-quiz --check-pack "
                                      "%1 lists what to mend")
              .arg(dir));
}

// Starts the late drawing on the first paint of any window.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(pack::LateDrawing &late) : QObject(&late), m_late(late)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, &m_late, &pack::LateDrawing::start);
            deleteLater();
        }
        return false;
    }

private:
    pack::LateDrawing &m_late;
    bool m_painted = false;
};

} // namespace

int checkPack(const QString &dir, std::FILE *out)
{
    const pack::Loaded loaded = loadPack(dir);
    for (const pack::Problem &p : loaded.problems)
        print(out, pack::describe(p));
    if (loaded.pack) {
        const pack::Quiz &quiz = loaded.pack->quiz();
        print(out,
              QCoreApplication::translate("quiz::app::Packs", "%1: the pack can be run: %2, %3")
                  .arg(dir,
                       QCoreApplication::translate("quiz::app::Packs", "%n task(s)", nullptr, int(quiz.tasks.size())),
                       QCoreApplication::translate("quiz::app::Packs", "%n item(s) in the final test", nullptr,
                                                   int(quiz.finalTest.items.size()))));
        return 0;
    }
    print(out, QCoreApplication::translate("quiz::app::Packs",
                                           "%1: the pack cannot be run until the errors above are mended")
                   .arg(dir));
    return 1;
}

int exportPack(const QString &dir, std::FILE *err)
{
    const std::optional<pack::Problem> problem =
        pack::isArchiveName(dir) ? pack::exportBuiltInArchive(dir) : pack::exportBuiltIn(dir);
    if (!problem)
        return 0;
    print(err, pack::describe(*problem));
    return 1;
}

pack::Loaded openPack(const QString &dir, std::FILE *err, pack::DrawnWhen when)
{
    // A run takes what an earlier run drew; a check draws everything again.
    pack::Loaded loaded = loadPack(dir, when, pack::DrawnCache::user());
    if (!loaded.pack) {
        tellRefused(dir, loaded.problems, err);
        return loaded;
    }
    for (const pack::Problem &p : loaded.problems)
        print(err, pack::describe(p));
    return loaded;
}

int showRefusedPack(const QString &dir, const std::vector<pack::Problem> &problems)
{
    // On a platform nobody looks at, such as offscreen, standard error is all there is.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        return 1;
    RefusedPackWindow window(dir, problems);
    window.exec();
    return 1;
}

void drawAlong(ScreenChain &chain, pack::LateDrawing &late, const QString &dir, std::FILE *err)
{
    chain.setGate([&late](int n) { return late.ready(n); });
    QObject::connect(&late, &pack::LateDrawing::drawn, &chain, &ScreenChain::proceed);
    QObject::connect(&late, &pack::LateDrawing::refused, &chain,
                     [&chain, dir, err](const std::vector<pack::Problem> &problems) {
                         tellRefused(dir, problems, err);
                         // The run ends here, and the program once its window is closed, not with the run.
                         QObject::disconnect(&chain, &ScreenChain::finished, qApp, nullptr);
                         chain.exit();
                         // Told where the run was shown, whatever the platform: it was looked at.
                         auto *window = new RefusedPackWindow(dir, problems);
                         window->setAttribute(Qt::WA_DeleteOnClose);
                         QObject::connect(window, &QDialog::finished, qApp, [] { QCoreApplication::exit(1); });
                         window->show();
                     });
}

void startAfterFirstPaint(pack::LateDrawing &late)
{
    new AfterFirstPaint(late);
}

} // namespace quiz::app
