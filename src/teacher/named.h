// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's widgets carry a name that tests find them by and a name a
// screen reader speaks; a button speaks what it reads, without its mnemonic
// and without the dots that promise a dialog.

#include <QPushButton>
#include <QString>

namespace quiz::maker {

template <typename W>
W *named(W *w, const QString &name, const QString &spoken)
{
    w->setObjectName(name);
    w->setAccessibleName(spoken);
    return w;
}

// A button named for tests and spoken as it reads, that does pressed when pressed.
template <typename Pressed>
QPushButton *button(const QString &name, const QString &text, QWidget *parent, Pressed pressed)
{
    auto *b = named(new QPushButton(text, parent), name, QString(text).remove(u'&').remove(QStringLiteral("…")));
    QObject::connect(b, &QPushButton::clicked, b, pressed);
    return b;
}

} // namespace quiz::maker
