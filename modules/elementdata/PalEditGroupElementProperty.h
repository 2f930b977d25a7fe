// The element editor's "Group properties" page: the front document's elements that may still
// join the group beside the members in their order, moved between the two lists and within the
// members. It edits the dialog's member list; the dialog takes the shown order on OK.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/PalEditGroupElementProperty.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditProperty.h"

#include <cstdint>
#include <memory>

class Document;
class IElementListModel;
class IxButton;
class IxImageButton;
class IxListBox;
class IxStaticText;
class IModuleApp;

class PalEditGroupElementProperty : public PalEditProperty {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditGroupElementProperty;
    static constexpr int32_t kResourceId = view_pal_edit_group_element_property::kView;
    // "Group properties" (block 196, text 1).
    static constexpr int32_t kTitleTextId = (196 << 16) | 1;
    enum : int32_t {
        kAvailableList = view_pal_edit_group_element_property::kPanel,
        kMembersList = view_pal_edit_group_element_property::kMembersList,
        kAddButton = view_pal_edit_group_element_property::kButton,
        kRemoveButton = view_pal_edit_group_element_property::kRemoveButton,
        kUpButton = view_pal_edit_group_element_property::kImagebutton,
        kDownButton = view_pal_edit_group_element_property::kDownButton,
        kInfoText = view_pal_edit_group_element_property::kLabel,
    };
    static constexpr int32_t kUpImage = 23350, kDownImage = 23355;

    PalEditGroupElementProperty(int32_t dialogId, IModuleApp *app, proData *row, ZTObjArr *members);
    ~PalEditGroupElementProperty() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalEditGroupElementProperty"); }

    // The members in the order the members list shows them into out (emptied first).
    [[nodiscard]] int32_t GetMembers(ZTObjArr &out) const;
    const ZTObjArr &GetAvailable() const { return m_available; }
    IElementListModel *GetMembersModel() const { return m_membersModel.get(); }
    IElementListModel *GetAvailableModel() const { return m_availableModel.get(); }

    // Set by the dialog from its caller keys.
    ZTKeyArr callerKeys;

protected:
    int32_t IsEveryMandatoryFilled() override { return 1; }
    MCDataBas2 *ListData() const override { return nullptr; }

private:
    Document *FrontDocument() const;
    [[nodiscard]] int32_t ShowLists();
    [[nodiscard]] int32_t AddSelected();
    [[nodiscard]] int32_t RemoveSelected();
    [[nodiscard]] int32_t MoveUp();
    [[nodiscard]] int32_t MoveDown();
    // Copies of the members at the rows.
    ZTObjArr MembersAt(const ZTKeyArr &rows) const;
    bool MayChangeMembers() const;

    IModuleApp *m_app;
    proData *m_row;
    ZTObjArr *m_members; // proKeyObj, the dialog's
    ZTObjArr m_available;
    proKeyObj m_element;
    std::unique_ptr<IElementListModel> m_availableModel;
    std::unique_ptr<IElementListModel> m_membersModel;
    IxStaticText *m_info = nullptr;
    IxListBox *m_availableList = nullptr;
    IxListBox *m_membersList = nullptr;
    IxButton *m_add = nullptr;
    IxButton *m_remove = nullptr;
    IxImageButton *m_up = nullptr;
    IxImageButton *m_down = nullptr;
};
