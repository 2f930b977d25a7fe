/*
 * Builds the whole list of prototypes up front and answers a name by a linear search and a clone.
 * Ownership of a prototype passes to AddClass with the call, whatever the outcome.
 */
#include "datamodel/VeskNGDataSet2Factory.h"

#include "base/core/value/ZTDataSet2.h"
#include "datamodel/RegistryTable.h"
#include "platform/sys/Memory.h"

// --- VeskNGDataSet2Factory ------------------------------------------------------------------

VeskNGDataSet2Factory::VeskNGDataSet2Factory() {
    for (int32_t i = 0; i < ztdm::kRegistryEntryCount; ++i) {
        const ztdm::RegistryEntry &entry = ztdm::kRegistryEntries[i];
        // May be null when memory is exhausted; AddClass then skips the entry.
        ZTDataSet2 *prototype = entry.make();
        ZTString name(entry.name);
        AddClass(name, prototype);
    }
}

void VeskNGDataSet2Factory::AddClass(const ZTString &name, ZTDataSet2 *prototype) {
    if (name.GetLength() == 0 || !prototype) {
        // Nobody else holds the prototype once the registry declines it.
        delete prototype;
        return;
    }
    DBClassData *record = new DBClassData(name, prototype);
    // The class's operator new is noexcept, so a null block skips the constructor and the
    // prototype is still held here.
    if (!record) {
        delete prototype;
        return;
    }
    // Deleting the record deletes its prototype too.
    if (m_classes.Add(record) != 0)
        delete record;
}

ZTDataSet2 *VeskNGDataSet2Factory::CreateByName(const ZTString &name) {
    for (int32_t i = 0, n = m_classes.GetCount(); i < n; ++i) {
        const DBClassData *record = m_classes.GetRecord(i);
        if (record && ZTStringEqual(record->name, name))
            return record->prototype->Clone();
    }
    return nullptr;
}
