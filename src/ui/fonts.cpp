// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

static void initFontResources() { Q_INIT_RESOURCE(fonts); }

namespace quiz::ui {

namespace {

// The faces travel inside the program (the build takes them from their
// Debian packages), so the quiz looks the same whatever fonts a machine has.
void registerFaces()
{
    static const bool registered = [] {
        initFontResources();
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")})) {
            // Used where the program holds them, not copied.
            const QResource face(fonts.filePath(file));
            const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()),
                                                            qsizetype(face.size()));
            if (face.compressionAlgorithm() != QResource::NoCompression
                || QFontDatabase::addApplicationFontFromData(data) < 0)
                qWarning("Cannot use the font %s", qPrintable(file));
        }
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

// MS Sans Serif and Comic Sans MS are Windows fonts. Liberation Sans is a plain
// sans close to the first's metrics. Comfortaa is a casual rounded face with
// Cyrillic whose line height fits the instruction boxes as designed, so the
// small pictures there sit beside the ends of the lines.
QString family(Face face)
{
    switch (face) {
    case Face::Sans:
        return QStringLiteral("Liberation Sans");
    case Face::Comic:
        return QStringLiteral("Comfortaa");
    case Face::Default:
        break;
    }
    return {};
}

QFont font(const FontDef &def)
{
    registerFaces();
    QFont f;
    if (def.face != Face::Default) {
        f.setFamilies(QStringList{family(def.face), QStringLiteral("DejaVu Sans")});
        f.setStyleHint(def.face == Face::Comic ? QFont::Fantasy : QFont::SansSerif);
        // Comfortaa runs wider than the face it stands in for; closer letters
        // keep headings such as "Инструкция." inside their boxes.
        if (def.face == Face::Comic)
            f.setLetterSpacing(QFont::PercentageSpacing, 95);
    }
    if (def.px > 0)
        // Drawn smaller, a size is rounded down, so that texts keep inside their boxes.
        f.setPixelSize(std::max(1, int(def.px * layoutScale())));
    f.setBold(def.bold);
    f.setItalic(def.italic);
    return f;
}

} // namespace quiz::ui
