/*
 * Brings placed components of a target document into line with an open source document.
 * CmdAlignCompsFromOtherDvf::Do collects the placements of both, fixes the order of work and, for
 * each component GateAllows accepts, runs a nested CmdAlignCompFromOtherDvf through RunOne. That
 * command chooses in Synchronise between doing nothing, removing and aligning; Align puts the
 * source's layout on the same page, merges copy texts and then removes the old items. The nested
 * commands hold pointers to the placement tables of the outer Do, so those tables must outlive
 * them.
 */
#include "modules/compcmds/CmdAlignCompsFromOtherDvf.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/core/PageGeometry.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "datamodel/dvfData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <algorithm>
#include <vector>

#include <new>

namespace cmd_align_comps {

constexpr int32_t kTitleAll = 71;
constexpr int32_t kTitleOne = 72;
constexpr int32_t kNumber = 6;
constexpr int32_t kBuckets = 101;
// Every page item of a layout, children after their group.
constexpr int32_t kAllItems = -1;

// The placement of a key in a table; null when the table does not hold it.
const DocComponent *Held(ZTObjHashTable *table, const komKeyObj &key) {
    // The cast also gives null for an entry that is not a DocComponent, so callers have one test
    // for no table, no entry and a foreign entry.
    return table ? dynamic_cast<const DocComponent *>(table->Find(key)) : nullptr;
}

// The project variant of a variant file: its loaded document's, else its row's.
int32_t VariantOfFile(DataModelFactory *factory, const dvfKeyObj &file) {
    // The loaded document goes first, and the row is read only when no document is loaded. A row
    // that cannot be read gives 0, the same value that marks a global component elsewhere here.
    if (Document *document = DocumentMgr(factory).FindDocument(file))
        return document->GetKavKeyValue();
    dvfData row;
    return ClientDvfMgr(factory).LoadByKey(file, row, 0) == 0 ? row.dvfkavkeyi : 0;
}

// The page of the document with the number (1 the first, below 1 as 1); null past the last.
IxUIDRef PageOfNumber(const IxUIDRef &document, int32_t number) {
    IxUIDRefList spreads;
    IxUIDRef page;
    if (IxUIDRefUtils::GetSpreads(document, spreads) != 0)
        return page;
    // Counts down through the spreads. With spreads of 1, 2 and 2 pages, number 4 starts as index
    // 3, becomes 2 after the first spread and 0 after the second, and so names the first page of
    // the third.
    int32_t index = number > 1 ? number - 1 : 0;
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(i));
        if (index < count)
            return IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(i), index);
        index -= count;
    }
    return page;
}

// A component mark of a copy-text box's story with the length of its text.
struct StoryMark {
    SyncMark mark;
    int32_t length = 0;
};

// The story of the item's text frame; null without one.
IxUIDRef StoryOfItem(const IxUIDRef &item) {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(item, story, start, end, length), "no story leaves the handle null");
    return story;
}

std::vector<StoryMark> MarksOf(const IxUIDRef &story) {
    std::vector<StoryMark> marks;
    int32_t position = 0, start = 0, end = 0;
    KomMark mark;
    // The search goes on from the end of the last mark. The second condition stops the loop when a
    // mark does not reach beyond position, as the search would otherwise stand still.
    while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) && end > position) {
        position = end;
        marks.push_back({{mark.komkey, mark.kavkey, start}, end - start});
    }
    return marks;
}

const StoryMark *MarkAt(const std::vector<StoryMark> &marks, int32_t number, int32_t position) {
    // Both number and position must match, because one component can have several marks in a
    // story. The result points into the caller's vector and is valid only while that vector is
    // unchanged.
    for (const StoryMark &m : marks)
        if (m.mark.component == number && m.mark.position == position)
            return &m;
    return nullptr;
}

} // namespace cmd_align_comps

GlobalSyncSide GlobalSyncSideOf(const IxUIDRefList &items) {
    GlobalSyncSide side;
    if (items.GetCount() == 0)
        return side;
    // The first item speaks for the whole placement. An empty list returns the side with its
    // default values, which is how GateAllows describes a document that does not hold the
    // component.
    const IxUIDRef &first = *items.GetAt(0);
    KomSlug slug;
    if (IxSlugUtils::GetSlug(first, slug))
        side.templateKey = slug.kypkey;
    IxBldSlug image;
    if (IxSlugUtils::GetSlug(first, image)) {
        side.imageKeys[0] = image.GetImageKey();
        side.imageKeys[1] = image.GetImageType();
    }
    return side;
}

