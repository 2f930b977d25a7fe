// The colour rules of generated tables read from the central configuration into the colour
// objects of the object model, and the colour of one table field found by evaluating the field
// that decides it.
#pragma once

#include "base/core/container/WTrTable.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/ITableFieldColorMgr.h"

#include <cstdint>

class ZTWString;

class TableFieldColorMgrImpl : public MgrImplBase<ITableFieldColorMgr> {
public:
    // context: the object-model factory (or the registry), not owned.
    explicit TableFieldColorMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    // A new manager over the same context, with no assignments yet.
    ZTObject *Clone() const override { return new TableFieldColorMgrImpl(Registry()); }

    int32_t LoadColorRules() override;
    TableFieldColor *GetFieldColor(const Document *document, const FieldParam &field) override;

private:
    int32_t AddAssignment(const ZTWString &name, const ZTWString &value);
    int32_t AddDefinitions(const ZTWString &name, const ZTWString &value, int32_t &number);

    // Table field (prefix and name) -> the field whose value decides its colour; a key keeps
    // its first value.
    WTrTable m_colorAssignments;
};
