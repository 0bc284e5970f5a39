#include "assets/pictures.h"

#include "assets/picturetable.h"
#include "assets/text.h"

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quiz::assets {

QPixmap pixmap(const Picture &picture, qreal devicePixelRatio)
{
    static const bool ready = (initPictureResources(), true);
    Q_UNUSED(ready);
    static std::array<std::array<QPixmap, kScales.size()>, kPictures.size()> cache;

    const auto row = std::size_t(&picture - kPictures.data());
    Q_ASSERT_X(row < kPictures.size(), "assets::pixmap", "not a row of the picture table");
    const std::size_t scaleIndex = devicePixelRatio > 1.0 ? 1 : 0;
    QPixmap &pm = cache[row][scaleIndex];
    if (pm.isNull()) {
        const int scale = kScales[scaleIndex];
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        pm.load(QStringLiteral(":/pictures/%1%2.png").arg(qstr(picture.name), suffix));
        pm.setDevicePixelRatio(scale);
    }
    return pm;
}

QPixmap pixmap(std::string_view name, qreal devicePixelRatio)
{
    const Picture *p = find(name);
    return p ? pixmap(*p, devicePixelRatio) : QPixmap();
}

} // namespace quiz::assets
