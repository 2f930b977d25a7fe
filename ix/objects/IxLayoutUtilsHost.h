// What the framework's layout tool calls ask of the host. The host library fills the slot with its
// tool functions; without them no tool is active.
#pragma once

#include <cstdint>

struct IxLayoutUtilsHost {
    int16_t (*getActiveToolKinds)() = nullptr;
    int16_t (*switchTool)(int16_t wanted) = nullptr;
    void (*switchToolUnless)(int32_t flag) = nullptr;
};
