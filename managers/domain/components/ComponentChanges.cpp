// Creating, changing, localizing, globalizing and copying components. Each operation that writes
// does its database work in one transaction and brings the component cache, the object caches
// and the component lists of the open documents in line only after that work is committed: a
// step that fails rolls the database back and leaves every cache as it was, so the caches never
// hold rows the database lost, nor miss rows it still has.
#include "managers/domain/components/ComponentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/selectors/DocumentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace component_changes {

constexpr int32_t kImageUseStore = 4701;
constexpr int32_t kComponentAssignmentStore = 4712;
constexpr int32_t kEditingBlobStore = 4655;
constexpr int32_t kEditingThumbnailStore = 4657;
constexpr int16_t kLayoutBlobType = 2;
constexpr int16_t kThumbnailType = 5;
constexpr int16_t kGroupMemberAssignment = 180;
constexpr int16_t kLinkedComponent = 1;
constexpr int16_t kImageComponent = 3;
constexpr int16_t kGroupComponent = 4;

using TczKey = std::tuple<int32_t, int16_t, int32_t, int32_t>;

// The tuple has the field order of the tczKeyObj constructor, so ReplaceComponentRows can turn it
// back into a key by position. As a tuple it also gives the set and the map there their ordering.
TczKey KeyOf(const tczData &row) {
    return {row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi};
}

// The cast is unchecked: the list must hold komKeyObj entries and i must lie below its count.
const komKeyObj &KomAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const komKeyObj &>(*keys.GetAt(i));
}

// The current thumbnail bytes of a component row; a row without thumbnail leaves found false.
// Any other failure is reported, so that a copy never silently drops a stored thumbnail.
int32_t ReadThumbnail(ZTUnknown *context, const komKeyObj &key, ZTBinary &bytes, bool &found) {
    found = false;
    const int32_t rc =
        ThumbnailMgr(context).GetThumbnailBlob(thnKeyObj(key.komkeyi, kThumbnailType, key.komkavkeyi), 1, bytes, 0);
    // A thumbnail that is not in the database is a normal case, so this one code becomes 0 while
    // found stays false.
    if (rc == VESKNGERR_THN_NOT_IN_DB)
        return 0;
    // An empty blob counts as no thumbnail, although the read succeeded.
    found = rc == 0 && !bytes.IsEmpty();
    return rc;
}

// Runs the writes in one transaction of the session (joining one that is open).
template <class Body> int32_t InTransaction(ZTUnknown *context, Body body) {
    // The body returns 0 to have its writes kept; any other code ends the transaction with 1. The
    // first error is the one reported. The result of End counts only when the body succeeded, so a
    // commit that fails also reaches the caller and keeps it from touching the caches.
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(context).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();
    if (rc == 0)
        rc = body();
    const int32_t ended = guard->End(rc != 0 ? 1 : 0);
    return rc != 0 ? rc : ended;
}

} // namespace component_changes

using namespace component_changes;

// What a creation reads before it writes, and what its writes leave for the caches.
struct ComponentMgrImpl::NewComponentRows {
    ZTObjArr elements;  // proKeyObj: the element in its cached variants
    ZTObjArr documents; // dvfKeyObj: the open documents that show the element
    // Set by PrepareCreation; ReplaceComponentRows overwrites it with the number of the row it
    // replaces.
    int16_t number = 0; // komnums of the new rows
    ZTKeyArr images;    // image keys of the new rows
    ZTObjArr keys;      // komKeyObj of the inserted rows
    ZTObjArr entries;   // the new keys and the kept bvw and kaz rows, for the caches
};

