// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/pictures.h"

#include "assets/picturetable.h"
#include "assets/text.h"

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quiz::assets {

QPixmap pixmap(const Picture &picture, qreal devicePixelRatio)
{
    static const bool ready = (initPictureResources(), true);
    Q_UNUSED(ready);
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

} // namespace quiz::assets
