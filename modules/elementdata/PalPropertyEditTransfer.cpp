// The placeholder palette's rows, its target variants and "Apply".
#include "modules/elementdata/PalPropertyEdit.h"

#include "app/contracts/IModEleArtData.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogDocument.h"
#include "datamodel/katData.h"
#include "datamodel/dokData.h"
#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/lanData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementdata/DlgSelectVariant.h"
#include "modules/elementdata/PlhValueTransfer.h"

#include <memory>

namespace pal_property_transfer {

constexpr int16_t kTextTool = 2;
// Kinds compared with pfltyps in CanTransfer: a property row of kElementKind may go to other
// variants in any document, one of kPriceKind only where the document does not have many variants.
constexpr int16_t kElementKind = 170, kPriceKind = 211;
// dokvf1c to dokvf10c.
constexpr int32_t kFirstDocumentField = 14, kDocumentFields = 10;
// The document's change that has it compressed after its close.
constexpr int32_t kCompressionChange = 7;

// The class id is tested before each static_cast, so the cast matches the real type. 0 stands for
// "no variant" and makes CollectTargetCandidates skip the row. dokData also has a variant column
// but is not answered here; FindRowOfVariant reads that one itself.
int32_t VariantColumn(const ZTDataSet2 &row) {
    switch (row.GetClassId()) {
    case aflData::kClassId: return static_cast<const aflData &>(row).aflkavkeyi;
    case artData::kClassId: return static_cast<const artData &>(row).artkavkeyi;
    case pflData::kClassId: return static_cast<const pflData &>(row).pflvarkeyi;
    case proData::kClassId: return static_cast<const proData &>(row).prokavkeyi;
    case prsData::kClassId: return static_cast<const prsData &>(row).prskavkeyi;
    default: return 0;
    }
}

// The key of the same object in another variant.
std::unique_ptr<ZTDataSet2> KeyIn(const ZTDataSet2 &row, int32_t variant) {
    // Keeps every other part of the row's key and replaces only the variant: an aflData row with
    // article 12, variant 3 and aflftykeyi 7 asked for variant 5 gives the key (12, 5, 7). The
    // classes are the same as in VariantColumn, so a new class belongs in both. Null means the
    // class has no such key, and Apply then ends its loop over the targets.
    switch (row.GetClassId()) {
    case aflData::kClassId: {
        const auto &r = static_cast<const aflData &>(row);
        return std::make_unique<aflKeyObj>(r.aflartkeyi, variant, r.aflftykeyi);
    }
    case artData::kClassId: return std::make_unique<artKeyObj>(static_cast<const artData &>(row).artkeyi, variant);
    case pflData::kClassId: {
        const auto &r = static_cast<const pflData &>(row);
        return std::make_unique<pflKeyObj>(r.pflobjkeyi, r.pfltyps, variant, r.pflosckeyi, r.pflptykeyi);
    }
    case proData::kClassId: return std::make_unique<proKeyObj>(static_cast<const proData &>(row).prokeyi, variant);
    case prsData::kClassId: {
        const auto &r = static_cast<const prsData &>(row);
        return std::make_unique<prsKeyObj>(r.prsartkeyi, variant, r.prsnums);
    }
    default: return nullptr;
    }
}

// Compares by key value, not by object, and passes over entries that are not a kavKeyObj. An empty
// list gives false, so a caller for whom "empty" has its own meaning, such as Apply, must test the
// count first.
bool HasVariant(const ZTObjArr &list, int32_t variant) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(list.GetAt(i)); key && key->kavkeyi == variant)
            return true;
    return false;
}

} // namespace pal_property_transfer

namespace ppt = pal_property_transfer;

// Declared with the palette's readers.
int32_t PalPropertyEditLoadRow(DataModelFactory *factory, const ZTDataSet2 &key, std::unique_ptr<ZTDataSet2> &out);

