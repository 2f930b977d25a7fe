// The placeholder palette: which value of which object the placeholder at the text cursor shows,
// in which project variants an edit lands and whether the user may change it. "Apply" writes the
// new value into the current variant's row and the chosen target variants' rows through the
// module and brings the document's placeholders up to date.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalPropertyEdit.h"
#include "datamodel/kavData.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/elementdata/PlhPropertyInfo.h"

#include <cstdint>

class Document;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxStaticText;
class IModuleApp;
class ZTDataSet2;

class PalPropertyEdit : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPropertyEdit;
    static constexpr int32_t kResourceId = view_pal_property_edit::kView;
    static constexpr int32_t kParentWindowId = 4016;
    static constexpr int32_t kWindowNumber = 71;
    // "Edit placeholders" (block 254, text 1).
    static constexpr int32_t kTitleTextId = (254 << 16) | 1;

    explicit PalPropertyEdit(IModuleApp &app);
    ~PalPropertyEdit() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    // The first activation reads the placeholder at the text cursor.
    void OnActivate() override;
    void OnFirstActivate() { ShowSelection(); }
    // The placeholder at the text cursor of the front document, in the context's content
    // language, shown; a failure to read it is shown.
    void ShowSelection();
    void OnResize(int32_t width, int32_t height) override;
    void LoadSettings(ZTWConfig &) override {}
    void SaveSettings(ZTWConfig &) override {}
    ZTWString GetClassName() override { return ZTWString(u"PalPropertyEdit"); }
    // The lower controls placed for the palette's height.
    void ArrangeControls(int32_t width, int32_t height);

    void ShowPlaceholder(const PlhPropertyInfo &info);
    void Clear();
    ZTWString GetValueText(const kavKeyObj &variant);
    ZTWString StoredToDisplay(const ZTWString &text) const;
    ZTWString DisplayToStored(const ZTWString &text) const;
    int32_t IsValueValid() const;
    void OnVariantChosen();
    void ToggleCase();
    // "<Multiple values>...": the chosen entries' stored values, joined by the module's
    // separator, into the value edit; Cancel or a missing menu leaves it as it is.
    [[nodiscard]] int32_t ChooseMultipleValues();

    [[nodiscard]] int32_t ReloadRows();
    static ZTDataSet2 *FindRowOfVariant(const ZTObjArr &rows, const kavKeyObj &variant, const LBArray2 &variants);
    // 1 when the value may go to other variants of the object.
    [[nodiscard]] int32_t CanTransfer(Document &document) const;
    [[nodiscard]] int32_t CollectTargetCandidates(ZTObjArr &out);
    [[nodiscard]] int32_t SelectTargets();
    [[nodiscard]] int32_t TargetAllVariants();
    void UpdateTargetText();
    [[nodiscard]] int32_t WriteValueToRow();
    // Refused with 0xF0002, nothing written, without the description's right to edit or the
    // document's right to update placeholders, whatever the button's state.
    [[nodiscard]] int32_t Apply();

    const PlhPropertyInfo &GetShown() const { return m_shown; }
    const ZTObjArr &GetRows() const { return m_rows; }
    const ZTObjArr &GetTargetVariants() const { return m_targetVariants; }
    const kavKeyObj &GetCurrentVariant() const { return m_currentVariant; }

private:
    DataModelFactory *Factory() const;
    ZTDataSet2 *CurrentRow() const { return FindRowOfVariant(m_rows, m_currentVariant, m_shown.targetVariants); }
    bool IsMenu() const { return m_shown.menuKey != 0; }
    // The front document's right to update placeholders, as the controls and Apply ask it.
    int32_t DocumentRight() const;
    [[nodiscard]] int32_t FillMenuLists();
    [[nodiscard]] int32_t SaveRows(const IxUIDRef &document, Document &dbDocument, int32_t rowClass,
                                   const ZTObjArr &rows);
    // A document user field, the project or the project variant takes the edited row into the
    // Document's own objects; update says the placeholders must follow.
    [[nodiscard]] int32_t TakeIntoDocument(Document &dbDocument, const ZTDataSet2 &row, int32_t column,
                                           int32_t &update);

    IxStaticText *m_nameLabel = nullptr;
    IxEdit *m_name = nullptr;
    IxStaticText *m_variantLabel = nullptr;
    IxPopup *m_variant = nullptr;
    IxEdit *m_variantValue = nullptr;
    IxPopup *m_variantValuePopup = nullptr;
    IxStaticText *m_valueLabel = nullptr;
    IxEdit *m_value = nullptr;
    IxPopup *m_valuePopup = nullptr;
    IxStaticText *m_targetLabel = nullptr;
    IxButton *m_allVariants = nullptr;
    IxButton *m_selectVariants = nullptr;
    IxEdit *m_targets = nullptr;
    IxButton *m_case = nullptr;
    IxCheckBox *m_similar = nullptr;
    IxButton *m_apply = nullptr;

    PlhPropertyInfo m_shown;
    ZTObjArr m_rows;
    ZTObjArr m_savedRow;
    kavKeyObj m_currentVariant;
    LBArray2 m_menuDisplay;
    LBArray2 m_menuValues;
    ZTObjArr m_targetVariants;
    bool m_activated = false;
};
