// "Article assignments", the edit component dialog's page on which the element's articles are
// moved between "available" and "selected". The selected list in its order is what the dialog
// hands back: articles the component already stands for keep their stored order, new ones follow
// by name, so confirming the page unchanged changes nothing.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "data/views/PalEditCompArtAssign.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <map>

class DataModelFactory;
class IxButton;
class IxListBox;
class IxStaticText;
class ModCompUI;

// One article as the page knows it: its row and its place in the component's assignments plus
// 1 (0 when not assigned).
class CompArtAssignInfo {
public:
    CompArtAssignInfo() = default;
    CompArtAssignInfo(const artData &row, int32_t sortingNumber) : m_row(row), m_sortingNumber(sortingNumber) {}

    artData m_row;
    int32_t m_sortingNumber = 0;
};

using CompArtAssignInfoTable = std::map<int32_t, CompArtAssignInfo>;

// Orders the entries of the keys: by sorting number first when asked (assigned before not
// assigned), then by name, article number and order number without case.
class CompArtAssignInfoSelector {
public:
    CompArtAssignInfoSelector(const ZTKeyArr &keys, int32_t bySortingNumber)
        : m_keys(keys), m_bySortingNumber(bySortingNumber) {}
    [[nodiscard]] int32_t Compare(const CompArtAssignInfo &a, const CompArtAssignInfo &b) const;
    [[nodiscard]] bool Match(const CompArtAssignInfo &entry) const { return m_keys.Find(entry.m_row.artkeyi) >= 0; }

private:
    const ZTKeyArr &m_keys;
    int32_t m_bySortingNumber;
};

// One of the page's two lists over the shared entries; the row key is the article key.
class CompArtAssignData : public MCData2 {
public:
    enum : int32_t { kSortingNumber = 1, kName = 2, kArticleNumber = 3, kOrderNumber = 4 };

    CompArtAssignData() : MCData2(-1) {}
    // The entries (not owned) and whether the sorting number is shown; the columns once.
    [[nodiscard]] int32_t SetInfoTable(const CompArtAssignInfoTable *table, int32_t bySortingNumber);
    // The rows keep the stored order even where the column is not shown.
    void SetOrderBySortingNumber(int32_t on) { m_orderBySortingNumber = on; }
    // The listed entries among the keys, in the selector's order.
    [[nodiscard]] int32_t SetKeys(const ZTKeyArr &keys);
    [[nodiscard]] int32_t AddKeys(const ZTKeyArr &keys);
    [[nodiscard]] int32_t RemoveKeys(const ZTKeyArr &keys);
    // The keys of the rows at the indexes.
    void KeysAt(const ZTKeyArr &indexes, ZTKeyArr &keys);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    const CompArtAssignInfo *Find(int32_t key) const;

    const CompArtAssignInfoTable *m_table = nullptr;
    int32_t m_bySortingNumber = 0;
    int32_t m_orderBySortingNumber = 0;
};

class PalEditCompArtAssign : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditCompArtAssign;
    static constexpr int32_t kResourceId = view_pal_edit_comp_art_assign::kView;
    static constexpr int32_t kTitleTextId = 0x650011;
    static constexpr int32_t kDoubleClick = 5;

    // dialogId: the edit component dialog's window, whose controls follow the page's.
    PalEditCompArtAssign(ModCompUI &module, int32_t dialogId, IxWindow *dialog);
    ~PalEditCompArtAssign() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // The element's articles (those of its sub-elements for an element made of them without
    // articles of its own), the component's in the selected list. 0 or the first error.
    [[nodiscard]] int32_t Load(const komKeyObj &component, const proKeyObj &element);
    // Moving articles between the lists (the others stay where they are).
    [[nodiscard]] int32_t SelectArticles(const ZTKeyArr &articles);
    [[nodiscard]] int32_t RemoveArticles(const ZTKeyArr &articles);
    [[nodiscard]] int32_t SelectAll();
    [[nodiscard]] int32_t RemoveAll();

    // What the dialog hands back: the selected list's article keys in its order.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys) const { return m_selected.GetAllRowKeys(keys); }
    [[nodiscard]] int32_t GetAvailableKeys(ZTKeyArr &keys) const { return m_available.GetAllRowKeys(keys); }
    CompArtAssignData &GetSelectedData() { return m_selected; }
    CompArtAssignData &GetAvailableData() { return m_available; }

private:
    [[nodiscard]] int32_t AllKeys(ZTKeyArr &keys) const;
    [[nodiscard]] int32_t Move(CompArtAssignData &from, CompArtAssignData &to, const ZTKeyArr &keys);
    void MoveSelectedRows(IxListBox *list, CompArtAssignData &from, CompArtAssignData &to);

    ModCompUI &m_module;
    IxWindow *m_dialog; // not owned
    IxStaticText *m_availableLabel = nullptr;
    IxStaticText *m_selectedLabel = nullptr;
    IxListBox *m_availableList = nullptr;
    IxListBox *m_selectedList = nullptr;
    IxButton *m_select = nullptr;
    IxButton *m_remove = nullptr;
    IxButton *m_selectAll = nullptr;
    IxButton *m_removeAll = nullptr;
    CompArtAssignInfoTable m_entries;
    CompArtAssignData m_selected;
    CompArtAssignData m_available;
};
