/*
 * Shows a component's rule rows as an editable list, while the rows themselves are held by
 * RasterElementEdit. SetRules has to run before SetComponent, since Rebuild matches the stored
 * rows against the offered rules and splits the offer into used and free ones. Adding, removing,
 * moving or re-choosing a rule writes to m_edit first and then rebuilds the list; changing a
 * template updates one cell. List rows are keyed by rule key, and RowIndexOf turns that key back
 * into a stored position. The derived lists vary the kind, the rule type and whether templates are
 * shown.
 */
#include "modules/raster/rkp/RuleListData.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/pruData.h"
#include "datamodel/rozData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/editing/KypTree.h"
#include "modules/raster/editing/RasterElementEdit.h"

namespace rule_list_data {
constexpr int32_t kFixed = 0x201;
constexpr int32_t kRulesTitle = 0x82002B, kTemplatesTitle = 0x82002C;
} // namespace rule_list_data

namespace rld = rule_list_data;

RuleListData::RuleListData(DataModelFactory *factory, RasterElementEdit &edit, KypTreeCtrlData *tree)
    : RuleListData(factory, edit, RasterElementEdit::kPlacementRules, 0, true) {
    m_tree = tree;
}

RuleListData::RuleListData(DataModelFactory *factory, RasterElementEdit &edit, int16_t kind, int16_t ruleType,
                           bool templates)
    : MCInplData2(-1), m_factory(factory), m_edit(edit), m_kind(kind), m_ruleType(ruleType), m_templates(templates) {}

int32_t RuleListData::InitRuleColumnOnly(const char *name, int32_t titleTextId) {
    m_name = ZTString(name);
    if (const int32_t rc = AddColumnWithTextId(kRule, 1, titleTextId, 100, 0, -1))
        return rc;
    m_rowMoving = 0;
    return SetColumnEditor(kRule, kChoiceList, 1, -1, nullptr, nullptr, nullptr, nullptr);
}

FTRuleListData::FTRuleListData(DataModelFactory *factory, RasterElementEdit &edit)
    : RuleListData(factory, edit, RasterElementEdit::kCopyTextRules, 0, false) {
    // The choices then hold free rules alone, so choice 0 is already a different rule;
    // SetCellChoice relies on the same flag.
    m_ownRuleFirst = false;
}

int32_t FTRuleListData::Init() {
    return InitRuleColumnOnly("FTRuleListData", 0x820036);
}

int32_t FTRuleListData::SetCopyTextTemplate(int32_t templateKey) {
    // m_object narrows each row query and edit to this template, so the rows must be read again.
    m_object = templateKey;
    return Rebuild();
}

AssetRuleListData::AssetRuleListData(DataModelFactory *factory, RasterElementEdit &edit)
    : RuleListData(factory, edit, RasterElementEdit::kAssetRules, 1, false) {}

int32_t AssetRuleListData::Init() {
    return InitRuleColumnOnly("AssetRuleListData", 0x82004A);
}

RuleListData::~RuleListData() = default;

int32_t RuleListData::Init() {
    m_name = ZTString("RuleListData");
    if (const int32_t rc = AddColumnWithTextId(kRule, rld::kFixed, rld::kRulesTitle, 150, 0, -1))
        return rc;
    if (const int32_t rc = AddColumnWithTextId(kTemplate, rld::kFixed, rld::kTemplatesTitle, 100, 0, -1))
        return rc;
    m_rowMoving = 0;
    return SetColumnEditor(kRule, kChoiceList, 1, -1, nullptr, nullptr, nullptr, nullptr);
}

int32_t RuleListData::SetRules(const ZTObjArr &rules) {
    // The visible rows stay as they were until the next Rebuild. Only pruData of this list's rule
    // type gets in, which is what allows the static_casts in Rebuild.
    m_offered.Reset(0);
    for (int32_t i = 0; i < rules.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const pruData *>(rules.GetAt(i)); rule && rule->prutyps == m_ruleType)
            if (const int32_t rc = m_offered.Add(*rule))
                return rc;
    return 0;
}

int32_t RuleListData::SetComponent(int32_t component) {
    m_component = component;
    return Rebuild();
}

