/*
 * Ties a class name to a heap prototype and deletes that prototype with the record, so one
 * prototype must never be handed to two records.
 */
#include "datamodel/DBClassData.h"

#include "base/core/value/ZTDataSet2.h"
#include "platform/sys/Memory.h"

DBClassData::DBClassData(const ZTString &recordName, ZTDataSet2 *recordPrototype)
    : name(recordName), prototype(recordPrototype) {}

DBClassData::~DBClassData() {
    delete prototype;
    prototype = nullptr;
}

void *DBClassData::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DBClassData::operator delete(void *block) noexcept {
    psys::Free(block);
}
