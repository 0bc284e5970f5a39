// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/place.h"

namespace quiz::pack {

// Copies the whole path and adds one key step, leaving this place unchanged; index -1 marks the
// step as one in an object.
Place Place::at(const QString &key) const
{
    Place further = *this;
    further.m_steps.push_back({key, -1});
    return further;
}

Place Place::at(qsizetype index) const
{
    Place further = *this;
    further.m_steps.push_back({{}, index});
    return further;
}

// Steps tasks, 2, fragments, 0, region give tasks[2].fragments[0].region: an index is added in
// brackets, and a key after a dot unless it comes first.
QString Place::text() const
{
    QString out;
    for (const Step &step : m_steps) {
        if (step.inList())
            out += u'[' + QString::number(step.index) + u']';
        else
            out = out.isEmpty() ? step.key : out + u'.' + step.key;
    }
    return out;
}

std::optional<qsizetype> Place::indexUnder(qsizetype k, QStringView key) const
{
    // Needs a key step at k equal to key, with an index step at k + 1; any other shape, or too few
    // steps, gives none.
    if (k + 1 >= m_steps.size() || m_steps[k].inList() || m_steps[k].key != key || !m_steps[k + 1].inList())
        return std::nullopt;
    return m_steps[k + 1].index;
}

std::optional<qsizetype> Place::task() const { return indexUnder(0, u"tasks"); }

std::optional<qsizetype> Place::fragment() const { return task() ? indexUnder(2, u"fragments") : std::nullopt; }

std::optional<qsizetype> Place::item() const
{
    // An item exists only when the path starts with the key final, followed by items[n].
    const bool inFinal = !m_steps.isEmpty() && !m_steps.front().inList() && m_steps.front().key == u"final";
    return inFinal ? indexUnder(1, u"items") : std::nullopt;
}

QString Place::taskKey() const
{
    return task() && m_steps.size() > 2 && !m_steps[2].inList() ? m_steps[2].key : QString();
}

QString Place::itemKey() const
{
    return item() && m_steps.size() > 3 && !m_steps[3].inList() ? m_steps[3].key : QString();
}

std::optional<qsizetype> Place::answer() const { return item() ? indexUnder(3, u"answers") : std::nullopt; }

} // namespace quiz::pack
