// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/render.h"

#include <QDir>
#include <QFontDatabase>

// Q_INIT_RESOURCE has to be used outside any namespace, which is why these wrappers are global.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }
static void initArtResources() { Q_INIT_RESOURCE(art); }

namespace quiz::assets {

void useEmbeddedArt()
{
    // The initializer of a function-local static runs once, even with concurrent callers, so
    // resources are registered and fonts added a single time however often art is needed.
    static const bool ready = [] {
        initPictureResources();
        initArtResources();
        // The lettering of the art is in DejaVu Sans, which travels with the art.
        const QDir fonts(kArtFolder);
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    Q_UNUSED(ready);
}

namespace {

class OwnPictures final : public Catalogue {
public:
    const Picture *find(const QString &name) const override
    {
        // A linear search by name over the rows; null when no row matches.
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
        useEmbeddedArt();
        // The art is made ready before any drawing. madeScale gives 1 or 2 at those window ratios,
        // and the needed scale at any other.
        return m_art.pixmap(picture, picture, madeScale(needed, windowRatio));
    }

private:
    // Mutable so that the const pixmap() can use it.
    mutable BuiltArt m_art{kArtFolder, kDrawnFolder};
};

} // namespace

const Catalogue &ownPictures()
{
    static const OwnPictures pictures;
    return pictures;
}

QIcon windowIcon()
{
    // The art is made ready first so that the drawn folder's files can be listed. The icon is
    // built once and then returned as it is.
    useEmbeddedArt();
    static const QIcon icon = [] {
        QIcon i;
        const QDir pictures(kDrawnFolder);
        // Each matching file adds one size to the icon; when none match, the icon stays null.
        for (const QString &file : pictures.entryList({QStringLiteral("icon-*.png")}))
            i.addFile(pictures.filePath(file));
        return i;
    }();
    return icon;
}

} // namespace quiz::assets
