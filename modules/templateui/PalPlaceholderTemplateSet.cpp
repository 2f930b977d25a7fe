/*
 * Lets the user edit the placeholder values of one document template for each variant type.
 * Selecting a tree node makes the tab ask the grid for the fields of that kind; the grid looks
 * each field up by its key text among the template's pvgData rows. Edits and resets change only
 * those rows in memory, and Save writes or deletes them through PlhTemplateMgr. Changing the
 * variant type merely picks other rows from the same set. InitControls has to succeed before the
 * grid has a template, and until then its value cells are empty and cannot be set.
 */
#include "modules/templateui/PalPlaceholderTemplateSet.h"
#include "modules/templateui/TemplateContentLanguage.h"

#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/lanData.h"
#include "datamodel/pvgData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/CentralConfig.h"
#include "app/ui/ListLayoutConfig.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "modules/templates/PlaceHolderSetTree.h"

#include <new>

namespace pal_placeholder_template_set {

constexpr int16_t kDunkaEdition = 4, kAmbriskEdition = 17;
constexpr int32_t kOneText = 0x60640, kManyText = 0x60641;
constexpr int32_t kResetTitle = 0x60684, kResetAll = 0x60685, kResetShown = 0x60686;
// A limit of 0 means that Setup gives the column no editor, which is how the name column stays
// without one; other limits are handed to the text field.
struct Column {
    int32_t id, title;
    int16_t width;
    int32_t limit;
};
constexpr Column kColumns[] = {{PlaceholderPvgData::kNameColumn, 0x60680, 100, 0},
                               {PlaceholderPvgData::kDummyColumn, 0x6067F, 100, 200},
                               {PlaceholderPvgData::kPrefixColumn, 0x60681, 50, 20},
                               {PlaceholderPvgData::kPostfixColumn, 0x60682, 50, 20},
                               {PlaceholderPvgData::kSeparatorColumn, 0x60683, 50, 20}};

// Maps a column to the row's own text, so callers read, write or empty the value in place. The
// name column has no field in the row and yields null.
ZTWString *ValueOf(pvgData &row, int32_t column) {
    switch (column) {
    case PlaceholderPvgData::kDummyColumn:
        return &row.pvgpvgc;
    case PlaceholderPvgData::kPrefixColumn:
        return &row.pvgprec;
    case PlaceholderPvgData::kPostfixColumn:
        return &row.pvgposc;
    case PlaceholderPvgData::kSeparatorColumn:
        return &row.pvgsepc;
    default:
        return nullptr;
    }
}

} // namespace pal_placeholder_template_set

namespace ppts = pal_placeholder_template_set;

// Builds the text under which a field's values are stored. The low 16 bits give up to two
// characters, high byte first and zero bytes skipped: 0x4142 gives "AB" and 0x41 gives "A". The
// upper 32 bits, if not 0, follow as the digits from NumberToCode90. Bits 16 to 31 do not enter.
// Changing this mapping would cut off the rows already stored.
ZTWString PlaceholderFieldKeyText(uint64_t fieldId) {
    const uint32_t code = static_cast<uint32_t>(fieldId & 0xFFFF);
    const uint32_t extension = static_cast<uint32_t>(fieldId >> 32);
    char16_t text[8] = {};
    int32_t length = 0;
    // The code's bytes are characters of the 8-bit code page, which agrees with UTF-16 below 256.
    for (const uint32_t byte : {code >> 8, code & 0xFF})
        if (byte != 0)
            text[length++] = static_cast<char16_t>(byte);
    ZTWString out(text);
    if (extension != 0) {
        const ZTString digits = NumberToCode90(extension);
        for (int32_t i = 0; i < digits.GetLength(); ++i) {
            const char16_t digit[2] = {static_cast<char16_t>(static_cast<unsigned char>(digits.GetText()[i])), 0};
            out += ZTWString(digit);
        }
    }
    return out;
}

// Produces a sort text, not one to display: "Öl" becomes "Oel" and is sorted under Oe. Characters
// other than the seven listed pass unchanged.
ZTWString FoldUmlauts(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetText()[i];
        const char16_t *folded = c == u'\u00C4'   ? u"Ae"
                                 : c == u'\u00D6' ? u"Oe"
                                 : c == u'\u00DC' ? u"Ue"
                                 : c == u'\u00E4' ? u"ae"
                                 : c == u'\u00F6' ? u"oe"
                                 : c == u'\u00FC' ? u"ue"
                                 : c == u'\u00DF' ? u"ss"
                                                  : nullptr;
        if (folded) {
            out += ZTWString(folded);
        } else {
            const char16_t one[2] = {c, 0};
            out += ZTWString(one);
        }
    }
    return out;
}

