// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A task screen, built from its task: the photograph under fragment
// buttons, the loose pictures, the assembly and check lights, the names list
// and the arrow. The same screen runs all eight tasks.

#include "assets/picture.h"
#include "screens/assembly.h"
#include "model/quiz.h"
#include "ui/elements.h"
#include "ui/screen.h"

class QComboBox;
class QPushButton;

namespace quiz::tasks {

// The order the keys take the loose pieces in: by their fragments' numbers,
// or, with the pieces shuffled among their places, as a pupil reads the
// screen (top to bottom, then left to right).
enum class PieceOrder { AsNumbered, AsPlaced };

class TaskScreen : public ui::Screen {
    Q_OBJECT
public:
    // The table and the catalogue outlive the screen; mark is the quiz's maker's mark, empty for none.
    TaskScreen(const pack::Task &task, ui::Input input, const assets::Catalogue &pictures, const QString &mark,
               PieceOrder pieceOrder = PieceOrder::AsNumbered);

    const pack::Task &task() const { return m_task; }
    const Assembly &assembly() const { return m_assembly; }

signals:
    // The last fragment is in place: the names list and the check light show.
    void assembled();
    // The right name has been checked: the arrow shows.
    void named();
    // A loose piece was clicked while another fragment was chosen.
    void wrongPair();
    // A wrong name was checked: chosen, as the list's field showed it.
    void wrongName(const QString &chosen);

private:
    // What the pupil handles of one fragment; its flag is the assembly's.
    struct FragmentHandles {
        QPushButton *button = nullptr;
        ui::Picture *loose = nullptr;
        int shown = 0; // the number its caption and spoken texts give
    };

    void selectFragment(int k);
    void placeFragment(int k);
    void checkName();
    // Keyboard mode: the button after fragment k's in the tab order that is still shown.
    QPushButton *nextButtonToDo(int k) const;
    // Keyboard mode: the selected fragment's button stays pressed.
    void showSelection();
    FragmentHandles &fragment(int k) { return m_fragments[std::size_t(k - Assembly::kFirst)]; }

    const pack::Task &m_task;
    Assembly m_assembly;
    std::vector<FragmentHandles> m_fragments; // fragment k at k - Assembly::kFirst
    std::vector<QPushButton *> m_buttonOrder; // in the tab order
    ui::LightPair m_assemblyLight;
    ui::LightPair m_checkLight;
    QComboBox *m_names = nullptr;
    ui::Picture *m_arrow = nullptr;
};

} // namespace quiz::tasks
