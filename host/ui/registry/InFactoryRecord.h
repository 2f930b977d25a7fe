// The factory records of the plug-in's host implementations. Each record is a static object that
// links itself in at the head of one list while the plug-in library is loaded; registering the
// plug-in walks the list from the head and hands every record to the session's registry.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/FactoryRecord.h"

class InFactoryRecord {
public:
    // A row of the implementation table: linked in at the head of the table's list.
    explicit InFactoryRecord(const FactoryRecord &record);
    // A record beyond the table (an implementation under a host-only id): kept on a list of its own,
    // so that the table's list holds the table's rows alone.
    struct BeyondTable {};
    InFactoryRecord(const FactoryRecord &record, BeyondTable);
    InFactoryRecord(const InFactoryRecord &) = delete;
    InFactoryRecord &operator=(const InFactoryRecord &) = delete;

    const FactoryRecord &GetRecord() const { return m_record; }
    const InFactoryRecord *GetNext() const { return m_next; }

    // The table's record registered last, or null.
    static const InFactoryRecord *GetHead();
    // The record beyond the table registered last, or null.
    static const InFactoryRecord *GetBeyondTableHead();
    // Hands every record, the table's list head first, then those beyond it, to the session's
    // registry (interface 0x104).
    static void RegisterAll(IPMUnknown *session);

private:
    FactoryRecord m_record;
    const InFactoryRecord *m_next;
};
