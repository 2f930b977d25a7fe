// What the framework's layer guard asks of the host: an implementation that opens a document's
// layers when it is made and puts them back when it is destroyed. The host library fills the
// slot; without it no layer is opened.
#pragma once

#include <cstdint>

class IxSaveLayerStatusImpl;
class IxUIDRef;

struct IxSaveLayerStatusHost {
    IxSaveLayerStatusImpl *(*create)(const IxUIDRef &document) = nullptr;
    void (*destroy)(IxSaveLayerStatusImpl *impl) = nullptr;
    // 0, or the first error met while opening the layers.
    int32_t (*getResult)(const IxSaveLayerStatusImpl *impl) = nullptr;
};
