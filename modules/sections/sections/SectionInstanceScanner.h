// The walk over a section document's page items that gathers them into section instances, one
// DocSectionInstance per instance number, in a table the caller owns (keyed by LongKeyObj of the
// number). Mode 1 gathers the items that carry a section-instance slug (optionally of one
// database document file only) and leaves the counter one above the highest number met; mode 0
// makes an instance of its own, numbered from the counter, of every item without that slug.
#pragma once

#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class DocSectionInstance;
class IxUIDRef;
class ZTObjHashTable;

class SectionInstanceScanner : public IxBoxScaner {
public:
    // No filter, counter 1.
    SectionInstanceScanner(ZTObjHashTable &table, int32_t mode) : m_mode(mode), m_table(table) {}
    // Mode 1 for the items of one database document file.
    SectionInstanceScanner(int32_t dvfKey, ZTObjHashTable &table) : m_filter(dvfKey), m_table(table) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    ~SectionInstanceScanner() override = default;

    // The next free instance number after a mode-1 scan; the next number to give in mode 0.
    int32_t GetCounter() const { return m_counter; }
    // The table's instance of that number, or null.
    static DocSectionInstance *FindInstance(ZTObjHashTable &table, int32_t instance);

private:
    // The instance of the number, made and added when there is none; null when it cannot be made
    // (rc then 0x70019 or the table's error).
    DocSectionInstance *Instance(int32_t instance, int32_t dvfKey, int32_t componentKey, int32_t componentVariant,
                                 int32_t &rc);

    int32_t m_filter = 0;
    int32_t m_counter = 1;
    int32_t m_mode = 1;
    ZTObjHashTable &m_table;
};
