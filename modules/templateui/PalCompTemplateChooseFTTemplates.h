// The component-template editor's copy-text tab: the ordered copy-text templates a copy-text box
// template refers to, picked from the template document's others, at most one of each category.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "data/views/PalCompTemplateChooseFTTemplates.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgCompTemplate;
class IxButton;
class IxListBox;
class ZTUnknown;
class kypKeyObj;

// One list of the tab: entries of a display name and a kypKeyObj, one row per entry keyed by
// its kypkeyi, in entry order.
class CompTemplateChooseFTTemplatesData : public MCData2 {
public:
    static constexpr int32_t kColumnId = 1;

    // selectedRole 1 for the selected list, 0 for the available one (kept sorted by name).
    CompTemplateChooseFTTemplatesData(ZTUnknown *factory, int32_t selectedRole);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The descending direction lists the entries backwards; the selected list keeps its order.
    void SortRows(ZTKeyArr &rows) override;

    // The list's entries in place of the former ones; with decorate, each name gets "/" and
    // its template's category name. 0xE004B for an entry without key.
    [[nodiscard]] int32_t SetEntries(const LBObjArr &list, int32_t decorate);
    // The entries at the entry index (-1: the end), in their order; the available list is then
    // sorted again.
    [[nodiscard]] int32_t InsertEntries(const LBObjArr &list, int32_t at);
    // Removes the rows and their entries.
    [[nodiscard]] int32_t RemoveRows(const ZTKeyArr &keys) override;
    // Exchanges two entries and their rows.
    void SwapEntries(int32_t i, int32_t j);
    [[nodiscard]] int32_t FindEntry(int32_t kypkeyi) const;
    // The name and key of the entry with the kypkeyi, else 0xE004B.
    [[nodiscard]] int32_t GetEntry(int32_t kypkeyi, ZTWString &name, kypKeyObj &key) const;
    // 1 when one of the entries' templates has the candidate's category; a candidate that
    // cannot be loaded never conflicts. variantType is the context's, for local entries.
    [[nodiscard]] int32_t HasSameCategory(const kypKeyObj &candidate, int32_t variantType) const;
    const LBObjArr &GetEntries() const { return m_entries; }

    // The category of the template, -1 when it cannot be loaded.
    [[nodiscard]] static int32_t CategoryOf(ZTUnknown *factory, const kypKeyObj &key);

private:
    [[nodiscard]] int32_t ShowRows();

    ZTUnknown *m_factory;
    int32_t m_selectedRole;
    LBObjArr m_entries;
};

class PalCompTemplateChooseFTTemplates : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompTemplateChooseFTTemplates;
    static constexpr int32_t kResourceId = view_pal_comp_template_choose_ft_templates::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0x740010;

    static constexpr int32_t kDoubleClick = 5;

    PalCompTemplateChooseFTTemplates(ZTUnknown *factory, DlgCompTemplate &dialog);
    ~PalCompTemplateChooseFTTemplates() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override;

    [[nodiscard]] int32_t SetLists(const LBObjArr &available, const LBObjArr &selected);
    [[nodiscard]] int32_t GetSelected(LBObjArr &out) const;

    int32_t GetCreateResult() const { return m_createResult; }
    const CompTemplateChooseFTTemplatesData &GetAvailableData() const { return m_available; }
    const CompTemplateChooseFTTemplatesData &GetSelectedData() const { return m_selected; }

private:
    [[nodiscard]] int32_t Move(IxListBox *from, CompTemplateChooseFTTemplatesData &source, IxListBox *to,
                               CompTemplateChooseFTTemplatesData &target);
    [[nodiscard]] int32_t AddAll();
    [[nodiscard]] int32_t RemoveAll();
    void Shift(int32_t by);
    [[nodiscard]] bool CanAdd() const;
    [[nodiscard]] bool AnyAddable() const;
    // The entry index after the last selected row of the list, -1 when none is selected.
    [[nodiscard]] static int32_t InsertionPoint(const IxListBox *list, CompTemplateChooseFTTemplatesData &data);
    [[nodiscard]] int32_t VariantType() const;

    ZTUnknown *m_factory;
    DlgCompTemplate &m_dialog;
    int32_t m_createResult = 0;
    IxListBox *m_availableList = nullptr;
    IxListBox *m_selectedList = nullptr;
    IxButton *m_buttons[6] = {};
    CompTemplateChooseFTTemplatesData m_available;
    CompTemplateChooseFTTemplatesData m_selected;
};
