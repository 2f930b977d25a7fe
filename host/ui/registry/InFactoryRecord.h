// The factory records of the plug-in's host implementations. Each record is a static object that
// links itself in at the head of one list while the plug-in library is loaded; registering the
// plug-in walks the list from the head and hands every record to the session's registry.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/FactoryRecord.h"

class InFactoryRecord {
public:
    explicit InFactoryRecord(const FactoryRecord &record);
    InFactoryRecord(const InFactoryRecord &) = delete;
    InFactoryRecord &operator=(const InFactoryRecord &) = delete;

    const FactoryRecord &GetRecord() const { return m_record; }
    const InFactoryRecord *GetNext() const { return m_next; }

    // The record registered last, or null.
    static const InFactoryRecord *GetHead();
    // Hands every record, head first, to the session's registry (interface 0x104).
    static void RegisterAll(IPMUnknown *session);

private:
    FactoryRecord m_record;
    const InFactoryRecord *m_next;
};
