// "Links list": the links of the current element, with a button that deletes the chosen ones.
// A failed deletion is shown to the user.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalLinkList.h"
#include "host/values/InPlugInIds.h"
#include "modules/linkui/LinkListBoxData.h"

#include <cstdint>

class IxImageButton;
class IxListBox;
class IxUIDRef;
class IModuleApp;
class ZTKeyArr;

class PalLinkList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalLinkList;
    static constexpr int32_t kResourceId = view_pal_link_list::kView;
    static constexpr int32_t kParentWindowId = 4001;
    static constexpr int32_t kTitleTextId = (271 << 16) | 1;
    // The palette's entry in the palette set, by which a perspective shows or hides it.
    static constexpr int32_t kConfigId = 4;

    explicit PalLinkList(IModuleApp &app);
    ~PalLinkList() override;
    PalLinkList(const PalLinkList &) = delete;
    PalLinkList &operator=(const PalLinkList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalLinkList"); }

    // Deletes the links of the keys in the document through the link module; its error is
    // shown. Nothing without keys or the module.
    void DeleteLinks(const IxUIDRef &document, const ZTKeyArr &links);
    // The delete button while shown: enabled with a selected row.
    void UpdateButtons();
    // Another element reloads the rows.
    void SetElement(const proKeyObj &element);
    void SetPagination(int32_t pavkeyi) { m_listData.SetPagination(pavkeyi); }
    // The rows of the element again.
    void Reload();

    LinkListBoxData &GetListData() { return m_listData; }

private:
    IxListBox *m_listBox = nullptr;
    IxImageButton *m_delete = nullptr;
    LinkListBoxData m_listData;
};
