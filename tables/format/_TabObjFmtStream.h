// The reading steps the format records share: flags, nested records by pointer and by value,
// and the reserved tag blocks.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/string/ZTWString.h"
#include "tables/format/_TabObjOwnedArr.h"

#include <cstdint>
#include <new>

struct _TabObjFmtStream {
    // Any stored integer kind; non-zero reads as true.
    static int32_t ReadFlag(ZTTagReader &reader, bool &flag) {
        int32_t value = 0;
        int32_t rc = reader.ReadLong(value);
        if (rc == 0)
            flag = value != 0;
        return rc;
    }

    // A new record read as a nested structure and appended; deleted when either fails.
    template <class T> static int32_t ReadOwned(ZTTagReader &reader, _TabObjOwnedArr<T> &items) {
        return reader.ReadNewStruct(new (std::nothrow) T(), [&](T *made) { return items.Append(made); });
    }

    // Read into the scratch record (which clears itself), then a copy appended.
    template <class T> static int32_t ReadByValue(ZTTagReader &reader, T &scratch, ZTDynArr2Of<T> &items) {
        int32_t rc = reader.ReadStruct(scratch);
        return rc != 0 ? rc : items.Add(scratch);
    }

    static int32_t ReadText(ZTTagReader &reader, ZTWStrArr &texts) {
        ZTWString text;
        int32_t rc = reader.ReadWString(text);
        return rc != 0 ? rc : texts.Add(text);
    }

    // A tag of the record's reserved block that it does not read is skipped; any other tag
    // means the data is not this record.
    static int32_t SkipReserved(ZTTagReader &reader, int16_t id, int16_t first, int16_t last) {
        return id >= first && id <= last ? reader.SkipValue() : ZTErr::SQL_BLSTRUCT;
    }

    // The loop's end: 1 (the end marker) stays the result, the status keeps 0 for it.
    static int32_t Finish(int32_t rc, int32_t &status) {
        status = rc == 1 ? 0 : rc;
        return rc;
    }
};
