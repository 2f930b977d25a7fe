// The element-layout editor's "Relations" tab: what each side of the selected raster component
// is tied to, nothing, the element layout's border or another component whose same side lies at
// or beyond it. The ties are the editor's rkr rows, edited in place.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalRkpSpringRules.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <functional>

class DataModelFactory;
class IxPopup;
class ZTObjArr;
class rkpData;

class PalRkpSpringRules : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpSpringRules;
    static constexpr int32_t kResourceId = view_pal_rkp_spring_rules::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kTitleTextId = 0x82003E;
    // Sides as rkrtyps stores them.
    static constexpr int16_t kLeft = 0;
    static constexpr int16_t kRight = 1;
    static constexpr int16_t kTop = 2;
    static constexpr int16_t kBottom = 3;
    // References: no tie, the element layout's border; else the other component's rkpkeyi.
    static constexpr int32_t kNone = -65535, kBorder = 0;

    // What the editor's tab control gives its pages: its component rows (rkpData), its relation
    // rows (rkrData, owned by the editor) and whether the component may have relations (the
    // Basic page sets neither position nor size adaptability).
    struct Editor {
        std::function<const ZTObjArr *()> components;
        std::function<ZTObjArr *()> relations;
        std::function<bool()> relationsAllowed;
    };

    // The factory reads the components' category names; it may be null (empty texts).
    PalRkpSpringRules(DataModelFactory *factory, Editor editor);
    ~PalRkpSpringRules() override = default;

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // The row (not owned) becomes the current component and, when it may have relations, the
    // four sides are filled.
    void SetComponent(rkpData *row);
    // While relations are allowed: the page's size, the popups reaching to 15 short of its right
    // edge; else nothing.
    void Resize(int32_t width, int32_t height);
    [[nodiscard]] int32_t FillSides();
    // The popup's chosen reference into the component's row of the side (added when missing).
    [[nodiscard]] int32_t StoreSide(int16_t side);

    // o can be the reference of c's side: o's same side lies at or beyond c's.
    static bool IsCandidate(int16_t side, const rkpData &c, const rkpData &o);
    const LBArray2 &GetEntries(int16_t side) const { return m_entries[side]; }
    int32_t GetCreateResult() const { return m_createResult; }

private:
    [[nodiscard]] int32_t FillEntries();

    DataModelFactory *m_factory;
    Editor m_editor;
    rkpData *m_row = nullptr;
    int32_t m_createResult = 0;
    IxPopup *m_popups[4] = {};
    LBArray2 m_entries[4];
    // Set while the page fills its own popups.
    bool m_filling = false;
};
