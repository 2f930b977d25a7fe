/*
 * Gathers the database rows that belong to one document file or to one element and hands them back
 * in a single array, out. The document path runs inside a transaction, because it also writes rows
 * the document still lacks: pages, a first workflow status and page elements. It starts from the
 * file, goes to its variant and document rows, then to the elements on the page range, and from
 * their keys to components and other dependents. The two element paths start from an element key
 * and share the same dependents methods. Each step needs the keys found by the step before it, and
 * when a load fails out is emptied, so a caller gets a full set of rows or none.
 */
#include "managers/domain/documents/DocumentRowCollector.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/proxies/ClientPezMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/proxies/ClientRfaMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace document_row_collector {

constexpr int16_t kDocumentObjectType = 150;
// Both values are compared with protyps. Groups have their assignment rows loaded as well, and
// page elements are created where a catalogue variant has none.
constexpr int16_t kGroupElement = 1;
constexpr int16_t kPageElement = 2;
constexpr int32_t kPageElementName = 0x50012; // "Page element"

// A query reads into an array of its own; its rows then move to out without copies.
template <class Query> int32_t Gather(ZTObjArr &out, Query query) {
    ZTObjArr rows;
    // The query may also fail after it has read rows, for instance while a lambda collects keys
    // from them; those rows are then dropped and out stays as it was.
    int32_t rc = query(rows);
    if (rc == 0)
        rc = out.TakeAll(rows);
    return rc;
}

// The first key column of every row, each once, into a sorted list.
int32_t AddFirstKeys(const ZTObjArr &rows, ZTKeyArr &keys) {
    int32_t rc = 0;
    // First keys 7, 9, 7 leave 7 and 9 in the list. Keys that were in it before the call stay.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(rows.GetAt(i)));
    return rc;
}

// The catalogue of the first document or element row already collected, 0 without one.
int32_t CatalogOfCollected(const ZTObjArr &out) {
    for (int32_t i = 0; i < out.GetCount(); ++i) {
        // The class id is checked before the cast, since out mixes rows of many types. The first
        // document or element row decides, even if its catalogue key is 0.
        const ZTObject *row = out.GetAt(i);
        if (row->GetClassId() == dokData::kClassId)
            return static_cast<const dokData *>(row)->dokkatkeyi;
        if (row->GetClassId() == proData::kClassId)
            return static_cast<const proData *>(row)->prokatkeyi;
    }
    return 0;
}

// The raster field the configuration gives new page elements; 0 when it says nothing.
int16_t PageElementRasterField(ZTUnknown *factory) {
    ZTWConfig *config = nullptr;
    // The return codes of the configuration calls are not used: without a section, config stays
    // null and the field number stays 0, and creating the page element goes on.
    ClientCentralConfigMgr(factory).GetSection("VESK", config, 0);
    int16_t field = 0;
    if (config) {
        config->SetSectionA("Elements", 0);
        config->GetShort("PageElementRasterFieldNumber", field, 0);
    }
    return field;
}

} // namespace document_row_collector

using namespace document_row_collector;

void DocumentRowCollector::ClearObjectCache() {
    // The cache belongs to the current factory, which is looked up on each call; with no current
    // factory nothing is done.
    if (DataModelFactory *factory = DataModelFactory::GetCurrent())
        factory->ClearCache();
}

int32_t DocumentRowCollector::CreatePageElements(proData &row, const ZTKeyArr &variants, ZTObjArr &out) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        // One row object serves every insert and only its variant key changes, so a prokeyi it
        // holds after the first insert carries over to the next ones. The first failure ends the
        // loop; variants already written are left for the caller's transaction to undo.
        row.prokavkeyi = variants.GetAt(i);
        rc = ClientProMgr(m_factory).InsertChecked(row);
        if (rc == 0)
            rc = out.Add(row);
    }
    return rc;
}

