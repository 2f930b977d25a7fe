// The element editor: the element's "General properties" page over its in-place list, with the
// group element switch and the catalogue variant types a new element is made for. The dialog
// edits its own copies; the launcher stores them after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/EditElement.h"
#include "data/views/PalEditElementProperty.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementdata/PalEditElementListData.h"
#include "modules/elementdata/PalEditProperty.h"

#include <memory>

class DataModelFactory;
class IxButton;
class IxCheckBox;
class IxEdit;
class IModuleApp;

class PalEditElementProperty : public PalEditProperty {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditElementProperty;
    static constexpr int32_t kResourceId = view_pal_edit_element_property::kView;
    // "General properties" (block 195, text 1).
    static constexpr int32_t kTitleTextId = (195 << 16) | 1;
    static constexpr int32_t kLabelStyle = 1;

    // properties: the dialog's property values, which the list rebuilds and edits.
    PalEditElementProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language, proData *row,
                           ZTWString *description, ZTObjArr *properties = nullptr);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalEditElementProperty"); }

    PalEditElementListData *GetListData() const { return m_data.get(); }
    ZTKeyArr GetChosenVariantKeys() const { return m_chosen; }
    // The chosen variant types' names, or "<all>" when every one of the catalogue type is chosen.
    ZTWString ChosenVariantsText() const;

    // The position-number type an element takes when it stops being a group element: "DefaultType"
    // of "PositionNumbers", 4 read as 1, outside 0 to 4 as 0, a missing key as 2.
    static int16_t UngroupedPositionType(bool present, int32_t configured);
    // The settings key of the element type last chosen for a new element.
    static ZTString DefaultTypeKey(const ZTWString &configuration);

protected:
    int32_t IsEveryMandatoryFilled() override;
    MCDataBas2 *ListData() const override { return m_data.get(); }

private:
    [[nodiscard]] int32_t ToggleGroup();
    // The variants dialog; on OK its choice replaces the chosen variant types.
    [[nodiscard]] int32_t ChooseVariants();
    void ShowChosenVariants();

    DataModelFactory *m_factory;
    const lanKeyObj *m_language;
    proData *m_row;
    ZTWString *m_description;
    ZTObjArr *m_properties;
    IxCheckBox *m_group = nullptr;
    IxEdit *m_variants = nullptr;
    IxButton *m_variantsButton = nullptr;
    LBArray2 m_variantTypes;
    ZTKeyArr m_chosen;
    int32_t m_total = 0;
    std::unique_ptr<PalEditElementListData> m_data;
};

class DlgEditElement : public DlgEditPropertyFrame {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditElement;
    static constexpr int32_t kResourceId = view_edit_element::kView;
    // "Edit element" and "New element" (block 102, texts 1 and 2).
    static constexpr int32_t kEditTitle = (102 << 16) | 1;
    static constexpr int32_t kNewTitle = (102 << 16) | 2;

    explicit DlgEditElement(DataModelFactory *factory);
    ~DlgEditElement() override;

    // Filled by the launcher, read back after OK.
    lanKeyObj language;
    proData row;
    // The description typed on the page; the launcher applies it with the other changes.
    ZTWString description;
    ZTObjArr subElements; // proKeyObj
    // The element's components, handed through for the launcher (the dialog does not use them).
    ZTObjArr components; // komKeyObj
    ZTObjArr properties; // pflData
    ZTKeyArr callerKeys;
    // The application the group page makes its element lists with; without it they stay empty.
    IModuleApp *app = nullptr;

    // On OK the members shown on the group page become subElements, in their order.
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditElement"); }

    // The front document's catalogue variant types the user may use (key and name in the
    // dialog's language) into out, and how many the catalogue type has; nothing without one.
    void GetVariantTypes(LBArray2 &out, int32_t &total);
    ZTKeyArr GetChosenVariantKeys() const { return m_chosen; }

protected:
    PalEditProperty *MakePage() override;
    // The group page, for a new element and for an existing group element.
    PalEditProperty *MakeSecondPage() override;
    bool NeedsSecondPage() const override;

private:
    DataModelFactory *m_factory;
    ZTKeyArr m_chosen;
};

// The frame and its page name the list and the tabs by the ids of the article editor's views.
static_assert(view_pal_edit_element_property::kList == PalEditProperty::kList &&
              view_edit_element::kTabs == DlgEditPropertyFrame::kRider);
