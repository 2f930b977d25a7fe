/*
 * Answers whether an edit in a section document is allowed and gives copied or joined items their
 * section-instance slugs. The questions return 1 to allow and 0 to refuse, and a document that is
 * not a section document is allowed at once. Those that depend on rights go through RightsAllow,
 * which finds the document key from the first slugged item and remembers in m_reported the read
 * error it last showed. After a copy, OnBoxCopy groups the copies by what their sources belong to
 * and draws one new instance number per group; after a join, all items get one of the slugs they
 * already had.
 */
#include "modules/sections/sections/ModSectionLayoutEventReceiverUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SectionInstSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionUI.h"

#include <algorithm>
#include <set>
#include <utility>

namespace section_guard {

// Compared with a slug's komtype; in OnBoxCopy only components of this type are checked with
// ImageAlreadyThere.
constexpr int32_t kImageComponent = 3;

// 1 when every character of the text is a forced line break or a soft hyphen.
int32_t OnlyBreaks(const IxUIDRef &story, const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (!IxTextUtils::IsBreakChar(story, text.GetAt(i)))
            return 0;
    return 1;
}

// The placeholder mark that encloses the position, with the position strictly inside it.
bool InsidePlaceholder(const IxUIDRef &story, int32_t position) {
    PlhMark mark;
    int32_t start = 0, end = 0;
    // Both edges count as outside: for a mark from 10 to 20 the positions 11 to 19 are inside, so
    // text may still be put directly before or behind a placeholder.
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, mark) && position != start && position != end;
}

// A mark that a deletion of [start, end) leaves whole: completely inside, or at or after the end.
bool Harmless(int32_t markStart, int32_t markEnd, int32_t start, int32_t end) {
    // For a deletion of [5, 15) a mark 6..10 goes completely and a mark 15..20 stays completely,
    // so both are harmless. A mark 10..20 would lose its first half and is not.
    return (markStart >= start && markEnd <= end) || markStart >= end;
}

// The first page item of the walk that carries a section-instance slug.
class FirstSlugged : public IxBoxScaner {
public:
    int32_t Visit(const IxUIDRef &item) override {
        SectionInstSlug slug;
        // The test on fileKey keeps the first hit, since Visit returns 0 even after one. A slug
        // with file key 0 is passed over, so 0 can stand for "nothing found".
        if (fileKey == 0 && IxSlugUtils::GetSlug(item, slug) && slug.dvfkey != 0)
            fileKey = slug.dvfkey;
        return 0;
    }
    int32_t fileKey = 0;
};

// Other page items of one component than the given ones.
class ComponentItems : public IxBoxScaner {
public:
    ComponentItems(const KomSlug &component, const IxUIDRefList &skip) : m_component(component), m_skip(skip) {}
    int32_t Visit(const IxUIDRef &item) override {
        KomSlug slug;
        // The skipped items are the copies themselves: they lie on the scanned spreads, and one
        // that carries the component's slug would otherwise count as an item already there.
        if (!found && m_skip.Find(item) < 0 && IxSlugUtils::GetSlug(item, slug) && slug.komkey == m_component.komkey &&
            slug.kavkey == m_component.kavkey)
            found = true;
        return 0;
    }
    bool found = false;

private:
    // Both members are references, so the slug and the list must outlive the scan.
    const KomSlug &m_component;
    const IxUIDRefList &m_skip;
};

// The copies of an image component keep their slugs when the component already has items on the
// spreads they lie on; the walk covers the spreads from the lowest to the highest of them.
bool ImageAlreadyThere(const IxUIDRef &document, const KomSlug &component, const IxUIDRefList &group) {
    // -1 stands for "no spread yet". Items on spreads 4, -1 and 2 give low 2 and high 4, so spread
    // 3 is walked as well although no copy lies on it.
    int32_t low = -1, high = -1;
    for (int32_t i = 0; i < group.GetCount(); ++i) {
        const int32_t index = IxUIDRefUtils::GetSpreadIndex(*group.GetAt(i));
        if (index < 0)
            continue;
        low = low < 0 ? index : std::min(low, index);
        high = std::max(high, index);
    }
    if (low < 0)
        return false;
    ComponentItems scan(component, group);
    // A walk that fails counts as "not there", and the copies are then treated like those of other
    // components.
    return IxBoxScaner::Scan(scan, document, low, high) == 0 && scan.found;
}

} // namespace section_guard

using namespace section_guard;

