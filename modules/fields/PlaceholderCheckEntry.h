// One finding of the placeholder rules in the session's document-check log: the plain entry's
// file, template, category and message, and what the log palette shows and selects with it (the
// kind of finding, the page item, the component, element and article, the object's text).
#pragma once

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class PlaceholderCheckEntry : public DocumentCheckLogEntry {
public:
    static constexpr int32_t kClassId = 4831011;
    // A placeholder finding on a page item; an article no placeholder shows; a single event.
    static constexpr int32_t kPlaceholderFinding = 1;
    static constexpr int32_t kArticleFinding = 5;
    static constexpr int32_t kPlaceholderEvent = 19;

    PlaceholderCheckEntry(int32_t file, int32_t templ, int32_t kind, const ZTWString &category,
                          const ZTWString &message)
        : DocumentCheckLogEntry(file, message, templ, category), m_kind(kind) {}

    int32_t GetClassId() const override { return kClassId; }
    // A fresh object with the same texts and keys (the reference count is not copied).
    ZTObject *Clone() const override {
        auto *copy = new PlaceholderCheckEntry(GetFile(), GetTemplate(), m_kind, GetCategory(), GetFinding());
        copy->pageItem = pageItem;
        copy->component = component;
        copy->element = element;
        copy->article = article;
        copy->objectText = objectText;
        return copy;
    }

    int32_t GetKind() const { return m_kind; }

    IxUIDRef pageItem;
    int32_t component = 0;
    int32_t element = 0;
    int32_t article = 0;
    ZTWString objectText;

private:
    int32_t m_kind;
};
