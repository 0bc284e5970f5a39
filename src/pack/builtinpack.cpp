// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packsource.h"

#include "assets/render.h"
#include "pack/packpictures.h"

#include <QCoreApplication>
#include <QResource>

namespace quiz::pack {

namespace {

// The program's own pictures, drawn when it was built.
class BuiltPictures final : public PackPictures {
public:
    BuiltPictures(const QString &artFolder, const QString &drawnFolder)
        : m_built(std::make_unique<assets::BuiltArt>(artFolder, drawnFolder))
    {
    }

    QPixmap pixmap(const assets::Picture &picture, qreal needed, qreal windowRatio) const override
    {
        return m_built->pixmap(picture, photoOf(picture), madeScale(needed, windowRatio));
    }

private:
    std::unique_ptr<assets::BuiltArt> m_built;
};

// Its art was drawn when it was built, at the sizes its quiz gives: none is
// read or drawn here.
class BuiltInPack final : public PackSource {
public:
    BuiltInPack(const QString &artFolder, const QString &drawnFolder)
        : PackSource(true), m_folder(artFolder), m_pictures(std::make_unique<BuiltPictures>(artFolder, drawnFolder))
    {
    }

    QString where() const override { return QCoreApplication::translate("quiz::pack::Loader", "the program"); }
    bool sizesGiven() const override { return true; }
    bool open(PictureRef &ref, const Place &, JsonReader &) override { return ref.drawing = true; }
    const assets::Picture &add(const assets::Picture &picture, const PictureRef *) override
    {
        return m_pictures->add(picture);
    }
    void draw(JsonReader &, const ScreenPictures &) override {}
    std::unique_ptr<const assets::Catalogue> takePictures() override { return std::move(m_pictures); }

protected:
    PackFiles::File readFile(const QString &file, qint64 maxBytes) const override
    {
        // A resource, not a QFile: the program's pack is read on a thread of its
        // own before the application exists, where no QObject should be made.
        const QResource embedded(m_folder + u'/' + file);
        if (!embedded.isValid())
            return {PackFiles::Fault::Missing, 0, {}};
        if (embedded.uncompressedSize() > maxBytes)
            return {PackFiles::Fault::TooLarge, embedded.uncompressedSize(), {}};
        const QByteArray data = embedded.uncompressedData();
        return {PackFiles::Fault::None, data.size(), data};
    }

private:
    QString m_folder;
    std::unique_ptr<BuiltPictures> m_pictures;
};

} // namespace

std::unique_ptr<PackSource> builtInPack(const QString &artFolder, const QString &drawnFolder)
{
    return std::make_unique<BuiltInPack>(artFolder, drawnFolder);
}

} // namespace quiz::pack
