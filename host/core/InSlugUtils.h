// The records (slugs) on page items, host side: finding a page item's record of a type, reading it
// into a slug and writing a slug back as an undoable host command. Every call looks the record up
// afresh, so nothing depends on where the storage keeps its records.
#pragma once

#include <cstdint>

#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"

class InSlugUtils {
public:
    // The index of the item's record of the type, -1 when none (also without storage).
    static int32_t FindSlugIndex(const IxUIDRef &item, int32_t type);
    // 1 when a record of the slug's type was found and decoded into the slug. A record that does
    // not decode answers 0 and leaves the slug's buffer cleared.
    static int32_t ReadSlug(const IxUIDRef &item, IxStorageData &slug);
    // Adds, replaces or (for a default slug) removes the item's record of the slug's type through
    // the host command path; the command path's code, 0 when there was nothing to do.
    [[nodiscard]] static int32_t WriteSlug(const IxUIDRef &item, IxStorageData &slug);
    static int32_t GetSlugUnchecked(const IxUIDRef &item, IxStorageData &slug);
    // 0 on a group, else as ReadSlug.
    static int32_t GetSlug(const IxUIDRef &item, IxStorageData &slug);
    // As ReadSlug on a table, else 0.
    static int32_t GetTableSlug(const IxUIDRef &item, IxStorageData &slug);
    [[nodiscard]] static int32_t SetSlug(const IxUIDRef &item, IxStorageData &slug);
    // As WriteSlug on a table, else 0.
    [[nodiscard]] static int32_t SetTableSlug(const IxUIDRef &item, IxStorageData &slug);
    // Writes the slug to the item or, for a group, to every member at every depth; the first
    // non-zero code ends it.
    [[nodiscard]] static int32_t SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug);

    // Saved frames dropped (InSlugUtilsSavedBoxFrame.cpp).
    // A default saved box-frame slug written over every page item of the document that carries
    // one, which removes the record; 0, or the first failing write. An invalid handle or a
    // document without page items does nothing.
    [[nodiscard]] static int32_t RemoveSavedBoxFrameSlugs(const IxUIDRef &document);
};
