// The member loop that every tagged-stream record reads itself with: tags until the end marker
// or the first failure, each to the record's own member reader; a tag the record does not know
// is skipped. The end marker gives 1, which the record's reader takes as its end.
#pragma once

#include "base/core/value/ZTTagReader.h"

#include <cstdint>
#include <type_traits>

class ZTMemberLoop {
public:
    // What a member reader returns for an id of no member of its record.
    static constexpr int32_t kUnknownMember = -1;

    // readMember(id) or readMember(id, textLength) reads the pending member and returns its
    // reader's result, or kUnknownMember. 1 at the end, else the first failure's code.
    template <class ReadMember> static int32_t Loop(ZTTagReader &reader, ReadMember &&readMember) {
        int32_t rc = 0;
        while (rc == 0) {
            int16_t id = 0;
            uint16_t textLength = 0;
            rc = reader.ReadTag(id, textLength);
            if (rc != 0)
                break;
            if constexpr (std::is_invocable_v<ReadMember &, int16_t, uint16_t>)
                rc = readMember(id, textLength);
            else
                rc = readMember(id);
            if (rc == kUnknownMember)
                rc = reader.SkipValue();
        }
        return rc;
    }
};
