/*
 * Runs the table palette: lists for group, value, matrix and format, the choice between text and
 * object table, and the buttons. A new table context enters through ApplyContext, which compares
 * it with the stored one and refills the lists that no longer fit; the group decides the values,
 * the matrix decides the formats. UpdateControls then collects rights and selection, and
 * ComputeStates derives from them what is enabled. User events go through OnControlEvent to a
 * Choose method or to RunButton, which calls the table modules. The shared flag m_dirty records
 * that the choice must be checked again before an insert.
 */
#include "modules/tables/PalTable.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/ModTableUI.h"
#include "modules/tables/TableParams.h"

#include <new>

namespace pal_table {

constexpr int32_t kNoneGroupText = 0x60006;
constexpr int32_t kNoneText = 0x60007;
constexpr int32_t kDirectText = 0x60585;
constexpr int32_t kAllFormatsText = 0x606F4;
constexpr int16_t kTextTool = 2;
constexpr int16_t kControlKey = 32;

// The position in kButtons is also the index in m_buttons: 0 is insert and update, 8 is merge, 9
// is the box button. A new order there needs the same change in UpdateControls. state is the value
// InitControls gives the button, not an enabled flag.
struct Button {
    int32_t id, textId, viewId, state;
};
struct Label {
    int32_t id, textId;
};
// The position matters here too: CreateControls attaches label 0 before the group list, 1 before
// the value list, 2 before the matrix list and 3 before the format list.
constexpr Label kLabels[] = {
    {view_pal_table::kGroupLabel, 0xE40003},
    {view_pal_table::kSelectLabel, 0xE40004},
    {view_pal_table::kMatrixLabel, 0xE40005},
    {view_pal_table::kFormatLabel, 0xE40006},
};

// In creation order.
constexpr Button kButtons[] = {
    {view_pal_table::kInsertUpdate, 0x603C9, 10081, 20010},
    {view_pal_table::kSelectInDocument, 0x60030, 10215, 23135},
    {view_pal_table::kCreateDirect, 0x603CA, 10082, 23305},
    {view_pal_table::kNew, 0x2001E, 10083, 23295},
    {view_pal_table::kDuplicate, 0x20025, 10084, 23300},
    {view_pal_table::kDelete, 0x20020, 10085, 20005},
    {view_pal_table::kReadFromDocument, 0x603CB, 10086, 20015},
    {view_pal_table::kEdit, 0x20021, 10087, 20000},
    {view_pal_table::kMergeCells, 0x606D3, 10216, 23635},
    {view_pal_table::kBoxProperty, 0x603A6, 10088, 23580},
};

bool ControlHeld() {
    return (IxUtils::GetModifierKeys() & kControlKey) != 0;
}

// The document slug's key through the application's front-document routines.
int32_t ReadsDocumentKey(const IxUIDRef &document, dokKeyObj &key) {
    // The routine may be absent from the slot. That reads as no key, which keeps the update of a
    // placed table disabled.
    const auto read = FrontDocumentRoutinesSlot.Get().readDocKeyFromDokSlug;
    return read && read(document, key) == 1 ? 1 : 0;
}

} // namespace pal_table

