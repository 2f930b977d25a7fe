// The entries of the document-check log, filed in the object model's log store under numbered
// keys.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LongKeyObj;
class ZTObjArr;

class ILogMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4822;

    // The entry filed under the key, null when none.
    virtual ZTObject *FindLogEntry(const ZTObject &key) = 0;
    // Keys of the entries the selector accepts, unordered.
    virtual int32_t SelectLogEntries(const ZTSelector2 &selector, ZTObjArr &out) = 0;
    // Files the entry under the next number; on success the store owns it and key holds the
    // number. On failure the entry stays the caller's.
    virtual int32_t AddLogEntry(ZTUnknown *entry, LongKeyObj &key) = 0;
    virtual int32_t AddLogEntryNoKey(ZTUnknown *entry) = 0;
    // Deletes the entries the selector accepts.
    virtual int32_t RemoveLogEntries(const ZTSelector2 &selector) = 0;
};