DataModelFactory *ModSectionLayoutEventReceiverUI::Factory() const {
    // Null without an application; FindDocumentKey turns that into an error, but only once it has
    // found a slug and needs the database.
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

void ModSectionLayoutEventReceiverUI::ReportReadError(int32_t rc) {
    // The same error is not shown twice in a row. RightsAllow sets m_reported back to 0 after a
    // good read, so fail, fail, success, fail with one code gives two alerts.
    if (m_reported == rc)
        return;
    m_reported = rc;
    IxErrorAlert(rc);
}

int32_t ModSectionLayoutEventReceiverUI::FindDocumentKey(const IxUIDRefList &items, dokKeyObj &key) {
    // Cleared first, so that items without a slug end with 0 and an empty key, which RightsAllow
    // takes as "no document whose rights apply".
    key.Clear();
    SectionInstSlug slug;
    bool slugged = false;
    // Stops at the first item with a slug; for a mixed list that item alone decides which
    // document's rights are asked.
    for (int32_t i = 0; !slugged && i < items.GetCount(); ++i)
        slugged = IxSlugUtils::GetSlug(*items.GetAt(i), slug) != 0;
    if (!slugged)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_DOK_NOTFOUND;
    dvfData file;
    dvaData variant;
    int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(slug.dvfkey), file, 0);
    // A load that returns 0 is not taken as proof of a hit, so the loaded key is compared with the
    // one asked for.
    if (rc == 0 && file.dvfkeyi != slug.dvfkey)
        rc = VESKNGERR_DOK_NOTFOUND;
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant);
    // The test for 0 is needed besides the comparison: a file without a variant has dvfdvakeyi 0,
    // and an empty variant would match it.
    if (rc == 0 && (variant.dvakeyi == 0 || variant.dvakeyi != file.dvfdvakeyi))
        rc = VESKNGERR_DOK_NOTFOUND;
    if (rc != 0)
        return rc;
    // The key joins two records: the document from the variant and the kavkey from the file.
    key = dokKeyObj(variant.dvadokkeyi, file.dvfkavkeyi);
    return 0;
}

// The flag is passed only to the rights manager. On the earlier returns it keeps the caller's
// value, so a caller that evaluates it must start it at 1, as CanEditTextRange and CanSelectObject
// do.
int32_t ModSectionLayoutEventReceiverUI::RightsAllow(const IxUIDRefList &items, int32_t image, int32_t &flag) {
    dokKeyObj key;
    if (const int32_t rc = FindDocumentKey(items, key); rc != 0) {
        // Refused: a failed read must not open what the rights would close.
        ReportReadError(rc);
        return 0;
    }
    m_reported = 0;
    if (key.dokkeyi == 0)
        return 1;
    // A key other than 0 was read through the factory, so Factory() is not null here.
    ComponentRightsMgr rights(Factory());
    const int32_t granted = image ? rights.MayModifyImageContent(key, &flag) : rights.MayModifyTextContent(key, &flag);
    return granted ? 1 : 0;
}

int32_t ModSectionLayoutEventReceiverUI::CanRunDocumentCommand(const IxUIDRef &doc) {
    return IsSectionDocument(doc) ? 0 : 1;
}

int32_t ModSectionLayoutEventReceiverUI::CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &frame,
                                                          const IxUIDRef &story, int32_t start, int32_t flag) {
    (void)flag;
    if (!IsSectionDocument(doc))
        return 1;
    // Comes before the rights, so a position inside a placeholder is refused without a database
    // read.
    if (InsidePlaceholder(story, start))
        return 0;
    IxUIDRefList frames;
    IxTextUtils::GetStoryFrames(story, frames);
    int32_t confirmed = 1;
    if (!RightsAllow(frames, 0, confirmed))
        return 0;
    if (confirmed == 0) {
        // A right not confirmed for the whole project keeps an element's own text closed unless
        // the text is a component of the project variant.
        int32_t element = 0;
        komKeyObj component;
        // The component mark in the text goes first, and the frame's slug is read only when the
        // position has no mark. If neither names an element, element stays 0 and the edit is
        // allowed.
        if (!ReadKomMarkAt(story, start, element, component))
            ZTDiscard(ReadKomSlugOfItem(frame, element, component), "an item without slug owns nothing");
        if (element != 0 && component.komkavkeyi == 0)
            return 0;
    }
    return 1;
}

int32_t ModSectionLayoutEventReceiverUI::CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                       const IxUIDRef &story, int32_t position, const ZTWString &text,
                                                       int32_t kind1, int32_t kind2, const ZTKeyArr &markKinds) {
    (void)kind1;
    (void)kind2;
    if (!IsSectionDocument(doc))
        return 1;
    // Only the return value of RightsAllow counts here; the flag is not evaluated, so its start
    // value does not matter.
    int32_t flag = 0;
    if (!RightsAllow(frames, 0, flag))
        return 0;
    // Mark kind 2 is a placeholder being put in whole.
    if (markKinds.Find(2) < 0 && InsidePlaceholder(story, position))
        return OnlyBreaks(story, text);
    return 1;
}

