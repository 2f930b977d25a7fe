// The application's mark-text receiver: which of the system's marks the host highlights in the
// layout view and how. Only documents that one of the document modules lists are highlighted.
#pragma once

#include "ix/core/IxMarkTextEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class AppMarkEventReceiver : public IxMarkTextEventReceiver {
public:
    // The application is not owned (may be null: interactive work); the session's mark-text event
    // manager owns the receiver.
    explicit AppMarkEventReceiver(VeskLayoutAppImpl *application);

    // Correction marks per mark and per kind; placeholder, internet, table and spelling marks per
    // kind.
    void GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes) override;
    // A correction mark of correction type 5 in black, style 7; nothing else per mark.
    [[nodiscard]] int32_t CanDrawMark(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRef &story,
                                      int32_t start, IxStorageReader &reader, int32_t output,
                                      IxMarkDrawData &data) override;
    // The highlight of every mark of the kind, with the styles and colours of the settings.
    [[nodiscard]] int32_t CanDrawMarkType(const IxUIDRef &doc, const IxUIDRef &container, int32_t type, int32_t output,
                                          IxMarkDrawData &data) override;

    // 1 when the documents, temporary documents, templates or sections module lists the document.
    static int32_t IsSystemDocument(const IxUIDRef &doc);

private:
    int32_t AutomationMode() const;
    // 1 when the corrections module is there and shows its corrections, outside automation mode.
    int32_t CorrectionsShown() const;

    VeskLayoutAppImpl *m_application;
};