// Rebuilds two lists that belong together: m_rows, where the edit is made, and m_savedRow, the
// current variant's row as it was loaded. Apply finds out whether anything changed by comparing
// the two. It works all or nothing: after a failure both lists are empty. Row pointers taken from
// CurrentRow earlier must not be used after this call.
int32_t PalPropertyEdit::ReloadRows() {
    m_rows.Reset(0);
    m_savedRow.Reset(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_shown.targetKeys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ZTDataSet2 *>(m_shown.targetKeys.GetAt(i));
        if (!key)
            continue;
        std::unique_ptr<ZTDataSet2> row;
        rc = PalPropertyEditLoadRow(Factory(), *key, row);
        // A load that succeeds without giving a row adds nothing, so m_rows can be shorter than
        // targetKeys and an index in one list does not fit the other. Rows are found by variant
        // instead.
        if (rc == 0 && row)
            rc = m_rows.AddOwned(row.release());
    }
    // The saved row has to be an object of its own: WriteValueToRow changes the row in m_rows in
    // place, and with a shared object Apply would never see a difference. Without a row for the
    // current variant the list stays empty.
    if (rc == 0)
        if (const ZTDataSet2 *current = CurrentRow())
            rc = m_savedRow.Add(*current);
    if (rc != 0) {
        m_rows.Reset(0);
        m_savedRow.Reset(0);
    }
    return rc;
}

// The row's class decides what counts as a match, and the first match in list order wins. The
// pointer returned still belongs to the list. Null means no row fits the variant.
ZTDataSet2 *PalPropertyEdit::FindRowOfVariant(const ZTObjArr &rows, const kavKeyObj &variant,
                                              const LBArray2 &variants) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        auto *row = dynamic_cast<ZTDataSet2 *>(rows.GetAt(i));
        if (!row)
            continue;
        switch (row->GetClassId()) {
        case aflData::kClassId:
        case artData::kClassId:
        case dokData::kClassId:
        case proData::kClassId:
        case prsData::kClassId:
        case pflData::kClassId:
            // dokData needs its own comparison because VariantColumn returns 0 for it.
            if (row->GetClassId() == dokData::kClassId ? static_cast<dokData *>(row)->dokkavkeyi == variant.kavkeyi
                                                       : ppt::VariantColumn(*row) == variant.kavkeyi)
                return row;
            break;
        // A catalogue row is taken without looking at the variant, so it is found for every
        // current variant.
        case katData::kClassId: return row;
        case kavData::kClassId:
            if (static_cast<kavData *>(row)->kavkeyi == variant.kavkeyi)
                return row;
            break;
        case kvtData::kClassId:
            // These rows are matched by name: the variant's key is looked up in the list and its
            // text compared with kvtbezc. If the list holds key 5 with the text "Export", the row
            // named "Export" is the one for variant 5. A key that is not in the list matches no
            // such row.
            if (const int32_t at = variants.FindKey(variant.kavkeyi);
                at >= 0 && static_cast<kvtData *>(row)->kvtbezc.Compare(*variants.GetTextAt(at)) == 0)
                return row;
            break;
        default: break;
        }
    }
    return nullptr;
}

// Decides by the class of the shown row, and for property rows also by their kind. Without a
// current variant there is nothing to transfer from, so the answer is 0 at once.
int32_t PalPropertyEdit::CanTransfer(Document &document) const {
    if (m_currentVariant.kavkeyi == 0)
        return 0;
    switch (m_shown.rowClassId) {
    case proData::kClassId: return 1;
    case aflData::kClassId:
    case artData::kClassId:
    case prsData::kClassId: return document.HasManyVariants() ? 0 : 1;
    case pflData::kClassId: {
        // The kind is stored only in the row itself, so ReloadRows must have filled m_savedRow
        // before; with no saved property row the answer is 0.
        const auto *saved = m_savedRow.GetCount() ? dynamic_cast<const pflData *>(m_savedRow.GetAt(0)) : nullptr;
        if (!saved)
            return 0;
        if (saved->pfltyps == ppt::kElementKind)
            return 1;
        return saved->pfltyps == ppt::kPriceKind && !document.HasManyVariants() ? 1 : 0;
    }
    default: return 0;
    }
}