// Reads only and writes nothing, so it can run before the transaction and fail without anything to
// undo. It fills elements, documents, number and images; InsertComponentRows relies on the last
// two, PublishComponentRows on documents.
int32_t ComponentMgrImpl::PrepareCreation(const komData &row, const ZTKeyArr *images, NewComponentRows &rows) {
    // Without an element the selection below would match any cached element.
    if (row.komprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    ClientElementMgr elements(Registry());
    int32_t rc = elements.SelectElements(ElementSelector(row.komprokeyi, 0), rows.elements, 0);
    if (rc)
        return rc;
    if (rows.elements.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;
    // The catalogue and page range of the first cached variant decide which documents are informed
    // later. If that element cannot be found, documents stays empty and the creation still goes
    // on.
    if (const Element *element = elements.FindElement(static_cast<const proKeyObj &>(*rows.elements.GetAt(0)), 0)) {
        const proData &data = element->GetData();
        const DocumentSelector showing(0, 0, 0, data.prokatkeyi, data.prosnei, data.prosnli);
        if ((rc = DocumentMgr(Registry()).SelectDocuments(showing, rows.documents, 0)) != 0)
            return rc;
    }
    rows.number = row.komnums;
    // A komnums of 0 asks for the next free number at the end of the element. With components
    // numbered 3 and 7 the new rows get 8; in an element without components they get 0. A number
    // other than 0 is taken as it is, without a check for duplicates.
    if (rows.number == 0) {
        ZTObjArr present;
        if ((rc = SelectComponents(ComponentSelector(Registry(), rows.elements), present, 0, 0)) != 0)
            return rc;
        bool any = false;
        int16_t highest = 0;
        for (int32_t i = 0; i < present.GetCount(); ++i)
            if (const LComponent *component = FindComponent(KomAt(present, i), 0)) {
                // The first component found sets the highest number whatever its sign, so a lone
                // component numbered -2 leads to -1 and not to 1.
                highest = any ? std::max(highest, component->GetData().komnums) : component->GetData().komnums;
                any = true;
            }
        rows.number = any ? static_cast<int16_t>(highest + 1) : 0;
    }
    rows.images.FreeBlock();
    // A list with entries takes precedence over the row. With no list or an empty one, an image
    // component still gets the single image named by komlf1i, and other types get none.
    if (images && images->GetCount() > 0) {
        for (int32_t i = 0; i < images->GetCount(); ++i)
            if ((rc = rows.images.Add(images->GetAt(i))) != 0)
                return rc;
    } else if (row.komtyps == component_changes::kImageComponent && row.komlf1i != 0) {
        return rows.images.Add(row.komlf1i);
    }
    return 0;
}

int32_t ComponentMgrImpl::InsertComponentRows(const komData &row, const ZTObjArr &variants, const ZTBinary &blob,
                                              const ZTBinary *thumbnail, const ZTKeyArr *articles,
                                              NewComponentRows &rows) {
    komData numbered(row);
    numbered.komnums = rows.number;
    int32_t rc = ClientKomMgr(Registry()).InsertForVariants(numbered, variants, rows.keys);

    // Every new row gets a blob row, an empty blob too.
    ClientBloMgr blobs(Registry());
    for (int32_t i = 0; rc == 0 && i < rows.keys.GetCount(); ++i) {
        bloData stored;
        stored.bloobjkeyi = KomAt(rows.keys, i).komkeyi;
        stored.blotyps = component_changes::kLayoutBlobType;
        stored.blokavkeyi = KomAt(rows.keys, i).komkavkeyi;
        stored.bloblob = blob;
        // A failed first attempt is not final: the second call tries the write the other way
        // round, and only its result decides whether the creation goes on.
        if (blobs.InsertOrUpdate(stored) != 0)
            rc = blobs.UpdateOrInsert(0, stored);
    }
    // A missing and an empty thumbnail are treated alike: no thn row is written.
    if (thumbnail && !thumbnail->IsEmpty()) {
        ClientThnMgr thumbnails(Registry());
        for (int32_t i = 0; rc == 0 && i < rows.keys.GetCount(); ++i) {
            thnData stored;
            stored.thnobjkeyi = KomAt(rows.keys, i).komkeyi;
            stored.thntyps = component_changes::kThumbnailType;
            stored.thnkavkeyi = KomAt(rows.keys, i).komkavkeyi;
            stored.thnthnb = *thumbnail;
            rc = thumbnails.InsertOrUpdate(stored);
        }
    }
    ClientBvwMgr uses(Registry());
    for (int32_t i = 0; rc == 0 && i < rows.keys.GetCount(); ++i)
        for (int32_t j = 0; rc == 0 && j < rows.images.GetCount(); ++j) {
            // Every new row gets its own use of every image: two variants with three images give
            // six bvw rows.
            bvwData use;
            use.bvwobjkeyi = KomAt(rows.keys, i).komkeyi;
            use.bvwtyps = 0;
            use.bvwkavkeyi = KomAt(rows.keys, i).komkavkeyi;
            use.bvwbldkeyi = rows.images.GetAt(j);
            rc = uses.Insert(bvwKeyObj(use.bvwobjkeyi, use.bvwtyps, use.bvwkavkeyi, use.bvwbldkeyi));
            // Kept only after its insert succeeded, so that PublishComponentRows registers rows
            // that were really written.
            if (rc == 0)
                rc = rows.entries.Add(use);
        }
    // Article assignments belong to the component as a whole: variant 0 of its key.
    if (articles && rows.keys.GetCount() > 0) {
        ClientKazMgr assignments(Registry());
        for (int32_t i = 0; rc == 0 && i < articles->GetCount(); ++i) {
            kazData assignment;
            // The first new row stands for the component here, which is why the list of keys must
            // not be empty.
            assignment.kazkomkeyi = KomAt(rows.keys, 0).komkeyi;
            assignment.kazartkeyi = articles->GetAt(i);
            assignment.kazkavkeyi = 0;
            // The list order becomes the article order, counted from 1: articles 40 and 12 get the
            // numbers 1 and 2.
            assignment.kaznums = static_cast<int16_t>(i + 1);
            rc = assignments.Insert(assignment);
            if (rc == 0)
                rc = rows.entries.Add(assignment);
        }
    }
    return rc;
}

// To be called only once the transaction has ended successfully, because it shows the new rows to
// the caches and to the open documents. The objects are registered first, so a document that
// receives the new keys can already find their components.
int32_t ComponentMgrImpl::PublishComponentRows(const NewComponentRows &rows) {
    ZTObjArr entries;
    int32_t rc = entries.AddCopies(rows.keys);
    if (rc == 0)
        rc = entries.AddCopies(rows.entries);
    if (rc == 0)
        rc = RegisterComponentObjects(entries);
    // The open documents are held under their own keys: a variant file's, or an element
    // document's element key.
    ObjectMgr open(Registry(), documentstores::kOpenDocuments);
    // A document that is no longer in the store, or an entry of another class, gives a null
    // pointer and is passed over.
    for (int32_t i = 0; rc == 0 && i < rows.documents.GetCount(); ++i)
        if (auto *document = dynamic_cast<Document *>(open.Find(*rows.documents.GetAt(i))))
            rc = document->AddCreatedComponentKeys(rows.keys);
    return rc;
}

// Runs the three stages in order: read, write in one transaction, publish. The caller's keys are
// filled only when all three succeed and are empty after any error. The unnamed parameter has no
// influence.
int32_t ComponentMgrImpl::CreateComponent(const komData &row, const ZTObjArr &variants, const ZTBinary &blob,
                                          ZTObjArr &keys, int32_t, const ZTBinary *thumbnail, const ZTKeyArr *articles,
                                          const ZTKeyArr *images) {
    keys.Reset(0);
    NewComponentRows rows;
    int32_t rc = PrepareCreation(row, images, rows);
    if (rc == 0)
        rc = component_changes::InTransaction(
            Registry(), [&] { return InsertComponentRows(row, variants, blob, thumbnail, articles, rows); });
    if (rc == 0)
        rc = PublishComponentRows(rows);
    if (rc == 0)
        rc = keys.AddCopies(rows.keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

// Changes the cached component and, if row names another variant than key, moves it between global
// and local at the end. That move must come last: ReplaceComponentRows copies the component as it
// then stands, so the new row data and layout have to be in it already.
int32_t ComponentMgrImpl::ModifyComponent(const komKeyObj &key, const komData &row, const ZTBinary *blob,
                                          int32_t checksum, const ZTBitMapRef &thumbnail, int32_t withThumbnail,
                                          const ZTKeyArr *articles, int32_t compare) {
    LComponent *component = FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    int32_t rc = 0;
    // A global component, with variant 0 in its key, skips this loop and changes only its own row.
    if (key.komkavkeyi != 0) {
        // Name and unlinked state stay the same over all rows of a local component.
        const bool unlinked = row.komtyps == component_changes::kLinkedComponent && row.komlf1i == 0;
        ZTObjArr variants;
        if ((rc = GetComponentVariants(key.komkeyi, variants)) != 0)
            return rc;
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            LComponent *sibling = FindComponent(KomAt(variants, i), 0);
            if (!sibling)
                continue;
            // SetLink is called only for a kind-one sibling whose state differs from the wanted
            // one; siblings of other types get the new name alone.
            if (unlinked != sibling->IsKindOneUnlinked() &&
                sibling->GetData().komtyps == component_changes::kLinkedComponent)
                sibling->SetLink(0, unlinked ? 0 : 1);
            sibling->SetName(row.kombezc);
        }
    }
    komData changed(row);
    // The component keeps its own key here, even if row asks for another variant. Taking over
    // row.komkavkeyi at this point would make the cached row disagree with the key it is stored
    // under.
    changed.komkeyi = key.komkeyi;
    changed.komkavkeyi = key.komkavkeyi;
    if ((rc = component->SetData(changed, 0)) != 0)
        return rc;
    // A blob, thumbnail or article list that could not be kept is reported, not dropped.
    if (blob) {
        // Without withThumbnail only the layout is written, and the thumbnail argument is ignored.
        rc = withThumbnail ? component->WriteLayoutAndThumbnail(*blob, thumbnail, 0, checksum, compare)
                           : component->WriteLayoutBlob(*blob, checksum, 1);
        if (rc)
            return rc;
    }
    if (articles && (rc = component->SetArticleKeys(*articles)) != 0)
        return rc;
    // The wanted variant picks the direction: key (12, 0) with komkavkeyi 3 in row localizes
    // component 12, key (12, 3) with 0 in row globalizes it. Equal variants leave the rows where
    // they are.
    if (row.komkavkeyi != key.komkavkeyi)
        return row.komkavkeyi != 0 ? LocalizeComponent(key) : GlobalizeComponent(key);
    return 0;
}

int32_t ComponentMgrImpl::LocalizeComponent(const komKeyObj &key) {
    return ReplaceComponentRows(key, 0);
}

int32_t ComponentMgrImpl::GlobalizeComponent(const komKeyObj &key) {
    return ReplaceComponentRows(key, 1);
}

// Replaces all cached rows of a component: by one row of variant 0 if toGlobal is set, otherwise
// by one set of rows for the variants of its element. It works in three phases: first everything
// is read and the key lists are built, then one transaction deletes and inserts, then the caches
// follow. Errors in the first two phases return before any cache is changed.
int32_t ComponentMgrImpl::ReplaceComponentRows(const komKeyObj &key, int32_t toGlobal) {
    LComponent *component = FindCachedComponent(key.komkeyi, key.komkavkeyi);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    // The row, its layout and its thumbnail as they are now, unsaved changes included.
    const komData copied = component->GetData();
    // These are local copies, because the cached component and its stored rows are removed before
    // the new ones are published.
    ZTBinary blob;
    int32_t rc = component->LoadLayoutBinary(blob);
    ZTBinary thumbnail;
    bool hasThumbnail = false;
    if (rc == 0)
        rc = ReadThumbnail(Registry(), key, thumbnail, hasThumbnail);
    if (rc)
        return rc;

    // The image keys of the row being replaced.
    ZTKeyArr images;
    {
        ObjectMgr store(Registry(), component_changes::kImageUseStore);
        ZTObjArr uses;
        if ((rc = store.Select(LImageUseSelector(key), uses, 0)) != 0)
            return rc;
        // The images come from the row being replaced: globalizing (12, 3) takes the uses of
        // variant 3, localizing takes those of variant 0. AddUnique keeps an image from being
        // inserted twice for one new row.
        const int32_t variant = toGlobal ? key.komkavkeyi : 0;
        for (int32_t i = 0; i < uses.GetCount(); ++i) {
            const auto &use = static_cast<const bvwKeyObj &>(*uses.GetAt(i));
            if (use.bvwkavkeyi == variant && (rc = images.AddUnique(use.bvwbldkeyi)) != 0)
                return rc;
        }
    }
    NewComponentRows rows;
    // Called for the elements, documents and images. With an empty image list an image component
    // falls back to komlf1i here.
    if ((rc = PrepareCreation(copied, &images, rows)) != 0)
        return rc;
    // The new rows keep the replaced row's order number.
    rows.number = copied.komnums;

    ZTObjArr variants;
    // Globalizing needs the single variant 0; localizing asks for the variants of the element,
    // which may turn out to be none.
    if (toGlobal)
        rc = variants.Add(kavKeyObj(0));
    else
        rc = ClientElementMgr(Registry()).GetElementVariants(copied.komprokeyi, variants);
    if (rc)
        return rc;
    // Without a variant to take the rows the component would only be deleted.
    if (variants.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;

    // Group assignments with a global partner: the rows to delete and their replacements, each
    // key once and in key order.
    std::set<TczKey> removed;
    // The key of a copy is its new key, and emplace keeps the first entry. Several held rows that
    // lead to the same new row therefore give one insert instead of a duplicate.
    std::map<TczKey, tczData> copies;
    ZTObjArr assignmentKeys;
    ObjectMgr assignments(Registry(), component_changes::kComponentAssignmentStore);
    if (copied.komtyps == component_changes::kGroupComponent || copied.komtyps == component_changes::kLinkedComponent) {
        // A group stands on the tczcobkeyi side of an assignment, a linked component on the
        // tcztobkeyi side. The selector gets the component on its own side and 0 on the other, and
        // the partner is later read from that other side.
        const bool container = copied.komtyps == component_changes::kGroupComponent;
        ComponentAssignmentSelector selector(Registry(), container ? key.komkeyi : 0, 0,
                                             component_changes::kGroupMemberAssignment, container ? 0 : key.komkeyi);
        selector.SetIncludeDeleted(1);
        if ((rc = assignments.Select(selector, assignmentKeys, 0)) != 0)
            return rc;
        for (int32_t i = 0; i < assignmentKeys.GetCount(); ++i) {
            const auto *assignment =
                dynamic_cast<const ComponentAssignment *>(assignments.Find(*assignmentKeys.GetAt(i)));
            if (!assignment)
                continue;
            const tczData &held = assignment->GetData();
            // The partner must have a cached row of variant 0. Otherwise the assignment enters
            // neither list and stays as it is.
            if (!FindCachedComponent(container ? held.tcztobkeyi : held.tczcobkeyi, 0))
                continue;
            tczData copy(held);
            if (toGlobal) {
                // All selected variants of the assignment go, but only the row of the variant
                // being globalized lives on. For key (12, 3) with rows in variants 2 and 3, both
                // are removed and the one of variant 3 is written again with variant 0.
                removed.insert(KeyOf(held));
                if (held.tczvarkeyi == key.komkavkeyi) {
                    copy.tczvarkeyi = 0;
                    copies.emplace(KeyOf(copy), copy);
                }
                continue;
            }
            // Localizing removes the row of variant 0 and spreads it over the element's variants:
            // with variants 2 and 3, the row (…, 0, …) goes and two copies with 2 and 3 come.
            copy.tczvarkeyi = 0;
            removed.insert(KeyOf(copy));
            for (int32_t v = 0; v < variants.GetCount(); ++v) {
                copy.tczvarkeyi = static_cast<const kavKeyObj &>(*variants.GetAt(v)).kavkeyi;
                copies.emplace(KeyOf(copy), copy);
            }
        }
        // A variant row that stays in the database is not written a second time.
        for (int32_t i = 0; i < assignmentKeys.GetCount(); ++i) {
            const auto &kept = static_cast<const tczKeyObj &>(*assignmentKeys.GetAt(i));
            const TczKey id{kept.tczcobkeyi, kept.tcztyps, kept.tczvarkeyi, kept.tcztobkeyi};
            // Example for localizing to variants 2 and 3 with rows held for 0 and 2: only 0 is in
            // removed, so the copy for 2 is dropped and just the one for 3 is inserted.
            if (!removed.count(id))
                copies.erase(id);
        }
    }
    // Only assignments whose member will be cached are written.
    std::vector<tczData> written;
    // The component itself passes as a member because its new rows are about to be cached. Any
    // other member needs a row in the cache already: of variant 0, or when localizing also of the
    // copy's own variant.
    for (const auto &[id, copy] : copies) {
        const bool member = copy.tcztobkeyi == key.komkeyi ||
                            (!toGlobal && FindCachedComponent(copy.tcztobkeyi, copy.tczvarkeyi)) ||
                            FindCachedComponent(copy.tcztobkeyi, 0);
        if (member)
            written.push_back(copy);
    }

    // Every cached row of the component goes, with its blob and thumbnail.
    ZTObjArr oldRows, blobKeys, thumbnailKeys, removedKeys;
    if ((rc = GetComponentVariants(key.komkeyi, oldRows)) != 0)
        return rc;
    // The lists are complete before the transaction starts, since the same keys are needed twice:
    // for deleting in the database and, after the commit, for clearing the stores.
    for (int32_t i = 0; rc == 0 && i < oldRows.GetCount(); ++i) {
        const komKeyObj &old = KomAt(oldRows, i);
        rc = blobKeys.Add(bloKeyObj(old.komkeyi, component_changes::kLayoutBlobType, old.komkavkeyi));
        if (rc == 0)
            rc = thumbnailKeys.Add(thnKeyObj(old.komkeyi, component_changes::kThumbnailType, old.komkavkeyi));
    }
    for (auto it = removed.begin(); rc == 0 && it != removed.end(); ++it)
        rc = removedKeys.Add(tczKeyObj(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it), std::get<3>(*it)));
    if (rc)
        return rc;

    // All deletions come before the insertions, because old and new keys can coincide. If
    // assignments of variants 0 and 3 are held and variant 3 is globalized, both are deleted and
    // one with variant 0 is inserted again; the other order would collide with the old row or
    // delete the new one.
    rc = component_changes::InTransaction(Registry(), [&] {
        int32_t step = ClientKomMgr(Registry()).DeleteMany(oldRows);
        if (step == 0)
            step = ClientTczMgr(Registry()).DeleteMany(removedKeys);
        ClientBvwMgr uses(Registry());
        for (int32_t i = 0; step == 0 && i < oldRows.GetCount(); ++i)
            step = uses.DeleteByComponent(KomAt(oldRows, i));
        if (step == 0)
            step = ClientBloMgr(Registry()).DeleteMany(blobKeys);
        if (step == 0)
            step = ClientThnMgr(Registry()).DeleteMany(thumbnailKeys);
        // The null article list means that this call writes no kaz rows. The image uses are
        // written again from rows.images, the assignments further down from written.
        if (step == 0)
            step = InsertComponentRows(copied, variants, blob, hasThumbnail ? &thumbnail : nullptr, nullptr, rows);
        ClientTczMgr links(Registry());
        for (size_t i = 0; step == 0 && i < written.size(); ++i)
            step = links.InsertCopy(written[i]);
        return step;
    });
    if (rc)
        return rc;

    // Committed: the open documents and the caches lose the old rows and take the new ones. The
    // open documents are held under a variant file's or an element document's key.
    ObjectMgr openDocuments(Registry(), documentstores::kOpenDocuments);
    // The old keys leave the documents before PublishComponentRows adds the new ones, so a key
    // found in both lists is present at the end.
    for (int32_t i = 0; i < rows.documents.GetCount(); ++i)
        if (auto *open = dynamic_cast<Document *>(openDocuments.Find(*rows.documents.GetAt(i))))
            open->RemoveCreatedComponentKeys(oldRows);
    ObjectMgr uses(Registry(), component_changes::kImageUseStore);
    ObjectMgr blobStore(Registry(), component_changes::kEditingBlobStore);
    ObjectMgr thumbnailStore(Registry(), component_changes::kEditingThumbnailStore);
    for (int32_t i = 0; i < oldRows.GetCount(); ++i) {
        LImageUseSelector ofRow(KomAt(oldRows, i));
        ofRow.includeDeleted = 1;
        ZTObjArr useKeys;
        if (uses.Select(ofRow, useKeys, 0) == 0)
            uses.RemoveMany(useKeys);
        // From here on the component pointer from the start must not be used any more; the rest
        // works with copied values and keys.
        m_components.Remove(KomAt(oldRows, i).komkeyi, KomAt(oldRows, i).komkavkeyi);
    }
    assignments.RemoveMany(removedKeys);
    blobStore.RemoveMany(blobKeys);
    thumbnailStore.RemoveMany(thumbnailKeys);

    rc = PublishComponentRows(rows);
    // Needs the new rows in the cache, so it follows PublishComponentRows: the member is looked up
    // there, first in the assignment's variant when localizing, then in variant 0. A member that
    // cannot be found leaves the assignment out of the store, though its row is in the database.
    for (size_t i = 0; rc == 0 && i < written.size(); ++i) {
        const tczData &row = written[i];
        const LComponent *member = toGlobal ? nullptr : FindCachedComponent(row.tcztobkeyi, row.tczvarkeyi);
        if (!member)
            member = FindCachedComponent(row.tcztobkeyi, 0);
        if (!member)
            continue;
        const tczKeyObj assignmentKey(row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi);
        // An entry already held under this key is taken out first, so the new assignment takes its
        // place.
        assignments.Remove(assignmentKey);
        rc = AddToStore(Registry(), component_changes::kComponentAssignmentStore, assignmentKey,
                        new ComponentAssignment(Registry(), row, 1), member->GetCount());
    }
    return rc;
}

// Copies source as a new global component. A given target is replaced by the copy; without one,
// search looks in element for a component of the same komrakkeyi to replace, and if none fits, the
// copy is simply added to element. On success key names the copy. It stays (0, 0) with result 0
// when there was nothing to copy, so callers have to look at key as well as at the result.
int32_t ComponentMgrImpl::CopyComponent(const komKeyObj &source, const komKeyObj &target, int32_t element,
                                        int32_t search, const ZTBinary &blob, komKeyObj &key) {
    key = komKeyObj(0, 0);
    const LComponent *original = source.komkeyi != 0 ? FindComponent(source, 0) : nullptr;
    if (!original)
        return 0;
    const komData &from = original->GetData();

    const LComponent *replaced = nullptr;
    if (target.komkeyi != 0) {
        // An unknown target is an error, unlike an unknown source, which only ends the call.
        if (!(replaced = FindComponent(target, 0)))
            return VESKNGERR_KOM_NOTFOUND;
    } else if (search && element != 0 && from.komrakkeyi != 0) {
        ZTObjArr elementKeys;
        int32_t rc = elementKeys.Add(proKeyObj(element, 0));
        ComponentSelector selector(Registry(), elementKeys);
        selector.SetRasterCategory(from.komrakkeyi);
        ZTObjArr candidates;
        if (rc == 0)
            rc = SelectComponents(selector, candidates, 1, 0);
        if (rc)
            return rc;
        for (int32_t i = 0; !replaced && i < candidates.GetCount(); ++i) {
            const LComponent *candidate = FindComponent(KomAt(candidates, i), 0);
            // The first candidate that is global, has the same komrakkeyi and whose komplas is not
            // 1 is taken; later ones are not looked at.
            if (candidate && candidate->GetKey().komkavkeyi == 0 &&
                candidate->GetData().komrakkeyi == from.komrakkeyi && candidate->GetData().komplas != 1)
                replaced = candidate;
        }
    } else {
        // Reached without a target when no search was asked for, element is 0 or the source has no
        // komrakkeyi.
        return 0;
    }

    ZTBinary thumbnail;
    bool hasThumbnail = false;
    int32_t rc = ReadThumbnail(Registry(), source, thumbnail, hasThumbnail);
    ZTKeyArr images, articles;
    if (rc == 0)
        rc = original->GetImageKeys(images);
    if (rc)
        return rc;
    komData copy;
    // A replacement starts from the replaced row, keeping its element, position and articles, and
    // takes only name and komkypkeyi from the source. A plain copy starts from the source row,
    // moves to element and loses its position.
    if (replaced) {
        copy = replaced->GetData();
        copy.kombezc = from.kombezc;
        copy.komkypkeyi = from.komkypkeyi;
        if ((rc = replaced->GetArticleKeys(articles)) != 0)
            return rc;
    } else {
        copy = from;
        copy.kompoxi = 0;
        copy.kompoyi = 0;
        copy.komsnrs = 0;
        copy.komprokeyi = element;
    }
    // Both ways lead to a new, global and unplaced row that remembers its source in komkopi.
    // komnums is left alone: a number other than 0 is kept, and 0 lets PrepareCreation choose the
    // next one.
    copy.komkeyi = 0;
    copy.komkavkeyi = 0;
    copy.komvnrs = 0;
    copy.komplas = 0;
    copy.komkopi = source.komkeyi;

    ZTObjArr variants, created;
    if ((rc = variants.Add(kavKeyObj(0))) != 0)
        return rc;
    // The target's key is taken before the creation can move anything in the cache.
    const komKeyObj replacedKey = replaced ? replaced->GetKey() : komKeyObj(0, 0);
    // Articles are handed over only for a replacement; layout, thumbnail and images come from the
    // source side in both cases.
    rc = CreateComponent(copy, variants, blob, created, 0, hasThumbnail ? &thumbnail : nullptr,
                         replaced ? &articles : nullptr, &images);
    // The replaced component is deleted only after the copy exists, so a failed creation leaves it
    // in place.
    if (rc == 0 && replaced)
        rc = DeleteComponent(replacedKey, 0);
    if (rc == 0 && created.GetCount() > 0)
        key = KomAt(created, 0);
    if (rc)
        key = komKeyObj(0, 0);
    return rc;
}
