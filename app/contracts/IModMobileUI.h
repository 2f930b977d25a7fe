// The contract of ModMobileUI: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxUIDRef;
class jseKeyObj;
class shoKeyObj;

class IModMobileUI {
public:
    virtual ~IModMobileUI() = default;

    // Before a database document is stored: every overlay frame is measured into its link (and
    // placed pinboard pictures without one get their overlay link), then the frames go.
    [[nodiscard]] virtual int32_t StoreOverlaysForSave(const IxUIDRef &document) = 0;

    // The automation's content export of the open database document, and its news and shop export
    // of a shop entry, into the job setting's folder: 0 or the export's code.
    [[nodiscard]] virtual int32_t ExportMobileContent(const IxUIDRef &document, const jseKeyObj &setting) = 0;
    [[nodiscard]] virtual int32_t ExportMobileNewsAndShop(const shoKeyObj &shop, const jseKeyObj &setting) = 0;
};
