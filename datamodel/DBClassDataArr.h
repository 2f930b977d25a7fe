#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "datamodel/DBClassData.h"

#include <cstdint>

// The registered classes in registration order; owns its records. Never sorted.
class DBClassDataArr : public ZTPtrArr {
public:
    DBClassDataArr() : ZTPtrArr(0) {}
    ~DBClassDataArr() override;
    // Deletes every record, then sizes the pointer block as the base does.
    void SetSize(int32_t n) override;

    DBClassData *GetRecord(int32_t i) const { return static_cast<DBClassData *>(GetAt(i)); }

private:
    void DeleteRecords();
};
