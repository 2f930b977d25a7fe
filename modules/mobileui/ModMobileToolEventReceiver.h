// The overlay tool of the host's tool box. Before it draws in a database document with nothing
// selected, while mobile publishing is on, the new frame takes the overlay frames' look on the
// topmost usable layer; once drawn, the frame becomes an element overlay of the current element.
// The tracker selects the new frame before it reports it, and a plain frame selected makes no
// element current: the element current as the drag began is kept for that report.
#pragma once

#include "datamodel/proData.h"
#include "ix/core/IxToolEventReceiver.h"

#include <cstdint>

class ModMobileUI;

class ModMobileToolEventReceiver : public IxToolEventReceiver {
public:
    static constexpr int32_t kTool = 10;
    static constexpr int32_t kIcon = 23650;
    static constexpr int32_t kNameText = 0x1090004;
    static constexpr int32_t kToolFlags = 5, kToolGroup = 0;

    // The module is not owned.
    explicit ModMobileToolEventReceiver(ModMobileUI *module) : m_module(module) {}

    // A tool that cannot be added is shown; 0.
    [[nodiscard]] int32_t RegisterTools() override;
    [[nodiscard]] int32_t PrepareTool(int32_t toolNumber, IxBox &box) override;
    void ToolItemCreated(const IxUIDRef &doc, int32_t toolNumber, const IxUIDRef &item) override;

private:
    ModMobileUI *m_module;
    proKeyObj m_drawnFor;
};