const CompTemplate *RuleListData::LookUpTemplate(kypKeyObj &key) const {
    // The key is also an output: its variant type is cleared for the first lookup and keeps the
    // context's type after the second, even if that finds nothing.
    key.kypkvtkeyi = 0;
    if (!m_factory || key.kypkeyi == 0)
        return nullptr;
    ClientCompTemplateMgr manager(m_factory);
    if (const CompTemplate *found = manager.GetCompTemplate(key, 1, 0))
        return found;
    // A template of a catalogue variant is found under the variant type the user works in.
    CompTemplateContext context;
    // The mod context takes precedence; the tree's loader context serves only when there is none.
    if (ModContextPtr modContext; modContext)
        modContext->GetCompTemplateContext(context);
    else if (m_tree)
        context = m_tree->GetLoaderContext();
    key.kypkvtkeyi = context.kvtKey.kvtkeyi;
    return key.kypkvtkeyi != 0 ? manager.GetCompTemplate(key, 1, 0) : nullptr;
}

ZTWString RuleListData::TemplateName(int32_t templateKey) const {
    kypKeyObj key(templateKey, 0);
    const CompTemplate *found = LookUpTemplate(key);
    return found ? found->GetData().kypbezc : ZTWString();
}

// Stored rows whose rule is not offered are left out, so list and stored positions can differ.
// Stored rules 5, 9, 7 with 5, 7, 8 offered give used 5, 7 and free 8, and list row 1 is stored
// row 2. A failure part way leaves the list partly filled.
int32_t RuleListData::Rebuild() {
    ClearAllRows();
    ZTDiscard(m_used.Reset(0), "emptying frees only");
    ZTDiscard(m_free.Reset(0), "emptying frees only");
    std::vector<int32_t> templates;
    for (int32_t i = 0; i < m_edit.CountRuleRows(m_component, m_kind, m_object); ++i) {
        const rozData *row = m_edit.GetRuleRow(m_component, m_kind, i, m_object);
        for (int32_t k = 0; row && k < m_offered.GetCount(); ++k)
            if (const auto *rule = static_cast<const pruData *>(m_offered.GetAt(k)); rule->prukeyi == row->rozprukeyi) {
                if (const int32_t rc = m_used.Add(rule->prubezc, rule->prukeyi))
                    return rc;
                // Pushed once per entry of m_used, so the same index serves both when the template
                // cells are filled.
                templates.push_back(row->rozobjkeyi);
                break;
            }
    }
    for (int32_t k = 0; k < m_offered.GetCount(); ++k) {
        const auto *rule = static_cast<const pruData *>(m_offered.GetAt(k));
        bool used = false;
        for (int32_t u = 0; u < m_used.GetCount() && !used; ++u)
            used = m_used.GetKeyAt(u) == rule->prukeyi;
        if (!used)
            if (const int32_t rc = m_free.Add(rule->prubezc, rule->prukeyi))
                return rc;
    }
    for (int32_t u = 0; u < m_used.GetCount(); ++u) {
        const int32_t key = m_used.GetKeyAt(u);
        LBArray2 choices;
        // With the own rule first, free rule f sits at choice f + 1. Offering only free rules
        // besides it keeps a rule from being used twice in a component.
        int32_t rc = m_ownRuleFirst ? choices.Add(*m_used.GetTextAt(u), key) : 0;
        for (int32_t f = 0; rc == 0 && f < m_free.GetCount(); ++f)
            rc = choices.Add(*m_free.GetTextAt(f), m_free.GetKeyAt(f));
        if (rc == 0)
            rc = AddRow(key);
        if (rc == 0)
            rc = SetCellEditor(kRule, key, kChoiceList, 1, -1, nullptr, &choices, nullptr, nullptr);
        // Without its own rule among the choices a row has no choice to point at, so the rule's
        // name is stored as text.
        if (rc == 0)
            rc = m_ownRuleFirst ? StoreCellChoice(kRule, key, key) : StoreCellText(kRule, key, *m_used.GetTextAt(u));
        if (rc == 0 && m_templates)
            rc = StoreCellText(kTemplate, key, TemplateName(templates[static_cast<size_t>(u)]));
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Searches the stored rows, not the visible ones, so the result is an index for m_edit; -1 when
// the rule has no row.
int32_t RuleListData::RowIndexOf(int32_t rowKey) {
    // A rule is used once per component: its key names the row.
    for (int32_t i = 0; i < m_edit.CountRuleRows(m_component, m_kind, m_object); ++i)
        if (const rozData *row = m_edit.GetRuleRow(m_component, m_kind, i, m_object); row && row->rozprukeyi == rowKey)
            return i;
    return -1;
}

int32_t RuleListData::AddRule(int32_t templateKey) {
    // Having no free rule or no template counts as success with nothing added, so the result alone
    // does not tell whether a row appeared.
    if (m_free.GetCount() == 0 || (m_templates && templateKey == 0))
        return 0;
    // The first free rule is taken. An m_object of 0 or more overrides templateKey.
    if (const int32_t rc = m_edit.AddRuleRow(m_component, m_kind, m_free.GetKeyAt(0),
                                             m_object >= 0 ? m_object : (m_templates ? templateKey : 0)))
        return rc;
    return Rebuild();
}

int32_t RuleListData::RemoveRule(int32_t index) {
    if (index < 0 || index >= GetRowCount())
        return 0;
    if (const int32_t rc = m_edit.RemoveRuleRow(m_component, m_kind, RowIndexOf(GetRowKey(index)), m_object))
        return rc;
    return Rebuild();
}

void RuleListData::Refresh() {
    if (MCListBas2 *control = GetListControl()) {
        // Selecting the first row gives the template display below a rule to work from.
        if (control->GetSelectedCount() == 0 && GetRowCount() > 0)
            control->SelectRow(0);
        control->Redraw();
    }
    ShowTemplateOfSelectedRule();
}

int32_t RuleListData::MoveRule(int32_t index, int32_t delta) {
    const int32_t other = index + delta;
    if (index < 0 || index >= GetRowCount() || other < 0 || other >= GetRowCount())
        return 0;
    const int32_t from = RowIndexOf(GetRowKey(index)), to = RowIndexOf(GetRowKey(other));
    if (from < 0 || to < 0)
        return 0;
    // The distance is measured in stored rows. With 5, 9, 7 stored and 9 not listed, moving list
    // row 1 up by one means from 2 to 0, a shift of -2; a shift of -1 would only pass the unlisted
    // 9.
    if (const int32_t rc = m_edit.MoveRuleRow(m_component, m_kind, from, to - from, m_object))
        return rc;
    return Rebuild();
}

int32_t RuleListData::SetTemplateOfRow(int32_t index, int32_t templateKey) {
    if (!m_templates || index < 0 || index >= GetRowCount())
        return 0;
    if (const int32_t rc = m_edit.SetObjectOfRow(m_component, m_kind, RowIndexOf(GetRowKey(index)), templateKey))
        return rc;
    // The rule keys are unchanged, so the used and free lists still hold and no Rebuild is needed.
    return StoreCellText(kTemplate, GetRowKey(index), TemplateName(templateKey));
}

int32_t RuleListData::GetSelectedRuleKey() {
    MCListBas2 *control = GetListControl();
    const int32_t index = control ? control->GetSingleSelection() : -1;
    // 0 stands for no selection, and GetTemplateOfRule answers it with an empty key.
    return index >= 0 && index < GetRowCount() ? GetRowKey(index) : 0;
}

kypKeyObj RuleListData::GetTemplateOfRule(int32_t ruleKey) {
    const int32_t index = m_templates && ruleKey != 0 ? RowIndexOf(ruleKey) : -1;
    const rozData *row = index >= 0 ? m_edit.GetRuleRow(m_component, m_kind, index, m_object) : nullptr;
    return row ? kypKeyObj(row->rozobjkeyi, 0) : kypKeyObj();
}

kypKeyObj RuleListData::ShowTemplateOfSelectedRule() {
    kypKeyObj key = GetTemplateOfRule(GetSelectedRuleKey());
    if (!m_tree || m_showing)
        return key;
    ZTObjArr templates;
    if (key.kypkeyi != 0) {
        // Called for its effect on key, which gains the variant type before being handed to the
        // tree; whether a template was found does not matter here.
        if (m_factory)
            ZTDiscard(LookUpTemplate(key) != nullptr, "the key names the variant type either way");
        if (templates.Add(key) != 0)
            return kypKeyObj();
    }
    // If selecting in the tree leads back into this method, the flag makes the inner call return
    // before it selects again.
    m_showing = true;
    ZTDiscard(m_tree->SelectTemplates(templates, ZTObjArr()), "a template the tree hides selects its folders");
    m_showing = false;
    return key;
}

int32_t RuleListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    // With the own rule first, choice 0 becomes -1 and goes to the base class, as the rule stays
    // the same; choice 1 is free rule 0.
    const int32_t free = m_ownRuleFirst ? index - 1 : index;
    if (columnId != kRule || free < 0 || free >= m_free.GetCount())
        return MCInplData2::SetCellChoice(columnId, rowKey, index);
    const int32_t row = RowIndexOf(rowKey);
    if (row < 0)
        return 0;
    if (const int32_t rc = m_edit.SetRuleOfRow(m_component, m_kind, row, m_free.GetKeyAt(free), m_object))
        return rc;
    // The row's key changes along with its rule, so the old rowKey no longer names this row after
    // the rebuild.
    return Rebuild();
}
