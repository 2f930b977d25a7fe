// Copying an element into catalogue variants: its rows, article assignments, components and image
// assignments, written at once and cached. The copy is one unit: all of it is written in one
// transaction, and when a step fails the rows roll back and the objects the copy cached leave the
// caches again, so that no half copy stays behind in the database or in memory.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/impl/IComponentMgr.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <map>
#include <utility>
#include <vector>

namespace element_copy {

constexpr int16_t kLayoutBlobType = 2;
constexpr int16_t kThumbnailType = 5;
constexpr int16_t kLinkedComponent = 1;
constexpr int16_t kGroupComponent = 4;
constexpr int16_t kElementImageType = 1;
constexpr int32_t kComponentAssignmentStore = 4712;

// A copied component whose rows the list form writes again into every target variant.
struct CopiedComponent {
    komData row; // the new row, komkeyi the new key
    ZTBinary blob;
    ZTKeyArr articles;
};

// A row that is simply not there is no error for the optional parts of a copy.
int32_t Optional(int32_t rc, int32_t notFound) {
    return rc == notFound ? 0 : rc;
}

} // namespace element_copy

using namespace element_copy;

struct ElementMgrImpl::ElementCopy {
    ElementCopy(Document &target, const katKeyObj &catalogKey, int32_t page, const proKeyObj &from)
        : document(target), catalog(catalogKey.katkeyi), firstPage(page), source(from) {}

    Document &document;
    int32_t catalog;
    int32_t firstPage;
    proKeyObj source;
    bool mapped = false;
    // (source variant, target variant) in the order the copy is made.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    std::vector<int32_t> targets;

    int32_t newKey = 0;
    ZTKeyArr articles;                  // articles whose assignment was copied
    std::map<int32_t, int32_t> created; // source komkeyi -> new komkeyi
    std::map<int32_t, int16_t> kinds;   // source komkeyi -> komtyps
    std::vector<komKeyObj> groups;      // source group components (kind 4), each once
    std::vector<CopiedComponent> variantRows;
    ZTObjArr newComponents; // komKeyObj of every new component row

    // The target variant the source variant fills; 0 when none.
    int32_t TargetOf(int32_t sourceVariant) const {
        if (!mapped)
            return sourceVariant == source.prokavkeyi && !targets.empty() ? targets.front() : 0;
        for (const auto &[from, to] : pairs)
            if (from == sourceVariant)
                return to;
        return 0;
    }
};

int32_t ElementMgrImpl::CopyElementToVariants(Document &document, int32_t, const katKeyObj &catalog, int32_t firstPage,
                                              int32_t, const proKeyObj &source, const ZTObjArr &variants,
                                              proKeyObj &key) {
    ElementCopy copy(document, catalog, firstPage, source);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const int32_t target = SqlFirstKey(variants.GetAt(i));
        copy.pairs.emplace_back(source.prokavkeyi, target);
        copy.targets.push_back(target);
    }
    return RunElementCopy(copy, key);
}

int32_t ElementMgrImpl::CopyElementMapped(Document &document, int32_t, const katKeyObj &catalog, int32_t firstPage,
                                          int32_t, const proKeyObj &source, const ZTKeyValueMap &variants,
                                          proKeyObj &key) {
    ElementCopy copy(document, catalog, firstPage, source);
    copy.mapped = true;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        copy.pairs.emplace_back(variants.GetKeys().GetAt(i), variants.GetValueArr().GetAt(i));
        copy.targets.push_back(variants.GetValueArr().GetAt(i));
    }
    return RunElementCopy(copy, key);
}

