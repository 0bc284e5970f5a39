// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quiz::pack
{

void speakDesktopLanguage()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QString name = QStringLiteral("quiz-texts");
    if (!app || app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *own = new QTranslator(app);
    own->setObjectName(name);
    // English has a translation too, for its plurals.
    if (own->load(QLocale::system(), QStringLiteral("instrument-quiz"), QStringLiteral("_"),
                  QStringLiteral(":/i18n")) ||
        own->load(QStringLiteral(":/i18n/instrument-quiz_en")))
        QCoreApplication::installTranslator(own);
    // What Qt says itself, such as its command line parser's mistakes.
    auto *qt = new QTranslator(app);
    if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace quiz::pack
