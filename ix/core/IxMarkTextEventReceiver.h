// Base of the receivers that decide how the plug-in's text marks are drawn. The constructor
// registers the receiver with the session's mark-text event manager, which owns it from then
// on; the destructor unregisters it.
#pragma once

#include <cstdint>

class IxMarkDrawData;
class IxStorageReader;
class IxUIDRef;
class ZTKeyArr;

class IxMarkTextEventReceiver {
public:
    IxMarkTextEventReceiver();
    // Slot 0.
    virtual ~IxMarkTextEventReceiver();

    IxMarkTextEventReceiver(const IxMarkTextEventReceiver &) = delete;
    IxMarkTextEventReceiver &operator=(const IxMarkTextEventReceiver &) = delete;

    // Slot 1: appends the (type, mode) pairs of the marks the receiver draws; the base appends
    // nothing.
    virtual void GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes);
    // Slot 2: non-zero when the receiver fills the draw data of the mark at start, whose stored
    // record the reader holds; the base answers 0.
    [[nodiscard]] virtual int32_t CanDrawMark(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRef &story,
                                              int32_t start, IxStorageReader &reader, int32_t output,
                                              IxMarkDrawData &data);
    // Slot 3: the same for every mark of a type; the base answers 0.
    [[nodiscard]] virtual int32_t CanDrawMarkType(const IxUIDRef &doc, const IxUIDRef &container, int32_t type,
                                                  int32_t output, IxMarkDrawData &data);
};