int32_t ElementMgrImpl::RunElementCopy(ElementCopy &copy, proKeyObj &key) {
    if (copy.pairs.empty())
        return 0;
    const int32_t rc = RunInSessionTransaction(
        Registry(), {"pro", "aez", "kom", "blo", "thn", "kaz", "tcz", "boz", "bvw"}, [&]() -> int32_t {
            int32_t step = CopyElementRows(copy);
            if (step == 0)
                step = CopyArticleAssignments(copy);
            if (step == 0)
                step = CopyComponents(copy);
            if (step == 0)
                step = CopyGroupMembership(copy);
            if (step == 0)
                step = CopyImageAssignments(copy);
            return step;
        });
    if (rc != 0) {
        // The rows are gone again: so is what the copy cached (its components go with it), and
        // the open documents forget the components created for them.
        DocumentMgr documents(Registry());
        ZTObjArr open;
        if (copy.newComponents.GetCount() > 0 && documents.GetAllLoadedDocuments(open) == 0)
            for (int32_t i = 0; i < open.GetCount(); ++i)
                if (Document *loaded = documents.FindDocument(static_cast<const dvfKeyObj &>(*open.GetAt(i))))
                    loaded->RemoveCreatedComponentKeys(copy.newComponents);
        for (int32_t target : copy.targets) {
            const proKeyObj made(copy.newKey, target);
            if (copy.newKey != 0 && FindElement(made, 1))
                ZTDiscard(UnloadElement(made), "clean-up of a failed copy: the copy's own result stands");
        }
        return rc;
    }
    key = proKeyObj(copy.newKey, copy.document.GetKavKeyValue());
    return 0;
}

int32_t ElementMgrImpl::CopyElementRows(ElementCopy &copy) {
    ClientProMgr rows(Registry());
    for (const auto &[sourceVariant, target] : copy.pairs) {
        proData from;
        int32_t rc = rows.LoadByKey(proKeyObj(copy.source.prokeyi, sourceVariant), from);
        if (rc != 0)
            return rc;
        proData row(from);
        row.prokeyi = copy.newKey;
        row.prokopi = from.prokeyi;
        row.prokatkeyi = copy.catalog;
        row.prosnei = copy.firstPage;
        row.prosnli = copy.firstPage + (from.prosnli - from.prosnei);
        ZTObjArr variants;
        ZTObjArr keys;
        if ((rc = variants.Add(kavKeyObj(target))) != 0 || (rc = CreateElement(row, variants, keys)) != 0)
            return rc;
        if (keys.GetCount() == 0)
            return VESKNGERR_PRO_NOTFOUND;
        copy.newKey = static_cast<const proKeyObj &>(*keys.GetAt(0)).prokeyi;
    }
    return 0;
}

int32_t ElementMgrImpl::CopyArticleAssignments(ElementCopy &copy) {
    ZTObjArr rows;
    int32_t rc = ClientAezMgr(Registry()).LoadByElement(copy.source, rows);
    ClientArtMgr articles(Registry());
    ClientAezMgr assignments(Registry());
    for (size_t t = 0; rc == 0 && t < copy.targets.size(); ++t) {
        const int32_t target = copy.targets[t];
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const aezData *>(rows.GetAt(i));
            if (!row)
                continue;
            // An article that the target variant does not have loses its assignment there.
            artData article;
            rc = Optional(articles.LoadByKey(artKeyObj(row->aezartkeyi, target), article), VESKNGERR_ART_NOT_IN_DB);
            if (rc != 0 || article.artkeyi == 0)
                continue;
            aezData assignment(*row);
            assignment.aezprokeyi = copy.newKey;
            assignment.aezkavkeyi = target;
            rc = assignments.InsertChecked(assignment);
            if (rc == 0)
                if (Element *cached = FindElement(proKeyObj(copy.newKey, target), 1))
                    rc = cached->AddArticleAssignment(assignment);
            if (rc == 0)
                rc = copy.articles.AddUnique(row->aezartkeyi);
        }
    }
    return rc;
}

