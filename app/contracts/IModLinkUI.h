// The contract of ModLinkUI: the element links the element list and browser palettes create and
// the link list deletes; each change brings the document's placeholders up to date.
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTDataSet2;
class ZTKeyArr;
class proKeyObj;

class IModLinkUI {
public:
    virtual ~IModLinkUI() = default;

    // A link from the source element to the destination's first key; 0 when either key is 0 or
    // the source element is not found, else the link manager's result.
    [[nodiscard]] virtual int32_t CreateLink(const IxUIDRef &document, const proKeyObj &source,
                                             const ZTDataSet2 &destination) = 0;
    // Deletes the links that exist until one fails; the first error.
    [[nodiscard]] virtual int32_t DeleteLinks(const IxUIDRef &document, const ZTKeyArr &links) = 0;
};
