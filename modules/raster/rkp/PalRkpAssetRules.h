// The element-layout editor's "Asset rules" tab: for a component of an asset category, the asset
// rules the server applies in their order, added and removed by the buttons and chosen in place,
// and "Ignore existing components"; for other components a notice.
#pragma once

#include "data/views/AssetRules.h"
#include "ix/window/IxPallete.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <functional>
#include <memory>

class DataModelFactory;
class IxListBox;
class AssetRuleListData;
class RasterElementEdit;
class ZTObjArr;
class rkpData;

class PalRkpAssetRules : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpAssetRules, kResourceId = view_asset_rules::kView,
                             kTitleTextId = 0x820049;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    // rkpflgi: components already there are not reused.
    static constexpr int32_t kIgnoreExistingBit = 0x40000;
    static constexpr int32_t kAssetCategory = 3;

    // What the page asks of the editor: its rows, the catalogue type's rules (pruData, by name)
    // and the selected component's category type.
    struct Editor {
        RasterElementEdit *edit = nullptr;
        DataModelFactory *factory = nullptr;
        std::function<int32_t(ZTObjArr &rules)> rules;
        std::function<int32_t()> categoryType;
    };

    explicit PalRkpAssetRules(Editor editor);
    ~PalRkpAssetRules() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalRkpAssetRules"); }

    void SetComponent(rkpData *row);
    void Resize(int32_t width, int32_t height);
    AssetRuleListData *GetList() const { return m_rules.get(); }

private:
    int32_t SelectedRow() const;
    void Select(int32_t row);

    Editor m_editor;
    rkpData *m_row = nullptr;
    IxListBox *m_list = nullptr;
    std::unique_ptr<AssetRuleListData> m_rules;
    bool m_controls = false;
};