PalTable::PalTable(IModuleApp &app, ModTableUI &module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_module(module) {}

PalTable::~PalTable() = default;

// Decides from its inputs alone, without touching a control or the database. Key 0 means that
// nothing is chosen, while kAllFormats and kDirectTable are special list entries and not stored
// records.
PalTable::States PalTable::ComputeStates(const Inputs &in) {
    States out;
    const int32_t m = in.matrixKey, f = in.formatKey;
    // One button has two meanings. On a placed table it updates and needs both rights. At a text
    // cursor it inserts, and then it needs the maintenance right or a chosen format, plus a choice
    // that passed the check in UpdateControls.
    if (in.placed)
        out.insertUpdate = in.mayChange && in.mayUpdate;
    else if (in.insertPoint && (in.right || f != 0))
        out.insertUpdate = in.insertable;
    out.selectInDocument = in.placed;
    out.createDirect = in.product && in.textTool && in.insertPoint;
    out.newMatrix = in.product && in.right;
    out.duplicate = in.product && in.right && m != 0 && m != kAllFormats;
    out.remove = in.right && m > 0;
    // Looks at the matrix of the placed table, not at the one chosen in the list, because the
    // document's table is what gets read.
    out.readFromDocument =
        in.right && in.mayUpdate && in.placed && in.contextMatrix != 0 && in.contextMatrix != kDirectTable;
    // Two ways lead to editing. A direct table needs the right to change the document; a stored
    // matrix or format needs the maintenance right, so someone without it can choose a format but
    // not edit it.
    out.edit = in.product && ((f == kDirectTable && in.mayUpdate) || (in.right && (m > 0 || f > 0)));
    out.mergeCells = in.cellRange;
    out.groupPopups = in.product;
    out.matrixPopups = in.dbContext;
    out.tableKind = in.dbContext && !in.placed;
    // Inputs may carry any nonzero value as true; the states leave here as exactly 0 or 1.
    for (int32_t *state :
         {&out.insertUpdate, &out.selectInDocument, &out.createDirect, &out.newMatrix, &out.duplicate, &out.remove,
          &out.readFromDocument, &out.edit, &out.mergeCells, &out.groupPopups, &out.matrixPopups, &out.tableKind})
        *state = *state ? 1 : 0;
    return out;
}

// Creates the controls first and attaches them afterwards. A failed allocation leaves a null
// pointer, which ends the attaching at that control, so the ones after it stay unattached. The
// other methods test for null for this reason.
void PalTable::CreateControls() {
    int32_t i = 0;
    for (const pal_table::Button &button : pal_table::kButtons)
        m_buttons[i++] = new (std::nothrow) IxImageButton(this, button.id, button.textId, button.viewId);
    i = 0;
    for (const pal_table::Label &label : pal_table::kLabels)
        m_labels[i++] = new (std::nothrow) IxStaticText(this, label.id, label.textId);
    m_groupPopup = new (std::nothrow) IxPopup(this, view_pal_table::kGroup);
    m_selectPopup = new (std::nothrow) IxPopup(this, view_pal_table::kSelect);
    m_matrixPopup = new (std::nothrow) IxPopup(this, view_pal_table::kMatrix);
    m_formatPopup = new (std::nothrow) IxPopup(this, view_pal_table::kFormat);
    // The group and its first button share the id kTableKind. As an event that id can therefore
    // mean either, and OnControlEvent asks the group for the actual choice.
    m_kind = new (std::nothrow) IxRadioGroup(this, view_pal_table::kTableKind, -1);
    if (m_kind) {
        m_kind->AddButton(view_pal_table::kTableKind, 0xE40007);
        m_kind->AddButton(view_pal_table::kObjectTable, 0xE40008);
    }
    // Only attached controls hear the user: without it no choice and no click reaches the palette.
    for (IxImageButton *button : m_buttons)
        if (!button || AttachControls({button}) != 0)
            return;
    for (IxControl *control :
         std::initializer_list<IxControl *>{m_labels[0], m_groupPopup, m_labels[1], m_selectPopup, m_labels[2],
                                            m_matrixPopup, m_labels[3], m_formatPopup, m_kind})
        if (!control || AttachControls({control}) != 0)
            return;
}

void PalTable::InitControls() {
    int32_t i = 0;
    for (const pal_table::Button &button : pal_table::kButtons)
        if (IxImageButton *control = m_buttons[i++])
            control->SetValue(button.state);
    // The box button is the last in kButtons. It is hidden here and gets no state in
    // UpdateControls.
    if (IxImageButton *box = m_buttons[9])
        box->Show(0);
    if (m_kind)
        m_kind->SetSelected(view_pal_table::kTableKind);
    // These members have to agree with the controls: m_object with the radio choice just set, and
    // m_shownUpdate with a button that does not yet show the update picture.
    m_object = 0;
    m_shownUpdate = 0;
}

void PalTable::GetSizeLimits() {
    m_minWidth = kMinWidth;
    m_minHeight = kMinHeight;
    m_maxWidth = kMaxWidth;
    m_maxHeight = kMaxHeight;
    // The table-kind choice is the lowest control: a shown palette keeps it in view.
    if (IsShown() && m_kind && m_kind->IsVisible()) {
        // The lower edge of the control replaces the fixed minimum: an edge at 210 gives a minimum
        // height of 210, whatever kMinHeight is.
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_kind->GetFrame(left, top, right, bottom);
        m_minHeight = bottom;
    }
}

// Places the buttons for the new width, then fits the lists to it. If the row cannot be filled or
// the menu fails, the lists keep their size and the button states are not renewed.
void PalTable::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    (void)height;
    // The buttons in their pairs, then the merge button.
    ZTKeyArr row;
    for (int32_t id : {view_pal_table::kInsertUpdate, view_pal_table::kSelectInDocument, view_pal_table::kCreateDirect,
                       view_pal_table::kNew, view_pal_table::kDuplicate, view_pal_table::kDelete,
                       view_pal_table::kReadFromDocument, view_pal_table::kEdit, view_pal_table::kMergeCells})
        if (row.Add(id) != 0)
            return;
    int32_t controlsTop = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, controlsTop); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    for (IxPopup *popup : {m_groupPopup, m_selectPopup, m_matrixPopup, m_formatPopup}) {
        if (!popup)
            continue;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        popup->GetFrame(left, top, right, bottom);
        // Just the right edge moves: at a palette width of 200 each list ends at 195.
        popup->SetFrame(left, top, width - 5, bottom);
    }
    // The palette entry enables what it shows; the table context decides beyond that.
    UpdateControls();
}

