/*
 * Turns the items of a document that belong to no component yet into new components, one for each
 * candidate that passes the checks. Do gathers the outermost groups with their members and
 * threaded frames, drops what is foreign or consists only of image items, and hands the rest to
 * ReadAutoComp. That method fills a component row, runs a nested CmdReadCompFromDoc on the items
 * and finds the new key in the slugs they then carry. The keys collect in m_created, which Do
 * empties first, so after an error it still lists the components read before it.
 */
#include "modules/compcmds/CmdReadAutoComps.h"

#include "app/core/ModCompPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/templates/UniqueName.h"

#include <new>

namespace cmd_read_auto_comps {

constexpr int32_t kTitle = 0x4C;
constexpr int32_t kNumber = 43;
constexpr int32_t kLongestName = 80;
// Read automatically from the document (komspes).
constexpr int16_t kReadAutomatically = 2;

// The outermost groups of the items, each once, expanded to their members and threaded frames.
int32_t OutermostExpanded(const IxUIDRefList &items, IxUIDRefList &out) {
    IxUIDRefList outermost;
    IxLayObjUtils::GetOutermostItems(items, outermost);
    // Several items of one group can lead to the same outermost item, so duplicates go before the
    // expansion.
    IxUIDRefList unique;
    for (int32_t i = 0; i < outermost.GetCount(); ++i)
        if (unique.Find(*outermost.GetAt(i)) < 0)
            if (const int32_t rc = unique.Add(*outermost.GetAt(i)))
                return rc;
    IxLayObjUtils::ExpandItems(unique, out, 1);
    return 0;
}

} // namespace cmd_read_auto_comps

CmdReadAutoComps::CmdReadAutoComps(IModuleApp *app)
    : CompCommand(app, cmd_read_auto_comps::kTitle, cmd_read_auto_comps::kNumber) {}

// Only a result of 1 from a slug lookup counts as a hit; with any other result the next test
// decides.
bool CmdReadAutoComps::IsForeignToComponents(const IxUIDRef &item) {
    if (IxLayObjUtils::IsInline(item))
        return true;
    KomSlug component;
    if (IxSlugUtils::GetSlug(item, component) == 1)
        return true;
    KorSlug correction;
    if (IxSlugUtils::GetSlug(item, correction) == 1)
        return true;
    // A frame that shows a database image by key belongs to the image, not to a new component.
    ImageKeySlug image;
    if (IxSlugUtils::GetSlug(item, image) == 1)
        return true;
    KomSlug tableComponent;
    return IxLayObjUtils::IsTable(item) && IxSlugUtils::GetTableSlug(item, tableComponent) == 1;
}

int32_t CmdReadAutoComps::FirstElementKey(const Document &document, proKeyObj &element) {
    return document.GetFirstElementKey(element);
}

// Only a single item can become text or an asset; two text frames together give a layout. A lone
// graphic frame whose image slug has key 512 gives an asset with komlf1i 512, and without that
// slug komlf1i keeps its value.
void CmdReadAutoComps::DecideAutoKind(const IxUIDRefList &items, komData &row) {
    row.komtyps = CompKind::Layout;
    if (items.GetCount() != 1)
        return;
    const IxUIDRef &item = *items.GetAt(0);
    if (IxLayObjUtils::IsTextFrame(item)) {
        row.komtyps = CompKind::Text;
        row.komlf1i = 1;
    } else if (IxLayObjUtils::IsGraphicFrame(item)) {
        row.komtyps = CompKind::Asset;
        IxBldSlug image;
        if (IxSlugUtils::GetSlug(item, image) == 1)
            row.komlf1i = image.GetImageKey();
    }
}