void PlaceholderGroupMask(ZTUnknown *factory, int32_t kind, uint32_t &lower, uint32_t &upper) {
    CentralConfig central(factory);
    const bool dunka = central.IsCustomer(ppts::kDunkaEdition) != 0;
    // Both masks are cleared first, so a kind that sets only one leaves the other at 0, and an
    // unlisted kind asks for no group. For kDocument the upper mask is 0x30800, or 0x30802 when
    // the kAmbriskEdition test holds.
    lower = upper = 0;
    switch (kind) {
    case placeholdersetkinds::kDocument:
        lower = 0xC85F0840;
        upper = 0x30800 | (central.IsCustomer(ppts::kAmbriskEdition) ? 0x2u : 0u);
        break;
    case placeholdersetkinds::kPage:
        lower = 0x1000000;
        upper = 0x1000;
        break;
    case placeholdersetkinds::kProject:
        lower = 0x800000;
        upper = 0x2000;
        break;
    case placeholdersetkinds::kProjectVariant:
        lower = 0x200000;
        upper = 0x4000;
        break;
    case placeholdersetkinds::kVariantType:
        upper = 0x8001;
        break;
    case placeholdersetkinds::kElement:
    case placeholdersetkinds::kElementType:
        lower = dunka ? 0x401 : 0x1;
        upper = 0x8;
        break;
    case placeholdersetkinds::kArticle:
    case placeholdersetkinds::kArticleType:
        lower = 0x6;
        upper = 0x30;
        break;
    case placeholdersetkinds::kArticleAttributes:
        lower = 0x2004000;
        break;
    case placeholdersetkinds::kPriceAssignments:
        lower = dunka ? 0x80 : 0;
        break;
    default:
        break;
    }
}

// --- the grid

PlaceholderPvgData::PlaceholderPvgData(ZTUnknown *factory) : MCInplData2(-1), m_factory(factory) {}

// The key is tested first, so the manager is not asked before Setup has stored a template.
// Afterwards each call looks the template up again.
bool PlaceholderPvgData::TemplateOpen() const {
    return m_template.vgbkeyi != 0 && DocTemplateMgr(m_factory).FindTemplate(m_template, 1) != nullptr;
}

// Can be run again: old columns and rows are dropped first. The template and variant type are
// stored last, so after a failure the model still has the previous keys, which are 0 on a first
// run if they were never set.
int32_t PlaceholderPvgData::Setup(const vgbKeyObj &docTemplate, const kvtKeyObj &variantType) {
    ZTDiscard(RemoveAllColumns(), "a model without columns has none to remove");
    for (const auto &column : ppts::kColumns) {
        if (const int32_t rc = AddColumnWithTextId(column.id, 0, column.title, column.width, -1, -1); rc != 0)
            return rc;
        if (column.limit > 0)
            if (const int32_t rc = SetColumnEditor(column.id, kTextField, 1, column.limit, nullptr, nullptr, nullptr,
                                                   nullptr);
                rc != 0)
                return rc;
    }
    m_pvgRows.Reset(0);
    if (docTemplate.vgbkeyi != 0)
        if (const int32_t rc = PlhTemplateMgr(m_factory).GetPlhTemplateRows(docTemplate, 1, m_pvgRows); rc != 0)
            return rc;
    m_template = docTemplate;
    m_variantType = variantType;
    return 0;
}

// The row key is the index into m_fields, so the old rows must go before the list changes. The
// argument must not be m_fields itself, which is emptied before the argument is read.
int32_t PlaceholderPvgData::ShowFields(const LBArray64 &fields) {
    ClearAllRows();
    m_fields.Clear();
    for (int32_t i = 0; i < fields.GetCount(); ++i)
        if (const int32_t rc = m_fields.Add(*fields.GetTextAt(i), fields.GetKeyAt(i)); rc != 0)
            return rc;
    for (int32_t i = 0; i < m_fields.GetCount(); ++i)
        if (const int32_t rc = AddRow(i); rc != 0)
            return rc;
    Resort();
    RedrawView();
    return 0;
}

