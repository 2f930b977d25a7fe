/*
 * Finds loaded templates in the object stores, builds name lists of templates for a catalogue, a
 * cluster or a catalogue type, and creates new templates. The list methods share one path: fetch
 * the keys, read a row for each, let AddListed filter and label it, and let Finish sort the list
 * or empty it after a failure. Rows come from the read-only store when the template is loaded
 * there, which spares a database read. CreateTemplate inserts the row, and CreateAndLoadTemplate
 * builds on it by opening the new template for editing through LoadTemplate.
 */
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

namespace doc_template_mgr_impl {

constexpr int32_t kGeneralTemplateLabel = 0x500D1; // " <General Template>"

// The cast is unchecked: the array must hold vgbKeyObj entries and i must be below its count,
// which the callers test first.
int32_t KeyAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const vgbKeyObj *>(keys.GetAt(i))->vgbkeyi;
}

// The catalogue type's own template, 0 without one.
int32_t GeneralTemplateOf(ZTUnknown *context, int32_t catalogType) {
    vgbKeyObj general;
    ClientCatalogTypeMgr(context).GetGeneralTemplate(ktyKeyObj(catalogType), general);
    return general.vgbkeyi;
}

// Sorted by name on success; a failed list is left empty with an empty key array.
int32_t Finish(int32_t rc, LBArray2 &names, ZTObjArr *special) {
    // The sort has to come before the check below, because a failing sort also counts as a failure
    // and must empty the lists.
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc != 0) {
        names.Clear();
        if (special)
            special->Reset(0);
    }
    return rc;
}

// The keys emptied before the query and again when it fails.
template <class Query> int32_t QueryKeys(ZTObjArr &keys, Query query) {
    // The query is expected to fill this same array; the lambdas below capture it by reference.
    // Without this reset, keys from an earlier call would mix with the new ones.
    keys.Reset(0);
    const int32_t rc = query();
    if (rc)
        keys.Reset(0);
    return rc;
}

// A listed template: a special one's key goes to the key array, and its entry is left out
// when special templates are excluded.
int32_t AddListed(LBArray2 &names, const vgbData &row, int32_t general, const ZTWString &label,
                  int32_t excludeSpecial, ZTObjArr *special) {
    // The key is recorded before the exclusion test, so a caller that hides special templates
    // still learns which ones exist. With excludeSpecial set, a row with key 12 and vgbspes 1 puts
    // 12 into the key array, adds no name and returns 0.
    const bool isSpecial = row.vgbspes != 0;
    if (isSpecial && special) {
        if (const int32_t rc = special->Add(vgbKeyObj(row.vgbkeyi)))
            return rc;
    }
    if (excludeSpecial && isSpecial)
        return 0;
    // With general 7, row 7 is listed under the label and row 8 under its own vgbbezc; both
    // entries carry their row key. The test for 0 keeps the label unused when the catalogue type
    // has no template of its own.
    return names.Add(general != 0 && row.vgbkeyi == general ? label : row.vgbbezc, row.vgbkeyi);
}

} // namespace doc_template_mgr_impl

using namespace doc_template_mgr_impl;

DocTemplateMgrImpl::DocTemplateMgrImpl(ZTUnknown *context) : MgrImplBase(context) {
    m_synchronised.Reset(0);
}

// Counts no reference of its own, so the pointer is good only while the store keeps the object. An
// object of another class under the key gives null, just like a missing one.
DocTemplate *DocTemplateMgrImpl::FindTemplate(const vgbKeyObj &key, int32_t edit) {
    ObjectMgr store(Registry(), edit ? DocTemplate::kEditingCache : DocTemplate::kReadOnlyCache);
    return dynamic_cast<DocTemplate *>(store.Find(key));
}

int32_t DocTemplateMgrImpl::GetCatalogTemplateKeys(const katKeyObj &catalog, ZTObjArr &keys) {
    return QueryKeys(keys, [&] { return ClientVgbMgr(Registry()).LoadKeysByKat(catalog, keys); });
}

int32_t DocTemplateMgrImpl::GetClusterTemplateKeys(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                   ZTObjArr &keys) {
    return QueryKeys(keys, [&] { return ClientVgbMgr(Registry()).LoadKeysByKtyClt(catalogType, cluster, keys); });
}

int32_t DocTemplateMgrImpl::GetCatalogTypeTemplateKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return QueryKeys(keys, [&] { return ClientVgbMgr(Registry()).LoadKeysByKty(catalogType, keys); });
}

// Looks in the read-only store only: changes still pending in the editing store do not show up in
// the lists.
int32_t DocTemplateMgrImpl::ReadRow(int32_t key, vgbData &row) {
    if (const DocTemplate *loaded = FindTemplate(vgbKeyObj(key), 0)) {
        row = loaded->GetData();
        return 0;
    }
    return ClientVgbMgr(Registry()).LoadByKey(vgbKeyObj(key), row);
}

int32_t DocTemplateMgrImpl::ListTemplates(const ZTObjArr &keys, int32_t general, LBArray2 &names,
                                          int32_t excludeSpecial, ZTObjArr *special) {
    const ZTWString label = GetTextById(kGeneralTemplateLabel);
    int32_t rc = 0;
    // Stops at the first failure and may leave names half filled; the callers pass the code on to
    // Finish, which clears them.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        vgbData row;
        rc = ReadRow(doc_template_mgr_impl::KeyAt(keys, i), row);
        if (rc == 0)
            rc = AddListed(names, row, general, label, excludeSpecial, special);
    }
    return rc;
}