int32_t ModSectionLayoutEventReceiverUI::MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                       const IxUIDRef &story, int32_t start, int32_t length) {
    if (!IsSectionDocument(doc))
        return 1;
    int32_t flag = 0;
    if (!RightsAllow(frames, 0, flag))
        return 0;
    const int32_t end = start + length;
    auto breaksOnly = [&] {
        ZTWString text;
        ZTDiscard(IxTextUtils::GetStoryText(story, start, length, text), "text that cannot be read is no break");
        return OnlyBreaks(story, text);
    };
    PlhMark mark;
    int32_t markStart = 0, markEnd = 0;
    // Two lookups cover both ends of the range. For start 10 and length 10, a first mark 12..15
    // goes whole and is harmless; if the lookup from 20 then gives a mark 18..25, that one would
    // be cut and the text decides.
    if (!IxMarkTextUtils::GetNextMark(story, start, markStart, markEnd, mark))
        return 1;
    if (!Harmless(markStart, markEnd, start, end))
        return breaksOnly();
    // The range may still end inside a later mark.
    if (IxMarkTextUtils::GetNextMark(story, end, markStart, markEnd, mark) && !Harmless(markStart, markEnd, start, end))
        return breaksOnly();
    return 1;
}

int32_t ModSectionLayoutEventReceiverUI::MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items) {
    // With fewer than two items there is nothing to compare, and the test also guards the GetAt(0)
    // below.
    if (!IsSectionDocument(doc) || items.GetCount() < 2)
        return 1;
    IxUIDRef first;
    IxUIDRefUtils::GetParent(first, *items.GetAt(0));
    for (int32_t i = 1; i < items.GetCount(); ++i) {
        IxUIDRef parent;
        IxUIDRefUtils::GetParent(parent, *items.GetAt(i));
        // One item with another parent refuses the whole join.
        if (!(parent == first))
            return 0;
    }
    return 1;
}

int32_t ModSectionLayoutEventReceiverUI::MayApplyAttributes(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                            const IxUIDRef &story, int32_t start, int32_t length) {
    (void)story;
    (void)start;
    (void)length;
    if (!IsSectionDocument(doc))
        return 1;
    int32_t flag = 0;
    // The text right decides for the frames as a whole; the position and length of the range play
    // no part.
    return RightsAllow(frames, 0, flag);
}

int32_t ModSectionLayoutEventReceiverUI::CanChangeItem(const IxUIDRef &doc, const IxUIDRef &frame) {
    if (!IsSectionDocument(doc))
        return 1;
    int32_t flag = 0;
    return RightsAllow(IxUIDRefList(frame), 0, flag);
}

int32_t ModSectionLayoutEventReceiverUI::CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) {
    if (!IsSectionDocument(doc) || item.IsNull())
        return 1;
    KomSlug component;
    // && binds tighter than ?:, so 0 is returned only when the item has graphic content and also a
    // component slug.
    return IxLayObjUtils::HasGraphicContent(item) && IxSlugUtils::GetSlug(item, component) ? 0 : 1;
}

int32_t ModSectionLayoutEventReceiverUI::CanSelectObject(const IxUIDRef &doc, const IxUIDRef &item) {
    if (!IsSectionDocument(doc))
        return 1;
    // Starts at 1 because RightsAllow leaves it untouched for an item without a section-instance
    // slug; the test for flag 0 below must not hold then.
    int32_t flag = 1;
    if (!RightsAllow(IxUIDRefList(item), 1, flag))
        return 0;
    KomSlug component;
    if (flag == 0 && IxSlugUtils::GetSlug(item, component) && component.kavkey != 0)
        return 0;
    return 1;
}

int32_t ModSectionLayoutEventReceiverUI::FindSpreadFileKey(const IxUIDRef &document, int32_t spreadIndex) {
    FirstSlugged scan;
    // A negative index, a failed walk and a spread without a slug all give 0, so the search in
    // NewInstanceSlug simply goes on to its next spread.
    if (spreadIndex < 0 || IxBoxScaner::Scan(scan, document, spreadIndex, spreadIndex) != 0)
        return 0;
    return scan.fileKey;
}

