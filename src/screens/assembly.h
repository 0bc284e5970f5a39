// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fragment assembly of one task screen, without widgets: select a
// fragment with its button, then place it by clicking its loose picture.

#include "pack/pack.h"

#include <array>
#include <cstdint>

namespace quiz::tasks {

class Assembly {
public:
    static constexpr int kFirst = 2; // fragment numbers start at 2
    static constexpr int kMaxCount = pack::kMaxFragments;

    explicit Assembly(int count);

    // Button k: fragment k becomes the only one selected.
    void select(int k);
    // Loose picture k: places fragment k if it is the one selected (its flag
    // stays set); anything else clears the selection. True if placed.
    bool place(int k);

    bool isSelected(int k) const;
    int placed() const { return m_fragDone; }
    bool complete() const { return m_fragDone == m_count; }

private:
    int m_count;
    std::array<std::uint8_t, kFirst + kMaxCount> m_frag{}; // Frag k at index k
    std::uint8_t m_fragDone = 0;
};

} // namespace quiz::tasks
