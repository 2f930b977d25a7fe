// The payload of the front-document and layout-selection messages: a list of host handles,
// written as the count and then each handle.
#pragma once

#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class UIDListMessage : public IxStorageData {
public:
    explicit UIDListMessage(int32_t type) : IxStorageData(type) {}
    // Copies the handles; the list's comparator stays with the list.
    UIDListMessage(int32_t type, const IxUIDRefList &handles);
    UIDListMessage(const UIDListMessage &) = delete;
    UIDListMessage &operator=(const UIDListMessage &) = delete;

    // Empties the list, then reads the handles.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    IxUIDRefList m_handles;
};
