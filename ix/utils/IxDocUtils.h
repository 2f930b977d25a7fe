// The modules' operations on host documents: one-line forwarders to the host's document
// routines (IxDocHostRoutinesSlot), whose results they pass on unchanged.
#pragma once

#include <cstdint>

class IxUIDRef;

class IxDocUtils {
public:
    // Closes the document by the host's close command; that command's result. 0 without host.
    [[nodiscard]] static int32_t CloseDocument(const IxUIDRef &doc);
    // The state value of the document, of the front document for a null handle, which the
    // command-file poll reads as a reason to wait; 0 without document or host.
    static int32_t GetFrontDocState(const IxUIDRef &doc);
};
