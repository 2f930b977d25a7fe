// "Component article assignments": the articles assigned to the context's one current component,
// whose selection becomes the context's current articles. The list fills the palette.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalCompArtAssignList.h"
#include "host/values/InPlugInIds.h"
#include "modules/compui/CompArtAssignListBoxData.h"

#include <cstdint>

class IxListBox;
class ModCompUI;

class PalCompArtAssignList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompArtAssignList;
    static constexpr int32_t kResourceId = view_pal_comp_art_assign_list::kView;
    static constexpr int32_t kParentWindowId = 4003;
    static constexpr int32_t kTitleTextId = (256 << 16) | 1;
    static constexpr int32_t kCountSingular = 0x60297;
    static constexpr int32_t kCountPlural = 0x60298;
    // A change of the list's selection.
    static constexpr int32_t kSelectionChanged = 1;

    PalCompArtAssignList(IModuleApp &app, ModCompUI &module);
    ~PalCompArtAssignList() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"PalCompArtAssignList"); }

    // While shown: lists the context's one current component with its element, else nothing.
    void Update();
    CompArtAssignListBoxData &GetListData() { return m_listData; }

private:
    CompArtAssignListBoxData m_listData;
    IxListBox *m_listBox = nullptr;
};
