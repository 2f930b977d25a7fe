/*
 * Collects the rows of a document template by running table reads in a fixed order, each into a
 * scratch list that is then moved into the result. LoadObjects hands each key to LoadTemplateRows,
 * which adds the template row and its blob and then works through a list of read functions. Two of
 * these reads also keep copies of their rows for later ones: style completion needs the styles,
 * and the placeholder formats need the component templates. The order of the list therefore
 * matters for more than the order of the rows. Style completion is the step that also inserts
 * rows, inside RunInSessionTransaction.
 */
#include "managers/domain/lifecycle/LoadDocTemplateMgrImpl.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bloData.h"
#include "datamodel/kypData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientRfpMgr.h"
#include "managers/proxies/ClientRkpMgr.h"
#include "managers/proxies/ClientRkrMgr.h"
#include "managers/proxies/ClientRozMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace load_doc_template_mgr_impl {

// Hierarchies of a template: master type 2, detail types 4 and 10.
constexpr int16_t kTemplateMaster = 2;
// Each entry adds two reads, the hierarchies and then their assignments, so the rows of type 4 and
// their assignments come before those of type 10.
constexpr int16_t kTemplateTrees[] = {4, 10};
// Placeholder formats: of a component template (3), of the document template (1).
constexpr int16_t kComponentTemplateFormats = 3;
constexpr int16_t kTemplateFormats = 1;
// vgbflgi: complete the plain styles (stlcsts 0), the special ones.
constexpr int32_t kCompletePlainStyles = 1;
// These are bits and can be set together: 3 completes both kinds of style, and with neither bit
// set the completion step returns before it reads anything.
constexpr int32_t kCompleteSpecialStyles = 2;

using Read = std::function<int32_t(ZTObjArr &)>;

// Reads into a scratch list and moves it over, last row first.
int32_t Move(const Read &read, ZTObjArr &rows) {
    // A failing read leaves rows untouched, because whatever it had collected is still in the
    // scratch list.
    ZTObjArr list;
    int32_t rc = read(list);
    return rc ? rc : rows.TakeAll(list);
}

// Keeps the order of first appearance, so 7, 3, 7 gives 7, 3. Both uses here pass a keyOf that
// casts without a check, so rows must hold only the class it expects.
std::vector<int32_t> DistinctKeys(const ZTObjArr &rows, int32_t (*keyOf)(const ZTObject *)) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t key = keyOf(rows.GetAt(i));
        if (std::find(out.begin(), out.end(), key) == out.end())
            out.push_back(key);
    }
    return out;
}

// The row that serves as the source of style s's missing rows: its row of the main type, else
// the one of the smallest variant type. Variant types the style already has leave missing.
stlData SourceOf(const ZTObjArr &styles, int32_t s, int32_t mainType, std::vector<int32_t> &missing) {
    // A stlkvtkeyi of 0 means that no row has been taken yet. If the style has no row at all, this
    // blank row is returned, and the caller notices it by stlkeyi 0.
    stlData source;
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        const auto *row = dynamic_cast<const stlData *>(styles.GetAt(i));
        if (!row || row->stlkeyi != s)
            continue;
        // Done for every row of the style, not just for the one chosen as source, so that missing
        // ends up with exactly the types that have no row.
        missing.erase(std::remove(missing.begin(), missing.end(), row->stlkvtkeyi), missing.end());
        // With mainType 5 and rows of types 7, 3, 5, 2 the source goes from 7 to 3 to 5 and stays
        // there: a smaller type replaces it only until the main type's row is found.
        if (source.stlkvtkeyi == 0 || row->stlkvtkeyi == mainType ||
            (source.stlkvtkeyi != mainType && row->stlkvtkeyi < source.stlkvtkeyi))
            source = *row;
    }
    return source;
}

} // namespace load_doc_template_mgr_impl

using namespace load_doc_template_mgr_impl;

int32_t LoadDocTemplateMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (Cache())
        Cache()->Clear();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const vgbKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        // LoadTemplateRows can leave part of a graph behind when it fails, so the list is emptied
        // here, which gives up the rows of earlier keys as well.
        if (const int32_t rc = LoadTemplateRows(*key, rows)) {
            rows.Reset(0);
            return rc;
        }
    }
    return 0;
}