// Answers the first position of the key, or -1 if the list lacks it. What -1 leads to differs: the
// Fill methods pick a fallback entry, the Choose methods ignore the call, and ApplyContext shows
// no choice.
int32_t PalTable::IndexOf(const LBArray2 &list, int32_t key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetKeyAt(i) == key)
            return i;
    return -1;
}

int32_t PalTable::FrontDocument(IxUIDRef &document) const {
    return IxDocUtils::GetFrontDocument(document) == 1 && document.IsValid() ? 1 : 0;
}

// A control without an implementation is passed over. The callers have already stored list and
// index in members, so the choice holds even when it cannot be displayed.
void PalTable::Show(IxPopup *popup, const LBArray2 &list, int32_t index) {
    if (popup && popup->GetImpl())
        popup->SetItems(list, index);
}

// The right is kept in m_right and not asked again by the lists or button states, so a change
// takes effect after the next call and a refill.
void PalTable::FetchRight() {
    m_right = m_module.MayMaintainTables();
}

// Turns the entry for all formats into the matrix that the chosen format belongs to. With format
// 12 belonging to matrix 5 the answer is 5. A direct table answers kDirectTable; no format, no
// document or a failed lookup answers 0. Any other matrix choice is returned as it is.
int32_t PalTable::GetEffectiveMatrixKey() {
    const int32_t matrix = GetMatrixKey();
    if (matrix != kAllFormats)
        return matrix;
    const int32_t format = GetFormatKey();
    if (format == kDirectTable)
        return kDirectTable;
    if (format <= 0)
        return 0;
    IxUIDRef document;
    tbmKeyObj key;
    if (!FrontDocument(document) || m_module.GetMatrixOfFormat(document, tbfKeyObj(format, 0), key) != 0)
        return 0;
    return key.tbmkeyi;
}

// Collects the current choice for the table modules. The matrix is the effective one, so the list
// entry for all formats is not handed on as if it were a matrix.
void PalTable::GetParams(TableParams &params) {
    params.Reset();
    params.selField = GetGroupKey();
    params.selValue = GetSelectKey();
    params.matrixKey = GetEffectiveMatrixKey();
    params.formatKey = GetFormatKey();
    params.isObject = m_object;
    params.formatLayout = 1;
    // The text goes along just for a real value of a real group; the test of m_select keeps the
    // index inside the list.
    if (params.selField != 0 && params.selValue > 0 && m_select >= 0)
        params.selText = *m_selects.GetTextAt(m_select);
}

// Reads the groups for the current product, picks one and refills the values, which depend on it.
// An error in the groups is returned in preference to one in the values, and the values are
// refilled in both cases.
int32_t PalTable::FillGroups(int32_t wanted) {
    const int32_t before = GetGroupKey();
    IxUIDRef document;
    ZTDiscard(FrontDocument(document), "without a document the lists come out empty");
    proKeyObj product(m_context.ProductKey.prokeyi, m_context.ProductKey.prokavkeyi);
    const int32_t rc = m_module.ListPaletteGroupFields(document, product, wanted, m_groups);
    if (rc != 0)
        m_groups.Clear();
    m_group = -1;
    if (m_groups.GetCount() > 0) {
        // A nonzero wanted key wins. Without one, the earlier group is kept at a text cursor,
        // while a placed table falls to key 0. A key the list lacks gives the first entry.
        const int32_t key = wanted != 0 ? wanted : (!m_context.IsPlacedTable ? before : 0);
        m_group = IndexOf(m_groups, key);
        if (m_group < 0)
            m_group = 0;
    }
    Show(m_groupPopup, m_groups, m_group);
    const int32_t selects = FillSelects();
    if (GetGroupKey() != before)
        m_dirty = 1;
    return rc != 0 ? rc : selects;
}

