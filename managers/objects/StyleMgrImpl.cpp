/*
 * Finds, creates, deletes, restores and converts styles, each known by a style key plus a variant
 * type, where type 0 is the common style for all variant types. Lookups go through StyleSelector
 * and GetStyle into one of two object stores. Creating, deleting, restoring and copying touch only
 * the objects of the editing store. ConvertTemplateStyles also writes database rows: it opens one
 * transaction and calls SplitStyle or MergeStyle once per style key, and both take their source
 * from RowOf and hand results to WriteRow and then PutInEditStore.
 */
#include "managers/objects/StyleMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/StyleSelector.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>

namespace style_mgr_impl {

constexpr int32_t kReadStore = 4672;
constexpr int32_t kEditStore = 4673;

// Any non-zero flag means editing, not just 1.
int32_t StoreOf(int32_t edit) {
    return edit ? kEditStore : kReadStore;
}

// The cast is unchecked, so the list must hold stlKeyObj entries and i must be below its count.
const stlKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const stlKeyObj *>(keys.GetAt(i));
}

// The row written: inserted, or updated when it exists.
int32_t WriteRow(ZTUnknown *context, const stlData &row) {
    ClientStlMgr stl(context);
    // The insert is tried first and a uniqueness error means that the key is already there, so
    // only that code leads to the update. Any other code, 0 included, is returned as it is.
    const int32_t rc = stl.InsertChecked(row);
    return rc == ZTErr::SQL_NOUNIQ ? stl.Update(0, row) : rc;
}

// The stlcsts filter of the conversions and the name list: flag set, only stlcsts 0.
void FilterKind(StyleSelector &selector, int32_t cstsZero) {
    // A cleared flag does not mean both kinds: it selects only the styles whose stlcsts is not 0.
    selector.SetKindFilter(cstsZero ? 0 : 1);
}

} // namespace style_mgr_impl

using namespace style_mgr_impl;

// A style marked deleted (state 4) is reported as null, just like a missing one. Code that has to
// reach deleted styles, such as RestoreStyles and PutInEditStore, asks the store itself.
LStyle *StyleMgrImpl::GetStyle(const stlKeyObj &key, int32_t edit) {
    ObjectMgr store(Registry(), StoreOf(edit));
    auto *style = dynamic_cast<LStyle *>(store.Find(key));
    return style && style->GetState() != 4 ? style : nullptr;
}

int32_t StyleMgrImpl::SelectStyleKeys(const StyleSelector &selector, ZTObjArr &keys, int32_t edit, int32_t sorted) {
    ObjectMgr store(Registry(), StoreOf(edit));
    return store.Select(selector, keys, sorted);
}

int32_t StyleMgrImpl::GetTemplateStyleKeys(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) {
    // The two zeros leave style key and variant type open, so each variant of a style gives its
    // own key.
    return SelectStyleKeys(StyleSelector(docTemplate.vgbkeyi, 0, 0), keys, edit, 1);
}

int32_t StyleMgrImpl::GetDocumentStyleKeys(const dvfKeyObj &document, ZTObjArr &keys) {
    DocumentMgr documents(Registry());
    // A document that is not found is no error: the result is 0 and keys stays as the caller
    // passed it.
    const Document *open = documents.FindDocument(document);
    if (!open)
        return 0;
    // With a document of variant type 3, styles of type 3 and the common ones of type 0 are
    // selected, those of type 2 are not.
    return SelectStyleKeys(StyleSelector(open->GetVgbKey().vgbkeyi, 0, open->GetKvtKey().kvtkeyi), keys, 0, 1);
}

int32_t StyleMgrImpl::GetStyleNames(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t cstsZero, int32_t edit) {
    names.Clear();
    if (docTemplate.vgbkeyi == 0)
        return 0;
    StyleSelector selector(docTemplate.vgbkeyi, 0, 0);
    FilterKind(selector, cstsZero);
    ZTObjArr keys;
    int32_t rc = SelectStyleKeys(selector, keys, edit, 1);
    // One style key can occur with several variant types. The set lets only the first one found
    // give its name, so keys (5,1), (5,2) and (7,1) make two entries.
    std::set<int32_t> listed;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const LStyle *style = GetStyle(KeyAt(keys, i), edit);
        if (!style || listed.count(style->GetData().stlkeyi))
            continue;
        rc = names.Add(style->GetData().stlbezc, style->GetData().stlkeyi);
        listed.insert(style->GetData().stlkeyi);
    }
    return rc;
}

