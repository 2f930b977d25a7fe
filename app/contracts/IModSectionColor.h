// The contract of ModSectionColor: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IxLayObjReplaceHandler;
class IxUIDRef;
class komKeyObj;

class IModSectionColor {
public:
    virtual ~IModSectionColor() = default;

    // --- placing components ---
    // The section colours that apply to the component in the document (flag 1: for its page
    // items), kept by the module; null when the document or key is empty or nothing applies.
    virtual IxLayObjReplaceHandler *GetSectionColorInfo(const IxUIDRef &document, const komKeyObj &component,
                                                        int32_t flag) = 0;
};