int32_t PalTable::FillSelects() {
    // Read before the list and the index change, so that the old choice can be found again and a
    // real change be told from a mere refill.
    const int32_t before = GetSelectKey();
    IxUIDRef document;
    ZTDiscard(FrontDocument(document), "without a document the lists come out empty");
    proKeyObj product(m_context.ProductKey.prokeyi, m_context.ProductKey.prokavkeyi);
    const int32_t rc = m_module.ListPaletteGroupValues(document, product, GetGroupKey(), m_selects);
    if (rc != 0)
        m_selects.Clear();
    // The former value stays chosen if the new list still has it, otherwise the first entry is
    // taken. An empty list leaves -1.
    m_select = IndexOf(m_selects, before);
    if (m_select < 0 && m_selects.GetCount() > 0)
        m_select = 0;
    Show(m_selectPopup, m_selects, m_select);
    if (GetSelectKey() != before)
        m_dirty = 1;
    return rc;
}

// Puts the stored matrices in order of name and the special entries in front of them. A wanted key
// of 0 means to keep the present choice. The formats are refilled here just when the resulting key
// differs from the earlier one.
int32_t PalTable::FillMatrices(int32_t wanted) {
    // With nothing chosen yet and no maintenance right, the list for all formats counts as the
    // earlier choice.
    int32_t before = m_matrix < 0 && !m_right ? kAllFormats : GetMatrixKey();
    m_matrices.Clear();
    IxUIDRef document;
    ModTable *table = m_module.GetTableModule();
    if (table && FrontDocument(document)) {
        LBObjArr stored;
        table->ListMatrices(document, stored);
        stored.SortByName(1);
        for (int32_t i = 0; i < stored.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const tbmKeyObj *>(stored.GetDataSet(i)))
                ZTDiscard(m_matrices.Add(stored.GetName(i), key->tbmkeyi), "a full list shows what it holds");
    }
    ZTDiscard(m_matrices.InsertAt(0, TextOf(pal_table::kNoneText), 0), "a full list shows what it holds");
    if (m_context.IsPlacedTable && m_context.MatrixKey == kDirectTable)
        ZTDiscard(m_matrices.InsertAt(1, TextOf(pal_table::kDirectText), kDirectTable), "as above");
    // Inserted at 1 after the direct entry, it pushes that one to 2. With all special entries
    // present the list reads: none, all formats, direct table, then the stored matrices.
    if (!m_right)
        ZTDiscard(m_matrices.InsertAt(1, TextOf(pal_table::kAllFormatsText), kAllFormats), "as above");
    m_matrix = IndexOf(m_matrices, wanted != 0 ? wanted : before);
    // A key that is gone, such as that of a deleted matrix, falls back to the entry for none with
    // the maintenance right and to the second entry without it.
    if (m_matrix < 0)
        m_matrix = m_right ? 0 : (m_matrices.GetCount() > 1 ? 1 : 0);
    Show(m_matrixPopup, m_matrices, m_matrix);
    if (GetMatrixKey() != before)
        return FillFormats(kAllFormats);
    return 0;
}

int32_t PalTable::FillFormats(int32_t wanted) {
    // As an argument kAllFormats is no format key but the request to keep the present format. It
    // is read now, before the list is emptied.
    if (wanted == kAllFormats)
        wanted = GetFormatKey();
    m_formats.Clear();
    const int32_t kind = m_object ? 1 : 0;
    // With matrix 0 neither query below runs, so rc stays 0 and the list consists of the special
    // entries.
    const int32_t matrix = GetMatrixKey();
    IxUIDRef document;
    int32_t rc = 0;
    if (FrontDocument(document)) {
        if (matrix == kAllFormats)
            rc = m_module.ListFormats(document, kind, m_formats);
        else if (matrix > 0)
            rc = m_module.ListFormatsOfMatrix(document, tbmKeyObj(matrix), kind, m_formats);
    }
    if (rc != 0) {
        // A list that did not read shows nothing to choose.
        m_formats.Clear();
        m_format = -1;
        Show(m_formatPopup, m_formats, m_format);
        return rc;
    }
    ZTDiscard(m_formats.SortByText(1), "an unsorted list still shows every format");
    ZTDiscard(m_formats.InsertAt(0, TextOf(pal_table::kNoneText), 0), "a full list shows what it holds");
    if (m_context.IsPlacedTable && m_context.FormatKey == kDirectTable)
        ZTDiscard(m_formats.InsertAt(1, TextOf(pal_table::kDirectText), kDirectTable), "as above");
    m_format = IndexOf(m_formats, wanted);
    if (m_format < 0)
        m_format = 0;
    Show(m_formatPopup, m_formats, m_format);
    return rc;
}

// Choosing the same group again is ignored, which saves reading the values anew. The other Choose
// methods have no such test.
void PalTable::ChooseGroup(int32_t key) {
    const int32_t index = IndexOf(m_groups, key);
    if (index < 0 || index == m_group)
        return;
    m_group = index;
    Show(m_groupPopup, m_groups, m_group);
    m_dirty = 1;
    if (const int32_t rc = FillSelects(); rc != 0)
        IxErrorAlert(rc);
}