// Starts from the loaded rows and narrows them down: the variant must belong to the catalogue, its
// type must be usable, and its file must not be held by someone else. An empty list with result 0
// means "no candidates" and is no error. After a failure the list is empty too, so a half-filtered
// list never reaches the caller.
int32_t PalPropertyEdit::CollectTargetCandidates(ZTObjArr &out) {
    out.Reset(0);
    Document *document = GetFrontDocDbContext(Factory());
    const ZTDataSet2 *current = CurrentRow();
    if (!document || !current || m_shown.sharedByAllVariants)
        return 0;
    Catalog *catalog = document->GetCatalog();
    if (!catalog)
        return 0;
    ZTObjArr catalogVariants;
    int32_t rc = catalog->GetVariantKeys(catalogVariants);
    // The variant types the user may use.
    LBArray2 usable;
    if (rc == 0)
        rc = ClientCatalogTypeMgr(Factory()).GetVariantTypeNamesTranslated(document->GetKtyKey(), lanKeyObj(0), usable,
                                                                            1);
    // The rows of the object in the catalogue's variants are the rows loaded for the placeholder.
    ClientKavMgr variants(Factory());
    // The loop stops at the first failed load, since rc is part of its condition.
    for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(m_rows.GetAt(i));
        const int32_t variant = row ? ppt::VariantColumn(*row) : 0;
        // Element rows are exempt from the catalogue test; for the other classes a row whose
        // variant is not among the catalogue's variants is dropped.
        if (variant == 0 || (m_shown.rowClassId != proData::kClassId && !ppt::HasVariant(catalogVariants, variant)))
            continue;
        kavData variantRow;
        variantRow.Clear();
        rc = variants.LoadByKey(kavKeyObj(variant), variantRow);
        // The type list is searched by the variant's type key, not by the variant's own key. The
        // last test keeps each variant once: two rows of variant 5 give one candidate.
        if (rc == 0 && usable.FindKey(variantRow.kavkvtkeyi) >= 0 && !ppt::HasVariant(out, variant))
            rc = out.Add(kavKeyObj(variant));
    }
    if (rc == 0 && out.GetCount() > 0) {
        // Variants whose file another user holds are no targets.
        ZTObjArr files;
        rc = ClientDvfMgr(Factory()).LoadByDocVariant(document->GetDvaKey(), 1, files);
        ZTWString user;
        DataBaseMgr(Factory()).GetUserName(user);
        for (int32_t i = 0; rc == 0 && i < files.GetCount(); ++i) {
            const auto *file = dynamic_cast<const dvfData *>(files.GetAt(i));
            // An empty user name means nobody holds the file, and a file held by the user himself
            // does not block either; the name is compared without regard to case.
            if (!file || file->dvfbenc.IsEmpty() || file->dvfbenc.CompareNoCase(user.GetText()) == 0)
                continue;
            // Runs backwards because DeleteAt moves the later entries down. With candidates 3, 5,
            // 8 and a foreign file for 5, the list becomes 3, 8. The current variant is not spared
            // and can drop out here as well.
            for (int32_t j = out.GetCount() - 1; j >= 0; --j)
                if (const auto *key = dynamic_cast<const kavKeyObj *>(out.GetAt(j));
                    key && key->kavkeyi == file->dvfkavkeyi)
                    out.DeleteAt(j);
        }
    }
    if (rc != 0)
        out.Reset(0);
    return rc;
}

// Without a front document or without candidates no dialog opens and the targets stay as they are.
// They are replaced only when the dialog ends with its OK button; any other end keeps the earlier
// choice.
int32_t PalPropertyEdit::SelectTargets() {
    Document *document = GetFrontDocDbContext(Factory());
    if (!document)
        return 0;
    ZTObjArr candidates;
    if (const int32_t rc = CollectTargetCandidates(candidates))
        return rc;
    if (candidates.GetCount() == 0)
        return 0;
    // Starts at 0, so a missing section leaves the current variant fixed, just as an unreadable
    // entry does.
    int32_t mayExclude = 0;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(Factory()).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Placeholder", 0);
        ZTDiscard(central->GetBool(ZTWString(u"MayExcludeCurrentVariantFromTargets"), mayExclude, 0),
                  "unreadable means the current variant stays fixed");
    }
    // The current variant is always preselected. Only when the setting allows it is it left out of
    // the fixed list; if the user then deselects it, Apply leaves its row unwritten.
    ZTObjArr preselected, fixed;
    int32_t rc = preselected.Add(m_currentVariant);
    if (rc == 0 && !mayExclude)
        rc = fixed.Add(m_currentVariant);
    if (rc != 0)
        return rc;
    DlgSelectVariant dialog(&GetApp());
    dialog.Init(document->GetKatKey(), candidates, preselected, fixed, nullptr, 0);
    rc = dialog.DoModal();
    if (dialog.GetResult() == dialog.GetOkButtonId()) {
        ZTObjArr chosen;
        dialog.GetSelectedVariants(chosen);
        m_targetVariants.Reset(0);
        ZTDiscard(m_targetVariants.TakeAll(chosen), "the list moves whole");
        UpdateTargetText();
        UpdateControls();
    }
    return rc;
}

