// What the element-layout editor edits, held in memory until its caller takes it after OK: the
// element layout's row, its component rows (the component list), and the rule assignments and
// relations of all components, which refer to unstored components by their temporary keys.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ktyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/vgbData.h"
#include "modules/raster/lists/RkpNamesListData.h"

#include <cstdint>
#include <vector>

class DataModelFactory;

class RasterElementEdit {
public:
    static constexpr int32_t kMaxNameLength = 80;
    // rafbfls: only elements with status "Layout protected" are placed.
    static constexpr int16_t kLayoutProtectedOnly = 2;
    // The relations page's "<None>", which is no relation.
    static constexpr int32_t kNoRelation = -65535;

    // A new element layout of the template.
    RasterElementEdit(DataModelFactory *factory, const vgbKeyObj &templateKey, const ZTObjArr &components);
    // A stored one; the first component is the one to select (key 0: the first row).
    RasterElementEdit(DataModelFactory *factory, const rafData &layout, const ZTObjArr &components,
                      const rkpKeyObj &firstComponent);

    // The names the edited one must differ from: the template's other element layouts.
    [[nodiscard]] int32_t SetOtherNames(const LBArray2 &names);
    // The other names from the template's working data: every element layout's but the edited
    // one's.
    [[nodiscard]] int32_t LoadOtherNames();
    // The rule assignments and relations of every component, in list order; what cannot be read
    // is left out.
    void LoadRulesAndRelations();

    // The texts of the name and offset edits and the units they are written in.
    void SetTexts(const ZTWString &name, const ZTWString &x, const ZTWString &y);
    void SetUnits(int32_t xUnit, int32_t yUnit);
    // The stored offsets in the units, as the edits show them when the editor opens.
    ZTWString GetXText() const;
    ZTWString GetYText() const;
    void SetSizeKey(int32_t key) { m_sizeKey = key; }
    // The "Size" popup: "<none>" (key 0), then the catalogue type's raster sizes by name without
    // regard to case.
    [[nodiscard]] int32_t LoadSizes(const ktyKeyObj &catalogType);
    const LBArray2 &GetSizes() const { return m_sizes; }
    // The popup index of the layout's raster size; a size no longer offered falls back to
    // "<none>", which OK then stores.
    [[nodiscard]] int32_t SelectLayoutSize();
    void SetLayoutProtectedOnly(bool on);

    // 1 to 80 characters, and no other element layout's name (letter case counts).
    bool IsNameValid() const;
    // Both offsets have a 16.16 form.
    bool AreOffsetsValid() const;
    // The OK button's state: name and offsets valid, and the logo components complete (the one
    // selected on the Logos tab counts as complete when the page has a chosen rule).
    bool Validate(bool logoTabShowsSelected, bool logoRuleChosen);

    // The edits into the caller's row; other columns left alone. Fails with 0x70059 (and leaves
    // the row alone) when an offset has no 16.16 form.
    [[nodiscard]] int32_t TakeElementLayout(rafData &row) const;
    [[nodiscard]] int32_t GetComponents(ZTObjArr &rows) const;
    // After the caller stored the components (in GetComponents' order, now with their keys): the
    // rule assignments and relations take the stored keys in place of the old ones, each once;
    // the list rows take them too when the counts match (0), otherwise they keep theirs (-1).
    [[nodiscard]] int32_t RemapComponentKeys(const ZTObjArr &stored);
    // The rules (pruKeyObj), templates (kypKeyObj) and assignment types of one component.
    [[nodiscard]] int32_t GetRuleAssignments(const rkpKeyObj &component, ZTObjArr &rules, ZTObjArr &templates,
                                             ZTKeyArr &types) const;
    // Stores every component's rule assignments and relations in the template's working data,
    // going on past a failing store so that the others are not lost; the first failure's code.
    [[nodiscard]] int32_t StoreRulesAndRelations() const;
    // The component's relations but "<None>".
    [[nodiscard]] int32_t GetRelations(const rkpKeyObj &component, ZTObjArr &rows) const;

    // The rule pages' rows: a component's assignments of one kind (410 placement rules, 411
    // copy-text rules, 412 asset rules) in list order, the order the rules apply in. A row is
    // named by its index among them, so an edit lands in the row that was edited even where
    // numbers repeat; rows of other components and kinds keep their places.
    static constexpr int16_t kPlacementRules = 410, kCopyTextRules = 411, kAssetRules = 412;
    // object: only the rows bound to that template (copy-text rules are per copy-text template);
    // kAnyObject: all.
    static constexpr int32_t kAnyObject = -1;
    [[nodiscard]] int32_t CountRuleRows(int32_t component, int16_t kind, int32_t object = kAnyObject) const;
    rozData *GetRuleRow(int32_t component, int16_t kind, int32_t index, int32_t object = kAnyObject);
    // A new row at the end, numbered with the count of the component's rows of the kind plus one
    // (asset rules from 0; copy-text rules counted per template).
    [[nodiscard]] int32_t AddRuleRow(int32_t component, int16_t kind, int32_t rule, int32_t object);
    // ZTErr::FLT_VALRANGE for an index without row.
    [[nodiscard]] int32_t RemoveRuleRow(int32_t component, int16_t kind, int32_t index, int32_t object = kAnyObject);
    // The row swapped with its neighbour above (delta -1) or below (+1); nothing at either end.
    [[nodiscard]] int32_t MoveRuleRow(int32_t component, int16_t kind, int32_t index, int32_t delta,
                                      int32_t object = kAnyObject);
    [[nodiscard]] int32_t SetRuleOfRow(int32_t component, int16_t kind, int32_t index, int32_t rule,
                                       int32_t object = kAnyObject);
    [[nodiscard]] int32_t SetObjectOfRow(int32_t component, int16_t kind, int32_t index, int32_t object);

    // How many rows share the component's raster category, itself included; 0 without one.
    int32_t CountSameCategory(const rkpData *component) const;

    RkpNamesListData &GetList() { return m_list; }
    ZTObjArr &GetRuleAssignmentArray() { return m_assignments; }
    ZTObjArr &GetRelationArray() { return m_relations; }
    const rafData &GetElementLayout() const { return m_layout; }
    const vgbKeyObj &GetTemplateKey() const { return m_template; }
    const rkpKeyObj &GetFirstComponent() const { return m_first; }

private:
    // The indexes into the assignments of the component's rows of the kind.
    std::vector<int32_t> RuleRowIndexes(int32_t component, int16_t kind, int32_t object = kAnyObject) const;

    DataModelFactory *m_factory;
    rafData m_layout;
    vgbKeyObj m_template;
    rkpKeyObj m_first;
    RkpNamesListData m_list;
    LBArray2 m_otherNames;
    LBArray2 m_sizes;
    ZTWString m_name, m_x, m_y;
    int32_t m_xUnit = 0, m_yUnit = 0;
    int32_t m_sizeKey = 0;
    ZTObjArr m_assignments;
    ZTObjArr m_relations;
};
