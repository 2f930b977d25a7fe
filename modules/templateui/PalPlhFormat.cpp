/*
 * Shows, for one placeholder at a time, the attributes it has in the text box beside those its
 * stored format keeps, and lets the user change the latter. The box rows and placeholder names
 * come in through SetPlaceholderData; the stored rows are read by InitControls into two lists,
 * m_stored as read and m_working as edited. Dialog edits touch m_working alone, and
 * ShowPlaceholder then refills both attribute lists from the rows. OnOk has the difference between
 * the two lists written to the database, so m_stored has to stay as it was read.
 */
#include "modules/templateui/PalPlhFormat.h"

#include "app/ui/ListLayoutConfig.h"
#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxAttributeText.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/DlgPlhFormatAttr.h"
#include "modules/templateui/DlgPlhFormatPriceAttr.h"

#include <new>

namespace pal_plh_format {

constexpr int32_t kLabelText = 0xEB0002, kFormatText = 0xEB0003, kFractionText = 0xEB0004, kUppercaseText = 0xEB0005;
constexpr int32_t kAskUpdateFraction = 0xEB0007;
constexpr int32_t kBoxColumnTitle = 0x6020F, kFormatColumnTitle = 0x60210;
constexpr int32_t kOneAttribute = 0x606E4, kAttributes = 0x606E5;
// Both attribute lists have this single column, which is why GetListTexts can read either model
// with the same id.
constexpr int32_t kColumnId = 1;
constexpr int16_t kColumnWidth = 250;

// The result points into the array and is no copy. The cast is unchecked, so only arrays filled
// with plfData rows may be passed, with an index in range.
const plfData *RowAt(const ZTObjArr &rows, int32_t i) {
    return static_cast<const plfData *>(rows.GetAt(i));
}

// These four columns are the whole key of a format row, the same four WriteFormats builds its
// plfKeyObj from. Rows equal here are the same database row, whatever their attributes say.
bool SameKey(const plfData &a, const plfData &b) {
    return a.plfmtys == b.plfmtys && a.plfmaskeyi == b.plfmaskeyi && a.plftyps == b.plftyps &&
           a.plfftykeyi == b.plfftykeyi;
}

// The first (or, with last, the last) row of the field code; -1 when none.
// A field id's code is its low 16 bits, its extension the high 32.
int16_t CodeOf(int64_t field) {
    // For the field id 0x0000000500000041 the code is 0x41 and the extension 5. Bits 16 to 31 go
    // into neither, and a code above 0x7FFF comes out negative, which matches the signed 16-bit
    // column it is compared with.
    return static_cast<int16_t>(static_cast<uint64_t>(field) & 0xFFFF);
}
int32_t ExtensionOf(int64_t field) {
    return static_cast<int32_t>(static_cast<uint64_t>(field) >> 32);
}
// A row belongs to a placeholder by its field code and its extension.
bool Belongs(const plfData &row, int64_t field) {
    // The other two key columns, plfmtys and plfmaskeyi, are not looked at, so several rows with
    // different keys can belong to one placeholder.
    return row.plftyps == CodeOf(field) && row.plfftykeyi == ExtensionOf(field);
}

// If rows 0 and 2 belong to the field, the result is 0, or 2 with last set.
int32_t FindField(const ZTObjArr &rows, int64_t field, bool last = false) {
    int32_t found = -1;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (Belongs(*RowAt(rows, i), field)) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

// Looks for the exact row by its full key, where FindField accepts any row of the placeholder.
int32_t FindKey(const ZTObjArr &rows, const plfData &key) {
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (SameKey(*RowAt(rows, i), key))
            return i;
    return -1;
}

// Decides whether a row needs an update at OK. Apart from the key only the two attribute texts
// count; a change in another column goes unnoticed here.
bool SameRow(const plfData &a, const plfData &b) {
    return SameKey(a, b) && a.plfoptc.Compare(b.plfoptc) == 0 && a.plfcltc.Compare(b.plfcltc) == 0;
}

// Gives the one line shown for an attribute, such as "Size: 12 pt" for the name "Size" and the
// value "12 pt".
ZTWString RowText(const IxAttribute &attribute) {
    ZTWString name, value;
    ZTDiscard(AttributeToText(attribute, name, value, 0), "always 0");
    name += ZTWString(u": ");
    name += value;
    return name;
}

// The central switch the fields module reads: words in placeholders begin with upper case.
bool UppercaseSwitch(ZTUnknown *factory) {
    // A factory that is no DataModelFactory, a missing section and a missing value all end as off,
    // because the result starts at 0 and no error is passed on.
    auto *session = dynamic_cast<DataModelFactory *>(factory);
    ZTWConfig *central = nullptr;
    int32_t on = 0;
    if (session && ClientCentralConfigMgr(session).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA("Placeholder", 0) == 0)
        ZTDiscard(central->GetBool("CharUppercase", on, 0), "missing: off");
    return on != 0;
}

} // namespace pal_plh_format

using namespace pal_plh_format;

// The dialog is held by reference and its row is read and changed later, so it has to outlive this
// palette.
PalPlhFormat::PalPlhFormat(ZTUnknown *factory, DlgCompTemplate &dialog)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_factory(factory), m_dialog(dialog) {}

PalPlhFormat::~PalPlhFormat() {
    // The lists let go of their models before these are deleted, so that no list is left pointing
    // at a freed model. The models belong to this class; the list boxes are not deleted here.
    if (m_boxList)
        m_boxList->SetListData(nullptr);
    if (m_formatList)
        m_formatList->SetListData(nullptr);
    delete m_boxModel;
    delete m_formatModel;
}

// Takes copies of both lists, so the caller may drop its own afterwards. It has to run before
// InitControls, which fills the popup from m_placeholders and merges the values of m_box into the
// stored formats.
int32_t PalPlhFormat::SetPlaceholderData(const ZTObjArr &boxFormats, const LBArray64 &placeholders) {
    if (const int32_t rc = m_box.CopyFrom(boxFormats))
        return rc;
    m_placeholders.Clear();
    for (int32_t i = 0; i < placeholders.GetCount(); ++i)
        if (const int32_t rc = m_placeholders.Add(*placeholders.GetTextAt(i), placeholders.GetKeyAt(i)))
            return rc;
    return 0;
}

void PalPlhFormat::CreateControls() {
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_plh_format::kPlaceholder, kLabelText);
    m_popup = new (std::nothrow) IxPopup(this, view_pal_plh_format::kPlaceholderPopup);
    m_boxList = new (std::nothrow) IxListBox(this, view_pal_plh_format::kPanel);
    m_formatList = new (std::nothrow) IxListBox(this, view_pal_plh_format::kFormatAttributes);
    m_formatButton = new (std::nothrow) IxButton(this, view_pal_plh_format::kFormat, kFormatText);
    m_fractionButton = new (std::nothrow) IxButton(this, view_pal_plh_format::kButton, kFractionText);
    m_uppercase = new (std::nothrow) IxCheckBox(this, view_pal_plh_format::kUppercase, kUppercaseText);
    // The allocations return null instead of throwing, so one test covers all seven controls and
    // nothing is attached unless every one exists.
    int32_t rc = label && m_popup && m_boxList && m_formatList && m_formatButton && m_fractionButton && m_uppercase
                     ? 0
                     : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_boxList->SetDisplayParams(kOneAttribute, kAttributes);
        m_formatList->SetDisplayParams(kOneAttribute, kAttributes);
        rc = AttachControls({label, m_popup, m_boxList, m_formatList, m_formatButton, m_fractionButton, m_uppercase});
    }
    if (rc == 0) {
        m_boxModel = new (std::nothrow) MCVarData2("BoxFormatList", -1, nullptr);
        m_formatModel = new (std::nothrow) MCVarData2("FormatAttrList", -1, nullptr);
        if (!m_boxModel || !m_formatModel)
            rc = ZTErr::ALLOCERR;
    }
    if (rc != 0) {
        // A null m_popup is the sign of failure for the other methods: InitControls returns at
        // once and SelectedField gives 0. A model that was already made stays in its member for
        // the destructor to delete.
        m_popup = nullptr;
        m_boxList = m_formatList = nullptr;
        IxErrorAlert(rc);
    }
}

