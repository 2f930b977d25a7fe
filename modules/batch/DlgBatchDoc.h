// The batch print's chooser: the document chooser with two pages in its tab control, the chosen
// documents in the order the user sorts them and the batch options. The documents are collected
// from the chosen list, so the batch runs in that order.
#pragma once

#include "app/contracts/BatchProp.h"
#include "modules/docpalette/DlgSelectDoc.h"

#include <cstdint>

class PalBatchProp;
class PalSelectDocList;
class IModuleApp;

class DlgBatchDoc : public DlgSelectDoc {
public:
    static constexpr int32_t kTitleBatchPrint = 0x601F8;
    // The job kind of a document from the chosen list.
    static constexpr int32_t kChosenDocumentAction = 12;

    explicit DlgBatchDoc(IModuleApp *app);
    ~DlgBatchDoc() override;

    void CreateControls() override;
    void OnOk() override;
    // The documents of the chosen list.
    [[nodiscard]] int32_t GetSelectedCount() override;
    [[nodiscard]] int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override;

    BatchProp &GetOptions() { return m_options; }
    // The two pages as the window manager lists them (it deletes them with the dialog's host
    // side); null once they are gone.
    PalSelectDocList *GetDocumentList() const;
    PalBatchProp *GetSettings() const;

private:
    BatchProp m_options;
};

// Runs the chooser modally as the batch module asks: the options back as the user left them, the
// chosen documents appended as new records, cancelled 1 unless OK closed it.
[[nodiscard]] int32_t RunBatchDocChooser(IModuleApp *app, BatchProp &options, DocParamArr &chosen, int32_t &cancelled);
