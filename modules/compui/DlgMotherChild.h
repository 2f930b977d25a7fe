// The text of a mother component and of its child side by side: OK takes the mother's layout
// (or only its core text) over into the child, "Acknowledge, no update" records the change as
// seen. In master-project mode only the core text is offered and nothing is acknowledged.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/MotherChild.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxLayObj.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;

class DlgMotherChild : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgMotherChild;
    static constexpr int32_t kResourceId = view_mother_child::kView;
    static constexpr int32_t kTitleText = 0xAA0001;
    static constexpr int32_t kOriginalText = 0xAA0002;
    static constexpr int32_t kCopyText = 0xAA0005;
    static constexpr int32_t kCoreTextOnlyText = 0xAA0006;
    static constexpr int32_t kAcknowledgeText = 0xAA0007;
    static constexpr int32_t kMasterTitleText = 0xAA0008;
    static constexpr int32_t kMasterMotherText = 0xAA0009;
    static constexpr int32_t kMasterChildText = 0xAA000A;

    DlgMotherChild();
    ~DlgMotherChild() override;

    // The names above the texts and copies of both layouts.
    void SetContent(const ZTWString &motherName, const ZTWString &childName, const IxLayObj &mother,
                    const IxLayObj &child);
    // The story each side shows: the core text with core text only (in master-project mode the
    // first story when there is none), else the first story.
    [[nodiscard]] int32_t FillTexts();

    int32_t IsCoreTextOnly() const { return m_coreTextOnly; }
    int32_t IsAcknowledged() const { return m_acknowledged; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgMotherChild"); }

    // Set by the caller before DoModal.
    int32_t masterProjectMode = 0;

private:
    [[nodiscard]] int32_t TextOfSide(const IxLayObj &layout, ZTWString &text) const;

    ZTWString m_motherName;
    ZTWString m_childName;
    IxLayObj m_mother;
    IxLayObj m_child;
    int32_t m_coreTextOnly = 0;
    int32_t m_acknowledged = 0;
    IxEdit *m_motherEdit = nullptr;
    IxEdit *m_childEdit = nullptr;
    IxCheckBox *m_coreBox = nullptr;
};
