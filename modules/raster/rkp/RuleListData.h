// The rules list of the element-layout editor's "Rules" tab: a component's placement-rule rows in
// the order they apply, each with its rule (chosen in place from the rule itself and the rules no
// other row uses) and its component template. The rows are the editor's own: a choice is written
// into the row at that place, so it lands in the row edited even where numbers repeat.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCInplData2.h"
#include "datamodel/kypData.h"

#include <cstdint>

class DataModelFactory;
class CompTemplate;
class KypTreeCtrlData;
class RasterElementEdit;

class RuleListData : public MCInplData2 {
public:
    static constexpr int32_t kRule = 0, kTemplate = 1;

    // None is owned; without factory the templates have no names, without tree the rule's
    // template is not shown in it.
    RuleListData(DataModelFactory *factory, RasterElementEdit &edit, KypTreeCtrlData *tree);
    ~RuleListData() override;

    // The list name and the columns.
    [[nodiscard]] virtual int32_t Init();
    // The offered rules: copies of those of the list's rule type (pruData), in the order given.
    [[nodiscard]] int32_t SetRules(const ZTObjArr &rules);
    // The component whose kind-410 rows the list shows.
    [[nodiscard]] int32_t SetComponent(int32_t component);
    // The rows again from the editor's rows: one per row whose rule is offered.
    [[nodiscard]] int32_t Rebuild();

    // A new row with the first rule no row uses, bound to the template; nothing (and 0) when
    // every rule is used or, for a list with templates, without template.
    [[nodiscard]] int32_t AddRule(int32_t templateKey);
    [[nodiscard]] int32_t RemoveRule(int32_t index);
    // The attached list with the first row selected when none is, redrawn; then the tree on the
    // selected rule's template.
    void Refresh();
    [[nodiscard]] int32_t MoveRule(int32_t index, int32_t delta);
    [[nodiscard]] int32_t SetTemplateOfRow(int32_t index, int32_t templateKey);
    // The rule of the single row selected in the attached list; 0 without one.
    int32_t GetSelectedRuleKey();
    // The template the component's row of the rule is bound to, without variant type; a cleared
    // key without such a row or for a list without templates.
    kypKeyObj GetTemplateOfRule(int32_t ruleKey);
    // The selected rule's template, looked for without variant type and else under the tree
    // context's, becomes the tree's only selection along its folder path; that key (cleared
    // without a rule or template).
    kypKeyObj ShowTemplateOfSelectedRule();
    // True while ShowTemplateOfSelectedRule selects in the tree: the tree's events it causes are
    // not the user's choice.
    bool IsShowingTemplate() const { return m_showing; }
    // Choice 0 is the row's own rule and changes nothing, choice c the c-th rule no row uses; in a
    // list without the own rule among its choices, choice c is the (c + 1)-th free rule.
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;

    int32_t GetOfferedRuleCount() const { return m_offered.GetCount(); }
    const LBArray2 &GetFreeRules() const { return m_free; }
    int32_t GetComponent() const { return m_component; }

protected:
    // Only the rows bound to this template; kAnyObject: all.
    int32_t m_object = -1;
    // The rule cell offers the row's own rule first, then the free rules; without it only the
    // free rules, so that every choice changes the row's rule.
    bool m_ownRuleFirst = true;

protected:
    // The rows of another kind of assignment, offering rules of another type, with or without
    // templates.
    RuleListData(DataModelFactory *factory, RasterElementEdit &edit, int16_t kind, int16_t ruleType, bool templates);
    // Init of a list without templates: the name and its one rule column, chosen in place; its
    // rows cannot be moved.
    [[nodiscard]] int32_t InitRuleColumnOnly(const char *name, int32_t titleTextId);

private:
    ZTWString TemplateName(int32_t templateKey) const;
    // The template under (key, 0), else under the working catalogue variant type, which key then
    // names; null when neither is found.
    const CompTemplate *LookUpTemplate(kypKeyObj &key) const;
    // The editor's row index of the list row; -1 when none.
    [[nodiscard]] int32_t RowIndexOf(int32_t rowKey);

    DataModelFactory *m_factory;
    RasterElementEdit &m_edit;
    KypTreeCtrlData *m_tree = nullptr;
    bool m_showing = false;
    int16_t m_kind;
    int16_t m_ruleType;
    bool m_templates;
    int32_t m_component = 0;
    ZTObjArr m_offered;
    LBArray2 m_used;
    LBArray2 m_free;
};

// The "Text rules" tab's rule list: a component's copy-text rules (kind 411) of one copy-text
// template, numbered per template, with rules of type 0; no template column.
class FTRuleListData : public RuleListData {
public:
    FTRuleListData(DataModelFactory *factory, RasterElementEdit &edit);
    [[nodiscard]] int32_t Init() override;
    // The copy-text template whose rules the list shows; the rows again.
    [[nodiscard]] int32_t SetCopyTextTemplate(int32_t templateKey);
};

// The "Asset rules" tab's list: a component's asset-rule rows (kind 412, numbered from 0), each
// with its rule of type 1 chosen in place; no templates.
class AssetRuleListData : public RuleListData {
public:
    AssetRuleListData(DataModelFactory *factory, RasterElementEdit &edit);
    [[nodiscard]] int32_t Init() override;
};
