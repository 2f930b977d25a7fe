#include "datamodel/DBClassDataArr.h"

#include "platform/sys/Memory.h"

DBClassDataArr::~DBClassDataArr() {
    DeleteRecords();
}

void DBClassDataArr::SetSize(int32_t n) {
    DeleteRecords();
    ZTPtrArr::SetSize(n);
}

void DBClassDataArr::DeleteRecords() {
    // First registered, first deleted; the pointers themselves go with the block.
    for (int32_t i = 0; i < m_count; ++i) {
        delete GetRecord(i);
        m_items[i] = nullptr;
    }
}
