// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/svgchecker.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quiz::pack {

namespace {

// Builds a set of strings from Latin-1 literals. Each list below is built once, on the first call
// of its function.
QSet<QString> setOf(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names)
        set.insert(QLatin1String(name));
    return set;
}

// These URIs are compared against what the XML reader reports for each element and attribute. They
// are written back only on the root and on xlink:href and xml:space.
const QString kSvgNs = QStringLiteral("http://www.w3.org/2000/svg");
const QString kXlinkNs = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kXmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// The elements drawn, or holding what is drawn. Any other element (an
// editor's own, metadata, scripts, animation) is left out with all it holds.
const QSet<QString> &drawnElements()
{
    // Only these local names, in the SVG namespace or in none, become nodes. Any other name is
    // pushed as -1 by startElement().
    static const QSet<QString> names = setOf({
        "svg", "g", "a", "defs", "switch", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
        "text", "tspan", "tbreak", "textArea", "use", "image", "linearGradient", "radialGradient", "stop",
        "solidColor", "style"});
    return names;
}

// How a thing is painted, as an attribute, in a style attribute or in a style sheet.
const QSet<QString> &paintProperties()
{
    static const QSet<QString> names = setOf({
        "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
        "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity", "color",
        "stop-color", "stop-opacity", "solid-color", "solid-opacity", "display", "visibility", "font-family",
        "font-size", "font-weight", "font-style", "font-variant", "text-anchor", "vector-effect"});
    return names;
}

// Where a thing is and what it is called.
const QSet<QString> &shapeAttributes()
{
    static const QSet<QString> names = setOf({
        "id", "class", "transform", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "fx", "fy", "x1",
        "y1", "x2", "y2", "d", "points", "viewBox", "preserveAspectRatio", "offset", "gradientUnits",
        "gradientTransform", "spreadMethod", "version", "baseProfile", "type"});
    return names;
}

// Pixels at 96 per inch, as CSS and today's editors count them, in one of
// the absolute units; 1 for px and no unit.
double pixelsPer(const QString &unit)
{
    // The unit is lowercased, so "MM" counts as mm. Any other unit, "em" for one, gives 1, like
    // px. For example, 1pt is 96/72 ≈ 1.333 pixels and 1mm is 96/25.4 ≈ 3.78.
    const QString u = unit.toLower();
    return u == u"pt" ? 96.0 / 72 : u == u"pc" ? 16 : u == u"mm" ? 96 / 25.4 : u == u"cm" ? 96 / 2.54
        : u == u"in" ? 96 : 1;
}

// The attributes and properties that are one length.
const QSet<QString> &lengths()
{
    static const QSet<QString> names = setOf({
        "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "fx", "fy", "x1", "y1", "x2", "y2",
        "stroke-width", "font-size"});
    return names;
}

// A length inside the picture in an absolute unit ("105.8mm") as the user
// units it stands for: Qt's renderer takes the number and drops the unit.
QString inUserUnits(const QString &name, const QString &v)
{
    // The pattern takes the whole value as one signed number with an absolute unit. A list such as
    // "10mm 5mm", or a number in px or %, does not match and is kept as written.
    static const QRegularExpression absolute(
        QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*(pt|pc|mm|cm|in)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // Only names in lengths() are converted; a transform or a path's d keeps any units it holds.
    if (!lengths().contains(name))
        return v;
    const auto m = absolute.match(v);
    if (!m.hasMatch())
        return v;
    // For example, "105.8mm" gives 105.8 × 96 / 25.4, written with 12 significant digits as
    // "399.874015748".
    return QString::number(m.captured(1).toDouble() * pixelsPer(m.captured(2)), 'g', 12);
}

} // namespace

