// The fields module's contract with every operation answering as a module that knows no field:
// no definition, no text, no rights, nothing to update. A test double derives from it and
// overrides what its test looks at.
#pragma once

#include "app/contracts/IModField.h"

#include <cstdint>

namespace testsupport {

// Answers 0 from each operation that returns a value and sets the pointer and integer
// out-parameters to null or zero, so a caller goes on with defined values. Objects passed by
// reference, such as lists, field parameters and stories, are left as the caller filled them. The
// one piece of state is zeroPrice, which SetZeroPrice writes and a test reads directly; no
// operation depends on an earlier one.
class FieldModuleDouble : public IModField {
public:
    // The pointer is cleared as well as 0 returned, so a caller that tests only the pointer takes
    // the same branch.
    int32_t GetFieldDef(const IxUIDRef &, uint64_t, plhData *&definition) override {
        definition = nullptr;
        return 0;
    }
    int32_t GetFieldDefOfType(const CatalogType *, uint64_t, plhData *&definition) override {
        definition = nullptr;
        return 0;
    }
    // The array is not emptied: one passed in with 3 entries comes back with 3.
    int32_t ListFields(const IxUIDRef &, LBArray64 &, uint32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                       int32_t) override {
        return 0;
    }
    void SetLanguage(int32_t) override {}
    // Each call overwrites the last: 1 then 0 leaves 0, which looks the same as no call at all.
    void SetZeroPrice(int32_t flag) override { zeroPrice = flag; }
    int32_t GetFlashPriceKeys(const proKeyObj &, int32_t &articleKey, int32_t &priceNumber) override {
        articleKey = priceNumber = 0;
        return 0;
    }
    int32_t GetContextImageKey(const IxUIDRef &, const IxUIDRef &, int32_t) override { return 0; }
    int32_t ResolveFieldParam(PlhContextResolver &, const IxUIDRef &, Document *, DocTemplate *, const IxUIDRef &,
                              const IxUIDRef &, int32_t, const PlhMark &, FieldParam &, FieldContext &) override {
        return 0;
    }
    // The story keeps whatever text it held before the call.
    int32_t GetFText(PlhContextResolver &, const IxUIDRef &, Document *, DocTemplate *, const IxUIDRef &,
                     const IxUIDRef &, const IxUIDRef &, int32_t, int32_t, const PlhMark &, FieldParam &,
                     IxStory &) override {
        return 0;
    }
    void GetDocumentRights(const IxUIDRef &, int32_t &mayUpdate, int32_t &restricted1, int32_t &restricted2,
                           int32_t &fourth) override {
        mayUpdate = restricted1 = restricted2 = fourth = 0;
    }
    int32_t StartUpdateFields(const IxUIDRef &, Document *, DocTemplate *, const IxUIDRefList &, int32_t,
                              int32_t) override {
        return 0;
    }
    int32_t BlankFrameMarks(const IxUIDRef &) override { return 0; }
    int32_t BlankDocumentMarks(const IxUIDRef &) override { return 0; }
    int32_t UpdateAllFields(const IxUIDRef &, Document &, DocTemplate *, int32_t, int32_t, ZTNotify *) override {
        return 0;
    }
    int32_t RunSaveColorFields(const IxUIDRef &) override { return 0; }

    // The last price masking set.
    int32_t zeroPrice = 0;
};

} // namespace testsupport
