// The component-template editor's asset tab: whether an asset template carries a fixed asset,
// how an asset is fitted into its frame when a component is first placed, and which sides of the
// frame follow a changed asset; it edits the editor's working row.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalImageTemplate.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;
class IxStaticText;
class kypData;

class PalImageTemplate : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalImageTemplate;
    static constexpr int32_t kResourceId = view_pal_image_template::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0xF00001;

    // The sides' bits in kypflgi.
    static constexpr int32_t kLeftBit = 0x4;
    static constexpr int32_t kTopBit = 0x2;
    static constexpr int32_t kRightBit = 0x10;
    static constexpr int32_t kBottomBit = 0x8;
    // kyplf1i of a template with a fixed asset; behaviour 0 adjusts the box to the asset.
    static constexpr int32_t kWithAssetBehaviour = -1;
    static constexpr int32_t kAdjustBox = 0;

    // row is the editor's working copy; mode the editor's (1 new, 2 edit, 4 read, 8 formats).
    PalImageTemplate(kypData &row, int32_t editorMode);
    ~PalImageTemplate() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    ZTWString GetClassName() override;

    // The five behaviours in their order, the entry with the key selected when there is one.
    [[nodiscard]] int32_t FillPlacementPopup(int32_t key);
    void SetAdaptSides(int32_t left, int32_t top, int32_t right, int32_t bottom);

    int32_t GetCreateResult() const { return m_createResult; }
    const LBArray2 &GetBehaviours() const { return m_behaviours; }
    int32_t IsWithAsset() const { return m_withAsset; }

private:
    [[nodiscard]] int32_t SelectedBehaviour(int32_t &key) const;

    kypData &m_row;
    int32_t m_mode;
    int32_t m_createResult = 0;
    IxCheckBox *m_withAssetBox = nullptr;
    IxEdit *m_name = nullptr;
    IxStaticText *m_behaviourLabel = nullptr;
    IxPopup *m_behaviour = nullptr;
    IxStaticText *m_adaptLabel = nullptr;
    IxCheckBox *m_sides[4] = {};
    LBArray2 m_behaviours;
    int32_t m_withAsset = 0;
};
