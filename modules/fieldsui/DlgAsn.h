// Asks for a working page number of the catalogue before a pagination placeholder goes into text:
// only a number inside the working pages of one of the catalogue's documents is accepted. The
// current document's first working page is proposed.
#pragma once

#include "data/views/DlgAsn.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"
#include "modules/fields/WorkingPageRanges.h"

#include <cstdint>

class DataModelFactory;
class IxEdit;

class DlgAsn : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgAsnOrCreateCopyText;
    static constexpr int32_t kResourceId = view_dlg_asn::kView;
    static constexpr int32_t kMaxDigits = 6;

    DlgAsn(DataModelFactory *factory, int32_t catalogKey, int32_t documentKey);

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;

    // The accepted number after OK; 0 before.
    int32_t GetNumber() const { return m_result; }
    bool IsValidPage(const ZTWString &text, int32_t &number) const { return m_ranges.IsValidPage(text, number); }

private:
    DataModelFactory *m_factory; // not owned
    int32_t m_catalogKey;
    int32_t m_documentKey;
    IxEdit *m_number = nullptr;
    WorkingPageRanges m_ranges;
    ZTWString m_text;
    int32_t m_result = 0;
};