namespace pal_plh_format {

// The template document in front when exactly one frame is selected that takes its
// placeholders' formats from the template document: its template key, else 0.
int32_t SelectedTemplateFrame() {
    // Two sources must agree: the frame's slug says that its formats come from the document
    // template, while the template key itself is read from the front document's slug. No
    // selection, several selected items or a frame of another kind all give 0, and the caller then
    // turns to the component template.
    IxUIDRefList selected;
    ZTDiscard(IxDocUtils::GetSelectedItems(selected), "nothing selected: no template frame");
    if (selected.GetCount() != 1)
        return 0;
    const IxUIDRef &item = *selected.GetAt(0);
    if (!IxLayObjUtils::IsTextFrame(item) && !IxLayObjUtils::IsGraphicFrame(item))
        return 0;
    PlhFormatSlug formatSlug;
    // GetSlug reports a slug that was found with 1, so any other result counts as a frame without
    // formats of its own.
    if (IxSlugUtils::GetSlug(item, formatSlug) != 1 || formatSlug.plfmtype != PlhFormat::kDocTemplateMaster)
        return 0;
    IxUIDRef front;
    VgbSlug templateSlug;
    if (!IxDocUtils::GetFrontDocument(front) || IxSlugUtils::GetSlugUnchecked(front, templateSlug) != 1)
        return 0;
    return templateSlug.vgbkey;
}

} // namespace pal_plh_format