int32_t DocumentRowCollector::CollectDocumentVariantRows(int32_t dvfKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out,
                                                         int32_t restrict) {
    // Rows cached by earlier work are dropped before the first read, so the load does not build on
    // them.
    ClearObjectCache();
    // Pages, a first status entry and page elements written on the way must not outlive a
    // load that fails afterwards.
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(m_factory).NewTransaction());
    // Without a transaction object nothing is read or written, and the caller gets ALLOCERR.
    int32_t rc = guard ? guard->Begin() : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = CollectVariantRows(dvfKey, kavKey, pavKey, out, restrict);
    if (guard) {
        // The flag is 1 after a failure, which rolls back, and 0 after success. The first error is
        // the one reported; if the load succeeded but ending the transaction fails, that error
        // becomes the result and the collected rows are dropped below too.
        const int32_t ended = guard->End(rc != 0);
        if (rc == 0)
            rc = ended;
    }
    if (rc) {
        // Rows written before the rollback may sit in the row cache.
        ClearObjectCache();
        // This empties the whole array, including rows the caller had put there before the call.
        out.Reset(0);
    }
    return rc;
}

// Runs inside the transaction of CollectDocumentVariantRows. Its many early returns leave out
// partly filled and written rows in place, and rely on that caller to undo both.
int32_t DocumentRowCollector::CollectVariantRows(int32_t dvfKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out,
                                                 int32_t restrict) {
    // With no variant given there is nothing to restrict to, so the load turns into an
    // unrestricted one.
    if (kavKey == 0)
        restrict = 0;
    // This is the variant filter for the queries below, where 0 sets none. With kavKey 12 it is 12
    // in a restricted load and 0 otherwise.
    const int32_t selected = restrict ? kavKey : 0;

    dvfData file;
    int32_t rc = ClientDvfMgr(m_factory).LoadByKey(dvfKeyObj(dvfKey), file, 0);
    if (rc)
        return rc;
    // The file's own variant can differ from the selected one. The steps below that compare the
    // two exist for that case.
    const int32_t fileKav = file.dvfkavkeyi;
    dvaData variant;
    // A load can return 0 and still leave the row empty, so a key of 0 counts as not found. The
    // document row below is tested the same way.
    rc = ClientDvaMgr(m_factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant);
    if (rc == 0 && variant.dvakeyi == 0)
        rc = VESKNGERR_DVA_NOT_IN_DB;
    if (rc)
        return rc;
    const int32_t dokKey = variant.dvadokkeyi;

    // Document rows: catalogue, page range and the catalogue variants to complete.
    int32_t katKey = 0, first = 0, last = 0;
    // A work list used twice: first whole, to complete the pages, then with each variant struck
    // out that has a page element. What remains gets a new one, so the page step has to come
    // before the striking.
    ZTKeyArr variants;
    variants.SetSorted(1);
    if (!restrict) {
        ZTObjArr documents;
        rc = ClientDokMgr(m_factory).LoadByDocVariant(dvaKeyObj(variant.dvakeyi), documents);
        if (rc == 0 && documents.GetCount() == 0)
            rc = VESKNGERR_DOK_NOT_IN_DB;
        if (rc)
            return rc;
        // The first row supplies the catalogue and the page range for the entire load. All of this
        // is read before TakeAll moves the rows out of the array.
        const auto *head = static_cast<const dokData *>(documents.GetAt(0));
        katKey = head->dokkatkeyi;
        first = head->doksnei;
        last = head->doksnli;
        for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i)
            rc = variants.AddUnique(static_cast<const dokData *>(documents.GetAt(i))->dokkavkeyi);
        if (rc == 0)
            rc = out.TakeAll(documents);
    } else {
        dokData document;
        // The row is read in the file's variant, not the selected one, so the list of variants to
        // complete holds just that single key.
        rc = ClientDokMgr(m_factory).LoadByKey(dokKeyObj(dokKey, fileKav), document, 0);
        if (rc == 0 && document.dokkeyi == 0)
            rc = VESKNGERR_DOK_NOT_IN_DB;
        if (rc)
            return rc;
        katKey = document.dokkatkeyi;
        first = document.doksnei;
        last = document.doksnli;
        rc = variants.AddUnique(document.dokkavkeyi);
        if (rc == 0)
            rc = out.Add(document);
    }
    if (rc)
        return rc;

    // A print variant passed by the caller wins over the catalogue's own. It is settled here once,
    // before the element queries need it.
    if (pavKey == 0 && katKey != 0) {
        katData catalog;
        rc = ClientKatMgr(m_factory).LoadByKey(katKeyObj(katKey), catalog, 0);
        if (rc)
            return rc;
        pavKey = catalog.katpavkeyi;
    }

    rc = out.Add(variant);
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            return ClientDvfMgr(m_factory).LoadByDocVariant(dvaKeyObj(variant.dvakeyi), 1, rows);
        });
    if (rc)
        return rc;

    // Pages: every page of the range in every catalogue variant of the list has its row.
    {
        ZTObjArr pages;
        // The rows are read before the loops so that they can serve as the lookup for what is
        // missing. Rows added in the loops join the same array and reach out together with the
        // loaded ones.
        rc = ClientDpgMgr(m_factory).LoadByDocument(dokKeyObj(dokKey, 0), pages);
        const ZTDataSetKeyComparator byKey;
        for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
            for (int32_t page = first; rc == 0 && page <= last; ++page) {
                // Page rows are numbered from the document's start: a range of 12 to 15 gives the
                // indexes 0 to 3.
                const auto index = static_cast<int16_t>(page - first);
                if (pages.FindWith(dpgKeyObj(dokKey, variants.GetAt(v), index), &byKey) >= 0)
                    continue;
                dpgData missing;
                missing.dpgdokkeyi = dokKey;
                missing.dpgkavkeyi = variants.GetAt(v);
                missing.dpgsnrs = index;
                rc = ClientDpgMgr(m_factory).Insert(missing);
                if (rc == ZTErr::SQL_NOUNIQ) {
                    // Another client wrote the page's row since the read (two first openings of
                    // the document at once): its row is the page's.
                    rc = ClientDpgMgr(m_factory).LoadByKey(dpgKeyObj(dokKey, variants.GetAt(v), index), missing);
                }
                // After a lost race this adds the row read back from the database, not the one
                // whose insert was refused.
                if (rc == 0)
                    rc = pages.Add(missing);
            }
        }
        if (rc == 0)
            rc = out.TakeAll(pages);
    }
    if (rc)
        return rc;

    // Workflow state: the document's workflow object in the file's catalogue variant and its
    // status history, which starts with the current status when it is empty.
    wobData workflow;
    bool haveWorkflow = false;
    if (!restrict) {
        ZTObjArr objects;
        rc = ClientWobMgr(m_factory).LoadByObjectType(dokKey, kDocumentObjectType, objects);
        for (int32_t i = 0; rc == 0 && !haveWorkflow && i < objects.GetCount(); ++i) {
            const auto *row = static_cast<const wobData *>(objects.GetAt(i));
            if (row->wobvarkeyi == fileKav) {
                // The row is copied, since TakeAll below moves the objects out of the array while
                // the status step still needs the key and the current status. The first object in
                // the file's variant is taken.
                workflow = *row;
                haveWorkflow = true;
            }
        }
        if (rc == 0)
            rc = out.TakeAll(objects);
    } else {
        rc = ClientWobMgr(m_factory).LoadByObject(dokKey, fileKav, kDocumentObjectType, workflow);
        // A successful query may have found no object; a key of 0 shows that, and then neither the
        // object nor a status is collected.
        haveWorkflow = rc == 0 && workflow.wobkeyi != 0;
        if (haveWorkflow)
            rc = out.Add(workflow);
    }
    // Statuses are read for this one object. An unrestricted load also returns the workflow
    // objects of other variants, but without their statuses.
    if (rc == 0 && haveWorkflow) {
        ZTObjArr statuses;
        rc = ClientWfsMgr(m_factory).LoadByWob(wobKeyObj(workflow.wobkeyi), statuses);
        if (rc == 0 && statuses.GetCount() == 0) {
            wfsData entry;
            entry.wfswobkeyi = workflow.wobkeyi;
            entry.wfsstakeys = workflow.wobstakeys;
            rc = ClientWfsMgr(m_factory).Insert(entry);
            if (rc == 0)
                rc = statuses.Add(entry);
        }
        if (rc == 0)
            rc = out.TakeAll(statuses);
    }
    if (rc)
        return rc;

    // The rows of level 0 come before those of level 1 in out, and an error at level 0 skips level
    // 1.
    for (int16_t level = 0; rc == 0 && level <= 1; ++level)
        rc = Gather(out, [&](ZTObjArr &rows) {
            return ClientDveMgr(m_factory).LoadByDocumentLevel(dokKeyObj(dokKey, 0), level, rows);
        });
    if (rc == 0)
        rc = Gather(
            out, [&](ZTObjArr &rows) { return ClientRfaMgr(m_factory).LoadByDok(dokKeyObj(dokKey, fileKav), rows); });
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientKorMgr(m_factory).LoadByDvf(dvfKeyObj(dvfKey), rows); });
    if (rc)
        return rc;

    // Elements of the catalogue on the document's pages.
    ZTKeyArr elements, groups;
    // Keys are kept once, however many variants an element has rows in, so the queries by key list
    // below ask for each element a single time.
    elements.SetSorted(1);
    groups.SetSorted(1);
    int32_t pageElement = 0;
    {
        ZTObjArr onPages, only;
        // The list stays empty without a selected variant, and the page query then gets no variant
        // to narrow it.
        if (selected != 0)
            rc = only.Add(kavKeyObj(selected));
        if (rc == 0)
            rc = ClientProMgr(m_factory).LoadByKatPages(katKeyObj(katKey), only, first, last, onPages);
        // A page element of another document still goes into elements and out, but it neither
        // supplies the shared key nor strikes a variant from the list.
        for (int32_t i = 0; rc == 0 && i < onPages.GetCount(); ++i) {
            const auto *row = static_cast<const proData *>(onPages.GetAt(i));
            // Only this document's own page element counts: a document sharing the pages has
            // its own, under another master.
            if (row->protyps == kPageElement && row->promaskeyi == dokKey) {
                if (pageElement == 0)
                    pageElement = row->prokeyi;
                variants.RemoveKey(row->prokavkeyi);
            } else if (row->protyps == kGroupElement) {
                rc = groups.AddUnique(row->prokeyi);
            }
            if (rc == 0)
                rc = elements.AddUnique(row->prokeyi);
        }
        if (rc == 0)
            rc = out.TakeAll(onPages);
    }
    // The page query was narrowed to the selected variant, so it cannot show the page element in
    // the file's variant. With selected 12 and file variant 3, variants holds 3; without this step
    // 3 would stay in the list and get a second page element.
    if (rc == 0 &&restrict && fileKav != selected) {
        ZTObjArr own;
        rc = ClientProMgr(m_factory).LoadPageElement(dokKeyObj(dokKey, fileKav), own);
        if (rc == 0 && own.GetCount() > 0) {
            const auto *row = static_cast<const proData *>(own.GetAt(0));
            variants.RemoveKey(row->prokavkeyi);
            // If the page query already found the key, it is in elements and only the row of the
            // file's variant is added to out.
            if (pageElement == 0) {
                pageElement = row->prokeyi;
                rc = elements.AddUnique(pageElement);
            }
            if (rc == 0)
                rc = out.TakeAll(own);
        }
    }
    // Filled just when a restricted load selects another variant than the file's. The layout and
    // component queries then run again for this one element in the file's variant; otherwise the
    // list stays empty and those steps are skipped.
    ZTKeyArr filePageElement;
    if (rc == 0 && pageElement != 0 &&restrict && selected != fileKav)
        rc = filePageElement.Add(pageElement);
    if (rc)
        return rc;

    // A page element for every catalogue variant still without one, all under one key. A
    // restricted load saw only its own variants: the key may exist in another one.
    if (rc == 0 && variants.GetCount() > 0 && pageElement == 0 &&restrict) {
        ZTObjArr masters, keys;
        rc = masters.Add(dokKeyObj(dokKey, fileKav));
        if (rc == 0)
            rc = ClientProMgr(m_factory).LoadKeysByMasList(masters, keys);
        if (rc == 0 && keys.GetCount() > 0)
            pageElement = SqlFirstKey(keys.GetAt(0));
    }
    if (rc == 0 && variants.GetCount() > 0) {
        proData page;
        // A key of 0 at this point means that none of the lookups above found a page element of
        // this document.
        page.prokeyi = pageElement;
        page.prokatkeyi = katKey;
        page.proetykeyi = 0;
        page.promaskeyi = dokKey;
        page.probezc = GetTextById(kPageElementName);
        page.prokopi = 0;
        page.provnrs = 1;
        // The element spans the document's whole range, the same one the page query above asks
        // for.
        page.prosnei = first;
        page.prosnli = last;
        page.proptys = 2;
        page.protyps = kPageElement;
        page.prorfns = PageElementRasterField(m_factory);
        rc = CreatePageElements(page, variants, out);
    }
    if (rc == 0 && groups.GetCount() > 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientPpzMgr(m_factory).LoadByProList(groups, selected, rows); });

    // Takes the caller's kavKey, not the filter: an unrestricted load with kavKey 12 reads these
    // dependents for 12, but the layout rows below for 0.
    if (rc == 0)
        rc = CollectElementDependents(elements, kavKey, pavKey, out);
    if (rc == 0)
        rc = CollectElementLayoutRows(elements, selected, out);
    if (rc == 0 && filePageElement.GetCount() > 0)
        rc = CollectElementLayoutRows(filePageElement, fileKav, out);
    if (rc)
        return rc;

    ZTKeyArr components, fileComponents;
    components.SetSorted(1);
    fileComponents.SetSorted(1);
    rc = Gather(out, [&](ZTObjArr &rows) {
        // The component keys are read inside the lambda, while the rows are still in its array;
        // afterwards Gather moves them to out.
        int32_t err = ClientKomMgr(m_factory).LoadByProList(elements, selected, rows);
        return err ? err : AddFirstKeys(rows, components);
    });
    if (rc == 0 && filePageElement.GetCount() > 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            int32_t err = ClientKomMgr(m_factory).LoadByProList(filePageElement, fileKav, rows);
            return err ? err : AddFirstKeys(rows, fileComponents);
        });

    if (rc == 0)
        rc = CollectComponentDependents(components, selected, 1, out);
    // The same components are read again in the file's variant. The article assignments are left
    // out, because their query takes no variant and would return the same rows twice.
    if (rc == 0 &&restrict && fileKav != selected)
        rc = CollectComponentDependents(components, fileKav, 0, out);
    if (rc == 0 && fileComponents.GetCount() > 0) {
        rc = CollectComponentDependents(fileComponents, fileKav, 0, out);
        if (rc == 0)
            rc = CollectComponentDependents(fileComponents, selected, 0, out);
    }
    if (rc == 0)
        rc = CollectSplitPartners(elements, selected, out);
    return rc;
}

