// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "builtin/pictures.h"

#include "assets/render.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>

// Q_INIT_RESOURCE cannot be used inside a namespace, so both calls stay at file scope.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }
static void initArtResources() { Q_INIT_RESOURCE(art); }

namespace quiz::assets {

void useEmbeddedArt()
{
    // A static's initialiser runs once, even when first calls come from two threads together, so
    // each resource is registered once.
    static const bool ready = [] {
        initPictureResources();
        initArtResources();
        return true;
    }();
    Q_UNUSED(ready);
}

void loadArtFonts()
{
    // The embedded art comes first, so the art folder exists before its faces are listed.
    useEmbeddedArt();
    useFontsBeside(kArtFolder);
}

namespace {

class OwnPictures final : public Catalogue {
public:
    const Picture *find(const QString &name) const override
    {
        for (const Picture &p : ownPictureRows())
            if (p.name == name)
                return &p;
        return nullptr;
    }
    std::vector<const Picture *> rows() const override
    {
        std::vector<const Picture *> all;
        for (const Picture &p : ownPictureRows())
            all.push_back(&p);
        return all;
    }
    QPixmap pixmap(const Picture &picture, qreal needed, qreal windowRatio) const override
    {
        // Every screen shows lights and an arrow: each is made once a scale
        // and shared, as small as they are.
        const qreal scale = madeScale(needed, windowRatio);
        // Own pictures are never fragments, so each is passed as its own photograph. A light
        // needed at 1.5 in a window of ratio 1 is made at 2 and kept as "LightRed@2".
        const QString key = picture.name + u'@' + QString::number(scale);
        auto made = m_made.constFind(key);
        if (made == m_made.constEnd()) {
            useEmbeddedArt();
            // Connected on the first insertion only, so a single connection empties the cache when
            // the application goes.
            if (m_made.isEmpty()) // pixmaps go with the application that made them
                QObject::connect(qApp, &QObject::destroyed, [this] { m_made.clear(); });
            made = m_made.insert(key, m_art.pixmap(picture, picture, scale));
        }
        return *made;
    }

private:
    // Mutable because pixmap is const yet fills these caches.
    mutable BuiltArt m_art{kArtFolder, kDrawnFolder};
    mutable QHash<QString, QPixmap> m_made; // by name and scale
};

} // namespace

const Catalogue &ownPictures()
{
    static const OwnPictures pictures;
    return pictures;
}

QIcon windowIcon()
{
    useEmbeddedArt();
    // Built once, after the embedded pictures are known, from every icon-*.png in the drawn
    // folder.
    static const QIcon icon = [] {
        QIcon i;
        const QDir pictures(kDrawnFolder);
        for (const QString &file : pictures.entryList({QStringLiteral("icon-*.png")}))
            i.addFile(pictures.filePath(file));
        return i;
    }();
    return icon;
}

} // namespace quiz::assets
