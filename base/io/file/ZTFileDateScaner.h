// Folder scanner that lists names ordered by modification time, oldest first.
#pragma once

#include <cstdint>

#include "base/core/object/ZTObject.h"
#include "base/io/file/ZTFileNameAndTimeArr.h"
#include "base/io/file/ZTFileScaner.h"

class ZTWStrArr;

class ZTFileDateScaner : public ZTFileScaner {
public:
    explicit ZTFileDateScaner(ZTWStrArr &target) : m_target(target) {}

    // -1 when the entry's time cannot be read.
    int32_t OnEntry(const ZTWPath &folder, const ZTWString &name, int32_t kind) override;
    int32_t Begin() override;
    // Hands the names to the target, oldest first; a failed scan leaves it empty. The scanner
    // keeps its entries, so a second scan would hand over the entries of both.
    int32_t End(int32_t result) override;

    const ZTFileNameAndTimeArr &GetEntries() const { return m_entries; }

private:
    ZTWStrArr &m_target;
    ZTFileNameAndTimeArr m_entries;
};
