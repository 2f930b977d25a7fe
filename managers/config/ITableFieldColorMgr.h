// Colours of generated table cells by the value of a database field, by the rules of the
// central configuration ("TabColorAssignments" and "TabColorDefs" of "VESK").
#pragma once

#include "base/core/object/ZTUnknown.h"

#include <cstdint>

class Document;
class FieldParam;
class TableFieldColor;

class ITableFieldColorMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4855;

    virtual int32_t LoadColorRules() = 0;
    // The colour that applies to the field, or null; it stays owned by its object manager.
    virtual TableFieldColor *GetFieldColor(const Document *document, const FieldParam &field) = 0;
};