// Chooses the source of the formats: the document template if a fitting frame is selected,
// otherwise the component template in the dialog's row. A component template with key 0 is new and
// has no stored rows, so both lists are left as they are and only the check box is set.
int32_t PalPlhFormat::ReadStoredFormats() {
    const kypData &row = m_dialog.GetRow();
    m_newTemplate = row.kypkeyi == 0 ? 1 : 0;
    m_uppercase->SetChecked(0);
    // Without the fields module no stored format is read.
    ModFieldPtr fields;
    auto *session = dynamic_cast<DataModelFactory *>(m_factory);
    if (!fields)
        return 0;
    ZTObjArr rows;
    if (const int32_t templateKey = SelectedTemplateFrame(); templateKey != 0) {
        // The check box belongs to the component template: hidden for the template's own formats.
        if (session)
            if (const int32_t rc =
                    PlhFormatMgr(session).GetPlhFormatRowsOfDocumentTemplate(vgbKeyObj(templateKey), 1, rows))
                return rc;
    } else {
        if (UppercaseSwitch(m_factory)) {
            m_uppercase->Show(1);
            m_uppercase->SetChecked((row.kypflgi & kUppercaseFlag) != 0 ? 1 : 0);
        }
        if (m_newTemplate || !session)
            return 0;
        if (const int32_t rc = PlhFormatMgr(session).GetPlhFormatRowsOfComponentTemplate(
                kypKeyObj(row.kypkeyi, row.kypkvtkeyi), 1, rows))
            return rc;
    }
    // The conversion comes before both copies, so m_stored and m_working start out equal. If only
    // one list were converted, SameRow would find differences in rows nobody has touched.
    if (const int32_t rc = fields->ConvertFormatsToOptions(rows))
        return rc;
    if (const int32_t rc = m_stored.CopyFrom(rows))
        return rc;
    return m_working.CopyFrom(rows);
}