int32_t DocTemplateMgrImpl::ListCatalogTemplates(const katKeyObj &catalog, LBArray2 &names) {
    names.Clear();
    katData catalogRow;
    int32_t rc = ClientKatMgr(Registry()).LoadByKey(catalog, catalogRow, 0);
    if (rc)
        return Finish(rc, names, nullptr);
    // The catalogue has to be read first, since its own template hangs off the catalogue type
    // named in that row.
    const int32_t general = GeneralTemplateOf(Registry(), catalogRow.katktykeyi);
    ZTObjArr keys;
    rc = GetCatalogTemplateKeys(catalog, keys);
    if (rc == 0)
        rc = ListTemplates(keys, general, names, 0, nullptr);
    return Finish(rc, names, nullptr);
}

int32_t DocTemplateMgrImpl::ListClusterTemplates(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                 LBArray2 &names, int32_t excludeSpecial, ZTObjArr *special) {
    names.Clear();
    if (special)
        special->Reset(0);
    const int32_t general = GeneralTemplateOf(Registry(), catalogType.ktykeyi);
    ZTObjArr keys;
    int32_t rc = GetClusterTemplateKeys(catalogType, cluster, keys);
    if (rc == 0)
        rc = ListTemplates(keys, general, names, excludeSpecial, special);
    return Finish(rc, names, special);
}

int32_t DocTemplateMgrImpl::ListCatalogTypeTemplates(const ktyKeyObj &catalogType, LBArray2 &names,
                                                     int32_t excludeSpecial, ZTObjArr *special) {
    names.Clear();
    if (special)
        special->Reset(0);
    const int32_t general = GeneralTemplateOf(Registry(), catalogType.ktykeyi);
    const ZTWString label = GetTextById(kGeneralTemplateLabel);
    ZTObjArr keys;
    int32_t rc = GetCatalogTypeTemplateKeys(catalogType, keys);
    ClientCluMgr clusters(Registry());
    // The rc test comes first so that a failed key query is not followed by a count. Only a type
    // with clusters gets the visibility filter below.
    const bool hasClusters = rc == 0 && clusters.CountByKty(catalogType) > 0;
    ZTObjArr mine;
    if (hasClusters) {
        ZTWString user;
        DataBaseMgr(Registry()).GetUserName(user);
        rc = clusters.LoadKeysByKtyForUser(catalogType, bnuKeyObj(user), mine);
    }
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        vgbData row;
        rc = ReadRow(doc_template_mgr_impl::KeyAt(keys, i), row);
        if (rc)
            break;
        // A template with cluster key 0 is shown to everyone, the others only to users of their
        // cluster. If the user has clusters 3 and 5, templates of clusters 0 and 3 are listed and
        // one of cluster 4 is left out; a user without clusters sees just those with 0.
        bool visible = !hasClusters || row.vgbcltkeyi == 0;
        for (int32_t c = 0; c < mine.GetCount() && !visible; ++c)
            visible = static_cast<const cltKeyObj *>(mine.GetAt(c))->cltkeyi == row.vgbcltkeyi;
        if (visible)
            rc = AddListed(names, row, general, label, excludeSpecial, special);
    }
    return Finish(rc, names, special);
}

int32_t DocTemplateMgrImpl::CreateTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                           const ZTWString &name, int32_t makeDefault, vgbKeyObj &key) {
    vgbData row;
    row.vgbbezc = name;
    row.vgbktykeyi = catalogType.ktykeyi;
    row.vgbcltkeyi = cluster.cltkeyi;
    ZTObjArr keys;
    if (const int32_t rc = ClientVgbMgr(Registry()).Insert(row, keys))
        return rc;
    // Success without a usable key: key keeps what the caller passed in, so a caller has to test
    // it as well as the return code.
    if (keys.GetCount() == 0 || doc_template_mgr_impl::KeyAt(keys, 0) == 0)
        return 0;
    key = vgbKeyObj(doc_template_mgr_impl::KeyAt(keys, 0));
    if (!makeDefault)
        return 0;
    // The row is inserted and key is set by now, so a failure here returns an error code together
    // with a filled key.
    return ClientCatalogTypeMgr(Registry()).SetGeneralTemplate(catalogType, key);
}

int32_t DocTemplateMgrImpl::CreateAndLoadTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster,
                                                  const ZTWString &name, int32_t makeDefault, DocTemplate **loaded) {
    if (loaded)
        *loaded = nullptr;
    vgbKeyObj key;
    if (const int32_t rc = CreateTemplate(catalogType, cluster, name, makeDefault, key))
        return rc;
    if (key.vgbkeyi == 0)
        return VESKNGERR_VGB_NOTFOUND;
    DocTemplate *made = nullptr;
    // Loads for editing, which takes a reference and the edit lock. Both are held after success
    // even if the caller passed no pointer, and a ReleaseTemplate with edit set gives them back.
    const int32_t rc = LoadTemplate(key, 1, nullptr, &made);
    if (rc == 0 && loaded)
        *loaded = made;
    return rc;
}
