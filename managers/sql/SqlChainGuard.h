#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

// Walks along parent keys (a row's parent, its parent, ...) remember the keys they met: a key met
// twice means the stored chain is a cycle, and the walk must stop instead of running forever.
class SqlChainGuard {
public:
    explicit SqlChainGuard(const char *table) : m_table(table) { m_seen.SetSorted(1); }
    // 0 for a key not met before; 0x70020 (with the table and key as detail) for a repeat.
    int32_t Visit(int32_t key);

private:
    const char *m_table;
    ZTKeyArr m_seen;
};
