// The scan for the asset-key info boxes of a document: every page item with an image-key slug
// whose key passes the filter (0: every key) joins the entry of its key in the table. A failed
// scan leaves the table empty.
#pragma once

#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;

class ImageKeyScaner : public IxBoxScaner {
public:
    // The table receives DocImageKey entries by bldKeyObj; it is not owned.
    ImageKeyScaner(ZTObjHashTable &table, int32_t filter) : m_table(table), m_filter(filter) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;
    ~ImageKeyScaner() override = default;

private:
    ZTObjHashTable &m_table;
    int32_t m_filter;
};

// The info boxes of the scope's spreads, first to last, without the document's further page
// items, grouped by image key into the table; the scan's result.
[[nodiscard]] int32_t ScanImageKeyBoxes(const IxUIDRef &scope, ZTObjHashTable &table);
