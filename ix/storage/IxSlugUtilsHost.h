// What the framework's slug calls on whole documents ask of the host. The host library fills the
// slot; without it nothing changes.
#pragma once

#include <cstdint>

class IxUIDRef;

struct IxSlugUtilsHost {
    int32_t (*removeSavedBoxFrameSlugs)(const IxUIDRef &document) = nullptr;
};
