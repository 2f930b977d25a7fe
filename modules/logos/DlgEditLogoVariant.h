// "Edit logo variant": the name, the print and internet categories and the flags of one logo
// variant row, edited on the dialog's own copy; the caller takes the row after OK. New mode (a
// variant read from the document) may make the variant identical for all project variants; edit
// mode may mark it as no longer to be used.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/EditLogoVariant.h"
#include "datamodel/kvtData.h"
#include "datamodel/lvaData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class IxCheckBox;
class IxEdit;
class IxPopup;

class DlgEditLogoVariant : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditLogoVariant;
    static constexpr int32_t kResourceId = view_edit_logo_variant::kView;
    static constexpr int32_t kTitleText = 0x7B0001;
    // The mode titles.
    static constexpr int32_t kNewMode = 0x606B5;
    static constexpr int32_t kEditMode = 0x606B6;
    static constexpr int32_t kMaxNameLength = 80;

    explicit DlgEditLogoVariant(DataModelFactory *factory);

    // 0 keeps the dialog's own title.
    int32_t modeTextId = 0;
    // Names the variant's name must differ from.
    LBArray2 existingNames;
    // The raster categories of both popups, "<none>" with key 0 among them.
    LBArray2 categories;
    lvaData editedVariant;
    kvtKeyObj currentVariantType;
    // The identical-for-all box may be used in new mode without a current variant type.
    int32_t allowAllVariants = 0;

    // 1 to 80 characters and none of the names, compared exactly: another case is another name.
    static bool IsNameValid(const ZTWString &name, const LBArray2 &existing);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditLogoVariant"); }

private:
    // The central configuration's "KeepLogoTransformation" of "CopyComponents" reads yes.
    bool KeepsTransformations() const;
    // The key of the popup's selected entry, 0 when none is.
    int32_t SelectedCategory(const IxPopup *popup) const;
    void ShowCategory(IxPopup *popup, int32_t &key);
    // The row's category keys, flags and variant type from the controls.
    void ReadControls();

    DataModelFactory *m_factory;
    IxEdit *m_name = nullptr;
    IxPopup *m_print = nullptr;
    IxPopup *m_internet = nullptr;
    IxCheckBox *m_doNotUse = nullptr;
    IxCheckBox *m_identical = nullptr;
    IxCheckBox *m_keep = nullptr;
};