void PalTable::ChooseSelect(int32_t key) {
    const int32_t index = IndexOf(m_selects, key);
    if (index < 0)
        return;
    m_select = index;
    Show(m_selectPopup, m_selects, m_select);
    m_dirty = 1;
}

// A new matrix brings its own formats, so the format list is refilled; the present format survives
// if the new list contains it.
void PalTable::ChooseMatrix(int32_t key) {
    const int32_t index = IndexOf(m_matrices, key);
    if (index < 0)
        return;
    m_matrix = index;
    Show(m_matrixPopup, m_matrices, m_matrix);
    if (key != kAllFormats)
        m_dirty = 1;
    if (const int32_t rc = FillFormats(kAllFormats); rc != 0)
        IxErrorAlert(rc);
}

void PalTable::ChooseFormat(int32_t key) {
    const int32_t index = IndexOf(m_formats, key);
    if (index < 0)
        return;
    m_format = index;
    Show(m_formatPopup, m_formats, m_format);
    // Under a definite matrix another format leaves the effective matrix as it was, so the last
    // check stands. Under the entry for all formats the format decides the matrix, and the check
    // must be repeated.
    if (GetMatrixKey() == kAllFormats)
        m_dirty = 1;
}

// Formats are listed separately for text and object tables, hence the refill after the kind has
// changed.
void PalTable::ChooseObjectTable(int32_t object) {
    m_object = object ? 1 : 0;
    if (m_kind && m_kind->GetImpl())
        m_kind->SetSelected(m_object ? view_pal_table::kObjectTable : view_pal_table::kTableKind);
    if (const int32_t rc = FillFormats(kAllFormats); rc != 0)
        IxErrorAlert(rc);
}

void PalTable::SetContext(const TableContext &next) {
    if (const int32_t rc = ApplyContext(next); rc != 0)
        IxErrorAlert(rc);
}