int32_t DocumentRowCollector::CollectElementDependents(const ZTKeyArr &elements, int32_t kavKey, int32_t pavKey,
                                                       ZTObjArr &out) {
    // No elements is a success with no rows, and the queries are not run with an empty key list.
    if (elements.GetCount() == 0)
        return 0;
    int32_t rc = 0;
    // The catalogue is found through the rows already in out, so callers add their document or
    // element rows before this call. If none is there, pavKey stays 0 and the placement query is
    // skipped.
    if (pavKey == 0) {
        if (const int32_t katKey = CatalogOfCollected(out)) {
            katData catalog;
            rc = ClientKatMgr(m_factory).LoadByKey(katKeyObj(katKey), catalog, 0);
            if (rc)
                return rc;
            pavKey = catalog.katpavkeyi;
        }
    }

    {
        ZTObjArr links;
        rc = ClientLnkMgr(m_factory).LoadByProIds(elements, links);
        // Noted before TakeAll empties the array, since the count would say nothing afterwards.
        const bool linked = rc == 0 && links.GetCount() > 0;
        if (rc == 0)
            rc = out.TakeAll(links);
        if (rc == 0 && linked && pavKey != 0)
            rc = Gather(out, [&](ZTObjArr &rows) {
                return ClientLnkMgr(m_factory).LoadLinkedPlacementInfo(elements, kavKey, pavKey, rows);
            });
    }
    if (rc)
        return rc;

    bool withArticles = false;
    rc = Gather(out, [&](ZTObjArr &rows) {
        const int32_t err = ClientArtMgr(m_factory).LoadByElements(elements, kavKey, rows);
        // Set through the captured reference before Gather moves the rows away. It is true only if
        // the query succeeded and found article rows.
        withArticles = err == 0 && rows.GetCount() > 0;
        return err;
    });
    // These four queries depend on articles, so elements without any save four trips to the
    // database.
    if (rc == 0 && withArticles) {
        rc =
            Gather(out, [&](ZTObjArr &rows) { return ClientPrsMgr(m_factory).LoadByElements(elements, kavKey, rows); });
        if (rc == 0)
            rc = Gather(out,
                        [&](ZTObjArr &rows) { return ClientAflMgr(m_factory).LoadByElements(elements, kavKey, rows); });
        if (rc == 0)
            rc = Gather(out,
                        [&](ZTObjArr &rows) { return ClientAezMgr(m_factory).LoadByElements(elements, kavKey, rows); });
        if (rc == 0)
            rc = Gather(out,
                        [&](ZTObjArr &rows) { return ClientPezMgr(m_factory).LoadByProList(elements, kavKey, rows); });
    }
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            // The user's image rights are asked at the time of the load, so the same element can
            // give different rows for different users.
            const int32_t withHidden = ImageRightsMgr(m_factory).MaySeeAllImages() ? 1 : 0;
            return ClientBozMgr(m_factory).LoadByElements(elements, withHidden, rows);
        });
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            return ClientPflMgr(m_factory).LoadArticleValuesOfElements(elements, kavKey, rows);
        });
    return rc;
}

