#include "assets/pictures.h"

#include "assets/picturetable.h"

#include <QHash>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quiz::assets {

QPixmap pixmap(std::string_view name, qreal devicePixelRatio)
{
    static const bool ready = (initPictureResources(), true);
    Q_UNUSED(ready);
    static QHash<QString, QPixmap> cache;

    if (!find(name))
        return {};
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QString base = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString key = scale == 1 ? base : base + QStringLiteral("@2x");
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pm(QStringLiteral(":/pictures/%1.png").arg(key));
    pm.setDevicePixelRatio(scale);
    cache.insert(key, pm);
    return pm;
}

} // namespace quiz::assets
