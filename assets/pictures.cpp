// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/picturetable.h"
#include "assets/text.h"

#include <QDir>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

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
