/*
 * Answers tool queries and selection preparation through two objects that hold no data of their
 * own. ToolUtility passes tool state on to HostTools, so a tool set here is the one its other
 * readers see. SelectionContext only raises a process-wide count, which ContextPrepareCount hands
 * back. The registration function at the end enters both in the implementation table.
 */
#include "platform/hostsim/ui/HostTextSelection.h"

#include <algorithm>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostTools.h"

namespace hostsim::ui {

namespace {

constexpr ClassID kSelectionTool = 0x1D010;
constexpr ClassID kTextTool = 0x1D303;

// The count starts at 0 on first use and nothing here sets it back, so it runs on across sessions.
int32_t &PrepareCount() {
    static int32_t count = 0;
    return count;
}

class ToolUtility final : public CPMUnknown<IToolStateRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    void SetCurrentTool(ClassID toolKind, ClassID toolClass) override {
        (void)HostTools::Get().SetActiveTool(toolKind, toolClass);
    }
    ClassID GetCurrentTool(ClassID toolKind) const override { return HostTools::Get().GetActiveTool(toolKind); }
    bool16 IsTextTool(ClassID toolClass) const override { return toolClass == kTextTool ? 1 : 0; }
    // The selection and text tools are found even with an empty tool box; another class needs an
    // entry there, or the answer is kInvalidClass.
    ClassID FindTool(ClassID toolClass) const override {
        if (toolClass == kSelectionTool || toolClass == kTextTool)
            return toolClass;
        const auto &box = HostTools::Get().GetToolBox();
        const bool known =
            std::any_of(box.begin(), box.end(), [toolClass](const ToolBoxEntry &e) { return e.cls == toolClass; });
        return known ? toolClass : kInvalidClass;
    }
    // A tool registered under the selection or the text tool is of that tool's kind.
    bool16 IsToolOfKind(ClassID toolClass, int32_t kind) const override {
        // Kind 1 asks for the selection tool and kind 2 for the text tool; another kind leaves
        // wanted invalid and gets 0.
        const ClassID wanted = kind == 1 ? kSelectionTool : kind == 2 ? kTextTool : kInvalidClass;
        if (wanted == kInvalidClass || toolClass == kInvalidClass)
            return 0;
        if (toolClass == wanted)
            return 1;
        // Only the direct parent is compared: an entry with parent 0x1D303 gives 1 for kind 2 and
        // 0 for kind 1.
        const auto &box = HostTools::Get().GetToolBox();
        return std::any_of(box.begin(), box.end(),
                           [&](const ToolBoxEntry &e) { return e.cls == toolClass && e.parent == wanted; })
                   ? 1
                   : 0;
    }
};

class SelectionContext final : public CPMUnknown<ISelectionPreparer> {
public:
    using CPMUnknown::CPMUnknown;
    void Prepare(int32_t) override { ++PrepareCount(); }
};

} // namespace

int32_t ContextPrepareCount() {
    return PrepareCount();
}

} // namespace hostsim::ui

namespace hostsim {

void RegisterTextSelectionImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::ToolUtility, IToolStateRoutines>(hostid::kImpl_7F2701, "ToolUtility"), 0);
    table.Add(MakeFactoryRecord<ui::SelectionContext, ISelectionPreparer>(hostid::kImpl_7F2700, "SelectionContext"), 0);
}

} // namespace hostsim
