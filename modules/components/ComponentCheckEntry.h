// One finding or event of the components in the session's document-check log: the plain entry's
// file, template, category and message, and what the log palette shows and selects with it (the
// kind, the page item, the component, element and master-catalogue component, the object's text).
#pragma once

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ComponentCheckEntry : public DocumentCheckLogEntry {
public:
    static constexpr int32_t kClassId = 4831004;
    // A page item, an element, a component, a component new resp. changed in the master catalogue.
    static constexpr int32_t kPageItem = 1;
    static constexpr int32_t kElement = 2;
    static constexpr int32_t kComponent = 19;
    static constexpr int32_t kNewMasterComponent = 28;
    static constexpr int32_t kChangedMasterComponent = 29;

    // The kind, page item, object text and keys are the plain entry's own, which the log palette
    // and the automaton's report read.
    ComponentCheckEntry(int32_t file, int32_t templ, int32_t kind_, const ZTWString &category, const ZTWString &message)
        : DocumentCheckLogEntry(file, message, templ, category) {
        kind = kind_;
    }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new ComponentCheckEntry(*this); }

    int32_t GetKind() const { return kind; }
};