bool SvgChecker::encoding(const QByteArray &source)
{
    // A byte-order mark for either UTF-16 order, or any zero byte among the first four, is taken
    // for UTF-16.
    if (source.startsWith("\xfe\xff") || source.startsWith("\xff\xfe") || source.left(4).contains('\0'))
        return fail(
            QCoreApplication::translate("quiz::pack::Loader", "is saved as UTF-16 text; allowed: SVG saved as UTF-8"));
    static const QRegularExpression declared(QStringLiteral("^\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Only the first 200 bytes are searched, read as Latin-1. A file with no encoding declared
    // passes this step, and "UTF-8" passes in any case.
    const auto m = declared.match(QString::fromLatin1(source.left(200)));
    if (m.hasMatch() && m.captured(1).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
        return fail(
            QCoreApplication::translate("quiz::pack::Loader", "is saved as %1 text; allowed: SVG saved as UTF-8")
                .arg(m.captured(1)));
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The whole source is decoded just to find any invalid UTF-8 sequence.
    const QString decoded = utf8.decode(source);
    if (utf8.hasError())
        return fail(
            QCoreApplication::translate("quiz::pack::Loader", "is not UTF-8 text; allowed: SVG saved as UTF-8"));
    return true;
}

// The elements and the attributes of each counted from the bytes, before the
// XML reader sees them: it takes time in the square of one element's
// attributes, and a small file can hold millions of elements.
bool SvgChecker::markup(const QByteArray &source)
{
    const QByteArrayView s(source);
    qint64 elements = 0;
    qsizetype at = 0;
    // Moves at just past the next end marker, or to the end of the bytes when there is none.
    const auto skipPast = [&](const char *end) {
        const qsizetype found = s.indexOf(QByteArrayView(end), at);
        at = found < 0 ? s.size() : found + qsizetype(std::strlen(end));
    };
    while ((at = s.indexOf('<', at)) >= 0) {
        ++at;
        // A comment or a CDATA section is stepped over whole, so a '<' inside it is neither an
        // element nor a tag.
        if (s.sliced(at).startsWith("!--")) {
            skipPast("-->");
        } else if (s.sliced(at).startsWith("![CDATA[")) {
            skipPast("]]>");
        } else if (at < s.size() && (s[at] == '?' || s[at] == '!' || s[at] == '/')) {
            skipPast(">"); // a declaration or an end tag: no attributes counted
        } else {
            // Each start tag counts as one element, self-closing or not.
            if (++elements > kMaxSvgElements)
                return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                        "has more than %1 elements; allowed: up to %1")
                                .arg(kMaxSvgElements));
            // The attributes of a start tag: an = outside quotes each.
            int attributes = 0;
            char quote = 0;
            // The scan stops at the first '>' outside quotes and leaves at on it. For example,
            // <rect x="1" title="a=b"> counts 2 attributes, since the '=' inside quotes is not
            // counted.
            for (; at < s.size(); ++at) {
                const char c = s[at];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++attributes > kMaxSvgAttributes)
                        return fail(QCoreApplication::translate(
                                        "quiz::pack::Loader", "has an element of more than %1 attributes; allowed: "
                                                              "up to %1")
                                        .arg(kMaxSvgAttributes));
                } else if (c == '>') {
                    break;
                }
            }
        }
    }
    return true;
}