CmdAlignCompFromOtherDvf::CmdAlignCompFromOtherDvf(IModuleApp *app)
    : CompCommand(app, cmd_align_comps::kTitleOne, cmd_align_comps::kNumber) {}

int32_t CmdAlignCompFromOtherDvf::Do() {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    QuietWhileUnattended quiet(GetLayObjErrHandler(GetTarget()));
    Document *document = DocumentMgr(factory).FindDocument(m_targetFile);
    IxUIDRef source;
    // The source must be open, since its layout is read from the live document; otherwise the
    // command ends without error. A target file without a loaded document still goes on, and
    // Synchronise copes with the null.
    if (SlugMarkInventory::FindOpenDocumentByDvfKey(m_source, source) != 1 || source.IsNull())
        return 0;
    return Synchronise(source, document);
}

int32_t CmdAlignCompFromOtherDvf::Synchronise(const IxUIDRef &source, Document *document) {
    ClientComponentMgr components(GetFactory());
    // The source is asked with the key as given, the target further down with the key turned to
    // its own variant. For a global component both are the same key.
    const bool sourceHolds = cmd_align_comps::Held(m_sourcePlaced, m_key) != nullptr;
    // A local key names the target variant's row.
    komKeyObj key = m_key;
    const bool global = key.komkavkeyi == 0;
    if (!global) {
        // A source key of component 12 in variant 3 becomes 12 in variant 5 for a target of
        // variant 5. When no such row exists, there is nothing to align and the command ends.
        key.komkavkeyi = document ? document->GetVariantKavKeyValue() : m_targetVariant;
        if (!components.FindComponent(key, 0))
            return 0;
    }
    const bool targetHolds = cmd_align_comps::Held(m_targetPlaced, key) != nullptr;
    bool inBoth = true;
    // The element is looked up only for a global component that one side holds and the other does
    // not. In the other cases inBoth stays true without being checked.
    if (sourceHolds != targetHolds && global) {
        const LComponent *component = components.FindComponent(key, 0);
        inBoth = component && component->GetElement(m_targetVariant) && component->GetElement(m_sourceVariant);
    }
    switch (ChooseGlobalSyncAction(sourceHolds, targetHolds, global, inBoth)) {
    case GlobalSyncAction::None:
        return 0;
    case GlobalSyncAction::Remove: {
        // Without its variant file the target cannot give the placement up: said, not passed over.
        if (!document)
            return VESKNGERR_DVF_NOTFOUND;
        ModCompPtr module;
        return module ? module->RemoveComponentFromDoc(GetTarget(), *document, m_key, m_key, 0, 0, 0) : 0;
    }
    case GlobalSyncAction::Align:
        return Align(source, key);
    case GlobalSyncAction::AlignAndAdd:
        // The layout is placed first and the component entered in the variant file afterwards, so
        // a failed placement leaves no entry behind. One that the variant files already list is
        // not entered again.
        if (const int32_t rc = Align(source, key))
            return rc;
        if (!document || document->FindInVariantFiles(key, nullptr))
            return 0;
        return document->SetComponentPlaced(key, kavKeyObj(m_targetVariant), 1, 0, 0, -1);
    }
    return 0;
}

int32_t CmdAlignCompFromOtherDvf::WalkAnchors(const IxUIDRef &source, const komKeyObj &key,
                                              const ZTObjHashTable &target, IxUIDRefList &anchors) {
    anchors.SetSize(0);
    ModCompPtr module;
    if (!module)
        return 0;
    // Collects the numbers already met, so that each call looks further up and the walk ends. It
    // goes on from one component above to the next until it meets one the target holds too; with
    // none left, anchors stays empty and the result is 0.
    ZTKeyArr visited;
    // Held takes a table that is not const, though the table is only searched here.
    auto &held = const_cast<ZTObjHashTable &>(target);
    for (;;) {
        DocComponent above;
        if (module->FindDocComponentAbove(source, key, above, &visited) != 1)
            return 0;
        const SyncKey next = SyncKeyForTarget({above.ComponentKey.komkeyi, above.ComponentKey.komkavkeyi},
                                              m_targetVariant);
        // The backmost items of that placement are the anchors, one step above where the aligned
        // layout has to go.
        if (const DocComponent *there = cmd_align_comps::Held(&held, komKeyObj(next.component, next.variant)))
            return IxLayObjUtils::GetBackmostPerSpread(there->PageItems, anchors);
        if (const int32_t rc = visited.Add(above.ComponentKey.komkeyi))
            return rc;
    }
}

