// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pack/packpictures.h"

#include <algorithm>

namespace quiz::pack {

const assets::Picture *PackPictures::find(const QString &name) const
{
    // Searches the rows in the order added and returns the first whose name matches, or null when
    // none does.
    const auto row = std::ranges::find(m_rows, name, &assets::Picture::name);
    return row == m_rows.end() ? nullptr : &*row;
}

std::vector<const assets::Picture *> PackPictures::rows() const
{
    std::vector<const assets::Picture *> all;
    for (const assets::Picture &r : m_rows)
        all.push_back(&r);
    return all;
}

const assets::Picture &PackPictures::add(const assets::Picture &picture)
{
    // The reference stays valid as more rows are added, because a deque keeps its elements in
    // place.
    return m_rows.push_back(picture), m_rows.back();
}

const assets::Picture &PackPictures::photoOf(const assets::Picture &picture) const
{
    // The photograph must already be in the catalogue, since find()'s result is used unchecked.
    return *find(picture.isFragment() ? picture.photo : picture.name);
}

} // namespace quiz::pack
