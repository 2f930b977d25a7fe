// One finding or event of the components in the session's document-check log: the plain entry's
// file, template, category and message, and what the log palette shows and selects with it (the
// kind, the page item, the component, element and master-catalogue component, the object's text).
#pragma once

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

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

    ComponentCheckEntry(int32_t file, int32_t templ, int32_t kind, const ZTWString &category, const ZTWString &message)
        : DocumentCheckLogEntry(file, message, templ, category), m_kind(kind) {}

    int32_t GetClassId() const override { return kClassId; }
    // A fresh object with the same texts and keys (the reference count is not copied).
    ZTObject *Clone() const override {
        auto *copy = new ComponentCheckEntry(GetFile(), GetTemplate(), m_kind, GetCategory(), GetFinding());
        copy->pageItem = pageItem;
        copy->component = component;
        copy->componentVariant = componentVariant;
        copy->element = element;
        copy->elementVariant = elementVariant;
        copy->masterComponent = masterComponent;
        copy->masterVariant = masterVariant;
        copy->objectText = objectText;
        return copy;
    }

    int32_t GetKind() const { return m_kind; }

    IxUIDRef pageItem;
    int32_t component = 0;
    int32_t componentVariant = 0;
    int32_t element = 0;
    int32_t elementVariant = 0;
    int32_t masterComponent = 0;
    int32_t masterVariant = 0;
    ZTWString objectText;

private:
    int32_t m_kind;
};
