// "Copy / move elements": what the copy of a dropped element into other project variants is to
// do. The dialog copies nothing; its caller reads the choices after OK and has the server copy.
// Its two tabs (PalCopyElementTabs.h) write every change straight into the dialog's choices.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/CopyElementFromLT.h"
#include "datamodel/katData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/browser/ElementCopyChoices.h"

#include <cstdint>

class DataModelFactory;
class IxRider;
class PalCommon;
class PalConfig;
class IModuleApp;
class ZTWConfig;

class DlgCopyElementFromLT : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCopyElementFromLT;
    static constexpr int32_t kResourceId = view_copy_element_from_lt::kView;
    static constexpr int32_t kTitleTextId = (278 << 16) | 1;
    static constexpr int32_t kConfigTab = inid::kWindowPalConfig;
    static constexpr int32_t kCommonTab = inid::kWindowPalCommon;

    explicit DlgCopyElementFromLT(IModuleApp &app);
    ~DlgCopyElementFromLT() override;

    // The element's project variants (kavkeyi) and the document it goes into; the target
    // project's variants and the front database document's variants are read here. A missing
    // front document leaves those empty (0).
    [[nodiscard]] int32_t SetUp(const katKeyObj &target, int32_t sameProject, const ZTKeyArr &sourceVariants,
                                int32_t targetDocument);

    // The variants a copy may go to in place of the front document's (the caller's narrower
    // offer); the destinations follow at the next computation.
    [[nodiscard]] int32_t SetDocumentVariants(const ZTKeyArr &variants) { return m_documentVariants.CopyFrom(variants); }

    // After OK: move or copy, the mode, the options, the destinations and the fields to clear.
    const ElementCopyChoices &GetChoices() const { return m_choices; }
    int32_t GetTargetDocument() const { return m_targetDocument; }

    // What the tabs read and change.
    ElementCopyChoices &Choices() { return m_choices; }
    int32_t IsSameProject() const { return m_sameProject; }
    const katKeyObj &GetTargetProject() const { return m_target; }
    const LBArray2 &GetConfigs() const { return m_configs; }
    const ZTKeyArr &GetDocumentVariants() const { return m_documentVariants; }
    const ZTObjArr &GetProjectVariants() const { return m_projectVariants; }
    int32_t GetHeadVariant() const { return m_headVariant; }
    ZTKeyArr &DefaultDeleteFields() { return m_defaultDeleteFields; }
    DataModelFactory *Factory() const;
    IModuleApp &App() const { return m_app; }
    PalConfig *GetConfigTab() const { return m_config; }
    PalCommon *GetCommonTab() const { return m_common; }

    [[nodiscard]] int32_t ComputeDestinationVariants();
    // The stored configuration, then the fields the central configuration always clears.
    void ApplyConfiguration(int32_t key);
    [[nodiscard]] int32_t ReadConfiguration(int32_t key);
    void SetDeleteFields(const ZTKeyArr &fields);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // Closes only when the front document's head variant gets the copy or the user agrees.
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgCopyElementFromLT"); }

private:
    [[nodiscard]] int32_t CreateTabs();

    IModuleApp &m_app;
    PalConfig *m_config = nullptr;
    PalCommon *m_common = nullptr;
    // The tabs the window manager does not list are ours to delete.
    int32_t m_ownTabs = 0;
    IxRider *m_rider = nullptr;
    int32_t m_sameProject = 0;
    katKeyObj m_target;
    ZTKeyArr m_sourceVariants;
    LBArray2 m_configs;
    ElementCopyChoices m_choices;
    int32_t m_targetDocument = 0;
    ZTObjArr m_projectVariants;
    ZTKeyArr m_documentVariants;
    int32_t m_headVariant = 0;
    ZTKeyArr m_defaultDeleteFields;
};