int32_t ElementMgrImpl::CopyComponents(ElementCopy &copy) {
    MgrRef<IComponentMgr> components(Registry());
    if (!components)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    const int32_t vgbkeyi = copy.document.GetVgbKey().vgbkeyi;
    const int32_t dokkeyi = copy.document.GetDokKeyValue();
    // The list form fills every target from the source's own variant: one pass.
    const size_t passes = copy.mapped ? copy.pairs.size() : 1;
    int32_t rc = 0;
    for (size_t pass = 0; rc == 0 && pass < passes; ++pass) {
        const int32_t sourceVariant = copy.pairs[pass].first;
        ZTObjArr elements;
        ZTObjArr rows;
        if ((rc = elements.Add(proKeyObj(copy.source.prokeyi, sourceVariant))) != 0 ||
            (rc = ClientKomMgr(Registry()).LoadByProKeys(elements, rows)) != 0)
            return rc;
        // The layout blobs of all of them in one query; a missing one is read singly.
        ZTKeyArr objects;
        ZTKeyArr variants;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = static_cast<const komData &>(*rows.GetAt(i));
            rc = objects.AddUnique(row.komkeyi);
            if (rc == 0)
                rc = variants.AddUnique(row.komkavkeyi);
        }
        ZTObjArr blobs;
        ClientBloMgr blobMgr(Registry());
        if (rc == 0 && objects.GetCount() > 0)
            rc = blobMgr.LoadByObjectsAndVariants(element_copy::kLayoutBlobType, objects, variants, blobs);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &from = static_cast<const komData &>(*rows.GetAt(i));
            const bool variantFree = from.komkavkeyi == 0;
            const auto done = copy.created.find(from.komkeyi);
            if (variantFree && done != copy.created.end())
                continue; // a variant-free component is copied once
            bloData blob;
            bool found = false;
            for (int32_t b = 0; !found && b < blobs.GetCount(); ++b) {
                const auto &candidate = static_cast<const bloData &>(*blobs.GetAt(b));
                if (candidate.bloobjkeyi == from.komkeyi && candidate.blokavkeyi == from.komkavkeyi) {
                    blob = candidate;
                    found = true;
                }
            }
            if (!found)
                rc = Optional(
                    blobMgr.LoadByKey(bloKeyObj(from.komkeyi, element_copy::kLayoutBlobType, from.komkavkeyi), blob),
                    VESKNGERR_BLO_NOT_IN_DB);
            thnData thumbnail;
            if (rc == 0)
                rc = Optional(
                    ClientThnMgr(Registry())
                        .LoadByKey(thnKeyObj(from.komkeyi, element_copy::kThumbnailType, from.komkavkeyi), thumbnail),
                    VESKNGERR_THN_NOT_IN_DB);
            // The component keeps the articles whose assignment the copy kept.
            ZTObjArr assigned;
            ZTKeyArr kept;
            if (rc == 0)
                rc = ClientKazMgr(Registry()).LoadByKom(komKeyObj(from.komkeyi, from.komkavkeyi), assigned);
            for (int32_t a = 0; rc == 0 && a < assigned.GetCount(); ++a) {
                const auto &assignment = static_cast<const kazData &>(*assigned.GetAt(a));
                if (copy.articles.Find(assignment.kazartkeyi) >= 0)
                    rc = kept.AddUnique(assignment.kazartkeyi);
            }
            if (rc != 0)
                break;
            komData row(from);
            row.komkeyi = done != copy.created.end() ? done->second : 0;
            row.komprokeyi = copy.newKey;
            row.komkopi = from.komkeyi;
            row.komkaci = from.komkavkeyi;
            row.komdokkeyi = dokkeyi;
            if (const int32_t chosen = ClientCompTemplateMgr(Registry()).FindSameNamedTemplate(from.komkeyi, vgbkeyi))
                row.komkypkeyi = chosen;
            ZTObjArr into;
            if (variantFree)
                rc = into.Add(kavKeyObj(0));
            else if (copy.mapped)
                rc = into.Add(kavKeyObj(copy.pairs[pass].second));
            else
                for (size_t t = 0; rc == 0 && t < copy.targets.size(); ++t)
                    rc = into.Add(kavKeyObj(copy.targets[t]));
            // Article assignments belong to the component as a whole: they come with its first row.
            const bool first = done == copy.created.end();
            ZTObjArr keys;
            if (rc == 0)
                rc = components->CreateComponent(row, into, blob.bloblob, keys, 0,
                                                 thumbnail.thnthnb.IsEmpty() ? nullptr : &thumbnail.thnthnb,
                                                 first ? &kept : nullptr, nullptr);
            if (rc != 0)
                break;
            if (keys.GetCount() == 0)
                return VESKNGERR_KOM_NOTFOUND;
            if ((rc = copy.newComponents.AddCopies(keys)) != 0)
                break;
            const int32_t newKomkeyi = static_cast<const komKeyObj &>(*keys.GetAt(0)).komkeyi;
            if (first) {
                copy.created[from.komkeyi] = newKomkeyi;
                copy.kinds[from.komkeyi] = from.komtyps;
                if (from.komtyps == element_copy::kGroupComponent)
                    copy.groups.emplace_back(from.komkeyi, from.komkavkeyi);
            }
            if (!copy.mapped && !variantFree) {
                CopiedComponent written;
                written.row = row;
                written.row.komkeyi = newKomkeyi;
                written.blob = blob.bloblob;
                rc = written.articles.AssignKeys(kept);
                copy.variantRows.push_back(written);
            }
        }
    }
    // The list form writes each target variant's row of the new components once more, as that
    // variant's own.
    for (size_t t = 0; rc == 0 && t < copy.targets.size(); ++t)
        for (size_t c = 0; rc == 0 && c < copy.variantRows.size(); ++c) {
            CopiedComponent &written = copy.variantRows[c];
            komData row(written.row);
            row.komkavkeyi = copy.targets[t];
            rc = components->ModifyComponent(komKeyObj(row.komkeyi, row.komkavkeyi), row, &written.blob, 0,
                                             ZTBitMapRef(), 0, &written.articles, 0);
        }
    return rc;
}

