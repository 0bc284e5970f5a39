// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader behind checkSvg() (pack/art.h): an SVG read element by element
// into nodes of what is drawn, its references followed and counted, and
// written again from those nodes alone. One checker reads one SVG.

#include "pack/art.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace quiz::pack {

class SvgChecker {
public:
    CheckedSvg run(const QByteArray &source);

private:
    struct Node {
        QString name; // empty for text
        QList<std::pair<QString, QString>> attributes;
        QString text;
        std::vector<int> children;
        int target = -1; // the element its "#id" reference names
        QString reference;
    };

    bool fail(const QString &why)
    {
        if (m_fault.isEmpty())
            m_fault = why;
        return false;
    }
    bool encoding(const QByteArray &source);
    bool markup(const QByteArray &source);
    bool read(QXmlStreamReader &xml);
    bool startElement(const QXmlStreamReader &xml, std::vector<int> &open);
    bool endElement(std::vector<int> &open);
    bool value(const QString &v);
    std::optional<QString> declarations(const QString &css);
    std::optional<QString> styleSheet(const QString &css);
    std::optional<QString> picture(const QString &href);
    bool references();
    QSize ownSize();
    void write(QXmlStreamWriter &out, int node) const;

    std::vector<Node> m_nodes;
    QHash<QString, int> m_ids;
    qint64 m_imagePixels = 0;
    QString m_fault;
};

} // namespace quiz::pack
