// The mouse cursor of the headless host: the cursor shown now, whether a modal cursor holds it,
// and the id of every cursor shown since the last look, for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/CursorSpec.h"

namespace hostsim {

class ImplementationTable;
class ClassTable;

namespace ui {

class HostCursor {
public:
    static HostCursor &Get();
    static void Reset();

    void Show(const CursorSpec &cursor);
    const CursorSpec &GetCurrent() const { return fCurrent; }
    void SetModal(bool modal) { fModal = modal; }
    bool IsModal() const { return fModal; }
    // Every cursor id shown since the last call, in order.
    std::vector<int32_t> TakeHistory();

private:
    CursorSpec fCurrent;
    bool fModal = false;
    std::vector<int32_t> fHistory;
};

} // namespace ui

void RegisterCursorImplementations(ImplementationTable &table);
void AddCursorClasses(ClassTable &classes);

} // namespace hostsim