int32_t PlaceholderPvgData::LoadFields(int32_t kind, int32_t elementType, int32_t articleType, int32_t force) {
    // Selecting the same node again costs nothing: with unchanged kind and types the fields stay
    // as they are unless force is set.
    if (!force && kind == m_kind && elementType == m_elementType && articleType == m_articleType)
        return 0;
    LBArray64 fields;
    uint32_t lower = 0, upper = 0;
    PlaceholderGroupMask(m_factory, kind, lower, upper);
    ModFieldPtr module;
    IxUIDRef front;
    // Without the module or a front document the list stays empty, and the grid is shown without
    // rows.
    if (module && IxDocUtils::GetFrontDocument(front))
        if (const int32_t rc = module->ListFields(front, fields, lower, upper, elementType, articleType, 0, 0, 0, 0);
            rc != 0)
            return rc;
    // Stored only after the fields were listed. Had this come earlier, a failed load would look
    // like the current one and the next attempt would return at once.
    m_kind = kind;
    m_elementType = elementType;
    m_articleType = articleType;
    return ShowFields(fields);
}

void PlaceholderPvgData::SortRows(ZTKeyArr &rows) {
    if (GetColumnCount() == 0)
        return;
    // The sort column is a position, while cells are read by column id, hence the translation. A
    // position out of range falls back to the first column.
    const int32_t position = GetSortColumn() >= 0 && GetSortColumn() < GetColumnCount() ? GetSortColumn() : 0;
    const int32_t column = GetColumnIdAt(position);
    LBArray2 texts;
    int32_t rc = 0;
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i)
        rc = texts.Add(FoldUmlauts(GetCellText(column, rows.GetAt(i))), rows.GetAt(i));
    if (rc == 0)
        rc = texts.SortByText(1);
    // The keys are put back in text order. For a descending sort each goes to the front, which
    // reverses them: sorted keys 2, 0, 1 end as 1, 0, 2.
    rows.FreeBlock();
    for (int32_t i = 0; i < texts.GetCount() && rc == 0; ++i)
        rc = m_sortDescending ? rows.InsertAt(0, texts.GetKeyAt(i)) : rows.Add(texts.GetKeyAt(i));
    // After an error the list is emptied rather than left half filled, and the user is told.
    if (rc != 0) {
        rows.FreeBlock();
        IxErrorAlert(rc);
    }
}

// A row belongs to a cell only when template, variant type and key text all match. The set is
// searched from the start each time, and null means that no value was ever set for this field.
pvgData *PlaceholderPvgData::FindRow(const ZTWString &keyText) {
    for (int32_t i = 0; i < m_pvgRows.GetCount(); ++i)
        if (auto *row = dynamic_cast<pvgData *>(m_pvgRows.GetAt(i));
            row && row->pvgvgbkeyi == m_template.vgbkeyi && row->pvgkvtkeyi == m_variantType.kvtkeyi &&
            row->pvgfldc == keyText)
            return row;
    return nullptr;
}

ZTWString PlaceholderPvgData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (rowKey < 0 || rowKey >= m_fields.GetCount())
        return ZTWString();
    // The name comes from the field list and needs no template; the other columns need an open
    // template and a stored row, and are empty otherwise.
    if (columnId == kNameColumn)
        return *m_fields.GetTextAt(rowKey);
    if (!TemplateOpen())
        return ZTWString();
    pvgData *row = FindRow(PlaceholderFieldKeyText(static_cast<uint64_t>(m_fields.GetKeyAt(rowKey))));
    const ZTWString *value = row ? ppts::ValueOf(*row, columnId) : nullptr;
    return value ? *value : ZTWString();
}

int32_t PlaceholderPvgData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    if (!TemplateOpen() || rowKey < 0 || rowKey >= m_fields.GetCount())
        return 0;
    // The base class has the first say: when it answers with an error, the rows stay untouched.
    if (const int32_t rc = MCInplData2::SetCellText(columnId, rowKey, text); rc != 0)
        return rc;
    const ZTWString key = PlaceholderFieldKeyText(static_cast<uint64_t>(m_fields.GetKeyAt(rowKey)));
    if (pvgData *row = FindRow(key)) {
        if (ZTWString *value = ppts::ValueOf(*row, columnId))
            *value = text;
        return 0;
    }
    // A row is made only when the search found none, which keeps one row per template, variant
    // type and field. Typing a prefix for a new field thus creates a row with its other three
    // values empty, and later edits find it again.
    pvgData made;
    made.pvgvgbkeyi = m_template.vgbkeyi;
    made.pvgkvtkeyi = m_variantType.kvtkeyi;
    made.pvgfldc = key;
    if (ZTWString *value = ppts::ValueOf(made, columnId))
        *value = text;
    return m_pvgRows.Add(made);
}

