// SPDX-FileCopyrightText: 2026 The instrument-quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/document.h"

#include "pack/quizid.h"

#include <QUndoCommand>

namespace quiz::maker {

// One change: the draft before it and after it. A draft's pictures are
// shared between its copies, so a step costs little more than its texts.
class Step final : public QUndoCommand {
public:
    Step(Document &document, const QString &what, pack::Draft before, pack::Draft after, Merge merge, int part)
        : QUndoCommand(what), m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_merge(merge), m_part(part)
    {
    }
    void redo() override { m_document.set(m_after); }
    void undo() override { m_document.set(m_before); }
    int id() const override { return int(m_merge); }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (next->m_part != m_part)
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    Document &m_document;
    pack::Draft m_before, m_after;
    Merge m_merge;
    int m_part;
};

Document::Document() = default;

// A stack with steps not saved says it is clean again as it goes, when what
// it would tell of is partly gone already.
Document::~Document() { m_steps.blockSignals(true); }

void Document::change(const QString &what, pack::Draft after, Merge merge, int part)
{
    if (after == m_draft)
        return;
    m_steps.push(new Step(*this, what, m_draft, std::move(after), merge, part));
}

void Document::reset(pack::Draft draft, const QString &path)
{
    m_steps.clear();
    m_path = path;
    const QString id = draft.kept.value(QLatin1String("id")).toString();
    // A bad one never loaded as this quiz's: nothing is lost by another.
    m_identity = pack::isQuizId(id) ? id : pack::newQuizId();
    set(draft);
}

void Document::identify(const QString &id)
{
    m_identity = id;
    set(m_draft);
}

void Document::saved(const QString &path)
{
    m_path = path;
    m_steps.setClean();
}

void Document::set(const pack::Draft &draft)
{
    m_draft = draft;
    m_draft.kept.insert(QLatin1String("id"), m_identity);
    emit changed();
}

} // namespace quiz::maker
