// What the common user interface tells the application core about selected page items and text:
// the component, overlay link and component template behind them, found through the slugs and
// marks the system leaves there. The common-UI library above this one fills the routines at
// start-up; while a routine is empty nothing is found.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class ZTKeyArr;
class ZTObjArr;
class komKeyObj;
class kypKeyObj;
class lovKeyObj;
class proKeyObj;

struct SelectionContextRoutines {
    // 1 with the element and component of the item's component slug (or of the component mark
    // at the text range's start when a story is given), the element completed with the
    // document's catalogue variant; 0 with both cleared.
    int32_t (*getComponentOfItem)(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                  proKeyObj &element, komKeyObj &component);
    int32_t (*getComponentAtText)(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &frame,
                                  proKeyObj &element, komKeyObj &component, const IxUIDRef &story, int32_t start,
                                  int32_t end);
    // The element key values (once each) and the component keys of the component marks that
    // follow one another from the range's start, added to the arrays.
    void (*collectComponentsInText)(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &frame,
                                    ZTKeyArr &elements, ZTObjArr &components, const IxUIDRef &story, int32_t start,
                                    int32_t end);
    // 1 with the element and overlay link of an element object placed without a component.
    int32_t (*getOverlayOfItem)(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                proKeyObj &element, lovKeyObj &overlay);
};

extern ZTHookSlot<SelectionContextRoutines> SelectionContextRoutinesSlot;
