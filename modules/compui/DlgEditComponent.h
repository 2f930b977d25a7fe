// "Edit component": the modal dialog in which a component is defined before it is created, read
// from the document, changed or re-typed. Two tab pages write into the dialog's working row: the
// general properties and the article assignments; the caller reads the row, the article keys and
// the six flags back after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/EditComponent.h"
#include "datamodel/komData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class Element;
class IxRider;
class ModCompUI;
class PalEditCompArtAssign;
class PalEditCompGeneralProp;
class ZTConfig;

class DlgEditComponent : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditComponent;
    static constexpr int32_t kResourceId = view_edit_component::kView;
    static constexpr int32_t kTitleTextId = 0x650001;
    // The tab pages' windows.
    static constexpr int32_t kGeneralTab = inid::kWindowPalEditCompGeneralProp;
    static constexpr int32_t kArticleTab = inid::kWindowPalEditCompArtAssign;

    // The modes: their titles' text ids.
    enum : int32_t {
        ModeCreate = 0x601F9,
        ModeReadFromDocument = 0x601FA,
        ModeNewFromTemplate = 0x601FB,
        ModeEdit = 0x601FC,
        ModeAssignTemplate = 0x601FD,
        ModeCreateFromAsset = 0x60788,
        ModeTypeChanged = 0x607B0,
    };

    // ini: the application's INI, where the general page remembers its choices (null: none).
    DlgEditComponent(ModCompUI &module, ZTConfig *ini);
    ~DlgEditComponent() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;

    // The component types the user may choose in a mode, for a row of the type: see the modes.
    [[nodiscard]] static int32_t ComputeAllowedTypes(int32_t mode, int32_t rowType, int32_t elementKindTwo,
                                                     int32_t copytextBoxesAtEveryElement, ZTKeyArr &types);
    [[nodiscard]] int32_t IsTypeAllowed(int32_t type) const { return m_allowedTypes.Find(type) >= 0 ? 1 : 0; }
    const ZTKeyArr &GetAllowedTypes() const { return m_allowedTypes; }

    // Adds the field number when on and absent, removes it when off.
    void SetLockedField(int32_t field, int32_t on);
    [[nodiscard]] int32_t IsFieldLocked(int32_t field) const { return m_locked.Find(field) >= 0 ? 1 : 0; }
    const ZTKeyArr &GetLockedFields() const { return m_locked; }

    int32_t GetLocal() const { return m_local; }
    // Local rows carry the element's project variant, global ones 0.
    void SetLocal(int32_t local);
    int32_t GetCreateInAllVariants() const { return m_createInAllVariants; }
    void SetCreateInAllVariants(int32_t flag) { m_createInAllVariants = flag; }
    int32_t GetPlaceInAllVariants() const { return m_placeInAllVariants; }
    void SetPlaceInAllVariants(int32_t flag) { m_placeInAllVariants = flag; }
    int32_t GetCopyTextBoxLocal() const { return m_copyTextBoxLocal; }
    int32_t GetCopyTextBoxCreateInAllVariants() const { return m_copyTextBoxCreate; }
    int32_t GetCopyTextBoxPlaceInAllVariants() const { return m_copyTextBoxPlace; }
    // The general page's OnOk hands its six boxes over in this order.
    void SetResultFlags(int32_t local, int32_t create, int32_t place, int32_t boxLocal, int32_t boxCreate,
                        int32_t boxPlace);
    // The component keys of the layout selection (copies are kept).
    [[nodiscard]] int32_t SetSelectedComponents(const ZTObjArr &components);
    const ZTObjArr &GetSelectedComponents() const { return m_selectedComponents; }

    void SetMode(int32_t mode) { m_mode = mode; }
    int32_t GetMode() const { return m_mode; }
    void SetElement(Element *element) { m_element = element; }
    Element *GetElement() const { return m_element; }
    komData &GetRow() { return m_row; }
    const komData &GetSavedRow() const { return m_savedRow; }
    // Names in use, keyed: what the caller puts in, then the element's other components.
    LBArray2 &GetNames() { return m_names; }
    int32_t IsCopytextBoxesAtEveryElement() const { return m_copytextBoxesAtEveryElement; }
    const ZTKeyArr &GetArticleKeys() const { return m_articleKeys; }

    ModCompUI &GetModule() const { return m_module; }
    ZTConfig *GetIni() const { return m_ini; }
    PalEditCompGeneralProp *GetGeneralPage() const { return m_general; }
    PalEditCompArtAssign *GetArticlePage() const { return m_articles; }
    IxRider *GetRider() const { return m_rider; }
    // The general page allows OK.
    [[nodiscard]] int32_t IsOkEnabled() const;
    // 1 after OK closed the dialog.
    int32_t IsConfirmed() const { return m_confirmed; }

private:
    [[nodiscard]] int32_t CreatePages();
    [[nodiscard]] int32_t LoadArticlePage();

    ModCompUI &m_module;
    ZTConfig *m_ini;
    IxRider *m_rider = nullptr;
    PalEditCompGeneralProp *m_general = nullptr;
    PalEditCompArtAssign *m_articles = nullptr;
    int32_t m_mode = 0;
    Element *m_element = nullptr;
    komData m_row;
    komData m_savedRow;
    int32_t m_local = 0;
    int32_t m_createInAllVariants = 0;
    int32_t m_placeInAllVariants = 0;
    int32_t m_copyTextBoxLocal = 0;
    int32_t m_copyTextBoxCreate = 0;
    int32_t m_copyTextBoxPlace = 0;
    ZTKeyArr m_allowedTypes;
    LBArray2 m_names;
    ZTKeyArr m_locked;
    int32_t m_copytextBoxesAtEveryElement = 0;
    ZTKeyArr m_articleKeys;
    int32_t m_articlePageLoaded = 0;
    ZTObjArr m_selectedComponents;
    int32_t m_confirmed = 0;
    // The pages are the host's once its window manager lists them.
    int32_t m_ownPages = 0;
};
