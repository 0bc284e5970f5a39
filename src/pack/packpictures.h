// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The catalogue of a pack's pictures, named as its quiz names them; how a
// picture is drawn at a screen's ratio is its pack's source's.

#include "assets/picture.h"

#include <deque>

namespace quiz::pack {

class PackPictures : public assets::Catalogue {
public:
    const assets::Picture *find(const QString &name) const override;
    std::vector<const assets::Picture *> rows() const override;
    const assets::Picture &add(const assets::Picture &picture);

protected:
    // The photograph a picture is, or its fragment is cut from.
    const assets::Picture &photoOf(const assets::Picture &picture) const;

private:
    std::deque<assets::Picture> m_rows; // rows stay where they are as more are added
};

} // namespace quiz::pack