// Compares the new context with the old one and with the lists, stores it, then refills what
// differs. The comparisons have to come before the assignment to m_context, which destroys the old
// state. After a failed refill the later ones are skipped, but the button states are still renewed
// and the error is returned.
int32_t PalTable::ApplyContext(const TableContext &next) {
    const int32_t productChanged = !next.ProductKey.IsEqual(m_context.ProductKey);
    int32_t groupChanged = 0, selectChanged = 0, matrixChanged = 0, formatChanged = 0;
    int32_t wantedSelect = 0;
    IxUIDRef document;
    const int32_t hasDocument = FrontDocument(document);
    // Just a placed table dictates what the lists show. At a plain cursor these flags stay 0, so
    // the user's own choice is not overwritten.
    if (next.IsPlacedTable) {
        wantedSelect = next.SelValue;
        // A value of -1 has to be resolved from its text in the current document. If that is not
        // possible, the wanted value is 0.
        if (wantedSelect == -1) {
            wantedSelect = 0;
            ModTable *table = m_module.GetTableModule();
            proKeyObj product(next.ProductKey.prokeyi, next.ProductKey.prokavkeyi);
            int32_t value = 0;
            if (next.SelField != 0 && hasDocument && table &&
                table->ResolveSelectionValue(document, product, next.SelField, next.SelText, value) == 0)
                wantedSelect = value;
        }
        groupChanged = GetGroupKey() != next.SelField;
        selectChanged = productChanged || GetSelectKey() != wantedSelect;
        matrixChanged = GetMatrixKey() != next.MatrixKey;
        formatChanged = GetFormatKey() != next.FormatKey;
    }
    const int32_t setRadio = next.IsPlacedTable && m_object != (next.IsObjectTable ? 1 : 0);
    const int32_t oldPlacedMatrix = m_context.IsPlacedTable ? m_context.MatrixKey : 0;
    const int32_t newPlacedMatrix = next.IsPlacedTable ? next.MatrixKey : 0;
    // The entry for a direct table is listed just while one is placed, so the list is rebuilt when
    // that begins or ends. Going from one direct table to another changes nothing in it.
    int32_t refillMatrices =
        (oldPlacedMatrix == kDirectTable || newPlacedMatrix == kDirectTable) && oldPlacedMatrix != newPlacedMatrix;
    int32_t refillFormats = (m_context.FormatKey == kDirectTable || next.FormatKey == kDirectTable) &&
                            m_context.FormatKey != next.FormatKey;
    refillFormats = refillFormats || setRadio;
    m_context = next;
    // A hidden palette stores the context and stops; OnActivate rebuilds the lists later.
    if (!IsShown())
        return 0;
    {
        // Without a front document both read as 0: a closed document's lists are refilled too.
        IModuleApp *app = dynamic_cast<IModuleApp *>(&GetApp());
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        ktyKeyObj catalogType;
        vgbKeyObj templ;
        if (factory && hasDocument) {
            ZTDiscard(GetDocKtyKey(factory, document, catalogType), "no catalogue type reads as 0");
            ZTDiscard(GetDocVgbKey(factory, document, templ), "no template reads as 0");
        }
        // The matrices were read for one catalogue type and the formats for one template. If the
        // front document now has another, the lists are stale even though no key in the context
        // changed.
        if (catalogType.ktykeyi != m_catalogType)
            refillMatrices = 1;
        if (templ.vgbkeyi != m_template)
            refillFormats = 1;
        m_catalogType = catalogType.ktykeyi;
        m_template = templ.vgbkeyi;
    }
    if (productChanged || groupChanged || selectChanged || matrixChanged)
        m_dirty = 1;
    int32_t rc = 0;
    if (setRadio) {
        m_object = next.IsObjectTable ? 1 : 0;
        if (m_kind && m_kind->GetImpl())
            m_kind->SetSelected(m_object ? view_pal_table::kObjectTable : view_pal_table::kTableKind);
    }
    // FillGroups refills the values as well, so a changed group needs its own refill of them just
    // when the product is the same.
    if (productChanged) {
        rc = FillGroups(next.SelField);
    } else if (groupChanged) {
        m_group = IndexOf(m_groups, next.SelField);
        Show(m_groupPopup, m_groups, m_group);
        rc = FillSelects();
    }
    // Has to follow the refill above, which kept the former value or took the first one and not
    // the value of the placed table.
    if (rc == 0 && selectChanged) {
        m_select = IndexOf(m_selects, wantedSelect);
        Show(m_selectPopup, m_selects, m_select);
    }
    const int32_t allFormats = GetMatrixKey() == kAllFormats;
    if (rc == 0 && refillMatrices) {
        // Someone who works with the list of all formats stays in it, even when the placed table
        // has a definite matrix; the format is then chosen within that long list.
        rc = FillMatrices(allFormats ? kAllFormats : (next.IsPlacedTable ? next.MatrixKey : GetMatrixKey()));
    } else if (rc == 0 && matrixChanged && !allFormats) {
        m_matrix = IndexOf(m_matrices, next.MatrixKey);
        Show(m_matrixPopup, m_matrices, m_matrix);
        // Another matrix chosen lists its own formats.
        refillFormats = 1;
    }
    if (rc == 0 && refillFormats) {
        rc = FillFormats(next.FormatKey);
    } else if (rc == 0 && formatChanged) {
        m_format = IndexOf(m_formats, next.FormatKey);
        Show(m_formatPopup, m_formats, m_format);
    }
    UpdateControls();
    return rc;
}

// Makes the stored keys differ from the real ones, so that ApplyContext sees a new product,
// catalogue type and template and reads all lists again. The real context is copied before it is
// spoiled and is put back by the last call.
void PalTable::Reload() {
    m_catalogType = -50;
    m_template = -50;
    TableContext previous(m_context);
    m_context.ProductKey.prokeyi = -50;
    m_context.ProductKey.prokavkeyi = -50;
    m_context.SelField = -50;
    SetContext(previous);
}

void PalTable::OnActivate() {
    PalBasePalette::OnActivate();
    Reload();
}

// Applying the stored context again finds no changed key, but it does notice that the front
// document has another template or catalogue type.
void PalTable::ApplyOwnContext() {
    if (!IsShown())
        return;
    TableContext own(m_context);
    SetContext(own);
}

