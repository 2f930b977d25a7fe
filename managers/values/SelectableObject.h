#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstdint>

class ZTObjArr;

// What a selector may read of a stored object.
class SelectableObject {
public:
    // The current row; selectors cast it to the row class they expect.
    virtual const ZTDataSet2 *SelectedRow() const = 0;
    // The change state that decides whether the object counts as deleted; null without one.
    virtual const ZTState *SelectedState() const { return nullptr; }
    // A key the class keeps beside its row (the component of a component-area share); 0 else.
    virtual int32_t SelectedLinkKey() const { return 0; }
    // 1 for an object made for an editing store (its related objects live in editing stores).
    virtual int32_t SelectedEditingFlag() const { return 0; }
    // The list of key records the object keeps beside its row (a logo's first list); null else.
    virtual const ZTObjArr *SelectedKeyList() const { return nullptr; }
    // The object this one belongs to (a logo variant's logo); null when there is none.
    virtual const ZTObject *SelectedOwner() const { return nullptr; }

protected:
    SelectableObject() = default;
    SelectableObject(const SelectableObject &) = default;
    SelectableObject &operator=(const SelectableObject &) = default;
    ~SelectableObject() = default;
};
