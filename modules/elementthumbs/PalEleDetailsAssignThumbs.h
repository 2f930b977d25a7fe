// "Element search assigned assets": the images of the element browser's current element, of its
// articles and of its articles' tags as thumbnails, marked by where they come from, with the
// actions on the selected ones and a drag of the current one.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/misc/ZTDiscard.h"
#include "data/views/PalEleDetailsAssignThumbs.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "modules/browser/ElementBrowserViews.h"
#include "modules/elementthumbs/AssignedThumbsCollect.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"

#include <cstdint>
#include <memory>

class IxImageButton;
class IxImageList;
class IxPaletteConfig;
class IModuleApp;

// Why a button is enabled, gathered from the selection and the front document.
struct AssignedThumbsState {
    int32_t currentImage = 0;
    int32_t selectedCount = 0;
    bool databaseDocument = false;
    bool frameOk = false;
};

struct AssignedThumbsButtons {
    bool createComponent = false;
    bool lightTable = false;
    bool place = false;
    bool preview = false;
};

AssignedThumbsButtons EvaluateAssignedThumbsButtons(const AssignedThumbsState &state);

class PalEleDetailsAssignThumbs : public PalBasePalette, public AssignedThumbsView {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEleDetailsAssignThumbs;
    static constexpr int32_t kResourceId = view_pal_ele_details_assign_thumbs::kView;
    static constexpr int32_t kParentWindowId = 4006;
    static constexpr int32_t kTitleText = (205 << 16) | 1;
    static constexpr int32_t kConfigId = 26;
    // The drag of one image: its key and 0.
    static constexpr int32_t kImagePayload = 5;

    // source null: the database through the application's proxies.
    PalEleDetailsAssignThumbs(IModuleApp &app, AssignedThumbsSource *source = nullptr,
                              vesk::modPict::ImageThumbSource *thumbs = nullptr);
    ~PalEleDetailsAssignThumbs() override;
    PalEleDetailsAssignThumbs(const PalEleDetailsAssignThumbs &) = delete;
    PalEleDetailsAssignThumbs &operator=(const PalEleDetailsAssignThumbs &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override { UpdateButtons(); }
    // Shown again: the element's images are read anew. The host tells it before the panel
    // counts as shown.
    void OnActivate() override;
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    ZTWString GetClassName() override { return ZTWString(u"PalEleDetailsAssignThumbs"); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        LayoutControls(width, height, config);
    }
    void LayoutControls(int32_t width, int32_t height, IxPaletteConfig &config);

    [[nodiscard]] int32_t Create() override { return 0; }
    void SetThumbnailSize(int16_t size) override;
    [[nodiscard]] int32_t Reload() override;
    void UpdateButtons() override;
    void SetElement(const proKeyObj &element) override;

    [[nodiscard]] int32_t CreateImageComponent();
    [[nodiscard]] int32_t ShowOnLightTable();
    [[nodiscard]] int32_t PlaceInSelectedFrame();
    [[nodiscard]] int32_t PreviewImages();

    vesk::modPict::ImageBrowserImageListData &GetModel() { return *m_model; }
    const proKeyObj &GetElement() const { return m_element; }
    int32_t AreControlsCreated() const { return m_controlsCreated; }

private:
    AssignedThumbsState GatherState();

    IModuleApp &m_impl;
    std::unique_ptr<AssignedThumbsSource> m_ownSource;
    AssignedThumbsSource *m_source;
    std::unique_ptr<vesk::modPict::ImageThumbSource> m_ownThumbs;
    IxImageList *m_list = nullptr;
    IxImageButton *m_createComponent = nullptr;
    IxImageButton *m_lightTable = nullptr;
    IxImageButton *m_place = nullptr;
    IxImageButton *m_preview = nullptr;
    std::unique_ptr<vesk::modPict::ImageBrowserImageListData> m_model;
    proKeyObj m_element;
    int32_t m_controlsCreated = 0;
    bool m_showing = false;
};

// The element module's maker of the palette (the window manager owns it once made); null
// without memory or without the host's panel.
AssignedThumbsView *MakeAssignedThumbsPalette(IModuleApp &app);
