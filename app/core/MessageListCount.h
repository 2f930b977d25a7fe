// A list in a message payload travels as its entry count and then each entry.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "ix/storage/IxReader.h"

#include <cstdint>

// The count in front of a list; a negative count is a broken stream (0x70035).
[[nodiscard]] inline int32_t ReadListCount(IxReader &reader, int32_t &count) {
    count = 0;
    const int32_t rc = reader.ReadInt(count);
    return rc == 0 && count < 0 ? ZTErr::SQL_BLSTRUCT : rc;
}
