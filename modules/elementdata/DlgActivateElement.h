// "Activate elements": the deleted elements of a document's page range, from which the user moves
// the elements to bring back, step by step, with the Activate button; and whether they come back
// in all project variants. OK is offered once something was moved.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/ActivateElement.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class IxButton;
class IxCheckBox;
class IxListBox;
class MCVarData2;
class proData;

class DlgActivateElement : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgActivateElement;
    static constexpr int32_t kResourceId = view_activate_element::kView;
    // "Activate elements" (block 149, text 1).
    static constexpr int32_t kTitleTextId = (149 << 16) | 1;
    // The list event that re-sorts by the first shown column.
    static constexpr int32_t kSortEvent = 6;
    enum : int32_t {
        kId = 1,
        kName,
        kPage,
        kStatus,
        kElementType,
        kInfo,
        kVersion,
        kLastModified,
        kResponsible
    };

    explicit DlgActivateElement(DataModelFactory *factory);
    ~DlgActivateElement() override;

    // The deleted elements (proKeyObj) offered, and the all-variants switch preset.
    [[nodiscard]] int32_t SetInput(const ZTObjArr &deleted, int32_t allVariants);
    // After OK: the elements moved out of the list, in the order moved, and the switch.
    const ZTObjArr &GetChosen() const { return m_chosen; }
    const ZTObjArr &GetCandidates() const { return m_candidates; }
    int32_t GetAllVariants() const { return m_allVariants; }
    MCVarData2 *GetListData() const { return m_data; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgActivateElement"); }

    // The list filled again from the candidates still offered, the first row selected.
    [[nodiscard]] int32_t FillList();
    // The selected rows' elements moved from the candidates to the chosen ones.
    [[nodiscard]] int32_t ActivateSelected();
    // The nine cells of an element's row; marked tells whether the object model holds it
    // marked deleted.
    [[nodiscard]] int32_t MakeCells(const proData &row, int32_t marked, LBArray2 &cells) const;

private:
    DataModelFactory *m_factory;
    int32_t m_allVariants = 1;
    LBArray2 m_statusNames;
    LBArray2 m_elementTypeNames;
    ZTObjArr m_candidates;
    ZTObjArr m_chosen;
    IxListBox *m_list = nullptr;
    MCVarData2 *m_data = nullptr;
    IxCheckBox *m_allVariantsBox = nullptr;
    IxButton *m_activate = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
};
