// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/picturetable.h"
#include "assets/text.h"

#include "assets/render.h"

#include <QDir>
#include <QFile>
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

void loadArtFonts()
{
    static const bool ready = [] {
        initArtResources();
        const QDir fonts(QStringLiteral(":/art"));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    Q_UNUSED(ready);
}

QByteArray artSource(std::string_view art)
{
    initArtResources();
    QFile file(QStringLiteral(":/art/%1.svg").arg(qstr(art)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPixmap rendered(const Picture &picture, qreal devicePixelRatio)
{
    loadArtFonts();
    static ArtDrawer drawer;
    const Picture &source = picture.isFragment() ? *find(picture.photo) : picture;
    const QString art = QStringLiteral(":/art/%1.svg").arg(qstr(source.art));
    return drawer.draw(picture, source, [&](int w, int h) { return renderArt(art, w, h); }, devicePixelRatio);
}

namespace {

class BuiltInPictures final : public Catalogue {
public:
    const Picture *find(std::string_view name) const override { return assets::find(name); }
    QPixmap pixmap(const Picture &picture, qreal needed, qreal windowRatio) const override
    {
        // The embedded renderings serve scales 1 and 2; any other is drawn
        // from the art at that scale, so that it is as sharp as the text beside it.
        const qreal scale = madeScale(needed, windowRatio);
        return scale == 1.0 || scale == 2.0 ? assets::pixmap(picture, scale) : rendered(picture, scale);
    }
};

} // namespace

const Catalogue &builtInPictures()
{
    static const BuiltInPictures pictures;
    return pictures;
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