// The first nonzero code ends the work, and rows then keeps what was added so far; a direct caller
// has to deal with that itself. The read functions refer to locals of this method, so the list of
// them must not outlive the call.
int32_t LoadDocTemplateMgrImpl::LoadTemplateRows(const vgbKeyObj &key, ZTObjArr &rows) {
    ZTUnknown *context = Registry();
    vgbData docTemplate;
    int32_t rc = ClientVgbMgr(context).LoadByKey(key, docTemplate);
    // A read that finds nothing without saying so is the same missing row.
    if (rc == 0 && (key.vgbkeyi == 0 || docTemplate.vgbkeyi != key.vgbkeyi))
        rc = VESKNGERR_VGB_NOT_IN_DB;
    if (rc == 0)
        rc = rows.Add(docTemplate);
    if (rc)
        return rc;

    // The template's own blob is optional.
    bloData blob;
    // The row found is compared with all three parts of the key, so a read that returns 0 without
    // a match adds nothing and is no error. Only the not-found code is turned into 0; another
    // failure stays in rc and keeps the reads below from starting.
    rc = ClientBloMgr(context).LoadByKey(bloKeyObj(key.vgbkeyi, 0, 0), blob);
    if (rc == 0 && blob.bloobjkeyi == key.vgbkeyi && blob.blotyps == 0 && blob.blokavkeyi == 0)
        rc = rows.Add(blob);
    else if (rc == VESKNGERR_BLO_NOT_IN_DB)
        rc = 0;

    // Filled by two of the reads below and used by later ones. Copies are needed because Move
    // takes the rows out of the scratch list as soon as the read is done.
    ZTObjArr compTemplates, styles;
    std::vector<load_doc_template_mgr_impl::Read> reads = {
        [&](ZTObjArr &out) { return ClientTvdMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientThiMgr(context).LoadByVgb(key, out, 1); },
        [&](ZTObjArr &out) {
            const int32_t read = ClientKypMgr(context).LoadByVgb(key, out);
            return read ? read : compTemplates.CopyFrom(out);
        },
        [&](ZTObjArr &out) { return ClientTczMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientPvgMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientRafMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientRkpMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientRkrMgr(context).LoadByVgb(key, out); },
        [&](ZTObjArr &out) { return ClientRozMgr(context).LoadByVgb(key, out); },
    };
    for (const int16_t trees : kTemplateTrees) {
        // trees is captured by value because the loop variable is gone by the time the function
        // runs; the locals captured by reference still exist then.
        reads.push_back([&, trees](ZTObjArr &out) {
            return ClientHirMgr(context).LoadByMaster(key.vgbkeyi, load_doc_template_mgr_impl::kTemplateMaster, trees,
                                                      out);
        });
        reads.push_back([&, trees](ZTObjArr &out) {
            return ClientOhzMgr(context).LoadByHirMaster(key.vgbkeyi, load_doc_template_mgr_impl::kTemplateMaster,
                                                         trees, out);
        });
    }
    reads.push_back([&](ZTObjArr &out) {
        const int32_t read = ClientStlMgr(context).LoadByVgb(key, out);
        return read ? read : styles.CopyFrom(out);
    });
    // Has to come after the styles read, whose copy it works on. It delivers only newly inserted
    // rows, since the existing ones are in the result already.
    reads.push_back([&](ZTObjArr &out) {
        if ((docTemplate.vgbflgi & (kCompletePlainStyles | kCompleteSpecialStyles)) == 0)
            return 0;
        ZTObjArr variantTypes;
        int32_t step = ClientKvtMgr(context).LoadKeysByKty(ktyKeyObj(docTemplate.vgbktykeyi), variantTypes);
        ktyData type;
        if (step == 0)
            step = ClientKtyMgr(context).LoadByKey(ktyKeyObj(docTemplate.vgbktykeyi), type);
        // A template whose catalogue type is 0 or has no row fails the load here, but only if one
        // of the completion flags is set.
        if (step == 0 && (docTemplate.vgbktykeyi == 0 || type.ktykeyi != docTemplate.vgbktykeyi))
            step = VESKNGERR_KTY_NOT_IN_DB;
        if (step)
            return step;
        // Without a main type of its own, the smallest of the type's variant types.
        int32_t mainType = type.ktykvtkeyi;
        // Variant types 8, 3, 5 give 3. Without any variant type the value stays 0, and
        // CompleteStyleVariants then inserts nothing.
        if (mainType == 0)
            for (int32_t i = 0; i < variantTypes.GetCount(); ++i) {
                const int32_t k = static_cast<const kvtKeyObj *>(variantTypes.GetAt(i))->kvtkeyi;
                if (mainType == 0 || k < mainType)
                    mainType = k;
            }
        return CompleteStyleVariants(styles, variantTypes, kvtKeyObj(mainType),
                                     docTemplate.vgbflgi & kCompletePlainStyles ? 1 : 0,
                                     docTemplate.vgbflgi & kCompleteSpecialStyles ? 1 : 0, out);
    });
    reads.push_back([&](ZTObjArr &out) { return ClientRasMgr(context).LoadByVgb(key, out); });
    reads.push_back([&](ZTObjArr &out) { return ClientRfpMgr(context).LoadByVgb(key, out); });
    // Has to come after the component templates read, which fills compTemplates. Rows sharing a
    // kypkeyi are reduced to one owner, so that its formats are not read twice.
    reads.push_back([&](ZTObjArr &out) {
        int32_t read = 0;
        const std::vector<int32_t> owners =
            DistinctKeys(compTemplates, [](const ZTObject *row) { return static_cast<const kypData *>(row)->kypkeyi; });
        // All calls share one out list, so LoadByMaster has to append to it rather than replace
        // its content.
        for (size_t i = 0; read == 0 && i < owners.size(); ++i)
            read = ClientPlfMgr(context).LoadByMaster(kComponentTemplateFormats, owners[i], out);
        return read
                   ? read
                   : ClientPlfMgr(context).LoadByMaster(load_doc_template_mgr_impl::kTemplateFormats, key.vgbkeyi, out);
    });

    // rc still carries the outcome of the blob step, so a failure there skips all of these reads.
    for (size_t i = 0; rc == 0 && i < reads.size(); ++i)
        rc = Move(reads[i], rows);
    return rc;
}

