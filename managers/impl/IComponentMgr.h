// The component manager's interface: the cached components and their stacking orders. Only
// the operations that callers use so far are declared; the manager adds the others in its
// order.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class CompZOrder;
class LComponent;
class ZTObjArr;
class gkoData;
class komKeyObj;

class IComponentMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4776;

    // The cached component, borrowed; a deleted one only with includeDeleted.
    virtual LComponent *FindComponent(const komKeyObj &key, int32_t includeDeleted) = 0;
    // The cached stacking order of a component in a catalogue variant, borrowed, or null.
    virtual CompZOrder *FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) = 0;
    // Keys of the cached components the selector accepts, ordered by it when asked.
    virtual int32_t SelectComponents(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered, int32_t skip) = 0;
    // Caches a new stacking order for the row's component and variant (0 when one exists).
    virtual int32_t RegisterComponentZOrder(const gkoData &row) = 0;
};