// Empties the four values but leaves the rows in the set. Save needs them there, because an empty
// row is its signal to delete the stored one.
void PlaceholderPvgData::ClearVariantValues(int32_t shownOnly) {
    for (int32_t i = 0; i < m_pvgRows.GetCount(); ++i) {
        auto *row = dynamic_cast<pvgData *>(m_pvgRows.GetAt(i));
        if (!row || row->pvgkvtkeyi != m_variantType.kvtkeyi || row->pvgvgbkeyi != m_template.vgbkeyi)
            continue;
        // With shownOnly 0 every row of the variant type counts as shown and the search is
        // skipped. Otherwise the row's key text must match one of the fields now listed in the
        // grid.
        bool shown = !shownOnly;
        for (int32_t f = 0; f < m_fields.GetCount() && !shown; ++f)
            shown = PlaceholderFieldKeyText(static_cast<uint64_t>(m_fields.GetKeyAt(f))) == row->pvgfldc;
        if (!shown)
            continue;
        for (const int32_t column : {kDummyColumn, kPrefixColumn, kPostfixColumn, kSeparatorColumn})
            ppts::ValueOf(*row, column)->Empty();
    }
}

// Goes through the whole set, not just the variant type in view, so edits made before a change of
// variant type are saved too. The first error ends the loop; rows handled before it have already
// been passed to the manager.
int32_t PlaceholderPvgData::Save() {
    if (!TemplateOpen())
        return 0;
    PlhTemplateMgr templates(m_factory);
    for (int32_t i = 0; i < m_pvgRows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const pvgData *>(m_pvgRows.GetAt(i));
        if (!row)
            continue;
        const pvgKeyObj key(row->pvgvgbkeyi, row->pvgkvtkeyi, row->pvgfldc);
        // A row is deleted only if all four values are empty; a single separator is enough to keep
        // it.
        const bool empty = row->pvgpvgc.GetLength() == 0 && row->pvgprec.GetLength() == 0 &&
                           row->pvgposc.GetLength() == 0 && row->pvgsepc.GetLength() == 0;
        if (const int32_t rc = empty ? templates.DeletePlhTemplate(key) : templates.SetPlhTemplate(key, *row); rc != 0)
            return rc;
    }
    return 0;
}

// --- the tab

PalPlaceholderTemplateSet::PalPlaceholderTemplateSet(ZTUnknown *factory)
    : IxPallete(kWindowId, kResourceId, kDialogWindowId, 3, kTitleTextId, -1), m_factory(factory) {}

// The controls are detached from the controller and the grid before these are deleted, so they do
// not keep pointers to freed objects. The objects then go in the reverse order of their creation,
// the node table last, since the loader and the controller were built on it.
PalPlaceholderTemplateSet::~PalPlaceholderTemplateSet() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_grid;
    delete m_treeCtrlr;
    delete m_loader;
    delete m_nodes;
}

void PalPlaceholderTemplateSet::LoadSettings(ZTWConfig &config) {
    if (m_grid) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_grid->LoadLayout(layout), "always 0");
    }
}

void PalPlaceholderTemplateSet::SaveSettings(ZTWConfig &config) {
    if (m_grid) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_grid->SaveLayout(layout), "always 0");
    }
}

ZTWString PalPlaceholderTemplateSet::GetClassName() {
    return ZTWString(u"PalPlaceholderTemplateSet");
}

void PalPlaceholderTemplateSet::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    m_list = new (std::nothrow) IxListBox(this, view_pal_placeholder_template_set::kList);
    int32_t rc = ZTErr::ALLOCERR;
    if (m_tree && m_list) {
        m_list->SetDisplayParams(ppts::kOneText, ppts::kManyText);
        rc = AttachControls({m_tree, m_list});
    }
    // Both pointers are cleared together, so a set m_tree tells InitControls that the list exists
    // as well.
    if (rc != 0) {
        m_tree = nullptr;
        m_list = nullptr;
        IxErrorAlert(rc);
    }
}

