#pragma once

#include "host/values/graphics/InValueArr.h"

class InPageItem;

// Owning list of page items: a layout object's top-level items, a group's members, a frame's
// nested items.
class InPageItemArr : public InValueArr<InPageItem> {
public:
    ~InPageItemArr() override;
};
