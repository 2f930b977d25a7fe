// "Certificate information": who certifies the front document, when and in which version, with a
// comment and the PDF setting of the certified document. The caller fills the record and the
// settings, and reads the comment and the chosen setting back after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "data/views/CertifiedDoc.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;
class IxPopup;
class IxStaticText;

struct CertifiedDocInfo {
    ZTWString author;
    ZTDatum date;
    int32_t version = 0;
    ZTWString comment;
    // jsekeyi of the chosen job setting; 0 none.
    int32_t setting = 0;
};

class DlgCertifiedDoc : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCertifiedDoc;
    static constexpr int32_t kResourceId = view_certified_doc::kView;
    static constexpr int32_t kTitleTextId = (143 << 16) | 1;
    static constexpr int32_t kCommentLimit = 200;

    DlgCertifiedDoc();
    ~DlgCertifiedDoc() override;

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;

    // Set by the caller before DoModal; info is read back after OK.
    CertifiedDocInfo info;
    // (jsekeyi, name) of the type-17 settings; "<none>" is put in front.
    LBArray2 settings;

private:
    IxStaticText *m_author = nullptr;
    IxStaticText *m_date = nullptr;
    IxStaticText *m_version = nullptr;
    IxEdit *m_comment = nullptr;
    IxPopup *m_settings = nullptr;
};
