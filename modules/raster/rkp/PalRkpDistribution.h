// The element-layout editor's "Distribution" tab: whether the selected raster component repeats
// on every page, runs across pages and may shrink its text box. The page edits the component's
// row in place; the bits' rules are RasterDistribution's.
#pragma once

#include "data/views/PalRkpDistribution.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <functional>

class IxCheckBox;
class rkpData;

class PalRkpDistribution : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpDistribution;
    static constexpr int32_t kResourceId = view_pal_rkp_distribution::kView;
    // The element-layout editor the tab is embedded in.
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kTitleTextId = 0x820055;

    // revalidate: the editor's OK check, run after every click (may be empty).
    explicit PalRkpDistribution(std::function<void()> revalidate = {});
    ~PalRkpDistribution() override = default;

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // The component row (not owned) and its category's type (1 text, 2 layout object).
    void SetComponent(rkpData *row, int16_t categoryType);
    void ShowComponent(rkpData *row, int16_t categoryType);
    // 0 after CreateControls, else the reason the controls are missing.
    int32_t GetCreateResult() const { return m_createResult; }

private:
    std::function<void()> m_revalidate;
    rkpData *m_row = nullptr;
    int16_t m_categoryType = 0;
    int32_t m_createResult = 0;
    IxCheckBox *m_boxes[3] = {};
    // Set while the page sets its own boxes.
    bool m_showing = false;
};