// Collects the facts, has ComputeStates judge them and passes the result to the controls. A hidden
// palette is left alone, so no rights or selection are queried for it.
void PalTable::UpdateControls() {
    if (!IsShown())
        return;
    Inputs in;
    IxUIDRef document;
    const int32_t hasDocument = FrontDocument(document);
    ModTable *table = m_module.GetTableModule();
    IModuleApp *app = dynamic_cast<IModuleApp *>(&GetApp());
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    in.product = m_context.ProductKey.prokeyi != 0;
    in.textTool = IxLayoutUtils::IsToolActive(pal_table::kTextTool) ? 1 : 0;
    in.dbContext = hasDocument && factory && GetDocDbContext(factory, document) ? 1 : 0;
    in.mayUpdate = hasDocument && table && table->MayChangeDocument(document) ? 1 : 0;
    dokKeyObj documentKey;
    // The chain stops at the first missing condition, so the rights manager is asked just for a
    // document whose key was read and is not 0.
    in.mayChange = hasDocument && pal_table::ReadsDocumentKey(document, documentKey) == 1 && documentKey.dokkeyi != 0 &&
                   factory && ComponentRightsMgr(factory).MayModifyTextContent(documentKey, nullptr) != 0 &&
                   in.mayUpdate;
    in.right = m_right;
    in.matrixKey = GetMatrixKey();
    in.formatKey = GetFormatKey();
    in.placed = m_context.IsPlacedTable;
    in.insertPoint = m_context.IsTextInsertPoint;
    in.contextMatrix = m_context.MatrixKey;
    // The check runs just when its result counts and something has changed since the last one.
    // Otherwise m_insertable keeps the earlier answer. An error during the check counts as not
    // insertable, and the flag is cleared even then, so the same choice is not checked on each
    // refresh.
    if (!in.placed && in.insertPoint && (in.right || in.formatKey != 0) && m_dirty && hasDocument && table) {
        TableParams params;
        GetParams(params);
        int32_t applies = 0;
        proKeyObj product(m_context.ProductKey.prokeyi, m_context.ProductKey.prokavkeyi);
        m_insertable = table->CheckMatrix(document, product, params, applies) == 0 && applies ? 1 : 0;
        m_dirty = 0;
    }
    in.insertable = m_insertable;
    IxUIDRef cells;
    int32_t firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
    if (IxTextUtils::GetSelectedTableCells(&cells, &firstColumn, &firstRow, &lastColumn, &lastRow) == 1 &&
        cells.IsValid()) {
        // The selection reports the column before the row, while GetCellArea takes the row first
        // and also returns the row span first.
        int32_t rowSpan = 0, columnSpan = 0;
        in.cellRange = IxTextUtils::GetCellArea(cells, firstRow, firstColumn, rowSpan, columnSpan) == 0 ? 1 : 0;
    }
    m_states = ComputeStates(in);

    const int32_t picture = in.placed ? kUpdatePicture : kInsertPicture;
    // The picture is set when the meaning changes between insert and update, not on each refresh.
    if (m_buttons[0] && m_shownUpdate != in.placed) {
        m_buttons[0]->SetValue(picture);
        m_shownUpdate = in.placed;
    }
    // The order has to match kButtons: entry 5 enables delete, entry 8 merge. The tenth button is
    // hidden and has no entry.
    const int32_t states[] = {
        m_states.insertUpdate, m_states.selectInDocument, m_states.createDirect, m_states.newMatrix, m_states.duplicate,
        m_states.remove,       m_states.readFromDocument, m_states.edit,         m_states.mergeCells};
    for (int32_t i = 0; i < 9; ++i)
        if (m_buttons[i] && m_buttons[i]->GetImpl())
            m_buttons[i]->Enable(states[i]);
    for (IxPopup *popup : {m_groupPopup, m_selectPopup})
        if (popup && popup->GetImpl())
            popup->Enable(m_states.groupPopups);
    for (IxPopup *popup : {m_matrixPopup, m_formatPopup})
        if (popup && popup->GetImpl())
            popup->Enable(m_states.matrixPopups);
    if (m_kind && m_kind->GetImpl())
        m_kind->Enable(m_states.tableKind);
}

// A list event brings no key, so the selected index is translated through the member list that
// Show gave to the control. Both must hold the same entries, or the wrong key would be chosen.
void PalTable::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    switch (widgetId) {
    case view_pal_table::kGroup:
        if (m_groupPopup)
            ChooseGroup(m_groups.GetKeyAt(m_groupPopup->GetSelectedIndex()));
        return;
    case view_pal_table::kSelect:
        if (m_selectPopup)
            ChooseSelect(m_selects.GetKeyAt(m_selectPopup->GetSelectedIndex()));
        return;
    case view_pal_table::kMatrix:
        if (m_matrixPopup)
            ChooseMatrix(m_matrices.GetKeyAt(m_matrixPopup->GetSelectedIndex()));
        return;
    case view_pal_table::kFormat:
        if (m_formatPopup)
            ChooseFormat(m_formats.GetKeyAt(m_formatPopup->GetSelectedIndex()));
        return;
    case view_pal_table::kTableKind:
    case view_pal_table::kObjectTable:
        ChooseObjectTable(m_kind ? m_kind->IsSelected(view_pal_table::kObjectTable)
                                 : widgetId == view_pal_table::kObjectTable);
        return;
    default:
        // Any other id is taken for a button; RunButton ignores ids it does not know.
        Run(widgetId);
    }
}

// A cancelled command ends without an alert. The states are renewed after success and failure
// alike, because a command may have changed lists or m_dirty before it stopped.
void PalTable::Run(int32_t widgetId) {
    const int32_t rc = RunButton(widgetId);
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
    UpdateControls();
}

