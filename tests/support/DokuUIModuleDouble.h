// The documents user-interface module's contract answering as a module that does nothing asked of
// it: nothing queued, opened, created or shown, and no check before closing. A test double derives
// from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModDokuUI.h"

#include <cstdint>

namespace testsupport {

class DokuUIModuleDouble : public IModDokuUI {
public:
    int32_t QueueDocumentToOpen(const DocParam &) override { return 0; }
    void AddRecentDocument(const DocParam &) override {}
    int32_t OpenDocument(const DocParam &) override { return 0; }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return 0; }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return 0; }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return 0; }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return 0;
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return 0; }
    int32_t GenerateIndex(const IxUIDRef &) override { return 0; }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return 0; }
    int32_t GetCheckBeforeClose() const override { return 0; }
    int32_t GetDunkaValue() const override { return dunkaValue; }

    int32_t dunkaValue = 1;
};

} // namespace testsupport
