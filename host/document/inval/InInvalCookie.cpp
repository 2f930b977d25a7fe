/*
 * Keeps the cramps of one undo step and passes the host's four undo and redo calls on to each of
 * them. Backward for undo and forward for redo means that a later change is taken back before the
 * one it may build on.
 */
#include "host/document/inval/InInvalCookie.h"

#include "host/document/inval/IInInvalCramp.h"
#include "host/document/inval/InInvalCommandCramp.h"
#include "host/document/inval/InInvalUIDListCramp.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/IInvalCookie.h"

InInvalCookie::InInvalCookie() = default;

InInvalCookie::~InInvalCookie() = default;

void InInvalCookie::Merge(IInvalCookie *other) {
    // The host merges only cookies of the same handler, which are all of this class.
    auto *from = static_cast<InInvalCookie *>(other);
    // Merging a cookie with itself would append to the vector while walking it.
    if (!from || from == this)
        return;
    for (auto &cramp : from->m_cramps)
        m_cramps.push_back(std::move(cramp));
    // The moved entries are null by now; left in place they would count in HasCramps and crash the
    // next Undo.
    from->m_cramps.clear();
}

void InInvalCookie::Undo() {
    for (auto it = m_cramps.rbegin(); it != m_cramps.rend(); ++it)
        (*it)->Undo();
}

void InInvalCookie::AfterUndo() {
    for (auto it = m_cramps.rbegin(); it != m_cramps.rend(); ++it)
        (*it)->AfterUndo();
}

void InInvalCookie::Redo() {
    for (auto &cramp : m_cramps)
        cramp->Redo();
}

void InInvalCookie::AfterRedo() {
    for (auto &cramp : m_cramps)
        cramp->AfterRedo();
}

void InInvalCookie::AddItemsCramp(const UIDList &items, int16_t created) {
    m_cramps.push_back(std::make_unique<InInvalUIDListCramp>(items, created));
}

void InInvalCookie::AddCommandCramp(IxCommand *command) {
    m_cramps.push_back(std::make_unique<InInvalCommandCramp>(command));
}
