// Chooses project variants of one catalogue through their variant types: every variant of a
// chosen type counts. The caller may limit the offer to candidates, preselect and fix variants,
// offer "all variants of the current head variant" and a suggestion from the server.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTWString.h"
#include "data/views/SelectVariant.h"
#include "datamodel/katData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <memory>

class IxButton;
class IxCheckBox;
class IxEdit;
class IxStaticText;
class IxTreeCtrl;
class VariantTreeCtrlData;
class VariantTreeLoader;
class IModuleApp;

class DlgSelectVariant : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSelectVariant;
    static constexpr int32_t kResourceId = view_select_variant::kView;
    // "Select variants" (block 277, text 1).
    static constexpr int32_t kTitleTextId = (277 << 16) | 1;
    // The framework's tree events.
    static constexpr int32_t kTreeSelection = 1;
    static constexpr int32_t kTreeDoubleClick = 4;

    explicit DlgSelectVariant(IModuleApp *app);
    ~DlgSelectVariant() override;

    // The lists are of kavKeyObj; no candidates offers every variant of the catalogue. Only a head
    // list that is not empty offers its check box.
    void Init(const katKeyObj &catalog, const ZTObjArr &candidates, const ZTObjArr &preselected,
              const ZTObjArr &fixed, const ZTObjArr *headVariants, int32_t suggestion);

    // After OK: the chosen variants (kavKeyObj) in the catalogue's order. A failure is shown and
    // leaves out empty.
    void GetSelectedVariants(ZTObjArr &out);
    ZTWString GetSelectionText() const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override;

    [[nodiscard]] int32_t FillTree();
    void UpdateSelectionText();
    void Suggest();

private:
    bool HeadChecked() const;
    void NormaliseSelection();

    IModuleApp *m_app;
    IxTreeCtrl *m_tree = nullptr;
    IxStaticText *m_label = nullptr;
    IxEdit *m_selection = nullptr;
    IxCheckBox *m_headVariants = nullptr;
    IxButton *m_suggestion = nullptr;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<VariantTreeLoader> m_loader;
    std::unique_ptr<VariantTreeCtrlData> m_treeData;
    katKeyObj m_catalog;
    ZTObjArr m_candidates;
    ZTObjArr m_visibleTypes;
    ZTObjArr m_preselected;
    ZTObjArr m_fixed;
    ZTObjArr m_headList;
    int32_t m_headGiven = 0;
    int32_t m_suggestionOffered = 0;
    int32_t m_groupPending = 0;
    int32_t m_groupTaken = 0;
    int32_t m_pendingGroup = -1;
    // Kept after the dialog closed: the edit goes with its window.
    ZTWString m_selectionText;
};
