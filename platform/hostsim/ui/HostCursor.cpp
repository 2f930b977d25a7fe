/*
 * Keeps one cursor record for the whole process and reaches it through three interfaces: the
 * session's two cursor services and the utilities object's cursor routines hold no cursor state
 * themselves and forward to it. A cursor set through any of them ends in Show, so the tests read
 * one history in call order. AddCursorClasses hooks the services into their classes and registers
 * Reset, which drops the record.
 */
#include "platform/hostsim/ui/HostCursor.h"

#include <utility>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace ui {

namespace {

// Made by the first Get and freed by Reset, so a reference from Get must not be kept across a
// Reset.
HostCursor *gCursor = nullptr;

} // namespace

HostCursor &HostCursor::Get() {
    if (!gCursor)
        gCursor = new HostCursor;
    return *gCursor;
}

void HostCursor::Reset() {
    delete gCursor;
    gCursor = nullptr;
}

// Repeats are recorded too: showing ids 3, 3, 5 leaves three entries.
void HostCursor::Show(const CursorSpec &cursor) {
    fCurrent = cursor;
    fHistory.push_back(cursor.cursorId);
}

// The exchange empties the history; the current cursor and the modal flag stay.
std::vector<int32_t> HostCursor::TakeHistory() {
    return std::exchange(fHistory, {});
}

} // namespace ui

namespace {

class CursorService final : public CPMUnknown<ICursorDisplay> {
public:
    using CPMUnknown<ICursorDisplay>::CPMUnknown;
    void SetCursor(const CursorSpec &cursor) override { ui::HostCursor::Get().Show(cursor); }
    int32_t GetCursorId() const override { return ui::HostCursor::Get().GetCurrent().cursorId; }
    void SetModal(bool16 modal) override { ui::HostCursor::Get().SetModal(modal != 0); }
};

class CursorUtils final : public CPMUnknown<ICursorRoutines> {
public:
    using CPMUnknown<ICursorRoutines>::CPMUnknown;
    void SetCursor(const CursorSpec &cursor) override { ui::HostCursor::Get().Show(cursor); }
    // The default-built spec goes through Show as well, so its id also lands in the history.
    void SetDefaultCursor() override { ui::HostCursor::Get().Show(CursorSpec{}); }
};

class DragCursorService final : public CPMUnknown<ISessionCursorSetter> {
public:
    using CPMUnknown<ISessionCursorSetter>::CPMUnknown;
    void SetCursor(const CursorSpec &cursor) override { ui::HostCursor::Get().Show(cursor); }
};

} // namespace

void RegisterCursorImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<CursorService, ICursorDisplay>(hostid::kImpl_7F0181, "CursorService"), 0);
    table.Add(MakeFactoryRecord<CursorUtils, ICursorRoutines>(hostid::kImpl_7F0182, "CursorUtils"), 0);
    table.Add(MakeFactoryRecord<DragCursorService, ISessionCursorSetter>(hostid::kImpl_7F0184, "DragCursorService"), 0);
}

// The session carries the cursor service, the utilities object the cursor utilities.
void AddCursorClasses(ClassTable &classes) {
    HostRuntime::ResetAtEveryStart(&ui::HostCursor::Reset);
    ClassEdit session;
    session.addIn = true;
    session.cls = hostid::kClass_7F0001;
    session.interfaces = {{hostid::kInterface_106, hostid::kImpl_7F0181},
                          {hostid::kInterface_7501, hostid::kImpl_7F0184}};
    classes.Apply(session, 0);
    ClassEdit utils;
    utils.addIn = true;
    utils.cls = hostid::kClass_7F0004;
    utils.interfaces = {{hostid::kUtility_16404, hostid::kImpl_7F0182}};
    classes.Apply(utils, 0);
}

} // namespace hostsim