int32_t ElementMgrImpl::CopyGroupMembership(ElementCopy &copy) {
    MgrRef<IComponentMgr> components(Registry());
    ClientTczMgr links(Registry());
    ObjectMgr assignments(Registry(), element_copy::kComponentAssignmentStore);
    int32_t rc = 0;
    for (size_t g = 0; rc == 0 && g < copy.groups.size(); ++g) {
        ZTObjArr rows;
        if ((rc = links.LoadByCob(copy.groups[g], rows)) != 0)
            return rc;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &from = static_cast<const tczData &>(*rows.GetAt(i));
            const auto kind = copy.kinds.find(from.tcztobkeyi);
            const auto group = copy.created.find(from.tczcobkeyi);
            const auto member = copy.created.find(from.tcztobkeyi);
            const int32_t target = copy.TargetOf(from.tczvarkeyi);
            if (kind == copy.kinds.end() || kind->second != element_copy::kLinkedComponent ||
                group == copy.created.end() || member == copy.created.end() || target == 0)
                continue;
            tczData row(from);
            row.tczcobkeyi = group->second;
            row.tczvarkeyi = target;
            row.tcztobkeyi = member->second;
            if ((rc = links.InsertCopy(row)) != 0)
                return rc;
            LComponent *cached = components ? components->FindComponent(komKeyObj(row.tczcobkeyi, target), 1) : nullptr;
            if (!cached && components)
                cached = components->FindComponent(komKeyObj(row.tczcobkeyi, 0), 1);
            if (!cached)
                continue;
            const tczKeyObj key(row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi);
            assignments.Remove(key);
            rc = AddToStore(Registry(), element_copy::kComponentAssignmentStore, key,
                            new ComponentAssignment(Registry(), row, 1), cached->GetCount());
        }
    }
    return rc;
}

int32_t ElementMgrImpl::CopyImageAssignments(ElementCopy &copy) {
    ZTObjArr rows;
    ClientBozMgr images(Registry());
    int32_t rc = images.LoadByObject(copy.source.prokeyi, kElementImageType, rows);
    ZTObjArr keys;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        bozData row(static_cast<const bozData &>(*rows.GetAt(i)));
        row.bozobjkeyi = copy.newKey;
        rc = images.Insert(row);
        if (rc == 0)
            rc = keys.Add(bozKeyObj(row.bozbldkeyi, row.bozobjkeyi, row.boztyps));
    }
    if (rc == 0 && keys.GetCount() > 0)
        rc = AppendImageAssignments(proKeyObj(copy.newKey, copy.document.GetKavKeyValue()), keys);
    return rc;
}
