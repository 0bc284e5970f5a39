// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time picture maker: reads the built-in quiz from its pack as the
// program reads any pack, renders each art file at every pixel size the quiz
// shows it (and at higher device pixel ratios), with the program's own
// icon, lights and arrow, and writes lossless PNGs plus a Qt resource list
// into the build tree. Fragments are cut from these when they are shown.
// Optionally draws a contact sheet and the desktop icon set. Output is
// byte-for-byte reproducible.

#include "assets/picture.h"
#include "assets/render.h"
#include "pack/pack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

using namespace quiz::assets;

namespace {

using quiz::pack::Problem;

// Problems are said as the program says a pack's: the file, then what is wrong.
void say(const Problem &problem) { std::fprintf(stderr, "%s\n", qPrintable(quiz::pack::describe(problem))); }

[[noreturn]] void fail(const Problem &problem)
{
    say(problem);
    std::exit(1);
}

// A mistake on the command line.
[[noreturn]] void usage(const QString &what) { fail({QStringLiteral("picmaker"), {}, what}); }

QImage render(const QString &svgPath, int w, int h)
{
    const QImage img = renderArt(svgPath, w, h);
    if (img.isNull())
        fail({svgPath, {}, QStringLiteral("cannot be read as SVG art")});
    return img;
}

QImage finish(const QImage &img, Alpha alpha, const QString &name)
{
    QString problem;
    QImage done = finishAlpha(img, alpha, &problem);
    if (!problem.isEmpty())
        fail({name, {}, problem});
    return done;
}

void save(const QImage &img, const QString &path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "PNG") || !f.commit())
        fail({path, {}, QStringLiteral("cannot be written")});
}

QString fileName(const Picture &p, int scale) { return drawnFileName(p.art, p.width, p.height, scale); }

// A drawing as the program takes it: its pixels.
void savePixels(const QImage &img, const QString &path)
{
    QSaveFile f(path);
    const QByteArray data = drawnPixels(img);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        fail({path, {}, QStringLiteral("cannot be written")});
}

// The pack in dir, read and checked as the program reads it; its problems stop the build.
std::unique_ptr<quiz::pack::Pack> readPack(const QString &dir)
{
    quiz::pack::Loaded loaded = quiz::pack::load(dir);
    if (!loaded.pack) {
        for (const Problem &p : loaded.problems)
            say(p);
        fail({dir, {}, QStringLiteral("the pack cannot be read until the errors above are mended")});
    }
    return std::move(loaded.pack);
}

// One picture on the contact sheet, with the regions outlined on it.
struct SheetItem {
    QString title;
    QImage img;
    std::vector<std::pair<QString, Region>> regions; // fragment name and region
};

// Every drawing made, at 1x with its file's name, then each photograph with its regions.
std::vector<SheetItem> builtInItems(const std::vector<Picture> &drawings, const QHash<QString, QImage> &made,
                                    const quiz::pack::Pack &pack)
{
    std::vector<SheetItem> items;
    for (const Picture &p : drawings)
        if (made.contains(fileName(p, 1)))
            items.push_back({fileName(p, 1), made.value(fileName(p, 1)), {}});
    for (const quiz::pack::Task &t : pack.quiz().tasks) {
        const Picture *photo = pack.pictures().find(quiz::pack::taskPicture(t.number, 1));
        if (!made.contains(fileName(*photo, 1)))
            continue;
        SheetItem item{photo->name + " regions", made.value(fileName(*photo, 1)), {}};
        for (const quiz::pack::Fragment &f : t.fragments)
            item.regions.emplace_back(QStringLiteral("Image%1").arg(f.number),
                                      pack.pictures().find(quiz::pack::taskPicture(t.number, f.number))->region);
        items.push_back(item);
    }
    return items;
}

// A teacher's pack: each task's photograph with its regions, and the final test's pictures.
std::vector<SheetItem> packItems(const QString &dir)
{
    const std::unique_ptr<quiz::pack::Pack> pack = readPack(dir);
    const quiz::pack::Quiz &quiz = pack->quiz();
    const quiz::assets::Catalogue &pictures = pack->pictures();
    const QString name = QDir(dir).dirName();
    std::vector<SheetItem> items;
    for (const quiz::pack::Task &t : quiz.tasks) {
        const Picture *photo = pictures.find(quiz::pack::taskPicture(t.number, 1));
        SheetItem item{QStringLiteral("%1: %2 regions").arg(name, photo->name),
                       pictures.pixmap(*photo, 1.0, 1.0).toImage(), {}};
        for (const quiz::pack::Fragment &f : t.fragments)
            item.regions.emplace_back(QStringLiteral("Image%1").arg(f.number),
                                      pictures.find(quiz::pack::taskPicture(t.number, f.number))->region);
        items.push_back(item);
    }
    for (const quiz::pack::NamingItem &i : quiz.finalTest.items)
        items.push_back({QStringLiteral("%1: %2").arg(name, i.picture),
                         pictures.pixmap(*pictures.find(i.picture), 1.0, 1.0).toImage(), {}});
    return items;
}

