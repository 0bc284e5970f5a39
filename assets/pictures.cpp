// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/picturetable.h"
#include "assets/text.h"

#include "assets/render.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

#include <cmath>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }
static void initArtResources() { Q_INIT_RESOURCE(art); }

namespace quiz::assets {

namespace {
void ensureResources()
{
    static const bool ready = (initPictureResources(), true);
    Q_UNUSED(ready);
}
} // namespace

QPixmap pixmap(const Picture &picture, qreal devicePixelRatio)
{
    ensureResources();
    const int scale = devicePixelRatio > 1.0 ? kScales.back() : kScales.front();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    // Named as PNG, so that no other image reader is asked first.
    QPixmap pm(QStringLiteral(":/pictures/%1%2.png").arg(qstr(picture.name), suffix), "PNG");
    pm.setDevicePixelRatio(scale);
    return pm;
}

QPixmap pixmap(std::string_view name, qreal devicePixelRatio)
{
    const Picture *p = find(name);
    return p ? pixmap(*p, devicePixelRatio) : QPixmap();
}

QPixmap rendered(const Picture &picture, qreal devicePixelRatio)
{
    // The art's lettering is in DejaVu Sans, which travels with the art.
    static const bool ready = [] {
        initArtResources();
        const QDir fonts(QStringLiteral(":/art"));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    Q_UNUSED(ready);
    static QHash<QString, QImage> drawn; // by name and ratio

    const Picture &source = picture.isFragment() ? *find(picture.photo) : picture;
    const QString key = qstr(source.name) + QStringLiteral("@") + QString::number(devicePixelRatio);
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd()) {
        const QImage art = renderArt(QStringLiteral(":/art/%1.svg").arg(qstr(source.art)),
                                     int(std::lround(source.width * devicePixelRatio)),
                                     int(std::lround(source.height * devicePixelRatio)));
        it = drawn.insert(key, finishAlpha(art, source.alpha));
    }
    QImage img = picture.isFragment() ? it->copy(scaledRegion(picture.region, devicePixelRatio)) : *it;
    img.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(img);
}

QIcon windowIcon()
{
    ensureResources();
    static const QIcon icon = [] {
        QIcon i;
        const QDir pictures(QStringLiteral(":/pictures"));
        for (const QString &file : pictures.entryList({QStringLiteral("icon-*.png")}))
            i.addFile(pictures.filePath(file));
        return i;
    }();
    return icon;
}

} // namespace quiz::assets
