// The scan for placed layout components: every page item with a component slug joins the entry
// of its (component, variant) key in the table, as a group's members when it lies in a group.
// Overflow frames are left out unless asked for; the filters (0: any) restrict the keys. A failed
// scan leaves the table empty.
#pragma once

#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;

class CompScaner : public IxBoxScaner {
public:
    // The table maps komKeyObj to owned DocComponent entries; it stays the caller's.
    CompScaner(ZTObjHashTable &table, int32_t componentFilter, int32_t variantFilter, int32_t withOverflowFrames)
        : m_table(table), m_componentFilter(componentFilter), m_variantFilter(variantFilter),
          m_withOverflowFrames(withOverflowFrames) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;
    ~CompScaner() override = default;

    // Both scanners' key test: a variant filter passes slugs of variant 0 too.
    static bool Passes(int32_t component, int32_t variant, int32_t componentFilter, int32_t variantFilter);

private:
    ZTObjHashTable &m_table;
    int32_t m_componentFilter;
    int32_t m_variantFilter;
    int32_t m_withOverflowFrames;
};
