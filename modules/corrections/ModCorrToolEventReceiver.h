// The six correction tools of the host's tool box. Before a tool draws, the new item takes the
// look of its symbol on the topmost usable layer (in a database document the user may correct);
// once drawn, it becomes a box correction of that symbol.
#pragma once

#include "ix/core/IxToolEventReceiver.h"

#include <cstdint>

class ModCorr;

class ModCorrToolEventReceiver : public IxToolEventReceiver {
public:
    struct ToolDef {
        int32_t kind;
        int32_t icon;
        const char16_t *name;
        int32_t toolClass;
        int32_t toolOption;
        int16_t symbol;
    };
    static constexpr ToolDef kTools[] = {
        {1, 20130, u"Normal correction mark", 3, 0, 0},      {2, 20135, u"Graphic correction mark", 3, 1, 1},
        {3, 20140, u"Text correction mark", 3, 1, 2},        {7, 20155, u"Rectangular correction mark", 5, 0, 6},
        {8, 20160, u"Oval correction mark", 5, 7, 7},        {9, 20165, u"Arrow correction mark", 5, 7, 8},
    };

    // The module is not owned.
    explicit ModCorrToolEventReceiver(ModCorr *module) : m_module(module) {}

    // Stops at the first tool that cannot be added and shows why; 0.
    [[nodiscard]] int32_t RegisterTools() override;
    // The item's look by tool kind; the default look outside a database document, with a page item
    // selected, or without the right to create corrections there.
    [[nodiscard]] int32_t PrepareTool(int32_t kind, IxBox &box) override;
    void ToolItemCreated(const IxUIDRef &doc, int32_t kind, const IxUIDRef &item) override;

    // The symbol a tool kind makes; 0 for a kind not among the tools.
    static int16_t SymbolOf(int32_t kind);

private:
    ModCorr *m_module;
};
