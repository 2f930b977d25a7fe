// One image key of a document with the asset-key info boxes that show it, as the image-key scan
// groups them. Entries belong to the table the scan fills.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/bldData.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DocImageKey : public ZTObject {
public:
    static constexpr int32_t kClassId = 9039;

    explicit DocImageKey(int32_t key) : m_key(key) {}

    int32_t GetClassId() const override { return kClassId; }
    // A new entry with the same key and a copy of the box list; null when memory is short.
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_key.bldkeyi; }

    int32_t GetImageKey() const { return m_key.bldkeyi; }
    IxUIDRefList &GetBoxes() { return m_boxes; }
    const IxUIDRefList &GetBoxes() const { return m_boxes; }

private:
    bldKeyObj m_key;
    IxUIDRefList m_boxes;
};