void writeContactSheet(const std::vector<SheetItem> &items, const QString &path)
{
    const int margin = 12, gap = 16, label = 16, width = 1400;
    std::vector<QPoint> at;
    int x = margin, y = margin, rowH = 0;
    for (const SheetItem &it : items) {
        const int w = std::max(it.img.width(), 90), h = it.img.height() + label;
        if (x + w > width - margin) {
            x = margin;
            y += rowH + gap;
            rowH = 0;
        }
        at.emplace_back(x, y);
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    QImage sheet(width, y + rowH + margin, QImage::Format_RGB32);
    sheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 160, 0), Qt::magenta, QColor(255, 128, 0)};
    for (size_t i = 0; i < items.size(); ++i) {
        const SheetItem &it = items[i];
        p.setPen(Qt::black);
        p.drawText(at[i] + QPoint(0, 11), it.title);
        const QPoint origin = at[i] + QPoint(0, label);
        p.drawImage(origin, it.img);
        int c = 0;
        for (const auto &[fragment, region] : it.regions) {
            p.setPen(QPen(colours[c++ % 5], 1));
            p.drawRect(QRect(origin + QPoint(region.x0, region.y0), QSize(region.width() - 1, region.height() - 1)));
            p.drawText(origin + QPoint(region.x0 + 3, region.y0 + 12), fragment);
        }
    }
    p.end();
    save(sheet, path);
}

void writeResourceList(const QStringList &files, const QString &path)
{
    QSaveFile qrc(path);
    if (!qrc.open(QIODevice::WriteOnly))
        fail({path, {}, QStringLiteral("cannot be written")});
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString &f : files)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    if (!qrc.commit())
        fail({path, {}, QStringLiteral("cannot be written")});
}

} // namespace

int main(int argc, char **argv)
{
    // Lettering in the art needs fonts, and fonts need a GUI application;
    // no display is wanted at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Options come in pairs after the two folders.
    if (args.size() < 3 || args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: picmaker ART_DIR OUT_DIR [--sheet PNG] [--icons DIR]"
                             " [--icon-name NAME] [--icon-sizes PX,PX...] [--only ART,ART...]"
                             " [--report 1] [--pack DIR]...\n"
                             "With --only, no resource list is written: it would name only some"
                             " of the pictures.\n");
        return 2;
    }
    const QDir artDir(args[1]);
    const QDir outDir(args[2]);
    QString sheetPath, iconDir, iconName = QStringLiteral("instrument-quiz");
    QStringList only; // art names to make; all when empty (a quick look while drawing)
    QStringList packs; // teachers' packs to show on the sheet too
    QList<int> iconSizes; // in pixels, one square icon each
    bool report = false;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sheet")
            sheetPath = args[i + 1];
        else if (args[i] == "--icons")
            iconDir = args[i + 1];
        else if (args[i] == "--icon-name")
            iconName = args[i + 1];
        else if (args[i] == "--icon-sizes") {
            iconSizes.clear();
            for (const QString &px : args[i + 1].split(',')) {
                const int size = px.toInt();
                if (size <= 0)
                    usage("--icon-sizes takes pixel sizes such as 16,32: " + args[i + 1]);
                iconSizes << size;
            }
        } else if (args[i] == "--pack")
            packs << args[i + 1];
        else if (args[i] == "--only")
            only = args[i + 1].split(',');
        else if (args[i] == "--report")
            report = args[i + 1] == "1";
        else
            usage("unknown option " + args[i]);
    }
    if (!iconDir.isEmpty() && iconSizes.isEmpty())
        usage(QStringLiteral("--icons needs --icon-sizes"));
    if (!QDir().mkpath(outDir.path()))
        fail({outDir.path(), {}, QStringLiteral("cannot be made as a folder")});

    // Each art file once at each size it is shown at 1x: the built-in
    // quiz's, then the program's own.
    const std::unique_ptr<quiz::pack::Pack> pack = readPack(artDir.path());
    std::vector<Picture> drawings;
    const auto add = [&](const Picture &p) {
        const auto same = std::ranges::find_if(drawings, [&](const Picture &d) { return fileName(d, 1) == fileName(p, 1); });
        if (same == drawings.end())
            drawings.push_back(p);
        else if (same->alpha != p.alpha)
            fail({p.art, {}, QStringLiteral("is shown at one size both opaque and transparent")});
    };
    for (const Picture *p : pack->pictures().rows())
        if (!p->isFragment())
            add(*p);
    for (const Picture &p : ownPictureRows())
        add(p);

    QHash<QString, QImage> made; // by file name
    QStringList files;
    for (int scale : kScales) {
        for (const Picture &p : drawings) {
            if (!only.isEmpty() && !only.contains(QFileInfo(p.art).completeBaseName()))
                continue;
            const QImage img = finish(render(artDir.filePath(p.art), p.width * scale, p.height * scale), p.alpha,
                                      p.art);
            const QString name = fileName(p, scale);
            savePixels(img, outDir.filePath(name));
            made.insert(name, img);
            files << name;
            if (report && scale == 1) {
                int clear = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        clear += qAlpha(img.pixel(x, y)) == 0;
                std::printf("%s %dx%d transparent=%d\n", qPrintable(name), img.width(), img.height(), clear);
            }
        }
    }

    if (!sheetPath.isEmpty()) {
        std::vector<SheetItem> items = builtInItems(drawings, made, *pack);
        for (const QString &other : packs) {
            const std::vector<SheetItem> more = packItems(other);
            items.insert(items.end(), more.begin(), more.end());
        }
        writeContactSheet(items, sheetPath);
    }

    if (!iconDir.isEmpty() && (only.isEmpty() || only.contains("icon"))) {
        const Picture *icon = &ownPictureRows()[0];
        for (int px : iconSizes) {
            const QString dir = QStringLiteral("%1/%2x%2/apps").arg(iconDir).arg(px);
            QDir().mkpath(dir);
            const QImage img = finish(render(artDir.filePath(icon->art), px, px), Alpha::Opaque, "icon");
            save(img, dir + "/" + iconName + ".png");
            // The windows carry every size too.
            const QString name = QStringLiteral("icon-%1.png").arg(px);
            save(img, outDir.filePath(name));
            files << name;
        }
    }
    if (only.isEmpty())
        writeResourceList(files, outDir.filePath("pictures.qrc"));
    return 0;
}