int32_t StyleMgrImpl::CreateStyles(const stlData &row, const ZTObjArr &variantTypes, ZTObjArr &keys) {
    stlData copy(row);
    keys.Reset(0);
    // A key of 0 asks for a new one. It is drawn once, before the loop, so that all variants
    // created here share the same style key.
    if (copy.stlkeyi == 0) {
        GenericDBMgr keySource(GetSessionSQLAccess(), nullptr);
        if (int32_t rc = keySource.NewKey(copy, nullptr, 0))
            return rc;
    }
    ObjectMgr store(Registry(), kEditStore);
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
        copy.stlkvtkeyi = SqlFirstKey(variantTypes.GetAt(i));
        auto *style = new LStyle(Registry(), copy, 1);
        if (!style)
            return ZTErr::ALLOCERR;
        // State 3 marks the style as new; PutInEditStore sets the same state when markNew is
        // given.
        style->State().Change(3);
        const stlKeyObj key(copy.stlkeyi, copy.stlkvtkeyi);
        // The store owns the style only after a successful add, so a refused one is deleted here.
        // Variants added in earlier rounds stay in the store and in keys.
        if (int32_t rc = store.Add(key, style)) {
            delete style;
            return rc;
        }
        if (int32_t rc = keys.Add(key))
            return rc;
    }
    return 0;
}

int32_t StyleMgrImpl::DeleteStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) {
    // Variants that are missing or already deleted come back as null and are passed over, so
    // deleting twice does no harm and the result is still 0.
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i)
        if (LStyle *found = GetStyle(stlKeyObj(style.stlkeyi, SqlFirstKey(variantTypes.GetAt(i))), 1))
            found->MarkChanged(1);
    return 0;
}

int32_t StyleMgrImpl::RestoreStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) {
    ObjectMgr store(Registry(), kEditStore);
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
        // The store is searched directly because GetStyle would hide exactly the deleted styles
        // wanted here. Styles in any other state are left alone.
        auto *found = dynamic_cast<LStyle *>(store.Find(stlKeyObj(style.stlkeyi, SqlFirstKey(variantTypes.GetAt(i)))));
        if (found && found->GetState() == 4)
            found->MarkChanged(0);
    }
    return 0;
}

int32_t StyleMgrImpl::ConvertTemplateStyles(const vgbKeyObj &docTemplate, int32_t cstsZero, int32_t perVariant) {
    if (docTemplate.vgbkeyi == 0)
        return 0;
    // Kept apart from ownType because 0 is itself a variant type and cannot also say that the
    // template was not found.
    bool ownTypeKnown = false;
    int32_t ownType = 0;
    if (!perVariant) {
        DocTemplateMgr templates(Registry());
        if (const DocTemplate *edited = templates.FindTemplate(docTemplate, 1)) {
            ownTypeKnown = true;
            ownType = edited->GetKvtKey().kvtkeyi;
        }
    }
    StyleSelector selector(docTemplate.vgbkeyi, 0, 0);
    FilterKind(selector, cstsZero);
    ZTObjArr keys;
    int32_t rc = SelectStyleKeys(selector, keys, 1, 0);
    // Without styles to convert, no transaction is opened.
    if (rc || keys.GetCount() == 0)
        return rc;

    DataBaseMgr session(Registry());
    DBTransaction *guard = session.BeginTransaction();
    if (!guard)
        return ZTErr::ALLOCERR;
    // Nothing is written outside a transaction.
    if ((rc = guard->GetBeginResult()) != 0) {
        ZTDiscard(session.EndTransaction(guard, 1), "the failed begin is the result; the rollback only ends it");
        return rc;
    }
    // From here on errors are kept in rc instead of being returned at once, so that every path
    // reaches EndTransaction below and the transaction is closed.
    std::set<int32_t> handled;
    if (perVariant) {
        vgbData row;
        rc = ClientVgbMgr(Registry()).LoadByKey(docTemplate, row);
        ZTObjArr variantTypes;
        if (rc == 0) {
            ClientKvtMgr types(Registry());
            // The variant types are loaded by clt only when the count is positive and the
            // template's row has a vgbcltkeyi; in all other cases they are loaded by kty.
            const int32_t clusters = ClientCluMgr(Registry()).CountByKty(ktyKeyObj(row.vgbktykeyi));
            rc = clusters <= 0 || row.vgbcltkeyi == 0 ? types.LoadKeysByKty(ktyKeyObj(row.vgbktykeyi), variantTypes)
                                                      : types.LoadKeysByClt(cltKeyObj(row.vgbcltkeyi), variantTypes);
        }
        for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
            // insert().second is true only for the first key with this stlkeyi, so a style with
            // several variants is split once.
            if (handled.insert(KeyAt(keys, i).stlkeyi).second)
                rc = SplitStyle(KeyAt(keys, i), variantTypes);
        }
    } else {
        // The styles of the template's own variant type first give the common rows.
        for (int pass = ownTypeKnown ? 0 : 1; pass < 2 && rc == 0; ++pass) {
            for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
                const stlKeyObj &key = KeyAt(keys, i);
                // With own type 3 and keys (5,1) and (5,3), pass 0 skips the first and merges
                // style 5 from (5,3). Pass 1 then finds 5 already handled, so (5,1) cannot replace
                // the common row. Styles without a variant of type 3 are merged in pass 1.
                if (pass == 0 && key.stlkvtkeyi != ownType)
                    continue;
                if (handled.insert(key.stlkeyi).second)
                    rc = MergeStyle(key);
            }
        }
    }
    // A failed commit loses the rows written: it is the result then.
    const int32_t ended = session.EndTransaction(guard, rc != 0 ? 1 : 0);
    return rc ? rc : ended;
}