int32_t ModSectionLayoutEventReceiverUI::NewInstanceSlug(const IxUIDRef &document, const IxUIDRefList &items,
                                                         SectionInstSlug &slug) {
    // Emptied first: a return of 0 can still mean that no file key or no module was found, so
    // callers must test slug.dvfkey before using the slug.
    slug = SectionInstSlug();
    if (document.IsNull() || items.GetCount() == 0)
        return 0;
    const int32_t position = IxUIDRefUtils::GetSpreadIndex(*items.GetAt(0));
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    // The spread of the first item goes first. From spread 3 the order is 3, 2, 1, 0, and spread 4
    // is not tried; from spread 0 it is 0, 1, 2 and so on.
    int32_t fileKey = FindSpreadFileKey(document, position);
    // Backwards from the nearest earlier spread; on the first spread forwards from the second.
    if (fileKey == 0 && position > 0)
        for (int32_t i = position - 1; fileKey == 0 && i >= 0; --i)
            fileKey = FindSpreadFileKey(document, i);
    else if (fileKey == 0)
        for (int32_t i = 1; fileKey == 0 && i < spreads.GetCount(); ++i)
            fileKey = FindSpreadFileKey(document, i);
    if (fileKey == 0)
        return 0;
    IModSection *sections = FindModSection();
    if (!sections)
        return 0;
    // The next free number; a document without an entry yet starts at 0.
    const int32_t number = sections->GetInstanceCounter(document);
    // The counter is raised before the slug is filled, so a number whose successor could not be
    // stored is not given out. With a counter of 7 the slug gets 7 and 8 is stored.
    if (const int32_t rc = sections->SetInstanceCounter(document, number + 1))
        return rc;
    slug = SectionInstSlug(fileKey, number);
    return 0;
}

void ModSectionLayoutEventReceiverUI::OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc,
                                                const IxUIDRefList &copies, int32_t value) {
    (void)value;
    if (!IsSectionDocument(doc))
        return;
    IxUIDRefList from, to;
    // Sources and copies are expanded in the same way because they are matched by index below: the
    // copy of from[i] is to[i].
    IxLayObjUtils::ExpandItems(sources, from, 1);
    IxLayObjUtils::ExpandItems(copies, to, 1);
    const int32_t count = std::min(from.GetCount(), to.GetCount());
    // Remember what has been handled, so that a component or logo with several items gets one
    // number. Sources A, A, B with the counter at 7 give both copies of A number 7 and the copy of
    // B number 8.
    std::set<std::pair<int32_t, int32_t>> components, logos;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        KomSlug component;
        LvaSlug logo;
        IxBldSlug image;
        const IxUIDRef &source = *from.GetAt(i);
        const bool isComponent = IxSlugUtils::GetSlug(source, component) != 0;
        // The component slug takes precedence: an item that carries both kinds is handled as a
        // component only.
        const bool isLogo = !isComponent && IxSlugUtils::GetSlug(source, logo) != 0;
        IxUIDRefList group;
        if (isComponent) {
            if (!components.insert({component.komkey, component.kavkey}).second)
                continue;
            for (int32_t j = 0; rc == 0 && j < count; ++j) {
                KomSlug other;
                if (IxSlugUtils::GetSlug(*from.GetAt(j), other) && other == component)
                    rc = group.Add(*to.GetAt(j));
            }
            // An empty group fails the count test below, so neither the instance slug nor the
            // component slug is written to these copies.
            if (component.komtype == kImageComponent && ImageAlreadyThere(doc, component, group))
                group.SetSize(0);
        } else if (isLogo) {
            if (!logos.insert({logo.lvakey, logo.lgokey}).second)
                continue;
            for (int32_t j = 0; rc == 0 && j < count; ++j) {
                LvaSlug other;
                if (IxSlugUtils::GetSlug(*from.GetAt(j), other) && other == logo)
                    rc = group.Add(*to.GetAt(j));
            }
        } else if (IxSlugUtils::GetSlug(source, image)) {
            // An image outside components and logos forms a group of its own, so each copy gets
            // its own number. An item with none of these slugs leaves the group empty and is
            // skipped.
            rc = group.Add(*to.GetAt(i));
        }
        if (rc != 0 || group.GetCount() == 0)
            continue;
        SectionInstSlug slug;
        rc = NewInstanceSlug(doc, group, slug);
        // File key 0 means that no spread tried gave a file; the copies then get no new instance
        // slug, but those of a component still get the component slug below.
        if (rc == 0 && slug.dvfkey != 0)
            rc = IxSlugUtils::SetSlugOnList(group, slug);
        if (rc == 0 && isComponent)
            rc = IxSlugUtils::SetSlugOnList(group, component);
    }
    // The first error ends the loop, so there is one alert per copy action, and groups handled
    // before it keep their new slugs.
    if (rc != 0)
        IxErrorAlert(rc);
}

void ModSectionLayoutEventReceiverUI::OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items) {
    if (!IsSectionDocument(doc))
        return;
    SectionInstSlug chosen;
    bool found = false;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        SectionInstSlug slug;
        if (!IxSlugUtils::GetSlug(*items.GetAt(i), slug))
            continue;
        // The first slug found fixes the file, and within that file the lowest number wins. Slugs
        // (5, 9), (8, 1), (5, 4) as file key and number give (5, 4), because (8, 1) belongs to
        // another file.
        if (!found || (slug.dvfkey == chosen.dvfkey && slug.secinst < chosen.secinst))
            chosen = slug;
        found = true;
    }
    if (!found)
        return;
    // The slug goes to the whole list, including items that had none before.
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(items, chosen))
        IxErrorAlert(rc);
}
