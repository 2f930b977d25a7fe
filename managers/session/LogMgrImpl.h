// The document-check log entries of the session, in the object model's store 4683.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/ILogMgr.h"

#include <cstdint>

class LogMgrImpl : public MgrImplBase<ILogMgr> {
public:
    static constexpr int32_t kLogStoreId = 4683;

    explicit LogMgrImpl(ZTUnknown *registry) : MgrImplBase(registry) {}

    // A new manager over the same registry, numbering from 1.
    ZTObject *Clone() const override { return new LogMgrImpl(Registry()); }

    ZTObject *FindLogEntry(const ZTObject &key) override;
    int32_t SelectLogEntries(const ZTSelector2 &selector, ZTObjArr &out) override;
    // Every attempt uses up a number, also one that fails.
    int32_t AddLogEntry(ZTUnknown *entry, LongKeyObj &key) override;
    int32_t AddLogEntryNoKey(ZTUnknown *entry) override;
    int32_t RemoveLogEntries(const ZTSelector2 &selector) override;

private:
    int32_t m_nextLogKey = 1;
};