int32_t CmdReadAutoComps::Do() {
    m_created.Reset(0);
    const IxUIDRef &target = GetTarget();
    if (target.IsNull() || !m_document || m_document->GetDokKeyValue() == 0 || !m_document->VariantMatchesTemplate())
        return 0;
    IxUIDRefList all;
    ZTDiscard(IxLayObjUtils::GetDocumentItems(target, all, 0), "a document without items has no candidates");
    IxUIDRefList candidates;
    if (const int32_t rc = cmd_read_auto_comps::OutermostExpanded(all, candidates))
        return rc;
    IxUIDRefList frames;
    IxUIDRefList images;
    // With any result other than 1 the image list stays empty, and then no candidate is skipped as
    // images only.
    if (IxLayObjUtils::GetImageItems(target, frames) == 1)
        if (const int32_t rc = cmd_read_auto_comps::OutermostExpanded(frames, images))
            return rc;
    ModCompPtr module;
    IxUIDRefList handled;
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        const IxUIDRef &candidate = *candidates.GetAt(i);
        // A group read in an earlier turn took its members along.
        if (handled.Find(candidate) >= 0 || IsForeignToComponents(candidate))
            continue;
        // The module takes items out of this list, and a result of 0 skips the candidate. Without
        // the module the candidate goes on whole.
        IxUIDRefList remainder(candidate);
        if (module && module->RemoveComponentItems(remainder, 0, 0) == 0)
            continue;
        IxUIDRefList expanded;
        IxLayObjUtils::ExpandItems(remainder, expanded, 1);
        // One item outside the image list is enough to keep the candidate: of three items with two
        // images, all three are read. An empty expansion is not skipped here, but ReadAutoComp
        // returns 0 for an empty list.
        bool onlyImages = expanded.GetCount() > 0;
        for (int32_t j = 0; j < expanded.GetCount() && onlyImages; ++j)
            onlyImages = images.Find(*expanded.GetAt(j)) >= 0;
        if (onlyImages)
            continue;
        // Recorded before the read, so that members and threaded frames which are candidates
        // themselves do not become a second component in a later turn.
        if (const int32_t rc = handled.Append(expanded))
            return rc;
        if (const int32_t rc = ReadAutoComp(remainder, m_created))
            return rc;
    }
    return 0;
}

int32_t CmdReadAutoComps::ReadAutoComp(const IxUIDRefList &items, ZTObjArr &created) {
    DataModelFactory *factory = GetFactory();
    if (!m_document || !factory || items.GetCount() == 0)
        return 0;
    // Images that are not in the asset database are imported first; one that cannot be is shown
    // and the component is read all the same.
    if (ModPictUIPtr pictures; pictures)
        if (const int32_t rc = pictures->ImportNonDatabaseImages(items))
            IxErrorAlert(rc);
    komData row;
    DecideAutoKind(items, row);
    proKeyObj own;
    if (const int32_t rc = FirstElementKey(*m_document, own))
        return rc;
    // An element key of 0 means no lookup. Without an element the method returns 0 and creates
    // nothing, so success does not imply a new key in created.
    Element *element =
        own.prokeyi ? ClientElementMgr(factory).FindElement(proKeyObj(own.prokeyi, m_document->GetKavKeyValue()), 0)
                    : nullptr;
    if (!element)
        return 0;
    row.komprokeyi = own.prokeyi;
    LBArray2 names;
    if (const int32_t rc = element->ListComponentNames(names))
        return rc;
    ZTWString wished;
    AutoObjectKindName(wished, row.komtyps);
    MakeUniqueName(row.kombezc, names, wished, cmd_read_auto_comps::kLongestName);
    // The bit is added to those already set: 1 becomes 3.
    row.komspes = static_cast<int16_t>(row.komspes | cmd_read_auto_comps::kReadAutomatically);

    auto *read = new (std::nothrow) CmdReadCompFromDoc(GetApp());
    if (!read)
        return ZTErr::ALLOCERR;
    read->SetDocument(m_document);
    read->SetRow(row);
    read->SetAutomatic(1);
    read->SetShowDialog(0);
    // Until RunNested takes the command, this method owns it and must delete it on failure; after
    // that call a delete here would be a second one.
    if (const int32_t rc = read->SetItems(items)) {
        delete read;
        return rc;
    }
    // The command path owns the command from here: the new component's key is read back from
    // the slug its items (a group's members) now carry.
    if (const int32_t rc = RunNested(GetTarget(), read))
        return rc;
    IxUIDRefList members;
    IxLayObjUtils::ExpandItems(items, members, 1);
    KomSlug slug;
    // The first non-zero component key ends the search. A failed lookup resets the slug, so that
    // no leftover value is taken for a key.
    for (int32_t i = 0; i < members.GetCount() && slug.komkey == 0; ++i)
        if (IxSlugUtils::GetSlug(*members.GetAt(i), slug) != 1)
            slug = KomSlug();
    if (slug.komkey != 0) {
        const komKeyObj key(slug.komkey, slug.kavkey);
        bool known = false;
        // Both parts of the key must match for a duplicate: (7, 1) and (7, 2) are both kept.
        for (int32_t i = 0; i < created.GetCount() && !known; ++i)
            if (const auto *seen = dynamic_cast<const komKeyObj *>(created.GetAt(i)))
                known = seen->komkeyi == key.komkeyi && seen->komkavkeyi == key.komkavkeyi;
        if (!known)
            if (const int32_t rc = created.Add(key))
                return rc;
    }
    return 0;
}