// Changes m_working only. A row whose values differ from the box therefore no longer equals its
// stored counterpart, and WriteFormats updates it at OK even if the user has edited nothing.
int32_t PalPlhFormat::MergeBoxValues() {
    // A stored format keeps its choice of attributes and takes the values the box has now.
    for (int32_t i = 0; i < m_working.GetCount(); ++i) {
        auto *format = static_cast<plfData *>(m_working.GetAt(i));
        // The full key is compared, so a format takes values only from the box row with the same
        // key; without such a row it stays as it was read.
        const int32_t at = FindKey(m_box, *format);
        if (at < 0)
            continue;
        IxAttributeStorage own, box;
        if (const int32_t rc = AttributesFromXMLParts(format->plfoptc, format->plfcltc, own))
            return rc;
        if (const int32_t rc = AttributesFromXMLParts(RowAt(m_box, at)->plfoptc, RowAt(m_box, at)->plfcltc, box))
            return rc;
        bool replaced = false;
        IxAttributeStorage merged;
        // The loop runs over the format's own attributes, never over the box's. With size 10 and
        // colour red in the format, and size 12 and tracking 5 in the box, the result is size 12
        // and colour red; tracking is not added.
        for (int32_t o = 0; o < own.GetList().GetCount(); ++o) {
            const IxAttribute *mine = own.GetList().GetAttribute(o);
            const IxAttribute *now = FindAttributeById(box.GetList(), mine->GetId());
            // The merged list needs objects of its own, since the originals belong to the two
            // storages. Once Add has succeeded the list owns the copy; until then it must be
            // deleted here.
            IxAttribute *copy = (now ? now : mine)->Clone();
            if (!copy || merged.GetList().Add(copy) != 0) {
                delete copy;
                return ZTErr::ALLOCERR;
            }
            replaced = replaced || now;
        }
        // Without a single attribute found in the box the texts are not written again, so the row
        // stays identical to the stored one.
        if (replaced)
            if (const int32_t rc = TextToXMLParts(&merged, format->plfoptc, format->plfcltc))
                return rc;
    }
    return 0;
}