// Finds the qualifying styles first, then inserts a copy of the source row for each variant type a
// style lacks. The list styles itself is not extended; the new rows appear in out alone.
int32_t LoadDocTemplateMgrImpl::CompleteStyleVariants(const ZTObjArr &styles, const ZTObjArr &variantTypes,
                                                      const kvtKeyObj &mainType, int32_t plainStyles,
                                                      int32_t specialStyles, ZTObjArr &out) {
    out.Reset(0);
    // Without a flag, a style, a variant type or a main type the call ends with 0 and an empty
    // out, before any transaction is started.
    if ((plainStyles == 0 && specialStyles == 0) || styles.GetCount() == 0 || variantTypes.GetCount() == 0 ||
        mainType.kvtkeyi == 0)
        return 0;
    const std::vector<int32_t> types =
        DistinctKeys(variantTypes, [](const ZTObject *key) { return static_cast<const kvtKeyObj *>(key)->kvtkeyi; });
    std::vector<int32_t> qualifying;
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        const auto *row = dynamic_cast<const stlData *>(styles.GetAt(i));
        // stlcsts is judged row by row, and one matching row brings in the whole style. Each style
        // is listed once however many rows it has, otherwise its missing rows would be inserted
        // again.
        if (row && (row->stlcsts == 0 ? plainStyles : specialStyles) &&
            std::find(qualifying.begin(), qualifying.end(), row->stlkeyi) == qualifying.end())
            qualifying.push_back(row->stlkeyi);
    }
    // The rows of one load go in together: a failure leaves no half-completed styles behind.
    const int32_t rc = RunInSessionTransaction(Registry(), {"stl"}, [&]() {
        ClientStlMgr stl(Registry());
        for (const int32_t s : qualifying) {
            // Every style starts from the full list, from which SourceOf strikes the types it has.
            // With types 1, 2, 3 and rows for 1 and 3, only a row for 2 is inserted.
            std::vector<int32_t> missing = types;
            stlData source = SourceOf(styles, s, mainType.kvtkeyi, missing);
            if (missing.empty() || source.stlkeyi == 0)
                continue;
            for (const int32_t k : missing) {
                // Only the variant type is set anew for each insert; the other fields carry over
                // from the source row.
                source.stlkvtkeyi = k;
                if (const int32_t rc = stl.InsertChecked(source))
                    return rc;
                if (const int32_t rc = out.Add(source))
                    return rc;
            }
        }
        return 0;
    });
    // Rows collected before the failure would stand for inserts that were not kept.
    if (rc)
        out.Reset(0);
    return rc;
}
