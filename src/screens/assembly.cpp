// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/assembly.h"

#include <QtGlobal>

#include <limits>

namespace quiz::tasks {

Assembly::Assembly(int count) : m_count(count)
{
    Q_ASSERT(count >= 1 && count <= kMaxCount);
}

void Assembly::select(int k)
{
    for (int j = kFirst; j < kFirst + m_count; ++j)
        m_frag[j] = j == k ? 1 : 0;
}

bool Assembly::place(int k)
{
    if (isSelected(k)) {
        // Each fragment is placed once (its picture is gone after), so the
        // count never passes the fragment count, let alone its type.
        Q_ASSERT(m_fragDone < std::numeric_limits<std::uint8_t>::max());
        ++m_fragDone;
        return true;
    }
    m_frag.fill(0);
    return false;
}

bool Assembly::isSelected(int k) const
{
    return k >= kFirst && k < kFirst + m_count && m_frag[k] == 1;
}

} // namespace quiz::tasks