int32_t StyleMgrImpl::RowOf(const stlKeyObj &key, stlData &row) {
    // The editing store comes first so that changes not yet written are used. A style deleted
    // there is not seen by GetStyle, and the database row is read instead.
    if (const LStyle *style = GetStyle(key, 1)) {
        row = style->GetData();
    } else if (int32_t rc = ClientStlMgr(Registry()).LoadByKey(key, row)) {
        return rc;
    }
    // A load can return 0 and still leave the row without a key; this turns that case into an
    // error.
    return row.stlkeyi == 0 ? VESKNGERR_STL_NOT_IN_DB : 0;
}

int32_t StyleMgrImpl::PutInEditStore(const stlData &row, bool markNew) {
    ObjectMgr store(Registry(), kEditStore);
    const stlKeyObj key(row.stlkeyi, row.stlkvtkeyi);
    // Searching the store directly also finds a deleted style under this key; it is reused instead
    // of adding a second object for the same key.
    if (auto *style = dynamic_cast<LStyle *>(store.Find(key))) {
        // Restored before it takes the row, so the new data goes into a live style.
        if (style->GetState() == 4)
            style->MarkChanged(0);
        style->SetData(row);
        return 0;
    }
    auto *style = new LStyle(Registry(), row, 1);
    if (!style)
        return ZTErr::ALLOCERR;
    // Only an added style can become new; one found above keeps its own state handling whatever
    // markNew says.
    if (markNew)
        style->State().Change(3);
    const int32_t rc = store.Add(key, style);
    if (rc)
        delete style;
    return rc;
}

int32_t StyleMgrImpl::SplitStyle(const stlKeyObj &style, const ZTObjArr &variantTypes) {
    if (style.stlkeyi == 0 || variantTypes.GetCount() == 0)
        return 0;
    const stlKeyObj commonKey(style.stlkeyi, 0);
    stlData row;
    if (int32_t rc = RowOf(commonKey, row))
        return rc;
    // Marked deleted only after RowOf has copied the row. The other way round GetStyle would no
    // longer return the style, and its unwritten changes would be missing from the variants.
    if (LStyle *common = GetStyle(commonKey, 1))
        common->MarkChanged(1);
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
        // The same row serves all variants; only its variant type changes from round to round.
        row.stlkvtkeyi = SqlFirstKey(variantTypes.GetAt(i));
        int32_t rc = WriteRow(Registry(), row);
        // markNew is false because the row has just been written to the database.
        if (rc == 0)
            rc = PutInEditStore(row, false);
        if (rc)
            return rc;
    }
    return 0;
}

int32_t StyleMgrImpl::MergeStyle(const stlKeyObj &style) {
    if (style.stlkeyi == 0)
        return 0;
    StyleSelector variants(0, style.stlkeyi, 0);
    variants.SetIncludeDeleted(1);
    ZTObjArr keys;
    int32_t rc = SelectStyleKeys(variants, keys, 1, 0);
    stlData row;
    // The row is taken from the variant passed in, so the caller's order decides which variant
    // becomes the common style.
    if (rc == 0)
        rc = RowOf(style, row);
    if (rc)
        return rc;
    // Changed only after the row is read, since RowOf needs the variant's own type to find it.
    row.stlkvtkeyi = 0;
    rc = WriteRow(Registry(), row);
    if (rc == 0)
        rc = PutInEditStore(row, false);
    if (rc)
        return rc;
    // The variants go last, once the common style is in place, so an earlier failure leaves them
    // unmarked. Type 0 is skipped because it is the common style just stored.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (KeyAt(keys, i).stlkvtkeyi != 0)
            if (LStyle *variant = GetStyle(KeyAt(keys, i), 1))
                variant->MarkChanged(1);
    return 0;
}

int32_t StyleMgrImpl::CopyStyleToVariants(const stlKeyObj &source, const ZTObjArr &variantTypes) {
    if (source.stlkeyi == 0 || variantTypes.GetCount() == 0)
        return 0;
    stlData row;
    if (int32_t rc = RowOf(source, row))
        return rc;
    for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
        const int32_t type = SqlFirstKey(variantTypes.GetAt(i));
        // Type 0 would overwrite the common style, and the source's own type would copy the style
        // onto itself.
        if (type == 0 || type == source.stlkvtkeyi)
            continue;
        row.stlkvtkeyi = type;
        // Nothing is written to the database here, so a variant that had no object is marked new.
        // An existing one takes over the source's row.
        if (int32_t rc = PutInEditStore(row, true))
            return rc;
    }
    return 0;
}