// A value may name the picture's own elements, url(#id), and nothing else.
bool SvgChecker::value(const QString &v)
{
    static const QRegularExpression url(QStringLiteral("url\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression own(QStringLiteral("^url\\s*\\(\\s*['\"]?#[^)'\"\\s]+['\"]?\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto it = url.globalMatch(v); it.hasNext();) {
        const auto m = it.next();
        if (!own.match(QStringView(v).mid(m.capturedStart())).hasMatch())
            return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                    "refers to \"%1\"; allowed: SVG that holds all it draws")
                            .arg(v.mid(m.capturedStart()).section(u')', 0, 0) + u')'));
    }
    // A backslash is refused wherever it stands in a value, inside a url or not.
    if (v.contains(u'\\'))
        return fail(
            QCoreApplication::translate("quiz::pack::Loader", "holds a backslash in \"%1\"; allowed: plain values")
                .arg(v));
    return true;
}

// "fill: red; stroke: url(#g)" with only the painting properties kept.
std::optional<QString> SvgChecker::declarations(const QString &css)
{
    QStringList kept;
    // Each declaration is split on ';'. Text without a colon is dropped; the property name is
    // trimmed and lowercased.
    for (const QString &d : css.split(u';')) {
        const qsizetype colon = d.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = d.left(colon).trimmed().toLower(), v = d.mid(colon + 1).trimmed();
        // The value is checked before the property is filtered, so a dropped property's value must
        // pass too.
        if (!value(v))
            return std::nullopt;
        // For example, "fill: red; stroke-width: 2mm; filter: url(#f)" becomes
        // "fill:red;stroke-width:7.55905511811": filter is dropped, but its url(#f) still had to
        // pass value().
        if (paintProperties().contains(property))
            kept << property + u':' + inUserUnits(property, v);
    }
    return kept.join(u';');
}

// A style sheet of plain rules; nothing in it may bring in anything else.
std::optional<QString> SvgChecker::styleSheet(const QString &source)
{
    // The match is non-greedy across lines, so each comment is removed on its own.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    QString css = source;
    css.remove(comment);
    // Any '@' left after the comments is refused, even one inside a value.
    if (css.contains(u'@')) {
        fail(QCoreApplication::translate("quiz::pack::Loader",
                                         "has a style sheet with an @ rule (such as @import); allowed: plain rules"));
        return std::nullopt;
    }
    static const QRegularExpression plainSelector(QStringLiteral("^[A-Za-z0-9_\\-.#,*>+~: \\t\\r\\n]*$"));
    QString out;
    // Rules are split on '}'. Text after the last rule must be blank, or the sheet is refused.
    for (const QString &rule : css.split(u'}')) {
        const qsizetype open = rule.indexOf(u'{');
        if (open < 0) {
            if (!rule.trimmed().isEmpty()) {
                fail(QCoreApplication::translate("quiz::pack::Loader",
                                                 "has a style sheet that cannot be read; allowed: plain rules"));
                return std::nullopt;
            }
            continue;
        }
        const QString selector = rule.left(open).trimmed();
        // A selector may hold only names, classes, ids, combinators, pseudo-classes and
        // whitespace; brackets and quotes are refused. A second '{' before the '}' marks a nested
        // block, which is refused too.
        if (!plainSelector.match(selector).hasMatch() || rule.indexOf(u'{', open + 1) >= 0) {
            fail(QCoreApplication::translate("quiz::pack::Loader",
                                             "has a style sheet rule \"%1\" that cannot be read; allowed: plain rules")
                     .arg(selector));
            return std::nullopt;
        }
        const auto kept = declarations(rule.mid(open + 1));
        if (!kept)
            return std::nullopt;
        // Each rule is written again on its own line: "rect { fill: red }" becomes
        // "rect{fill:red}\n".
        out += selector + u'{' + *kept + QStringLiteral("}\n");
    }
    return out;
}

// A picture held inside the SVG: PNG or JPEG, whole and within the limits,
// written again in one plain form.
std::optional<QString> SvgChecker::picture(const QString &href)
{
    // The pattern splits a data URL into its media type, its parameters and the data after the
    // first comma. Any other href, a file path for one, fails to match.
    static const QRegularExpression dataUrl(QStringLiteral("^\\s*data:([^;,]*)((?:;[^;,]*)*),(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto m = dataUrl.match(href);
    if (!m.hasMatch()) {
        fail(QCoreApplication::translate("quiz::pack::Loader", "refers to \"%1\"; allowed: SVG that holds all it draws")
                 .arg(href.trimmed()));
        return std::nullopt;
    }
    const QString type = m.captured(1).trimmed().toLower();
    // "image/jpg" is taken as JPEG as well. Any other type, an empty one included, is refused.
    const ArtFormat declared = type == u"image/png" ? ArtFormat::Png
        : type == u"image/jpeg" || type == u"image/jpg" ? ArtFormat::Jpeg
                                                         : ArtFormat::Other;
    if (declared == ArtFormat::Other) {
        fail(QCoreApplication::translate("quiz::pack::Loader",
                                         "holds a picture of type \"%1\"; allowed: PNG and JPEG pictures")
                 .arg(type));
        return std::nullopt;
    }
    // "base64" is looked for anywhere among the parameters, in any case.
    if (!m.captured(2).contains(QLatin1String("base64"), Qt::CaseInsensitive)) {
        fail(QCoreApplication::translate("quiz::pack::Loader",
                                         "holds a picture that is not in base64; allowed: PNG and JPEG in base64"));
        return std::nullopt;
    }
    QByteArray coded = m.captured(3).toLatin1();
    // Spaces, tabs and line breaks inside the data are removed before the strict decode, which
    // refuses any other character that is not base64.
    coded.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray()).replace('\t', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(coded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fail(QCoreApplication::translate("quiz::pack::Loader", "holds a picture whose base64 cannot be read"));
        return std::nullopt;
    }
    // The bytes must sniff as the type the URL declares; a PNG labelled image/jpeg is refused.
    if (sniff(decoded.decoded) != declared) {
        fail(QCoreApplication::translate("quiz::pack::Loader", "holds a picture that is not the %1 it says it is")
                 .arg(type));
        return std::nullopt;
    }
    QString why;
    QByteArray file;
    // The picture is decoded in full. The base64 written back is made from the bytes
    // decodeRaster() hands back in file, not from the data as it came.
    const QImage image = decodeRaster(decoded.decoded, declared, &why, &file);
    if (image.isNull()) {
        fail(QCoreApplication::translate("quiz::pack::Loader", "holds a picture that %1").arg(why));
        return std::nullopt;
    }
    // The pixels add up over every picture in the SVG, so many small pictures can pass the limit
    // between them. The figure in the message is the limit in units of 2^20 pixels.
    m_imagePixels += qint64(image.width()) * image.height();
    if (m_imagePixels > kMaxSvgImagePixels) {
        fail(
            QCoreApplication::translate(
                "quiz::pack::Loader", "holds pictures of more than %1 million pixels in all; allowed: up to %1 million")
                .arg(kMaxSvgImagePixels >> 20));
        return std::nullopt;
    }
    return QStringLiteral("data:%1;base64,").arg(declared == ArtFormat::Png ? QLatin1String("image/png")
                                                                           : QLatin1String("image/jpeg"))
        + QString::fromLatin1(file.toBase64());
}

bool SvgChecker::read(QXmlStreamReader &xml)
{
    // Read without recursion: the elements open on the way down, each a node
    // or -1 where it is left out with all it holds.
    std::vector<int> open;
    // Every token in the document passes through this one loop. The first element always becomes
    // node 0, the root svg that references(), ownSize() and write() start from.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
            return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                    "declares a document type (DOCTYPE); allowed: SVG without one"));
        case QXmlStreamReader::EntityReference:
            return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                    "uses the entity \"&%1;\"; allowed: SVG without entities")
                            .arg(xml.name()));
        case QXmlStreamReader::ProcessingInstruction:
            // A processing instruction other than a style sheet is skipped and not written again.
            if (xml.processingInstructionTarget() == u"xml-stylesheet")
                return fail(QCoreApplication::translate(
                    "quiz::pack::Loader", "refers to a style sheet; allowed: SVG that holds all it draws"));
            break;
        case QXmlStreamReader::StartElement:
            if (!startElement(xml, open))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            if (!endElement(open))
                return false;
            break;
        case QXmlStreamReader::Characters: {
            // Text outside the root or inside a left-out element is dropped.
            if (open.empty() || open.back() < 0)
                break;
            const QString &holder = m_nodes[std::size_t(open.back())].name;
            // Text is kept only in text, tspan, textArea and style, as a node with an empty name.
            // write() uses that empty name to tell text from elements.
            if (holder == u"text" || holder == u"tspan" || holder == u"textArea" || holder == u"style") {
                const int index = int(m_nodes.size());
                m_nodes.push_back(Node{.text = xml.text().toString()});
                m_nodes[std::size_t(open.back())].children.push_back(index);
            }
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        return fail(
            QCoreApplication::translate("quiz::pack::Loader", "is not SVG that can be read: line %1, column %2: %3")
                .arg(xml.lineNumber())
                .arg(xml.columnNumber())
                .arg(xml.errorString()));
    // An empty list here means the reader met no start element at all, since startElement()
    // refuses any first element but svg.
    if (m_nodes.empty())
        return fail(QCoreApplication::translate("quiz::pack::Loader", "is not SVG: it has no svg element"));
    return true;
}

