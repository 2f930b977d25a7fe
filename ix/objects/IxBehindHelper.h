// The stacking bookkeeping of one placing run: per parent item, the items placed there with their
// stacking values, so that a later item can be put behind the right one.
#pragma once

#include <cstdint>

#include "ix/objects/IxOwnedPtrArr.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

class IxBehindHelper {
public:
    IxBehindHelper();
    IxBehindHelper(const IxBehindHelper &) = delete;
    IxBehindHelper &operator=(const IxBehindHelper &) = delete;
    ~IxBehindHelper();

    // Files the item under its parent, before the first entry whose value is not greater. A null
    // handle is ignored; 0x70019 (nothing of a new parent kept) or the name lookup's error.
    [[nodiscard]] int32_t Add(const IxUIDRef &item, int32_t value);
    // The item of the parent's entry with the smallest value that is at least the given one; the
    // null handle for an unknown parent or when every value is smaller.
    IxUIDRef GetBehind(const IxUIDRef &parent, int32_t value) const;

private:
    struct Entries;

    IxUIDRefList m_parents;
    // In step with m_parents.
    IxOwnedPtrArr<Entries> m_entries;
};