int32_t CmdAlignCompFromOtherDvf::Align(const IxUIDRef &source, const komKeyObj &key) {
    // The placement comes from the source under the original key, but the row from the database
    // under the target's key. Slug and kind thus follow the target's variant, while the geometry
    // follows the source.
    const DocComponent *placed = cmd_align_comps::Held(m_sourcePlaced, m_key);
    DataModelFactory *factory = GetFactory();
    LComponent *component = placed ? ClientComponentMgr(factory).FindComponent(key, 0) : nullptr;
    if (!component)
        return 0;
    const komData row = component->GetData();
    ModCompPtr module;
    if (!module)
        return 0;

    const IxUIDRef &target = GetTarget();
    // Collected anew and not taken from the table handed in: that one was filled before the first
    // nested command ran, and earlier ones may have replaced items since.
    ZTObjHashTable fresh(cmd_align_comps::kBuckets);
    if (const int32_t rc = module->CollectDocComponents(target, fresh))
        return rc;
    IxUIDRefList old;
    // The old items are only noted here. They are removed after the new ones are in place, so an
    // error on the way leaves the old placement standing.
    if (const DocComponent *there = cmd_align_comps::Held(&fresh, key))
        if (const int32_t rc = old.CopyFrom(there->PageItems))
            return rc;

    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(placed->PageItems))
        return rc;
    IxLayObj layout(1);
    int32_t page = 0;
    if (const int32_t rc =
            module->ReadComponentLayout(factory, m_key, row.komtyps, items, layout, page, 0, source, 0))
        return rc;

    IxUIDRefList anchors;
    // With stacking from the database the outer command has already worked out the anchors, and an
    // empty list there means that nothing lies above. Otherwise the source's own stacking is
    // walked.
    if (m_stackingFromDatabase) {
        if (const int32_t rc = anchors.CopyFrom(m_anchors))
            return rc;
    } else if (const int32_t rc = WalkAnchors(source, m_key, fresh, anchors)) {
        return rc;
    }

    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    BriefingSlug briefing;
    if (const int32_t rc = layout.SetSlugOnAll(briefing))
        return rc;
    // On the same page at the same place as in the source.
    const IxUIDRef targetPage = cmd_align_comps::PageOfNumber(target, page);
    if (targetPage.IsNull())
        return 0;
    int32_t pageNumber = page;
    ZTRealPoint point;
    if (const int32_t rc = PageGeometry::GetLayObjPagePoint(layout, targetPage, pageNumber, point))
        return rc;
    IxUIDRefList created;
    // Without anchors a null pointer is passed and not an empty list.
    if (const int32_t rc = IxLayObjUtils::PutLayObj(target, layout, 0, pageNumber, point,
                                                    anchors.GetCount() > 0 ? &anchors : nullptr,
                                                    GetLayObjErrHandler(target), nullptr, created))
        return rc;
    for (int32_t i = 0; i < created.GetCount(); ++i)
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*created.GetAt(i), slug))
            return rc;
    // A copy-text box keeps the target's own copy texts: the two stories are merged.
    if (row.komtyps == CompKind::CopyTextBox && old.GetCount() > 0 && created.GetCount() > 0)
        if (const int32_t rc = MergeCopyTexts(*old.GetAt(0), *created.GetAt(0)))
            return rc;
    if (old.GetCount() > 0)
        if (const int32_t rc = IxLayObjUtils::RemoveItems(old))
            return rc;
    return SlugPlacedLayout(*module.Get(), key, row, created, slug);
}

int32_t CmdAlignCompFromOtherDvf::SlugPlacedLayout(IModComp &module, const komKeyObj &key, const komData &row,
                                                   const IxUIDRefList &created, KomSlug &slug) {
    if (created.GetCount() == 0)
        return 0;
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(created))
        return rc;
    // The placed items are read back from the target, since the layout used for placing carries
    // the ids of the source document.
    IxLayObj placed(1);
    int32_t page = 0;
    if (const int32_t rc =
            module.ReadComponentLayout(GetFactory(), key, row.komtyps, items, placed, page, 0, GetTarget(), 0))
        return rc;
    if (const int32_t rc = placed.SetSlugOnAll(slug))
        return rc;
    // The first item supplies the database for the ids below, so the list is tested again after
    // the read.
    if (items.GetCount() == 0)
        return 0;
    // The layout names its items by their ids in the target: every one of them, a group as well
    // as its members, carries the slug in the document too.
    const uintptr_t database = items.GetAt(0)->GetDatabase();
    IxUIDRefList listed;
    if (const int32_t rc = placed.GetPageItemRefs(listed, cmd_align_comps::kAllItems))
        return rc;
    for (int32_t i = 0; i < listed.GetCount(); ++i)
        if (const int32_t rc = IxSlugUtils::SetSlug(IxUIDRef(database, listed.GetAt(i)->GetId()), slug))
            return rc;
    return 0;
}

