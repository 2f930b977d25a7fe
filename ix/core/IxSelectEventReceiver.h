// Base of the receivers told when the front document or the selection changes.
// The constructor registers the receiver with the session's manager, which owns it from then on;
// the destructor unregisters it.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;

class IxSelectEventReceiver {
public:
    IxSelectEventReceiver();
    // Slot 0.
    virtual ~IxSelectEventReceiver();

    IxSelectEventReceiver(const IxSelectEventReceiver &) = delete;
    IxSelectEventReceiver &operator=(const IxSelectEventReceiver &) = delete;

    virtual void OnFrontDocChanged(const IxUIDRef &previous, const IxUIDRef &current); // 1
    virtual void OnSelectionChanged(const IxUIDRefList &items);                        // 2
    // The frame, its story and the selected text range of the frame.
    virtual void OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                        int32_t length);             // 3
    virtual void OnTableSelectionChanged(const IxUIDRefList &items); // 4
};