// Takes all candidates without asking. On an error the earlier targets remain, because the list is
// reset only after the collection succeeded. If there are no candidates the list becomes empty,
// which Apply reads as "the current variant alone".
int32_t PalPropertyEdit::TargetAllVariants() {
    ZTObjArr candidates;
    if (const int32_t rc = CollectTargetCandidates(candidates))
        return rc;
    m_targetVariants.Reset(0);
    ZTDiscard(m_targetVariants.TakeAll(candidates), "the list moves whole");
    UpdateTargetText();
    return 0;
}

// Only the display is built here; m_targetVariants keeps its own order. A target whose key has no
// name in m_shown.targetVariants is missing from the text but is still written by Apply.
void PalPropertyEdit::UpdateTargetText() {
    LBArray2 names;
    for (int32_t i = 0; i < m_targetVariants.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(m_targetVariants.GetAt(i)))
            if (const int32_t at = m_shown.targetVariants.FindKey(key->kavkeyi); at >= 0)
                ZTDiscard(names.Add(*m_shown.targetVariants.GetTextAt(at), key->kavkeyi), "a name not kept is not shown");
    ZTDiscard(names.SortByText(1), "unsorted names are shown as they are");
    ZTWString text;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        if (i > 0)
            text += u", ";
        text += *names.GetTextAt(i);
    }
    if (m_targets)
        m_targets->SetText(text);
}

// Carries the control's text into the current variant's row in m_rows, in memory only; saving is
// left to Apply. Without a row, with a column outside the row or with no valid menu choice it
// returns 0 and leaves the row alone, so 0 does not prove that a value was written.
int32_t PalPropertyEdit::WriteValueToRow() {
    ZTDataSet2 *row = CurrentRow();
    const int32_t column = m_shown.column;
    if (!row || column < 0 || column >= row->ColumnCount())
        return 0;
    ZTWString text;
    if (IsMenu()) {
        const int32_t index = m_valuePopup ? m_valuePopup->GetSelectedIndex() : -1;
        if (index < 0 || index >= m_menuDisplay.GetCount())
            return 0;
        // If custom or multiple values are allowed, the last menu entry is no value itself but
        // refers to the edit field. With four entries, 0 to 2 give their own text and 3 reads
        // m_value.
        if ((m_shown.allowsCustomValue || m_shown.allowsMultipleValues) && index == m_menuDisplay.GetCount() - 1) {
            if (m_value)
                m_value->GetText(text);
        } else {
            text = *m_menuDisplay.GetTextAt(index);
        }
    } else if (m_value) {
        m_value->GetText(text);
    }
    // Both the menu and the edit field deliver display text, so the conversion to the stored form
    // happens once, here, for both.
    return plhvalue::WriteTextToColumn(*row, column, DisplayToStored(text));
}

// One call saves rows of one class, so everything in the list must be of rowClass. For classes
// without a case, such as dokData, katData and kavData, it returns 0 without calling the module;
// their values go through TakeIntoDocument.
int32_t PalPropertyEdit::SaveRows(const IxUIDRef &document, Document &, int32_t rowClass, const ZTObjArr &rows) {
    IModEleArtData *module = ModEleArtDataPtr().Get();
    if (!module)
        return 0;
    switch (rowClass) {
    case aflData::kClassId: return module->SaveAttributeRows(document, rows);
    case artData::kClassId: return module->SaveArticleRows(document, rows);
    case pflData::kClassId: return module->SavePropertyRows(document, rows);
    case prsData::kClassId: return module->SavePriceRows(document, rows);
    case proData::kClassId: return module->SaveElementRows(document, rows);
    default: return 0;
    }
}

// Sets update to 1 only when one of the document's own objects is given the value; otherwise
// update keeps what the caller put in, so it must be initialised to 0. Row classes not handled
// here need no such step and return 0.
int32_t PalPropertyEdit::TakeIntoDocument(Document &dbDocument, const ZTDataSet2 &row, int32_t column,
                                          int32_t &update) {
    switch (row.GetClassId()) {
    case dokData::kClassId: {
        const Catalog *catalog = dbDocument.GetCatalog();
        const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
        CatalogDocument *own = dbDocument.GetCatalogDocument();
        // The user fields are consecutive columns from 14 on: column 16 is field 2, and column 24
        // would be field 10 and is refused. The catalogue type can allow fewer: with three fields,
        // column 17 (field 3) is refused as well.
        const int32_t field = column - ppt::kFirstDocumentField;
        if (!type || !own || field < 0 || field >= ppt::kDocumentFields || field >= type->GetDocumentFieldCount())
            return 0;
        update = 1;
        return own->SetUserFieldText(field, row.GetWText(column));
    }
    case katData::kClassId:
        // The keys are compared so that a row of another catalogue never overwrites the data of
        // the document's own one.
        if (Catalog *catalog = dbDocument.GetCatalog();
            catalog && catalog->GetKey().katkeyi == static_cast<const katData &>(row).katkeyi) {
            catalog->SetData(static_cast<const katData &>(row));
            update = 1;
        }
        return 0;
    case kavData::kClassId:
        if (CatalogVariant *variant = dbDocument.GetCatalogVariant(m_currentVariant);
            variant && variant->GetKey().kavkeyi == static_cast<const kavData &>(row).kavkeyi) {
            variant->SetData(static_cast<const kavData &>(row));
            update = 1;
        }
        return 0;
    default: return 0;
    }
}