int32_t CmdAlignCompFromOtherDvf::MergeCopyTexts(const IxUIDRef &oldItem, const IxUIDRef &newItem) {
    using namespace cmd_align_comps;
    DataModelFactory *factory = GetFactory();
    Document *document = DocumentMgr(factory).FindDocument(m_targetFile);
    const IxUIDRef target = StoryOfItem(oldItem), source = StoryOfItem(newItem);
    if (!document || target.IsNull() || source.IsNull())
        return 0;
    // Both lists are taken before either story changes. The positions in them are used further
    // down to cut the texts out of the stories.
    const std::vector<StoryMark> sourceMarks = MarksOf(source), targetMarks = MarksOf(target);
    std::vector<SyncMark> fromSource, fromTarget;
    for (const StoryMark &m : sourceMarks)
        fromSource.push_back(m.mark);
    for (const StoryMark &m : targetMarks)
        fromTarget.push_back(m.mark);
    ClientComponentMgr components(factory);
    // The two functions hold references to locals of this method and must not be kept beyond it.
    // elementIn asks the global row, variant 0, whether it has an element in the given variant.
    SyncMergeLookup lookup;
    lookup.exists = [&](int32_t number, int32_t variant) {
        return components.FindComponent(komKeyObj(number, variant), 0) != nullptr;
    };
    lookup.elementIn = [&](int32_t number, int32_t variant) {
        const LComponent *component = components.FindComponent(komKeyObj(number, 0), 0);
        return component && component->GetElement(variant) != nullptr;
    };
    const SyncMergePlan plan = PlanGlobalSyncMerge(fromSource, fromTarget, m_sourceVariant, m_targetVariant, lookup);
    for (const SyncKey &dropped : plan.dropped)
        if (const int32_t rc = document->SetComponentPlaced(komKeyObj(dropped.component, dropped.variant),
                                                            kavKeyObj(m_targetVariant), 0, 0, 0, -1))
            return rc;
    ZTObjArr keys, ordered;
    for (const SyncKey &key : plan.keys)
        if (const int32_t rc = keys.Add(komKeyObj(key.component, key.variant)))
            return rc;
    // The plan says which components belong in the box, the selection says in which order. The
    // merged text follows ordered, not the order of the marks in either story.
    if (const int32_t rc = components.SelectComponents(ComponentSelector(factory, document, keys), ordered, 1, 0))
        return rc;

    IxStory merged(1);
    for (int32_t i = 0; i < ordered.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*ordered.GetAt(i));
        const SyncKey sync{key.komkeyi, key.komkavkeyi};
        IxStory part(1);
        int32_t rc = 0;
        switch (GlobalSyncTextFrom(plan, sync)) {
        case SyncTextFrom::Source:
            // The lookup with at throws for a number the plan does not hold, so GlobalSyncTextFrom
            // may answer Source only for keys in plan.source, and Target only for those in
            // plan.target.
            if (const StoryMark *m = MarkAt(sourceMarks, key.komkeyi, plan.source.at(key.komkeyi)))
                rc = IxStoryUtils::ReadStoryRange(source, part, m->mark.position, m->length);
            break;
        case SyncTextFrom::Target:
            if (const StoryMark *m = MarkAt(targetMarks, key.komkeyi, plan.target.at(key.komkeyi)))
                rc = IxStoryUtils::ReadStoryRange(target, part, m->mark.position, m->length);
            break;
        case SyncTextFrom::Stored: {
            LComponent *component = components.FindComponent(key, 0);
            IxLayObj stored(1);
            // A component that has no readable stored text leaves part empty and rc at 0. It adds
            // nothing to the merged story but is still entered as placed below.
            if (component && ComponentLayoutStore::ReadStored(*component, stored) == 0 && stored.GetStoryCount() > 0 &&
                stored.GetStory(0, part) == 0 && part.GetLength() > 0) {
                const komData &data = component->GetData();
                KomMark mark(key.komkeyi, data.komprokeyi, key.komkavkeyi, data.komvnrs);
                // The mark spans the whole text, so that a later MarksOf finds this part as one
                // range with its component.
                rc = part.SetMark(0, part.GetLength(), mark);
            }
            break;
        }
        }
        if (rc == 0 && part.GetLength() > 0)
            rc = merged.AppendStory(part);
        if (rc == 0)
            rc = document->SetComponentPlaced(key, kavKeyObj(m_targetVariant), 1, 0, 0, -1);
        if (rc != 0)
            return rc;
    }
    // The new frame's story takes the merged text.
    const int32_t length = IxTextUtils::GetStoryLength(newItem, source);
    if (length > 0) {
        int32_t deleted = 0;
        if (const int32_t rc = IxTextUtils::DeleteText(source, 0, length, &deleted))
            return rc;
    }
    return IxStoryUtils::PutStoryRange(merged, source, 0, GetLayObjErrHandler(GetTarget()), nullptr);
}