// An element as it opens: left out with all it holds, or a node among the
// elements open.
bool SvgChecker::startElement(const QXmlStreamReader &xml, std::vector<int> &open)
{
    // Left-out elements count towards the depth as well, so the limit holds for the whole
    // document.
    if (int(open.size()) >= kMaxSvgDepth)
        return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                "has elements nested more than %1 deep; allowed: up to %1")
                        .arg(kMaxSvgDepth));
    const QString name = xml.name().toString();
    // An element with no namespace counts as SVG.
    const bool svgElement = xml.namespaceUri().isEmpty() || xml.namespaceUri() == kSvgNs;
    const bool leftOut = !open.empty() && open.back() < 0;
    if (open.empty() && (name != u"svg" || !svgElement))
        return fail(QCoreApplication::translate("quiz::pack::Loader", "is not SVG: its first element is <%1>")
                        .arg(xml.qualifiedName()));
    // This test comes before the left-out test, so an svg nested even inside metadata or an
    // editor's element is refused.
    if (!open.empty() && name == u"svg" && svgElement)
        return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                "holds an <svg> inside the picture; allowed: one svg element"));
    // -1 on the stack leaves out all the element holds, since each child sees leftOut.
    if (leftOut || !svgElement || !drawnElements().contains(name)) {
        open.push_back(-1);
        return true;
    }
    Node node;
    node.name = name == u"a" ? QStringLiteral("g") : name; // a link is drawn as a group
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        const QString local = a.name().toString(), ns = a.namespaceUri().toString();
        const QString v = a.value().toString();
        // An href with no namespace is treated like xlink:href. On any element other than image,
        // use or a gradient it is dropped.
        if ((ns == kXlinkNs || ns.isEmpty()) && local == u"href") {
            if (name == u"image") {
                const auto data = picture(v);
                if (!data)
                    return false;
                node.attributes.append({QStringLiteral("xlink:href"), *data});
            } else if (name == u"use" || name == u"linearGradient" || name == u"radialGradient") {
                if (!v.trimmed().startsWith(u'#'))
                    return fail(
                        QCoreApplication::translate("quiz::pack::Loader",
                                                    "refers to \"%1\"; allowed: SVG that holds all it draws")
                            .arg(v.trimmed()));
                // The id named is kept apart from the attributes. It is resolved in references()
                // and written back by write() only if it leads somewhere.
                node.reference = v.trimmed().mid(1);
            }
        } else if (ns == kXmlNs && local == u"space") {
            node.attributes.append({QStringLiteral("xml:space"), v});
        } else if (!ns.isEmpty()) {
            // Other namespaced attributes, such as an editor's own, are dropped; so is any
            // unnamespaced attribute not listed, such as an event handler.
            continue; // an editor's own
        } else if (local == u"style") {
            const auto kept = declarations(v);
            if (!kept)
                return false;
            node.attributes.append({local, *kept});
        } else if (paintProperties().contains(local) || shapeAttributes().contains(local)) {
            if (!value(v))
                return false;
            // The root's own size stays as given: it sizes the picture.
            node.attributes.append({local, open.empty() ? v : inUserUnits(local, v)});
        }
    }
    if (name == u"image"
        && std::ranges::none_of(node.attributes, [](const auto &a) { return a.first == u"xlink:href"; })) {
        open.push_back(-1); // an image of nothing draws nothing
        return true;
    }
    const int index = int(m_nodes.size());
    for (const auto &[key, v] : node.attributes)
        if (key == u"id")
            m_ids.insert(v, index);
    m_nodes.push_back(std::move(node));
    // The root alone has no parent; each other node becomes a child of the innermost kept element.
    if (!open.empty())
        m_nodes[std::size_t(open.back())].children.push_back(index);
    open.push_back(index);
    return true;
}