int32_t DocumentRowCollector::CollectElementLayoutRows(const ZTKeyArr &elements, int32_t kavKey, ZTObjArr &out) {
    if (elements.GetCount() == 0)
        return 0;
    int32_t rc =
        Gather(out, [&](ZTObjArr &rows) { return ClientLovMgr(m_factory).LoadByProList(elements, kavKey, rows); });
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientMlkMgr(m_factory).LoadByProList(elements, kavKey, rows); });
    // The values query gets 0 in place of kavKey, so its result does not depend on the variant
    // this method is called for.
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientPflMgr(m_factory).LoadElementValues(elements, 0, rows); });
    return rc;
}

int32_t DocumentRowCollector::CollectComponentDependents(const ZTKeyArr &components, int32_t kavKey,
                                                         int32_t withArticleAssignments, ZTObjArr &out) {
    if (components.GetCount() == 0)
        return 0;
    int32_t rc =
        Gather(out, [&](ZTObjArr &rows) { return ClientTczMgr(m_factory).LoadByCobList(components, kavKey, rows); });
    if (rc == 0)
        rc = Gather(
            out, [&](ZTObjArr &rows) { return ClientGkoMgr(m_factory).LoadByComponentKeys(components, kavKey, rows); });
    if (rc == 0)
        rc = Gather(out,
                    [&](ZTObjArr &rows) { return ClientBvwMgr(m_factory).LoadByComponents(components, kavKey, rows); });
    // A caller that reads the same components for a second variant passes 0 here to avoid
    // repeating the assignment rows.
    if (rc == 0 && withArticleAssignments)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientKazMgr(m_factory).LoadByKomList(components, rows); });
    return rc;
}

