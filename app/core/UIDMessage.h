// The payload of the document messages: one host handle. A handle names a host object only
// within the running process; a receiver takes it to the host, which resolves it, and never
// uses the database word read from the stream as an address.
#pragma once

#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class UIDMessage : public IxStorageData {
public:
    explicit UIDMessage(int32_t type) : IxStorageData(type) {}
    UIDMessage(int32_t type, const IxUIDRef &handle) : IxStorageData(type), m_handle(handle) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    IxUIDRef m_handle;
};