bool SvgChecker::endElement(std::vector<int> &open)
{
    // The reader may hand a style element's text over in several pieces, which are joined before
    // the sheet is checked.
    if (!open.empty() && open.back() >= 0 && m_nodes[std::size_t(open.back())].name == u"style") {
        // The style sheet is read whole, however the reader gave its text.
        Node &style = m_nodes[std::size_t(open.back())];
        QString css;
        for (int c : style.children)
            css += m_nodes[std::size_t(c)].text;
        const auto sheet = styleSheet(css);
        if (!sheet)
            return false;
        // Only the first text node is kept, now holding the whole rebuilt sheet. The others stay
        // in m_nodes but are no longer reached. A style element without text keeps no children.
        style.children.resize(style.children.empty() ? 0 : 1);
        if (!style.children.empty())
            m_nodes[std::size_t(style.children[0])].text = *sheet;
    }
    // Each end tag pops one entry, -1 or not, keeping the stack in step with startElement().
    if (!open.empty())
        open.pop_back();
    return true;
}

// References lead to elements of the picture, never round in a circle, and
// the elements drawn through them stay within the limit.
bool SvgChecker::references()
{
    // An id that no element has gives -1. Its reference is then neither walked nor written.
    for (Node &n : m_nodes)
        if (!n.reference.isEmpty())
            n.target = m_ids.value(n.reference, -1);
    // Depth first without recursion: 0 unseen, 1 on the way, 2 counted.
    std::vector<char> state(m_nodes.size(), 0);
    std::vector<qint64> drawn(m_nodes.size(), 0);
    // The walk starts at the root. Every node is a descendant of it, so every node is reached.
    std::vector<std::pair<int, std::size_t>> stack{{0, 0}};
    state[0] = 1;
    while (!stack.empty()) {
        auto &[node, next] = stack.back();
        const Node &n = m_nodes[std::size_t(node)];
        const std::size_t edges = n.children.size() + (n.target >= 0 ? 1 : 0);
        if (next < edges) {
            const int to = next < n.children.size() ? n.children[next] : n.target;
            ++next;
            // A node still on the way can only be reached again through a reference, so this is a
            // cycle. The message names the reference of the node reached, or else that of the node
            // that led to it.
            if (state[std::size_t(to)] == 1)
                return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                        "has references that lead round in a circle (\"#%1\")")
                                .arg(m_nodes[std::size_t(to)].reference.isEmpty()
                                         ? n.reference
                                         : m_nodes[std::size_t(to)].reference));
            // A node already counted is not walked again; its count is reused for each further
            // reference to it.
            if (state[std::size_t(to)] == 0) {
                state[std::size_t(to)] = 1;
                stack.push_back({to, 0});
            }
            continue;
        }
        // Each node counts one, text included, plus all it holds. A use also counts everything it
        // leads to, while a gradient's reference is walked only to find cycles. For example, ten
        // uses of a group holding two rects add ten times four.
        qint64 count = 1;
        for (int c : n.children)
            count += drawn[std::size_t(c)];
        if (n.target >= 0 && n.name == u"use")
            count += drawn[std::size_t(n.target)];
        // The cap keeps chains of uses that each double the count from overflowing; any capped
        // value still fails the test below.
        drawn[std::size_t(node)] = std::min(count, kMaxSvgElements + 1);
        state[std::size_t(node)] = 2;
        stack.pop_back();
    }
    if (drawn[0] > kMaxSvgElements)
        return fail(QCoreApplication::translate("quiz::pack::Loader",
                                                "draws more than %1 elements, counting each <use>; allowed: up to %1")
                        .arg(kMaxSvgElements));
    return true;
}

