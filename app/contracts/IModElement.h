// The element browser's module (id 1020) as the application core calls it.
#pragma once

#include <cstdint>

class Document;
class IxUIDRef;
class ZTObjArr;
class ZTRealPoint;
class komKeyObj;
class proKeyObj;

class IModElement {
public:
    virtual ~IModElement() = default;

    // The position numbering dialog and commands for the front document.
    [[nodiscard]] virtual int32_t NumberPositions(const IxUIDRef &document) = 0;
    // 1 when the central configuration names the services' address the similar-element search
    // calls.
    virtual int32_t HasSimilarElementService() = 0;
    // A copy of the source component made for the target element (in all its project variants
    // when copyToAll ends 1) and, when placeAfterwards is set, the first copy placed at the point;
    // the keys made are appended to newComponents. copyToAll and placeInAll are in and out: -1 is
    // not decided yet, and one drop shares them.
    [[nodiscard]] virtual int32_t CopyComponentForElement(const IxUIDRef &document, Document &context,
                                                          const proKeyObj &target, const komKeyObj &source,
                                                          int32_t sourceHasVariant, int32_t placeAfterwards,
                                                          const ZTRealPoint *point, int32_t placement,
                                                          ZTObjArr &newComponents, int32_t &copyToAll,
                                                          int32_t &placeInAll) = 0;
};