CmdAlignCompsFromOtherDvf::CmdAlignCompsFromOtherDvf(IModuleApp *app)
    : CompCommand(app, cmd_align_comps::kTitleAll, cmd_align_comps::kNumber) {}

int32_t CmdAlignCompsFromOtherDvf::GateAllows(const IxUIDRef &source, const komKeyObj &key) {
    LComponent *component = ClientComponentMgr(GetFactory()).FindComponent(key, 0);
    ModCompPtr module;
    if (!component || !module)
        return 0;
    // A component found in only one document is compared against an empty side, so the gate can
    // still let it through. One without a row is refused at once.
    DocComponent there, here;
    IxUIDRefList none;
    const bool inSource = module->FindDocComponent(source, key, there, 0) == 1;
    const bool inTarget = module->FindDocComponent(GetTarget(), key, here, 0) == 1;
    const komData &row = component->GetData();
    return GlobalSyncGateAllows(row.komtyps, row.komkavkeyi == 0, row.komlf1i,
                                GlobalSyncSideOf(inSource ? there.PageItems : none),
                                GlobalSyncSideOf(inTarget ? here.PageItems : none))
               ? 1
               : 0;
}

int32_t CmdAlignCompsFromOtherDvf::RunOne(const komKeyObj &key, ZTObjHashTable &source, ZTObjHashTable &target,
                                          const IxUIDRefList &anchors) {
    auto *one = new (std::nothrow) CmdAlignCompFromOtherDvf(GetApp());
    if (!one)
        return ZTErr::ALLOCERR;
    one->SetFiles(m_source, m_targetFile);
    one->SetComponent(key);
    // The nested command gets the addresses of the tables, not copies. They belong to Do, which
    // keeps them until the last nested run is over.
    one->SetPlacements(&source, &target);
    one->SetStackingFromDatabase(m_stackingFromDatabase);
    one->SetVariants(m_sourceVariant, m_targetVariant);
    if (const int32_t rc = one->SetAnchors(anchors)) {
        // Until it is handed to RunNested the command belongs to this method, so this early return
        // has to delete it. After the hand-over it is not touched here again.
        delete one;
        return rc;
    }
    return RunNested(GetTarget(), one);
}