// The size the picture gives itself, in pixels at 96 per inch as CSS and
// today's editors count them. A picture sized in absolute units (Inkscape
// saves millimetres) without a view box draws in user units that are those
// pixels: it is given a view box of them. Qt's SVG reader would make one up
// at its own 90 pixels to the inch (and a point a pixel), drawing the art a
// fifteenth larger than its page and cutting it at the right and bottom.
QSize SvgChecker::ownSize()
{
    QString width, height, viewBox;
    for (const auto &[key, v] : std::as_const(m_nodes[0].attributes)) {
        if (key == u"width")
            width = v;
        else if (key == u"height")
            height = v;
        else if (key == u"viewBox")
            viewBox = v;
    }
    // Commas and runs of whitespace both separate the view box's numbers. The percentages below
    // use it only when it has exactly four.
    const QStringList box = viewBox.simplified().replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    struct Length {
        double pixels;
        bool absolute; // in pt, pc, mm, cm or in
    };
    const auto length = [&box](const QString &v, qsizetype boxIndex) -> std::optional<Length> {
        // No sign is allowed, so a negative width does not count as given.
        static const QRegularExpression form(
            QStringLiteral("^\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*(px|pt|pc|mm|cm|in|%)?\\s*$"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = form.match(v);
        if (!m.hasMatch())
            return std::nullopt;
        const double n = m.captured(1).toDouble();
        const QString unit = m.captured(2).toLower();
        // A percentage takes that share of the view box's width or height. For example,
        // width="50%" with viewBox="0 0 200 100" gives 100 pixels.
        if (unit == u"%")
            return box.size() == 4 ? std::optional(Length{box[boxIndex].toDouble() * n / 100, false})
                                   : std::nullopt;
        return Length{n * pixelsPer(unit), unit != u"px" && !unit.isEmpty()};
    };
    const std::optional<Length> givenW = length(width, 2), givenH = length(height, 3);
    std::optional<double> w, h;
    if (givenW)
        w = givenW->pixels;
    if (givenH)
        h = givenH->pixels;
    // Either side not given falls back to the view box's own width or height.
    if (box.size() == 4) {
        if (!w)
            w = box[2].toDouble();
        if (!h)
            h = box[3].toDouble();
    }
    // No size is returned where either side is still unknown, is not finite or is over a million
    // pixels. A side of 0 gives a QSize that is empty, which callers treat as no size.
    if (!w || !h || !std::isfinite(*w) || !std::isfinite(*h) || *w > 1e6 || *h > 1e6)
        return {};
    // For example, width="210mm" height="297mm" with no view box gives viewBox="0 0 793.700787402
    // 1122.51968504" and a size of 794 x 1123.
    if (viewBox.isEmpty() && givenW && givenH && (givenW->absolute || givenH->absolute) && *w > 0 && *h > 0)
        m_nodes[0].attributes.append({QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2")
                                          .arg(QString::number(*w, 'g', 12), QString::number(*h, 'g', 12))});
    // Each side is rounded to the nearest whole pixel.
    return QSize(int(std::lround(*w)), int(std::lround(*h)));
}

void SvgChecker::write(QXmlStreamWriter &out, int root) const
{
    // Written without recursion: each entry is a node and whether it is being closed.
    std::vector<std::pair<int, bool>> stack{{root, false}};
    while (!stack.empty()) {
        const auto [index, closing] = stack.back();
        stack.pop_back();
        const Node &n = m_nodes[std::size_t(index)];
        if (closing) {
            out.writeEndElement();
            continue;
        }
        if (n.name.isEmpty()) {
            // The writer escapes the text, a rebuilt style sheet included.
            out.writeCharacters(n.text);
            continue;
        }
        out.writeStartElement(n.name);
        if (index == root) {
            // Only the root declares the namespaces; every element below inherits SVG as the
            // default.
            out.writeDefaultNamespace(kSvgNs);
            out.writeNamespace(kXlinkNs, QStringLiteral("xlink"));
        }
        for (const auto &[key, v] : n.attributes) {
            if (key == u"xlink:href")
                out.writeAttribute(kXlinkNs, QStringLiteral("href"), v);
            else if (key == u"xml:space")
                out.writeAttribute(kXmlNs, QStringLiteral("space"), v);
            else
                out.writeAttribute(key, v);
        }
        // A reference is written only once it is resolved, always as xlink:href.
        if (n.target >= 0)
            out.writeAttribute(kXlinkNs, QStringLiteral("href"), u'#' + n.reference);
        stack.push_back({index, true});
        for (auto c = n.children.rbegin(); c != n.children.rend(); ++c)
            stack.push_back({*c, false});
    }
}

CheckedSvg SvgChecker::run(const QByteArray &source)
{
    // The byte checks run before the XML reader sees the file, and each stage stops at the first
    // fault fail() records. A refused picture returns empty text and an empty size.
    if (!encoding(source) || !markup(source))
        return {{}, {}, m_fault};
    QXmlStreamReader xml(source);
    if (!read(xml) || !references())
        return {{}, {}, m_fault};
    CheckedSvg checked;
    // ownSize() may add a view box to the root, so it must run before write().
    checked.size = ownSize(); // before it is written: it may give the picture a view box
    QXmlStreamWriter out(&checked.text);
    out.writeStartDocument();
    write(out, 0);
    out.writeEndDocument();
    return checked;
}

} // namespace quiz::pack
