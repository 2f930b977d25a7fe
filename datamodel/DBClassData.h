#pragma once

#include "base/core/string/ZTString.h"

#include <cstddef>

class ZTDataSet2;

// One registered class: its name and the prototype, which the record owns.
class DBClassData {
public:
    DBClassData(const ZTString &name, ZTDataSet2 *prototype);
    ~DBClassData();
    DBClassData(const DBClassData &) = delete;
    DBClassData &operator=(const DBClassData &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    ZTString name;
    ZTDataSet2 *prototype;
};