int32_t DocumentRowCollector::CollectSplitPartners(const ZTKeyArr &elements, int32_t kavKey, ZTObjArr &out) {
    if (elements.GetCount() == 0)
        return 0;
    // The partners' rows are added to out, but their keys do not join elements, so their own
    // dependents are not collected.
    return Gather(out,
                  [&](ZTObjArr &rows) { return ClientProMgr(m_factory).LoadArticleTwins(elements, kavKey, rows); });
}

// Loads one element without opening a transaction, as it writes nothing. Element rows, layout and
// components are read with variant 0, while kavKey applies to the dependents only.
int32_t DocumentRowCollector::CollectElementRows(int32_t proKey, int32_t kavKey, int32_t pavKey, ZTObjArr &out) {
    ZTKeyArr elements, components;
    elements.SetSorted(1);
    components.SetSorted(1);
    int32_t rc = elements.Add(proKey);
    // The element rows go into out first, because with pavKey 0 the next step finds the catalogue
    // through them.
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientProMgr(m_factory).LoadByProList(elements, 0, rows); });
    if (rc == 0)
        rc = CollectElementDependents(elements, kavKey, pavKey, out);
    if (rc == 0)
        rc = CollectElementLayoutRows(elements, 0, out);
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            const int32_t err = ClientKomMgr(m_factory).LoadByProList(elements, 0, rows);
            return err ? err : AddFirstKeys(rows, components);
        });
    if (rc == 0)
        rc = CollectComponentDependents(components, 0, 1, out);
    if (rc == 0)
        rc = CollectSplitPartners(elements, 0, out);
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t DocumentRowCollector::CollectElementDocumentRows(const proKeyObj &element, int32_t pavKey, int32_t restrict,
                                                         ZTObjArr &out, const ZTKeyArr *components, bool exactList) {
    // The restriction reaches the dependents and the layout rows. Element and component rows are
    // read with variant 0 in either case.
    const int32_t kavKey = restrict ? element.prokavkeyi : 0;
    ZTKeyArr elements;
    elements.SetSorted(1);
    ZTObjArr assignments;
    int32_t rc = elements.AddUnique(element.prokeyi);
    if (rc == 0)
        rc = ClientPpzMgr(m_factory).LoadByPro(element, assignments);
    // Elements assigned to this one are loaded along with it: element 5 with assignments to 8 and
    // 9 gives the list 5, 8, 9. The keys are taken before the assignment rows move to out.
    for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i)
        rc = elements.AddUnique(static_cast<const ppzData *>(assignments.GetAt(i))->ppzsubkeyi);
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) { return ClientProMgr(m_factory).LoadByProList(elements, 0, rows); });
    if (rc == 0)
        rc = out.TakeAll(assignments);
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            // These rows go by the element's own variant, whether or not the load is restricted.
            return ClientKorMgr(m_factory).LoadByProList(elements, element.prokavkeyi, rows);
        });
    if (rc == 0)
        rc = CollectElementDependents(elements, kavKey, pavKey, out);
    if (rc == 0)
        rc = CollectElementLayoutRows(elements, kavKey, out);

    ZTKeyArr found;
    found.SetSorted(1);
    // A list that is passed but empty counts as given only with exactList, and then no component
    // dependents are collected. Without exactList an empty list is treated like none, and the
    // components are looked up through the elements.
    const bool given = components && (exactList || components->GetCount() > 0);
    if (rc == 0)
        rc = Gather(out, [&](ZTObjArr &rows) {
            if (given)
                return ClientKomMgr(m_factory).LoadByKeyList(*components, 0, rows);
            const int32_t err = ClientKomMgr(m_factory).LoadByProList(elements, 0, rows);
            return err ? err : AddFirstKeys(rows, found);
        });
    // The list found stays empty when the caller gave its own, so the choice here has to follow
    // the same flag as the query above.
    if (rc == 0)
        rc = CollectComponentDependents(given ? *components : found, 0, 1, out);
    // As in the other collecting methods, a failure also drops rows the caller had in out before.
    if (rc)
        out.Reset(0);
    return rc;
}
