// The Additional tab of the asset dialog: the working groups that may see and edit the asset, its
// clusters, and the asset type's ten user fields over the dialog's working row. The tab writes the
// user fields into the row and saves the assignments; the row itself is saved by the dialog.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/PalImageAdditional.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/picturesui/dialogs/ImageUserFields.h"

#include <array>
#include <cstdint>

class IxButton;
class IxEdit;
class IxPopup;
class IxStaticText;
class ZentPictCon2;
class bldData;

namespace vesk::modPict {

class DlgZentImage;

class PalImageAdditional : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalImageAdditional;
    static constexpr int32_t kResourceId = view_pal_image_additional::kView;
    static constexpr int32_t kTitleText = 0x6C0029;
    static constexpr int32_t kFieldCount = 10;

    PalImageAdditional(DlgZentImage &dialog, bldData &row);
    ~PalImageAdditional() override;
    PalImageAdditional(const PalImageAdditional &) = delete;
    PalImageAdditional &operator=(const PalImageAdditional &) = delete;

    void SetContext(ZentPictCon2 *connector, int32_t mode, int32_t imageKey);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalImageAdditional"); }

    // The fields of the dialog's asset type shown over the row's values.
    [[nodiscard]] int32_t FillUserFields();
    // The fields' values into the row; a value failing its type refuses with its error and
    // leaves the row's value.
    [[nodiscard]] int32_t StoreUserFields();
    // Editing writes the changed sets; a new asset or a copy hands them to the connector as
    // defaults; viewing writes nothing. The first failure.
    [[nodiscard]] int32_t SaveAssignments();
    bool Ready() const { return m_labels[0] != nullptr; }
    const ZTKeyArr &GetVisibleGroups() const { return m_visible; }
    const ZTKeyArr &GetEditingGroups() const { return m_editing; }

private:
    [[nodiscard]] int32_t LoadAssignments();
    // The clusters a new asset starts with, and their names.
    [[nodiscard]] int32_t LoadNewAssetClusters();
    [[nodiscard]] int32_t ChooseGroups(ZTKeyArr &chosen, IxEdit *edit);
    [[nodiscard]] int32_t ChooseClusters();
    // A long text field in its own dialog, checked for the field's type.
    [[nodiscard]] int32_t EditLongText(int32_t index);
    // The custom or multiple entry chosen opens its dialog; any other entry clears the edit.
    [[nodiscard]] int32_t PopupChanged(int32_t index);
    void ShowNames(IxEdit *edit, const LBArray2 &names, const ZTKeyArr &keys);
    const UserFld2 *Definition(int32_t index) const;

    DlgZentImage &m_dialog;
    bldData &m_row;
    ZentPictCon2 *m_connector = nullptr;
    int32_t m_mode = 1;
    int32_t m_imageKey = 0;
    int32_t m_clustersOn = 0;
    ZTKeyArr m_visible, m_loadedVisible, m_editing, m_loadedEditing, m_clusters, m_loadedClusters;
    LBArray2 m_groupNames, m_clusterNames;
    int32_t m_assetType = 0;
    std::array<UserFieldPopup, kFieldCount> m_popups;
    std::array<bool, kFieldCount> m_hasPopup{};
    // The labels as shown, in the user's language.
    std::array<ZTWString, kFieldCount> m_labelTexts;
    std::array<IxStaticText *, kFieldCount> m_labels{};
    std::array<IxEdit *, kFieldCount> m_edits{};
    std::array<IxPopup *, kFieldCount> m_popupControls{};
    std::array<IxButton *, kFieldCount> m_buttons{};
    // Each field's popup and edit where the view put them (left, top, right, bottom), taken at the
    // first fill: a field narrowed for one asset type is laid out anew for the next.
    std::array<std::array<int32_t, 4>, kFieldCount> m_popupFrames{}, m_editFrames{};
    bool m_framesTaken = false;
    IxEdit *m_assignEdits[3] = {};
    IxButton *m_assignButtons[3] = {};
    IxStaticText *m_clusterLabel = nullptr;
};

} // namespace vesk::modPict
