// The palette "Document Pages": the page records of the document in front, one row per page.
// Selecting a page makes it the context's current document page, a double click shows it in the
// layout, and a page layout dragged from the raster palettes onto a row is applied to that page
// when its page kind fits (left, right, spread or any page).
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/DocumentPages.h"
#include "host/values/InPlugInIds.h"
#include "modules/docpalette/DpgListData.h"

#include <cstdint>

class IxListBox;
class IxStorageReader;
class IxUIDRef;
class PalDocPageListServices;
class IModuleApp;
class dpgData;

class PalDocPageList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDocPageList, kResourceId = view_document_pages::kView,
                             kParentWindowId = 4010, kConfigId = 45;
    static constexpr int32_t kTitleText = 0xEE0001;
    static constexpr int32_t kList = view_document_pages::kList;
    // The drag payload of a page layout: a KeyMessage with the raster page key.
    static constexpr int32_t kPageLayoutPayload = 18;
    // The raster page kinds.
    enum : int16_t { kLeftPage = 0, kRightPage = 1, kSpreadPage = 2, kAnyPage = 3 };
    static constexpr int32_t kDropFeedback = 3;

    PalDocPageList(IModuleApp &app, PalDocPageListServices *services);
    ~PalDocPageList() override;
    PalDocPageList(const PalDocPageList &) = delete;
    PalDocPageList &operator=(const PalDocPageList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void OnActivate() override { OnShow(); }
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &point, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalDocPageList"); }
    // The list keeps its top-left corner and reaches the palette's right and bottom edges.
    void OnResize(int32_t width, int32_t height) override;

    void OnShow();
    // The pages of the front document into the list while the palette is shown; 0.
    [[nodiscard]] int32_t Refresh(int32_t force);

    // Whether a layout of the kind fits the page.
    static bool KindFits(int16_t kind, bool leftPage, bool rightPage, bool onMultiPageSpread);

    DpgListData &GetListData() { return m_data; }
    IxListBox *GetList() const { return m_list; }

private:
    // The page row under the point and its list row; false without one.
    bool PageAt(const ZTRealPoint &point, dpgData &page, int32_t &row);
    bool OnMultiPageSpread(const IxUIDRef &document, int32_t pageIndex) const;

    PalDocPageListServices *m_services;
    IxListBox *m_list = nullptr;
    DpgListData m_data;
    bool m_showing = false;
};

PalDocPageList *MakePalDocPageList(IModuleApp &app, PalDocPageListServices *services);