int32_t CmdAlignCompsFromOtherDvf::Do() {
    DataModelFactory *factory = GetFactory();
    ModCompPtr module;
    if (!factory || !module)
        return 0;
    const IxUIDRef &target = GetTarget();
    ZTObjHashTable sourcePlaced(cmd_align_comps::kBuckets), targetPlaced(cmd_align_comps::kBuckets);
    m_sourceVariant = cmd_align_comps::VariantOfFile(factory, m_source);
    m_targetVariant = cmd_align_comps::VariantOfFile(factory, m_targetFile);
    IxUIDRef source;
    const bool sourceOpen = SlugMarkInventory::FindOpenDocumentByDvfKey(m_source, source) == 1 && !source.IsNull();
    if (sourceOpen)
        if (const int32_t rc = module->CollectDocComponents(source, sourcePlaced))
            return rc;
    if (const int32_t rc = module->CollectDocComponents(target, targetPlaced))
        return rc;

    if (!m_stackingFromDatabase) {
        for (int32_t i = 0; i < m_components.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*m_components.GetAt(i));
            if (!sourceOpen || !GateAllows(source, key))
                continue;
            // The components run in the order of the list, with no anchors passed. Align finds
            // them itself for each one by walking up the source's stacking.
            if (const int32_t rc = RunOne(key, sourcePlaced, targetPlaced, IxUIDRefList()))
                return rc;
        }
        return PostComponentsChanged();
    }

    // The source's stacking of the command's components becomes their order in the target's
    // project variant (its file row's), so that the order read next follows the source.
    dvfData targetRow;
    // A row that cannot be read gives 0, and the step that writes the order is then left out,
    // since there is no variant to write it for.
    const int32_t targetKav =
        ClientDvfMgr(factory).LoadByKey(m_targetFile, targetRow, 0) == 0 ? targetRow.dvfkavkeyi : 0;
    if (sourceOpen && targetKav != 0)
        for (int32_t i = 0; i < m_components.GetCount(); ++i) {
            const auto &key = static_cast<const komKeyObj &>(*m_components.GetAt(i));
            const DocComponent *placed = cmd_align_comps::Held(&sourcePlaced, key);
            LComponent *component = placed ? ClientComponentMgr(factory).FindComponent(key, 0) : nullptr;
            if (!component)
                continue;
            if (const int32_t rc =
                    component->SetOrder(targetKav, IxLayObjUtils::GetStackPositionAbove(placed->PageItems)))
                return rc;
        }

    // The target's stacking order from the database: each component, the topmost first, goes
    // below the next higher one the target already holds.
    Document *document = DocumentMgr(factory).FindDocument(m_targetFile);
    // Read only after the orders above are written, so that it reflects them. Without a loaded
    // document it stays empty, all ranks are equal and no order is imposed on the components.
    std::vector<int32_t> stacking;
    if (document) {
        std::vector<LComponent *> found;
        if (const int32_t rc = SelectStackedComponents(factory, document, nullptr, found))
            return rc;
        for (const LComponent *component : found)
            stacking.push_back(component->GetData().komkeyi);
    }
    // The command's components in the same order; one the order lacks counts as the topmost.
    std::vector<komKeyObj> ordered;
    for (int32_t i = 0; i < m_components.GetCount(); ++i)
        ordered.push_back(static_cast<const komKeyObj &>(*m_components.GetAt(i)));
    auto rank = [&stacking](const komKeyObj &key) {
        // A number that is missing gets the size of the list as its rank, which is higher than
        // that of any listed one.
        return std::find(stacking.begin(), stacking.end(), key.komkeyi) - stacking.begin();
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&rank](const komKeyObj &a, const komKeyObj &b) { return rank(a) < rank(b); });
    // Walked from the end. With stacking 10, 20, 30 and the components 30, 99 and 10, the ranks
    // are 2, 3 and 0, the sorted order is 10, 30, 99, and the runs go 99, 30, 10. A higher
    // component is thus in place before a lower one looks for its anchor.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const komKeyObj &key = *it;
        if (!sourceOpen || !GateAllows(source, key))
            continue;
        // Collected for each component, because the run before may have placed, replaced or
        // removed items, and anchors from an older table could name items that are gone.
        ZTObjHashTable held(cmd_align_comps::kBuckets);
        if (const int32_t rc = module->CollectDocComponents(target, held))
            return rc;
        // Filled by the function below when it finds a placement. The stacking knows numbers only,
        // so the variant of the key has to come from the target's own placement.
        komKeyObj anchorKey(0, 0);
        const int32_t above = GlobalSyncAnchor(stacking, key.komkeyi, [&](int32_t number) {
            ZTObject *k = nullptr;
            for (ZTObject *entry = held.FirstEntry(&k); entry; entry = held.NextEntry(&k)) {
                const auto *placed = dynamic_cast<const DocComponent *>(entry);
                if (placed && placed->ComponentKey.komkeyi == number) {
                    anchorKey = placed->ComponentKey;
                    return true;
                }
            }
            return false;
        });
        // Stays empty when no higher component is placed in the target, and Align then places the
        // layout without anchors.
        IxUIDRefList anchors;
        if (above != 0)
            if (const DocComponent *placed = cmd_align_comps::Held(&held, anchorKey))
                if (const int32_t rc = IxLayObjUtils::GetBackmostPerSpread(placed->PageItems, anchors))
                    return rc;
        if (const int32_t rc = RunOne(key, sourcePlaced, targetPlaced, anchors))
            return rc;
    }
    return PostComponentsChanged();
}
