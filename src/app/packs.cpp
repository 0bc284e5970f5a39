// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/packs.h"

#include "builtin/pictures.h"
#include "app/refusedpack.h"
#include "app/textcheck.h"
#include "pack/archive.h"
#include "builtin/export.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace quiz::app {

namespace {

void print(std::FILE *out, const QString &line)
{
    const QByteArray bytes = pack::printable(line).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
}

pack::Loaded loadPack(const QString &dir)
{
    // The art of a pack may letter in the face the built-in art uses.
    assets::loadArtFonts();
    pack::Loaded loaded = pack::load(dir);
    if (loaded.pack)
        std::ranges::move(textsCutOff(*loaded.pack), std::back_inserter(loaded.problems));
    return loaded;
}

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

pack::Loaded openPack(const QString &dir, std::FILE *err)
{
    pack::Loaded loaded = loadPack(dir);
    for (const pack::Problem &p : loaded.problems)
        print(err, pack::describe(p));
    if (!loaded.pack)
        print(err,
              QCoreApplication::translate("quiz::app::Packs",
                                          "instrument-quiz: the pack in %1 cannot be run; instrument-quiz --check-pack "
                                          "%1 lists what to mend")
                  .arg(dir));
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

} // namespace quiz::app
