// One finding of the placeholder rules in the session's document-check log: the plain entry's
// file, template, category and message, and what the log palette shows and selects with it (the
// kind of finding, the page item, the component, element and article, the object's text).
#pragma once

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class PlaceholderCheckEntry : public DocumentCheckLogEntry {
public:
    static constexpr int32_t kClassId = 4831011;
    // A placeholder finding on a page item; an article no placeholder shows; a single event.
    static constexpr int32_t kPlaceholderFinding = 1;
    static constexpr int32_t kArticleFinding = 5;
    static constexpr int32_t kPlaceholderEvent = 19;

    // The kind, page item, object text and keys are the plain entry's own, which the log palette
    // shows and selects with; the key numbers beside them stay for the callers that read them.
    PlaceholderCheckEntry(int32_t file, int32_t templ, int32_t kind_, const ZTWString &category,
                          const ZTWString &message)
        : DocumentCheckLogEntry(file, message, templ, category) {
        kind = kind_;
    }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new PlaceholderCheckEntry(*this); }

    int32_t GetKind() const { return kind; }

    int32_t component = 0;
    int32_t element = 0;
    int32_t article = 0;
};
