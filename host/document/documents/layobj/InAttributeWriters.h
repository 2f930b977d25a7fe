// The host writers of the graphic-attribute values: what the start-up table puts into the values'
// writer slots, so that InGraphicAttribute::PutIntoDoc and InXPGraphicAttribute::PutIntoDoc reach
// the document from any library.
#pragma once

#include <cstdint>

class InGraphicAttribute;
class InXPGraphicAttribute;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;

// The fixed attributes that differ from the item's: the three colours by one apply command, the
// rest by a second. A missing host object skips its command. 0, or the first failed command's code.
int32_t InWriteGraphicAttribute(const IxUIDRef &item, const InGraphicAttribute &attributes,
                                IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);
// The open list, entry by entry into the item's style attribute list, applied in one host call.
// A missing host object applies nothing (0); else 0 or the failure of applying the list.
int32_t InWriteAttributeList(const IxUIDRef &item, const InXPGraphicAttribute &attributes,
                             IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors);