// Runs after CreateControls and does nothing if that failed. The order matters: the columns come
// before the models are attached, the names before a placeholder can be selected, and the merge
// before the first display, so that the format list already shows the box's present values.
void PalPlhFormat::InitControls() {
    if (!m_popup || !m_boxModel || !m_formatModel)
        return;
    int32_t rc = m_boxModel->AddColumnWithTextId(kColumnId, 0, kBoxColumnTitle, kColumnWidth, -1, -1);
    if (rc == 0)
        rc = m_formatModel->AddColumnWithTextId(kColumnId, 0, kFormatColumnTitle, kColumnWidth, -1, -1);
    if (rc == 0) {
        m_boxList->SetListData(m_boxModel);
        m_formatList->SetListData(m_formatModel);
        rc = ShowNames();
        // The check box starts hidden; ReadStoredFormats shows it again only for a component
        // template and only if the central switch is on.
        m_uppercase->Show(0);
        rc = ReadStoredFormats();
    }
    if (rc != 0) {
        // What could not be read is shown as nothing rather than half.
        m_stored.Reset(0);
        // Both lists are emptied together. If m_stored alone kept its rows, WriteFormats would
        // take them as removed by the user and delete them from the database.
        m_working.Reset(0);
    }
    if (rc == 0)
        rc = MergeBoxValues();
    if (rc == 0)
        rc = ShowPlaceholder();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalPlhFormat::ShowNames() {
    // The popup keys its entries by their place in the list; the field ids are 64-bit.
    LBArray2 names;
    for (int32_t i = 0; i < m_placeholders.GetCount(); ++i)
        if (const int32_t rc = names.Add(*m_placeholders.GetTextAt(i), i))
            return rc;
    m_popup->SetItems(names, 0);
    return 0;
}

// Translates the popup's position back into the field id, which works because ShowNames adds the
// names in the order of m_placeholders. No popup, no selection or a position past the end gives 0,
// which the callers treat as no placeholder.
int64_t PalPlhFormat::SelectedField() const {
    const int32_t at = m_popup ? m_popup->GetSelectedIndex() : -1;
    return at >= 0 && at < m_placeholders.GetCount() ? m_placeholders.GetKeyAt(at) : 0;
}

// Each list row is keyed by the attribute's id. The view is redrawn after an error too, so it
// shows the rows added up to then instead of the old ones already cleared.
int32_t PalPlhFormat::FillAttributeList(MCVarData2 &model, const plfData &row) {
    model.ClearAllRows();
    IxAttributeStorage attributes;
    int32_t rc = AttributesFromXMLParts(row.plfoptc, row.plfcltc, attributes);
    for (int32_t i = 0; rc == 0 && i < attributes.GetList().GetCount(); ++i) {
        const IxAttribute &attribute = *attributes.GetList().GetAttribute(i);
        LBArray2 cells;
        rc = cells.Add(RowText(attribute), kColumnId);
        if (rc == 0)
            rc = model.AddRowWithCells(attribute.GetId(), cells, 0);
    }
    model.RedrawView();
    return rc;
}

// Called after each change of selection or of m_working, as the models hold finished texts and do
// not follow the rows by themselves. With no placeholder selected the lists keep their contents.
int32_t PalPlhFormat::ShowPlaceholder() {
    const int64_t field = SelectedField();
    if (!m_boxModel || field == 0)
        return 0;
    const int32_t box = FindField(m_box, field), format = FindField(m_working, field);
    // A placeholder without a row is shown through this empty one, so its list is still cleared
    // and does not go on showing the previous placeholder's attributes.
    const plfData empty;
    if (const int32_t rc = FillAttributeList(*m_boxModel, box >= 0 ? *RowAt(m_box, box) : empty))
        return rc;
    return FillAttributeList(*m_formatModel, format >= 0 ? *RowAt(m_working, format) : empty);
}

// A widget id other than that of the box list gives the texts of the format list. Before the
// models exist the result is empty and no error.
int32_t PalPlhFormat::GetListTexts(int32_t widgetId, std::vector<ZTWString> &texts) const {
    texts.clear();
    MCVarData2 *model = widgetId == view_pal_plh_format::kPanel ? m_boxModel : m_formatModel;
    if (!model)
        return 0;
    for (int32_t i = 0; i < model->GetRowCount(); ++i)
        texts.push_back(model->GetCellText(kColumnId, model->GetRowKey(i)));
    return 0;
}

// Offers the box's attributes for choice and rebuilds the placeholder's format from those picked.
// Until OK is pressed in the dialog nothing in m_working changes.
int32_t PalPlhFormat::EditFormat() {
    const int64_t field = SelectedField();
    if (field == 0)
        return 0;
    const int32_t at = m_popup->GetSelectedIndex();
    const int32_t current = FindField(m_working, field, true), boxAt = FindField(m_box, field, true);
    // Stands in for a missing row on either side. It carries the field's code and extension, so a
    // row made from it still belongs to the selected placeholder.
    plfData empty;
    empty.plftyps = CodeOf(field);
    empty.plfftykeyi = ExtensionOf(field);
    const plfData &format = current >= 0 ? *RowAt(m_working, current) : empty;
    const plfData &box = boxAt >= 0 ? *RowAt(m_box, boxAt) : empty;
    IxAttributeStorage chosen, offered;
    if (const int32_t rc = AttributesFromXMLParts(format.plfoptc, format.plfcltc, chosen))
        return rc;
    if (const int32_t rc = AttributesFromXMLParts(box.plfoptc, box.plfcltc, offered))
        return rc;
    LBArray2 selected, available;
    for (int32_t i = 0; i < chosen.GetList().GetCount(); ++i)
        if (const int32_t rc =
                selected.Add(RowText(*chosen.GetList().GetAttribute(i)), chosen.GetList().GetAttribute(i)->GetId()))
            return rc;
    for (int32_t i = 0; i < offered.GetList().GetCount(); ++i) {
        const IxAttribute &attribute = *offered.GetList().GetAttribute(i);
        // What the format already has is not offered a second time: with attributes 1 and 2 chosen
        // and 1, 2 and 3 in the box, only 3 is available.
        if (selected.FindKey(attribute.GetId()) < 0)
            if (const int32_t rc = available.Add(RowText(attribute), attribute.GetId()))
                return rc;
    }
    DlgPlhFormatAttr dialog;
    if (const int32_t rc = dialog.SetData(*m_placeholders.GetTextAt(at), selected, available))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    const LBArray2 &picked = dialog.GetSelectedEntries();
    if (picked.GetCount() > 0) {
        ZTKeyArr ids;
        for (int32_t i = 0; i < picked.GetCount(); ++i)
            if (const int32_t rc = ids.AddUnique(picked.GetKeyAt(i)))
                return rc;
        IxAttributeStorage reduced;
        if (const int32_t rc = CloneAttributesWithIds(offered.GetList(), ids, reduced.GetList()))
            return rc;
        // The new row starts as a copy of the box row and so takes over its key; only the two
        // attribute texts are then replaced by the reduced selection, whose values also come from
        // the box.
        plfData made(box);
        if (const int32_t rc = TextToXMLParts(&reduced, made.plfoptc, made.plfcltc))
            return rc;
        bool replaced = false;
        // There is no break, because each row of this placeholder is to get the new format. A new
        // row is added only if none was found.
        for (int32_t i = 0; i < m_working.GetCount(); ++i)
            if (Belongs(*RowAt(m_working, i), field)) {
                *static_cast<plfData *>(m_working.GetAt(i)) = made;
                replaced = true;
            }
        if (!replaced)
            if (const int32_t rc = m_working.Add(made))
                return rc;
    } else {
        if (const int32_t first = FindKey(m_working, format); first >= 0)
            m_working.DeleteAt(first);
        if (field == kPriceField)
            for (const int16_t related : {kFractionlessField, kPriceCopyField})
                for (int32_t i = 0; i < m_working.GetCount(); ++i) {
                    const plfData &row = *RowAt(m_working, i);
                    if (row.plftyps == related && row.plfmaskeyi == format.plfmaskeyi &&
                        row.plfftykeyi == format.plfftykeyi) {
                        m_working.DeleteAt(i);
                        break;
                    }
                }
    }
    return ShowPlaceholder();
}

// A price row alone is not enough; its plfoptc text must be filled as well. The extension is not
// compared, so a price row with any extension counts.
bool PalPlhFormat::HasPriceFormat() const {
    for (int32_t i = 0; i < m_working.GetCount(); ++i)
        if (RowAt(m_working, i)->plftyps == kPriceField && !RowAt(m_working, i)->plfoptc.IsEmpty())
            return true;
    return false;
}

// Works with two rows derived from the price format: one with the dialog's result under
// kFractionlessField and one with the unchanged price format under kPriceCopyField. The comparison
// takes the whole field id, so a price placeholder with an extension is turned away.
int32_t PalPlhFormat::EditPriceFraction() {
    if (SelectedField() != kPriceField)
        return 0;
    const int32_t existing = FindField(m_working, kFractionlessField);
    // The question is asked only if a fraction row exists, since the right side of the condition
    // is not evaluated otherwise.
    const bool update = existing >= 0 && IxModalAlert(GetTextById(kAskUpdateFraction), IxAlertYes | IxAlertNo, 1,
                                                      IxAlertYes) == IxAlertYes;
    const int32_t priceAt = FindField(m_working, kPriceField);
    plfData price;
    price.plftyps = kPriceField;
    if (priceAt >= 0)
        price = *RowAt(m_working, priceAt);
    DlgPlhFormatPriceAttr dialog;
    // An update starts from the fraction format as last set, a first edit from the price format
    // itself.
    dialog.SetRow(update ? *RowAt(m_working, existing) : price);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    plfData result;
    dialog.GetRow(result);
    result.plftyps = kFractionlessField;
    // The price is held as a copy rather than a reference into m_working, so the changes made to
    // that list below cannot alter it.
    plfData copy(price);
    copy.plftyps = kPriceCopyField;
    if (update) {
        for (int32_t i = 0; i < m_working.GetCount(); ++i) {
            auto *row = static_cast<plfData *>(m_working.GetAt(i));
            if (row->plftyps == kFractionlessField)
                *row = result;
            else if (row->plftyps == kPriceCopyField)
                *row = copy;
        }
    } else {
        // The result already carries the fraction code and would differ from the price by key
        // alone. Giving a copy the price code makes SameRow compare the attributes: if the
        // dialog's row still equals the price format, neither row is added.
        plfData asPrice(result);
        asPrice.plftyps = kPriceField;
        if (!SameRow(asPrice, price)) {
            if (const int32_t rc = m_working.Add(copy))
                return rc;
            if (const int32_t rc = m_working.Add(result))
                return rc;
        }
    }
    return ShowPlaceholder();
}

// The kind of event is ignored; only the control counts. The buttons are refreshed after an error
// too, and after an edit because a new or removed price format decides whether the fraction button
// may be used.
void PalPlhFormat::OnControlEvent(int32_t widgetId, int32_t) {
    int32_t rc = 0;
    if (widgetId == view_pal_plh_format::kPlaceholderPopup)
        rc = ShowPlaceholder();
    else if (widgetId == view_pal_plh_format::kFormat)
        rc = EditFormat();
    else if (widgetId == view_pal_plh_format::kButton)
        rc = EditPriceFraction();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// The fraction button needs both the price placeholder as selection and a filled price row in
// m_working, so it becomes available as soon as a price format has been chosen.
void PalPlhFormat::UpdateControls() {
    if (!m_formatButton)
        return;
    const int64_t field = SelectedField();
    m_formatButton->Enable(field != 0 ? 1 : 0);
    m_fractionButton->Enable(field == kPriceField && HasPriceFormat() ? 1 : 0);
}

// Saves the difference between the two lists by key. With A and B stored and a changed A and a new
// C in m_working, A is updated, C is added and B is deleted. The first error ends the run, and the
// writes made before it are not taken back here. Without a DataModelFactory nothing is written and
// 0 is returned.
int32_t PalPlhFormat::WriteFormats() {
    auto *session = dynamic_cast<DataModelFactory *>(m_factory);
    if (!session)
        return 0;
    PlhFormatMgr formats(session);
    for (int32_t i = 0; i < m_working.GetCount(); ++i) {
        const plfData &row = *RowAt(m_working, i);
        const plfKeyObj key(row.plfmtys, row.plfmaskeyi, row.plftyps, row.plfftykeyi);
        const int32_t stored = FindKey(m_stored, row);
        if (stored < 0) {
            if (const int32_t rc = formats.SetPlhFormat(key, row))
                return rc;
        } else if (!SameRow(row, *RowAt(m_stored, stored))) {
            if (const int32_t rc = formats.UpdatePlhFormat(key, row))
                return rc;
        }
    }
    // Deletions need a pass of their own over m_stored, because a removed row no longer appears in
    // m_working.
    for (int32_t i = 0; i < m_stored.GetCount(); ++i) {
        const plfData &row = *RowAt(m_stored, i);
        if (FindKey(m_working, row) < 0)
            if (const int32_t rc =
                    formats.DeletePlhFormat(plfKeyObj(row.plfmtys, row.plfmaskeyi, row.plftyps, row.plfftykeyi)))
                return rc;
    }
    return 0;
}

// The models exist only after CreateControls, so an earlier call loads nothing; the same test lets
// SaveSettings skip a model that was never made.
void PalPlhFormat::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    for (MCVarData2 *model : {m_boxModel, m_formatModel})
        if (model)
            ZTDiscard(model->LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalPlhFormat::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    for (MCVarData2 *model : {m_boxModel, m_formatModel})
        if (model)
            ZTDiscard(model->SaveLayout(layout), "always 0");
}

void PalPlhFormat::OnOk() {
    if (!m_uppercase)
        return;
    // This is a reference to the dialog's own row, so the flag reaches the dialog without being
    // handed back. Only the upper case bit changes and the other bits of kypflgi are kept. It is
    // set before the formats are written, so an error there does not lose it.
    kypData &row = m_dialog.GetRow();
    row.kypflgi = m_uppercase->IsChecked() ? (row.kypflgi | kUppercaseFlag) : (row.kypflgi & ~kUppercaseFlag);
    // A new template has no key yet: the editor's caller stores its formats.
    if (!m_newTemplate)
        if (const int32_t rc = WriteFormats())
            IxErrorAlert(rc);
}