// Notes the cursor's placeholder, checks the rights, writes the control's value into the row,
// collects all rows to save, saves them and reloads. rc guards each step, so after the first
// failure the later ones are passed over, yet the tool and selection are still restored at the
// end. Without a document or module nothing is written and the result is 0.
int32_t PalPropertyEdit::Apply() {
    IxUIDRef front;
    // The database document through the routines the module's stores use too.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *document = IxDocUtils::GetFrontDocument(front) && routines.getDocDbContext
                             ? routines.getDocDbContext(Factory(), front)
                             : nullptr;
    IxUIDRef story;
    int32_t start = 0, end = 0;
    PlhMark mark;
    bool marked = false;
    int32_t rc = 0;
    if (document && ModEleArtDataPtr().Get()) {
        IxUIDRefList selection;
        if (IxLayoutUtils::GetSelection(&selection, 0) && selection.GetCount() > 0) {
            IxUIDRef frame;
            int32_t length = 0;
            // Story, positions and mark are noted before anything is written, because the save can
            // show the placeholder anew and change its length.
            if (IxTextUtils::GetTextSelection(frame, story, start, end, length) && !story.IsNull()) {
                int32_t markStart = 0, markEnd = 0;
                marked = IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark) != 0;
            }
        }
        // The button's state is no check: a direct call must not write without the rights.
        if (!m_shown.mayEdit || !DocumentRight())
            rc = VESKNGERR_NO_PERMISSION;
        if (rc == 0)
            rc = WriteValueToRow();
        // old points into m_savedRow and edited into m_rows. Both are valid only until the save,
        // which may refill these lists.
        ZTDataSet2 *old = m_savedRow.GetCount() ? dynamic_cast<ZTDataSet2 *>(m_savedRow.GetAt(0)) : nullptr;
        const ZTDataSet2 *edited = CurrentRow();
        const int32_t column = m_shown.column;
        const bool comparable = rc == 0 && old && edited && old->GetClassId() == edited->GetClassId() &&
                                column >= 0 && column < old->ColumnCount();
        // An unchanged value ends the work here: nothing is saved, for the chosen targets and
        // similar objects either. The comparison must come before the new value is copied into old
        // further down.
        if (comparable && !old->ColumnEquals(column, *edited, column)) {
            // An empty target list means the current variant alone. With current variant 5, an
            // empty list writes 5, the list 3, 8 writes only 3 and 8, and the list 3, 5 writes
            // both.
            const bool currentIsTarget = m_targetVariants.GetCount() == 0 ||
                                         ppt::HasVariant(m_targetVariants, m_currentVariant.kavkeyi);
            // Similar objects: the same value on the other objects of the document's elements.
            const int32_t rowClass = old->GetClassId();
            const bool similar = m_similar && m_similar->IsEnabled() && m_similar->IsChecked() &&
                                 (rowClass == aflData::kClassId || rowClass == artData::kClassId ||
                                  rowClass == prsData::kClassId);
            ZTObjArr similarRows;
            // The search key is taken from the saved row and so carries the current variant, even
            // when that variant is not among the targets.
            if (similar) {
                IModEleArtData *module = ModEleArtDataPtr().Get();
                if (rowClass == artData::kClassId) {
                    const auto &r = static_cast<const artData &>(*old);
                    rc = module->FindSimilarArticles(front, artKeyObj(r.artkeyi, r.artkavkeyi), column, &similarRows);
                } else if (rowClass == prsData::kClassId) {
                    const auto &r = static_cast<const prsData &>(*old);
                    rc = module->FindSimilarPrices(front, prsKeyObj(r.prsartkeyi, r.prskavkeyi, r.prsnums), column,
                                                   &similarRows);
                } else {
                    const auto &r = static_cast<const aflData &>(*old);
                    rc = module->FindSimilarAttributes(front, aflKeyObj(r.aflartkeyi, r.aflkavkeyi, r.aflftykeyi),
                                                       column, &similarRows);
                }
            }
            // Holds only the edited column, so CopyColumns leaves all other values of a target or
            // similar row as they were loaded.
            ZTKeyArr columns;
            if (rc == 0)
                rc = columns.Add(column);
            ZTObjArr save;
            if (rc == 0 && currentIsTarget) {
                // The new value goes into the saved row, and that row is saved. From here on old
                // holds the new value, which TakeIntoDocument relies on below.
                rc = old->CopyColumns(*edited, columns);
                if (rc == 0)
                    rc = save.Add(*old);
            }
            for (int32_t i = 0; rc == 0 && i < m_targetVariants.GetCount(); ++i) {
                const auto *target = dynamic_cast<const kavKeyObj *>(m_targetVariants.GetAt(i));
                // The current variant was already added above; without this test it would be saved
                // twice.
                if (!target || target->kavkeyi == m_currentVariant.kavkeyi)
                    continue;
                const std::unique_ptr<ZTDataSet2> key = ppt::KeyIn(*old, target->kavkeyi);
                if (!key)
                    break;
                std::unique_ptr<ZTDataSet2> row;
                // Elements are saved through the objects of the element manager: a variant it
                // cannot give is skipped.
                if (old->GetClassId() != proData::kClassId)
                    rc = PalPropertyEditLoadRow(Factory(), *key, row);
                else if (const Element *element =
                             ClientElementMgr(Factory()).FindElement(static_cast<const proKeyObj &>(*key), 0))
                    row = std::make_unique<proData>(element->GetData());
                // A target variant for which no row exists is skipped without an error; no new row
                // is created for it.
                if (rc == 0 && row) {
                    rc = row->CopyColumns(*edited, columns);
                    if (rc == 0)
                        rc = save.AddOwned(row.release());
                }
            }
            // The document's own objects hold what their placeholders show. Before the save: it
            // may show the placeholder anew and so replace the saved row.
            int32_t update = 0;
            // Copied now because the save may show the placeholder anew and thereby change
            // m_shown, while the value is needed again after it.
            const int32_t shared = m_shown.sharedByAllVariants;
            if (rc == 0 && currentIsTarget)
                rc = TakeIntoDocument(*document, *old, column, update);
            // The similar rows get the value before the first save although they are saved later,
            // since edited may no longer exist by then.
            for (int32_t i = 0; rc == 0 && i < similarRows.GetCount(); ++i)
                if (auto *row = dynamic_cast<ZTDataSet2 *>(similarRows.GetAt(i)))
                    rc = row->CopyColumns(*edited, columns);
            if (rc == 0 && save.GetCount() > 0)
                rc = SaveRows(front, *document, rowClass, save);
            // The placeholders follow only after a successful save. If the field module is not
            // available, the document is still refreshed.
            if (rc == 0 && update) {
                ModFieldPtr fields;
                if (fields)
                    rc = fields->UpdateAllFields(front, *document, document->GetTemplate(), 0, 0x7FFFFFFF);
                if (rc == 0)
                    IxDocUtils::RefreshDocumentB(front);
            }
            // A second call, reached only once the object's own rows are saved and the
            // placeholders updated.
            if (rc == 0 && similarRows.GetCount() > 0)
                rc = SaveRows(front, *document, rowClass, similarRows);
            // A value of one variant changed: the compressor takes the document after its close.
            if (rc == 0 && !shared && CentralConfig(Factory()).GetCompressionEnabled() &&
                DocumentRightsMgr(Factory()).StatusAllowsComponentEdit(document->GetDvfKey()))
                document->SetMarked(ppt::kCompressionChange, 1);
            // Makes the saved row equal to what is now stored, so that the next Apply compares
            // against this state.
            if (rc == 0)
                rc = ReloadRows();
        }
    }
    // The text tool and the placeholder's selection back in every case.
    IxLayoutUtils::SwitchTool(ppt::kTextTool);
    // The selection returns only if the same placeholder still stands at the old start. A shorter
    // value pulls the end in: with 12 to 28 selected and the placeholder now ending at 20, 12 to
    // 20 is selected.
    if (marked) {
        PlhMark again;
        int32_t markStart = 0, markEnd = 0;
        if (IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, again) && again == mark) {
            if (end > markEnd)
                end = markEnd;
            ZTDiscard(IxTextUtils::SetTextSelection(story, start, end), "the user selects the text again");
        }
    }
    return rc;
}
