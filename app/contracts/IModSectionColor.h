// The contract of ModSectionColor: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxLayObjReplaceHandler;
class IxUIDRef;
class komKeyObj;
class proKeyObj;

class IModSectionColor {
public:
    virtual ~IModSectionColor() = default;

    // --- placing components ---
    // The swatch names to replace for the component in the document, kept by the module until the
    // next call: direction 1 when its layout is put into the document, 0 when it is read back to
    // be saved. Null when the document or key is empty or nothing applies.
    virtual IxLayObjReplaceHandler *GetReplaceHandler(const IxUIDRef &document, const komKeyObj &component,
                                                      int32_t direction) = 0;

    // The same for the element's items read into a new component, which has no key yet.
    virtual IxLayObjReplaceHandler *GetReplaceHandlerForElement(const IxUIDRef & /*document*/,
                                                                const proKeyObj & /*element*/, int32_t /*direction*/) {
        return nullptr;
    }
    // --- a document's section swatches ---
    // Gives the document's section swatches the colours its fields name, as one undoable step
    // through the host's command path; the colours are read again first when reload is set.
    // 0 or the first error.
    [[nodiscard]] virtual int32_t SetSectionColors(const IxUIDRef & /*document*/, int32_t /*reload*/) { return 0; }

    // --- an edited element ---
    // Reads the element's colour fields again and, when they changed, makes, updates or merges its
    // element swatches in the document as one undoable step. 0 or the first error.
    [[nodiscard]] virtual int32_t UpdateElementColors(const IxUIDRef & /*document*/, const proKeyObj & /*element*/) {
        return 0;
    }
};
