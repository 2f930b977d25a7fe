// The transparency attributes of a page item or an image (blend mode, opacity, knockout,
// isolation, drop shadow, feather), kept as a list of typed attributes under the host's
// attribute ids and set through the generic accessors of the list.
#pragma once

#include "host/values/graphics/InAttributeList.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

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
};
