// "Copy components": the elements of the front document and their components in the From variant
// beside the copy list of what goes into the To variants, filtered by the chosen mode; OK copies
// the components of the copy list (the cloner of CompCloning.h) and keeps the dialog open with the
// message when that fails.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/CloneComponent.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/components/CompCloning.h"

#include <cstdint>
#include <memory>

class CloneTreeCtrl;
class CloneTreeLoader;
class DataModelFactory;
class Document;
class IxCheckBox;
class IxEdit;
class IxImageView;
class IxPopup;
class IxTreeCtrl;
class ZTBitMapRef;
class ZTNotify;
class komKeyObj;
class ZTObjHashTable;

class DlgCloneComponent : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCloneComponent;
    static constexpr int32_t kResourceId = view_clone_component::kView;
    static constexpr int32_t kTitleText = 0xA20001;
    // The picture a preview shows while no single component with a thumbnail is chosen.
    static constexpr int32_t kPreviewPlaceholder = 24000;
    static constexpr int32_t kModeTexts[7] = {0x60687, 0x60688, 0x60689, 0, 0x6068A, 0x6068B, 0x6068C};

    // caller: asked about mismatches and told to update the destinations; not owned.
    DlgCloneComponent(DataModelFactory *factory, CloneCaller *caller, ZTNotify *progress);
    ~DlgCloneComponent() override;

    // The front document's database document, set before the dialog runs; not owned.
    Document *document = nullptr;

    // Makes the key the From variant and every other variant a To variant; 0xE0046 when the key
    // is not among the variants or no other is left.
    [[nodiscard]] int32_t SetSourceVariant(int32_t variant, const LBArray2 &variants);
    static ZTWString JoinVariantNames(const LBArray2 &variants);
    int32_t GetSourceVariant() const { return m_from; }
    int16_t GetMode() const { return m_mode; }
    const LBArray2 &GetDestinations() const { return m_destinations; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    // The trees share the width; the move buttons stay between them in the middle of their height.
    void OnResize(int32_t width, int32_t height) override;

    // The previews: the thumbnail of the one component chosen in a tree, else the placeholder.
    [[nodiscard]] int32_t UpdateSourcePreview();
    [[nodiscard]] int32_t ShowSourcePreviewOf(const komKeyObj &key);
    void SetSourcePreviewImage(const ZTBitMapRef &bitmap);
    void ShowSourcePreviewResource(int32_t resourceId);
    [[nodiscard]] int32_t UpdateDestinationPreview();
    [[nodiscard]] int32_t ShowDestinationPreviewOf(const komKeyObj &key);
    void SetDestinationPreviewImage(const ZTBitMapRef &bitmap);
    void ShowDestinationPreviewResource(int32_t resourceId);
    ZTWString GetClassName() override { return ZTWString(); }

private:
    [[nodiscard]] int32_t ApplyFilters();
    [[nodiscard]] int32_t Move(bool add);
    [[nodiscard]] int32_t SelectAllElements();
    // The To variants chosen from every variant but the From variant.
    [[nodiscard]] int32_t ChooseDestinations();
    [[nodiscard]] int32_t UpdatePreview(int32_t side);
    [[nodiscard]] int32_t ShowPreviewOf(int32_t side, const komKeyObj &key);
    // A ticked box shows its preview, an unticked one hides it behind the placeholder.
    [[nodiscard]] int32_t TogglePreview(int32_t side);
    bool PreviewTicked(int32_t side) const;
    // What the user selected or expanded in one tree is selected or expanded in the other.
    [[nodiscard]] int32_t MirrorSelection(int32_t fromSide);
    void MirrorExpansion(int32_t fromSide);

    DataModelFactory *m_factory; // not owned
    CloneCaller *m_caller;       // not owned
    ZTNotify *m_progress;        // not owned
    LBArray2 m_variants;
    LBArray2 m_destinations;
    int32_t m_from = 0;
    int16_t m_mode = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 0;
    IxPopup *m_fromPopup = nullptr;
    IxPopup *m_modePopup = nullptr;
    IxEdit *m_toEdit = nullptr;
    IxTreeCtrl *m_trees[2] = {nullptr, nullptr};
    IxImageView *m_previews[2] = {nullptr, nullptr};
    IxCheckBox *m_previewBoxes[2] = {nullptr, nullptr};
    std::unique_ptr<ZTObjHashTable> m_groups[2];
    std::unique_ptr<CloneTreeLoader> m_loaders[2];
    std::unique_ptr<CloneTreeCtrl> m_controllers[2];
    // Set while one tree follows the other, so that the follower's own events are not mirrored back.
    bool m_mirroring = false;
};
