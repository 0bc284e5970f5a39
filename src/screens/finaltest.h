// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The final test: photographs to name in lower case, each with its text
// field, a hint label that shows the answer after a wrong try, and a light
// that runs the check. The arrow appears with the last right name.

#include "assets/picture.h"
#include "model/quiz.h"
#include "ui/elements.h"
#include "ui/screen.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace quiz::closing {

class FinalTestScreen : public ui::Screen {
    Q_OBJECT
public:
    // The test and the catalogue outlive the screen; mark is the quiz's maker's mark, empty for none.
    FinalTestScreen(const pack::FinalTest &test, ui::Input input, const assets::Catalogue &pictures,
                    const QString &mark);

    int namesDone() const { return m_namesDone; }
    // The items as a pupil reads them: row by row, each row left to right.
    static std::vector<int> readingOrder(const QList<pack::NamingItem> &items);

signals:
    // Item n (from 1) has been named right: its light has turned green.
    void named(int n);
    // Item n (from 1) has been checked with a wrong entry, as typed.
    void wrongEntry(int n, const QString &entry);

private:
    // What the pupil handles of one item.
    struct ItemHandles {
        QLineEdit *field = nullptr;
        QLabel *hint = nullptr;
        ui::LightPair light;
    };

    void check(qsizetype i);

    const pack::FinalTest &m_test;
    std::vector<ItemHandles> m_items; // as the test's items
    std::vector<int> m_reading;       // keyboard mode: the items' indexes in reading order
    ui::Picture *m_arrow = nullptr;
    int m_namesDone = 0; // never above the number of items
};

} // namespace quiz::closing
