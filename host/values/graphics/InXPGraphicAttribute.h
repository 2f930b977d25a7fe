// The transparency attributes of a page item or an image (blend mode, opacity, knockout,
// isolation, drop shadow, feather), kept as a list of typed attributes under the host's
// attribute ids and set through the generic accessors of the list.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/values/graphics/InAttributeList.h"

#include <cstdint>

class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;
class ZTTagReader;
class ZTTagWriter;
class InXPGraphicAttribute;

// The host writer of attribute lists (item, attributes, name mapper, error filter) -> error code,
// filled by the host document library.
using InXPGraphicAttributePutFn = int32_t (*)(const IxUIDRef &item, const InXPGraphicAttribute &attributes,
                                              IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);

extern ZTHookSlot<InXPGraphicAttributePutFn> InXPGraphicAttributePutSlot;

class InXPGraphicAttribute : public InAttributeList {
public:
    InXPGraphicAttribute();
    InXPGraphicAttribute(const InXPGraphicAttribute &other);
    ~InXPGraphicAttribute() override;
    // Clones of the attributes; one that cannot be cloned is left out.
    InXPGraphicAttribute &operator=(const InXPGraphicAttribute &other);

    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The attributes in order.
    bool operator==(const InXPGraphicAttribute &other) const;
    bool operator!=(const InXPGraphicAttribute &other) const { return !(*this == other); }

    // Gives the page item every attribute of the list, whether it differs or not, in one host
    // call; the mapper and the filter (both may be null) go to the swatch lookup. 0, the host's
    // failure to apply the list, or 0x90002 without a host writer.
    [[nodiscard]] static int32_t PutIntoDoc(const IxUIDRef &item, const InXPGraphicAttribute &attributes,
                                            IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);
};
