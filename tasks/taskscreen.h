#pragma once
// A task screen, built from its table: the photograph under fragment
// buttons, the loose pictures, the assembly and check lights, the names list
// and the arrow. The same screen runs all eight tasks.

#include "tasks/assembly.h"
#include "tasks/tasktable.h"
#include "ui/screen.h"

namespace quiz::ui {
class Picture;
}

namespace quiz::tasks {

class TaskScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit TaskScreen(const TaskTable &table);

    const TaskTable &table() const { return m_table; }
    const Assembly &assembly() const { return m_assembly; }

private:
    void selectFragment(int k);
    void placeFragment(int k);
    void checkName();

    const TaskTable &m_table;
    Assembly m_assembly;
};

} // namespace quiz::tasks