// Carries out one button on the front document. The deciding conditions are tested again here and
// not left to the enabled states, which date from the last refresh. Commands that create, edit or
// delete refill the list concerned, so that it shows what is stored now.
int32_t PalTable::RunButton(int32_t widgetId) {
    IxUIDRef document;
    if (!FrontDocument(document))
        return 0;
    const proKeyObj product(m_context.ProductKey.prokeyi, m_context.ProductKey.prokavkeyi);
    TableParams params;
    GetParams(params);
    switch (widgetId) {
    case view_pal_table::kInsertUpdate:
        // On a placed table a click with the control key passes 0 and a plain click 1. When
        // inserting, the same key asks for the flat layout, and just for text tables.
        if (m_context.IsPlacedTable)
            return m_module.UpdatePlacedTable(document, pal_table::ControlHeld() ? 0 : 1);
        if (!m_context.IsTextInsertPoint)
            return 0;
        if (!params.isObject && pal_table::ControlHeld())
            params.formatLayout = kFlatLayout;
        return m_module.InsertAtCursor(document, params, 0);
    case view_pal_table::kCreateDirect:
        return m_context.IsTextInsertPoint ? m_module.InsertAtCursor(document, params, 1) : 0;
    case view_pal_table::kNew:
    case view_pal_table::kDuplicate: {
        // The two buttons differ in this key alone: a new matrix starts from 0, a duplicate from
        // the effective matrix of the current choice.
        if (widgetId == view_pal_table::kNew)
            params.matrixKey = 0;
        tbmKeyObj created;
        const int32_t rc = m_module.NewMatrix(document, params, product, created);
        if (rc != 0 || created.tbmkeyi == 0)
            return rc;
        m_dirty = 1;
        return FillMatrices(created.tbmkeyi);
    }
    case view_pal_table::kDelete: {
        // The format takes precedence over the matrix. With matrix 5 and format 12 chosen, format
        // 12 is deleted; with matrix 5 and no format, the matrix is.
        const int32_t format = GetFormatKey();
        if (format != 0) {
            if (format == kDirectTable)
                return 0;
            const int32_t rc = m_module.DeleteFormat(tbfKeyObj(format, 0));
            return rc != 0 ? rc : FillFormats(kAllFormats);
        }
        const int32_t matrix = GetMatrixKey();
        if (matrix < 1)
            return 0;
        m_dirty = 1;
        const int32_t rc = m_module.DeleteMatrix(document, tbmKeyObj(matrix));
        // Asks for the present choice to be kept; as the deleted key is no longer listed, the
        // fallback entry is taken.
        return rc != 0 ? rc : FillMatrices(0);
    }
    case view_pal_table::kReadFromDocument: {
        if (!m_context.IsPlacedTable || m_context.MatrixKey == kDirectTable)
            return 0;
        // An existing format is overwritten just when the placed table has a stored format and one
        // is chosen in the list. In the other cases a new format is made from the document and
        // then chosen.
        if (m_context.FormatKey > 0 && GetFormatKey() > 0)
            return m_module.UpdateFormatFromDocument(document);
        tbfKeyObj created;
        const int32_t rc = m_module.NewFormatFromDocument(document, created);
        if (rc != 0 || created.tbfkeyi == 0)
            return rc;
        return FillFormats(created.tbfkeyi);
    }
    case view_pal_table::kEdit: {
        const int32_t format = GetFormatKey();
        // A chosen stored format is edited by itself. With none chosen, or with a direct table in
        // the context or the format list, the matrix is edited instead.
        if (format != 0 && format != kDirectTable && m_context.MatrixKey != kDirectTable) {
            const int32_t rc = m_module.EditFormat(document, tbfKeyObj(format, 0));
            return rc != 0 ? rc : FillFormats(kAllFormats);
        }
        m_dirty = 1;
        const int32_t rc = m_module.EditMatrix(document, params, product);
        return rc != 0 ? rc : FillMatrices(params.matrixKey);
    }
    case view_pal_table::kSelectInDocument:
        ZTDiscard(m_module.SelectPlacedTable(document, nullptr), "nothing to select is no error");
        return 0;
    case view_pal_table::kMergeCells: {
        IxUIDRef table;
        // The cells are read anew, since the selection may have changed after the button was
        // enabled.
        int32_t firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
        if (IxTextUtils::GetSelectedTableCells(&table, &firstColumn, &firstRow, &lastColumn, &lastRow) != 1 ||
            table.IsNull())
            return 0;
        return m_module.MergeSelectedCells(document, table, firstColumn, firstRow, lastColumn, lastRow);
    }
    default:
        return 0;
    }
}