// Each object is created only if the one before it was, so a set m_grid means that the whole chain
// exists. From there rc carries the first error past all later steps to a single alert; whatever
// was created until then is freed by the destructor.
void PalPlaceholderTemplateSet::InitControls() {
    if (!m_tree)
        return;
    m_nodes = new (std::nothrow) ZTObjHashTable(101);
    m_loader = m_nodes ? new (std::nothrow) PlaceHolderSetTreeLoader(m_factory, m_nodes) : nullptr;
    m_treeCtrlr = m_loader ? new (std::nothrow) PlaceHolderSetTreeCtrlData(m_nodes, m_loader) : nullptr;
    m_grid = m_treeCtrlr ? new (std::nothrow) PlaceholderPvgData(m_factory) : nullptr;
    int32_t rc = m_grid ? 0 : ZTErr::ALLOCERR;
    for (const int32_t kind : {placeholdersetkinds::kDocument, placeholdersetkinds::kPage, placeholdersetkinds::kProject, placeholdersetkinds::kProjectVariant, placeholdersetkinds::kVariantType, placeholdersetkinds::kElement,
                               placeholdersetkinds::kArticle, placeholdersetkinds::kArticleAttributes, placeholdersetkinds::kPriceAssignments})
        if (rc == 0)
            rc = m_treeCtrlr->AddNodeIcon(kind, 20050);
    if (rc == 0)
        rc = m_treeCtrlr->AddNodeIcon(placeholdersetkinds::kElementType, 23115);
    if (rc == 0)
        rc = m_treeCtrlr->AddNodeIcon(placeholdersetkinds::kArticleType, 23185);
    DocTemplate *docTemplate = nullptr;
    if (rc == 0) {
        m_tree->SetController(m_treeCtrlr);
        docTemplate = DocTemplateMgr(m_factory).FindTemplate(m_template, 1);
        if (!docTemplate)
            rc = VESKNGERR_VGB_NOTFOUND;
    }
    if (rc == 0) {
        const CatalogType *type = docTemplate->GetCatalogType();
        // Kept for OnShow, which sets the tree's context again without looking up the template. A
        // template without a catalog type is stored as 0.
        m_catalogType = type ? type->GetKey().ktykeyi : 0;
        rc = m_treeCtrlr->SetContext(TemplateContentLanguage(), ktyKeyObj(m_catalogType), 1, 0);
    }
    // The grid gets its columns and rows before the list box sees it.
    if (rc == 0)
        rc = m_grid->Setup(m_template, m_variantType);
    if (rc == 0)
        m_list->SetListData(m_grid);
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalPlaceholderTemplateSet::SetVariant(const kvtKeyObj &variantType) {
    // Stored even before the grid exists, because InitControls passes it to Setup later. With a
    // grid, redrawing is enough: FindRow compares the variant type for each cell, so neither
    // fields nor rows are loaded again.
    m_variantType = variantType;
    if (!m_grid)
        return;
    m_grid->SetVariantType(variantType);
    m_grid->RedrawView();
}

void PalPlaceholderTemplateSet::OnShow() {
    // The content language is asked for on each showing, so the tree follows a language changed in
    // the meantime.
    if (m_treeCtrlr)
        if (const int32_t rc = m_treeCtrlr->SetContext(TemplateContentLanguage(), ktyKeyObj(m_catalogType), 1, 1); rc != 0)
            IxErrorAlert(rc);
}

void PalPlaceholderTemplateSet::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId != kTree || !m_treeCtrlr || !m_grid)
        return;
    const ZTNodeDataSet *node = m_treeCtrlr->GetSelectedNode();
    if (!node)
        return;
    // The node's key matters only for the two type kinds. An element type node with key 12 loads
    // with 12 and 0, an article type node with 0 and 12, and the others with 0 and 0.
    const int32_t kind = node->GetClassId();
    const int32_t rc = m_grid->LoadFields(kind, kind == placeholdersetkinds::kElementType ? node->nNodekey : 0,
                                          kind == placeholdersetkinds::kArticleType ? node->nNodekey : 0, 0);
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalPlaceholderTemplateSet::ResetToAll() {
    // Shown for all variant types already: nothing to empty without the user's consent.
    if (!m_grid || m_variantType.kvtkeyi == 0)
        return 0;
    DlgTwoRadioButtons question(ppts::kResetTitle);
    question.firstTextId = ppts::kResetAll;
    question.secondTextId = ppts::kResetShown;
    // Preselects the second choice, which empties only the fields now listed.
    question.selection = 2;
    if (const int32_t rc = question.DoModal(); rc != 0)
        return rc;
    // Emptying must come before SetVariant, because the grid clears the rows of the variant type
    // it currently holds. If the dialog ends with another button, the values stay and only the
    // view changes. Nothing reaches the database until Save.
    if (question.GetResult() == question.GetOkButtonId())
        m_grid->ClearVariantValues(question.selection == 2 ? 1 : 0);
    SetVariant(kvtKeyObj(0));
    return 0;
}

int32_t PalPlaceholderTemplateSet::Save() {
    // Without a grid there are no edits, and that counts as success.
    return m_grid ? m_grid->Save() : 0;
}
