// Folder scanners that collect entry names into string arrays owned by the caller. A
// scanner serves one scan; its arrays must outlive it.
#pragma once

#include <cstdint>

#include "base/io/file/ZTFileScaner.h"

class ZTWStrArr;

// All reported names in one array.
class ZTFileNameScaner : public ZTFileScaner {
public:
    // With sort set, a target that is not in sorted mode is sorted ascending in the user's
    // locale order after a successful scan.
    explicit ZTFileNameScaner(ZTWStrArr &target, int32_t sort = 0) : m_target(target), m_sort(sort) {}

    int32_t OnEntry(const ZTWPath &folder, const ZTWString &name, int32_t kind) override;
    int32_t Begin() override;
    // A failed scan leaves the target empty.
    int32_t End(int32_t result) override;

private:
    ZTWStrArr &m_target;
    int32_t m_sort;
};
