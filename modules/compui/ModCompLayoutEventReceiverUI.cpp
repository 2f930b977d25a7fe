/*
 * Decides whether page items may be linked, restacked or given new content without breaking up the
 * components they belong to, and settles what becomes of copied boxes. The permission methods
 * return 1 to allow and 0 to refuse; the membership and stacking checks recognise an item's
 * component by the komkey and kavkey of its slug. A copy runs from OnBoxCopy through
 * DuplicateCopies, which per component ends either in PlainCopies or in a command that creates a
 * new component. The source and copy lists and the busy flag are shared across calls, because
 * another copy can arrive while the user is being asked.
 */
#include "modules/compui/ModCompLayoutEventReceiverUI.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModOverflow.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModOverflowPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdCreateCompFromBoxCopy.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/components/CompErrors.h"
#include "modules/components/ComponentTypes.h"
#include "modules/compui/ModCompUI.h"

#include <new>
#include <utility>
#include <vector>

namespace mod_comp_layout_event_receiver_ui {

constexpr int16_t kCopyTextBox = 4;

// May be null, so callers test the result before they use it.
DataModelFactory *SessionOf(const ModCompUI &module) {
    return module.Factory();
}

} // namespace mod_comp_layout_event_receiver_ui

using namespace mod_comp_layout_event_receiver_ui;

// Gives the text id that replaces <DIRECTION> in the refusal message of CanArrangeItemsNow; 0 for
// a code outside the four directions.
int32_t ModCompLayoutEventReceiverUI::DirectionText(int32_t arrangeCode) {
    switch (arrangeCode) {
    case CompZOrderCheck::kToFront:
        return 0x607B4;
    case CompZOrderCheck::kForward:
        return 0x607B2;
    case CompZOrderCheck::kBackward:
        return 0x607B3;
    case CompZOrderCheck::kToBack:
        return 0x607B5;
    default:
        return 0;
    }
}

// An item without a slug gets the default key. The callers take komkey 0 to mean that the item
// belongs to no component, so such items do not block an action by themselves.
CompZOrderCheck::Key ModCompLayoutEventReceiverUI::ItemKey(const IxUIDRef &item) {
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return CompZOrderCheck::Key{};
    return CompZOrderCheck::Key{slug.komkey, slug.kavkey};
}

// Without a session this answers 0, so the callers carry on with their own checks instead of
// skipping them.
int32_t ModCompLayoutEventReceiverUI::IsFreeArrangeEdition() const {
    DataModelFactory *factory = SessionOf(m_module);
    return factory && CentralConfig(factory).IsCustomer(kFreeArrangeEdition) ? 1 : 0;
}

// Each entry of items is judged on its own, not against the rest of the list. If a component is
// placed as frames A, B and C, a group holding all three passes, but A, B and C given as three
// separate entries are refused, since A alone lacks B and C.
int32_t ModCompLayoutEventReceiverUI::ApproveItems(const IxUIDRef &doc, const IxUIDRefList &items) {
    if (IsFreeArrangeEdition())
        return 1;
    DataModelFactory *factory = SessionOf(m_module);
    ModCompPtr components;
    if (!factory || !components)
        return 1;
    ClientComponentMgr manager(factory);
    // The placed component of the item must lie wholly within the given members.
    const auto whole = [&](const IxUIDRef &item, const IxUIDRefList &members) {
        const CompZOrderCheck::Key key = ItemKey(item);
        // Items without a component, and those whose component the manager does not find, have
        // nothing that could be torn apart and pass.
        if (key.komkey == 0 || !manager.FindComponent(komKeyObj(key.komkey, key.kavkey), 0))
            return true;
        DocComponent placed;
        if (components->FindDocComponent(doc, komKeyObj(key.komkey, key.kavkey), placed, 0) != 1)
            return true;
        for (int32_t i = 0; i < placed.PageItems.GetCount(); ++i)
            if (members.Find(*placed.PageItems.GetAt(i)) < 0)
                return false;
        return true;
    };
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        // A group stands for its members, nested groups too; another item for itself alone.
        IxUIDRefList members;
        IxLayObjUtils::ExpandItem(item, members, 1);
        // An item that expands to nothing is its own single member. If it can't be added, the
        // answer is a refusal, as the check could not be made.
        if (members.GetCount() == 0 && members.Add(item) != 0)
            return 0;
        for (int32_t m = 0; m < members.GetCount(); ++m)
            if (!whole(*members.GetAt(m), members))
                return 0;
    }
    return 1;
}

// Tests neighbouring pairs only: for frames F1, F2, F3 these are F1 with F2 and F2 with F3. The
// first refused pair shows the message and ends the check, so the user sees one alert at most.
int32_t ModCompLayoutEventReceiverUI::MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &frames) {
    DataModelFactory *factory = SessionOf(m_module);
    if (frames.GetCount() < 2 || IsFreeArrangeEdition() || !factory || !GetDocDbContext(factory, doc))
        return 1;
    // The host names the frames of the joined thread in their order; each is linked to the next.
    for (int32_t i = 0; i + 1 < frames.GetCount(); ++i)
        if (!MayLinkFrames(*frames.GetAt(i), *frames.GetAt(i + 1))) {
            IxErrorAlert(CompErr::LINK_FRAMES_NOT_ADJACENT);
            return 0;
        }
    return 1;
}

// Shows no message itself; MayJoinItems does that. The exemptions come first, then the test of the
// two components, then the walk through the stacking order between the frames.
bool ModCompLayoutEventReceiverUI::MayLinkFrames(const IxUIDRef &first, const IxUIDRef &second) {
    if (ModOverflowPtr overflow; overflow && (overflow->IsOverflowFrame(first) || overflow->IsOverflowFrame(second)))
        return true;
    IxUIDRef firstParent, secondParent;
    IxUIDRefUtils::GetParent(firstParent, first);
    IxUIDRefUtils::GetParent(secondParent, second);
    // The stacking test compares positions among the children of one parent, so frames with
    // different parents, or a frame paired with itself, pass here.
    if (firstParent.IsNull() || !(firstParent == secondParent) || first == second)
        return true;
    const CompZOrderCheck::Key a = ItemKey(first), b = ItemKey(second);
    // Two named frames of different components are not linked; a frame without a name (one the
    // system adds for the text's continuation, say) passes on to the stacking test.
    const bool bothNamed = !IxBoxNameUtils::GetBoxName(first, nullptr).IsEmpty() &&
                           !IxBoxNameUtils::GetBoxName(second, nullptr).IsEmpty();
    // One frame with a component and one without also count as different, provided both are named;
    // two named frames without any component go on to the stacking test.
    if (bothNamed && (a.komkey != 0 || b.komkey != 0) && !(a.komkey == b.komkey && a.kavkey == b.kavkey))
        return false;
    // Stacked directly above each other: no other component's item lies between the two.
    IxUIDRefList siblings;
    if (IxLayObjUtils::GetHierarchyChildItems(firstParent, siblings) != 0)
        return true;
    int32_t lower = siblings.Find(first), upper = siblings.Find(second);
    if (lower < 0 || upper < 0)
        return true;
    // Has to be read before the swap, which loses track of which frame was the lower one. With
    // first at 5 and second at 2, below is b's key; the swap then gives lower 2 and upper 5, and
    // the loop looks at 3 and 4.
    const CompZOrderCheck::Key below = lower < upper ? a : b;
    if (upper < lower)
        std::swap(lower, upper);
    // Neighbouring frames leave this range empty and pass. Items without a component may lie
    // between, as may items of the lower frame's own component; an item of another component
    // refuses the link.
    for (int32_t i = lower + 1; i < upper; ++i) {
        const CompZOrderCheck::Key between = ItemKey(*siblings.GetAt(i));
        if (between.komkey != 0 && !(between.komkey == below.komkey && between.kavkey == below.kavkey))
            return false;
    }
    return true;
}

// Refuses silently, and only for a text frame of a copy-text box. Without a session, an item or a
// database context for the document there is nothing to protect and the change is allowed.
int32_t ModCompLayoutEventReceiverUI::CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) {
    DataModelFactory *factory = SessionOf(m_module);
    if (!factory || item.IsNull() || !GetDocDbContext(factory, doc))
        return 1;
    KomSlug slug;
    if (IxSlugUtils::GetSlug(item, slug) && slug.komtype == kCopyTextBox && IxLayObjUtils::IsTextFrame(item))
        return 0;
    return 1;
}

int32_t ModCompLayoutEventReceiverUI::CanPasteIntoItem(const IxUIDRef &doc, const IxUIDRef &item) {
    return CanChangeItemContent(doc, item);
}

// Unlike CanPasteIntoItem, this may open a dialog. Text frames of copy-text boxes are refused
// without a question; for text and asset components the user decides, and anything but OK refuses
// the paste.
int32_t ModCompLayoutEventReceiverUI::CanPasteIntoItemNow(const IxUIDRef &doc, const IxUIDRef &item) {
    DataModelFactory *factory = SessionOf(m_module);
    if (!factory || item.IsNull() || !GetDocDbContext(factory, doc))
        return 1;
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return 1;
    // Decided before the component types below, so another item of a copy-text box, such as one
    // that is no text frame, is allowed without a question.
    if (slug.komtype == kCopyTextBox)
        return IxLayObjUtils::IsTextFrame(item) ? 0 : 1;
    if (slug.komtype != CompType::TEXT && slug.komtype != CompType::ASSET)
        return 1;
    return IxModalAlert(GetTextById(kTextBecomesLayoutObject), IxAlertOk | IxAlertCancel, 1, IxAlertCancel) ==
                   IxAlertOk
               ? 1
               : 0;
}

// Checks the new stacking separately under each parent of the arranged items, as the order only
// has meaning among siblings. The first parent whose order would be refused shows the message and
// ends the check.
int32_t ModCompLayoutEventReceiverUI::CanArrangeItemsNow(const IxUIDRef &, const IxUIDRefList &items, int32_t kind) {
    if (!m_module.IsZOrderChecking() || IsFreeArrangeEdition())
        return 1;
    // Expanded the same way as the siblings below, so that a moved group is recognised by its
    // members. With X beneath a group of A and B, moving the group gives the flags false, true,
    // true for X, A, B.
    IxUIDRefList moved;
    IxLayObjUtils::ExpandItems(items, moved, 1);
    IxUIDRefList parents;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxUIDRef parent;
        IxUIDRefUtils::GetParent(parent, *items.GetAt(i));
        // Each parent is kept once, so several arranged siblings lead to one check.
        if (!parent.IsNull() && parents.Find(parent) < 0 && parents.Add(parent) != 0)
            return 1;
    }
    for (int32_t p = 0; p < parents.GetCount(); ++p) {
        IxUIDRefList children;
        IxUIDRefList siblings;
        if (IxLayObjUtils::GetHierarchyChildItems(*parents.GetAt(p), children) != 0)
            continue;
        IxLayObjUtils::ExpandItems(children, siblings, 1);
        // The two vectors run in parallel: entry i of both describes sibling i, in the order the
        // parent's children were returned.
        std::vector<CompZOrderCheck::Key> keys;
        std::vector<bool> flags;
        for (int32_t i = 0; i < siblings.GetCount(); ++i) {
            keys.push_back(ItemKey(*siblings.GetAt(i)));
            flags.push_back(moved.Find(*siblings.GetAt(i)) >= 0);
        }
        int32_t offending = -1;
        if (CompZOrderCheck::CheckComponentZOrder(keys, flags, kind, offending))
            continue;
        ZTWString text = GetTextById(kTextRefused);
        text.Replace(ZTWString(u"<DIRECTION>"), GetTextById(DirectionText(kind)), 1);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "the message has OK alone");
        return 0;
    }
    return 1;
}

// First passes the image slugs on to the copies, which needs no database document, and then
// handles components for database documents only. Sources and copies are matched by position after
// groups are expanded.
void ModCompLayoutEventReceiverUI::OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc,
                                             const IxUIDRefList &copies, int32_t) {
    IxUIDRefList from, to;
    IxLayObjUtils::ExpandItems(sources, from, 1);
    IxLayObjUtils::ExpandItems(copies, to, 1);
    // Guards the pairing by index when the two sides expand to different lengths: with 5 sources
    // and 4 copies, only the first 4 pairs are handled.
    const int32_t count = from.GetCount() < to.GetCount() ? from.GetCount() : to.GetCount();
    // The copies show the images of their sources, in any document.
    for (int32_t i = 0; i < count; ++i) {
        IxBldSlug image;
        if (IxSlugUtils::GetSlug(*from.GetAt(i), image) != 1)
            continue;
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*to.GetAt(i), image)) {
            IxErrorAlert(rc);
            return;
        }
    }
    DataModelFactory *factory = SessionOf(m_module);
    // A document that carries a section slug of its own is left at this point, as is one without a
    // database context; the image slugs have been set by then.
    SectionSlug section;
    if (!factory || !GetDocDbContext(factory, doc) || IxSlugUtils::GetSlug(doc, section))
        return;
    const bool intoText = CopyWentIntoText(from, to);
    // A group copied as a whole stays the new component's one item.
    const IxUIDRef wholeGroup =
        sources.GetCount() == 1 && copies.GetCount() == 1 && IxLayObjUtils::IsGroup(*sources.GetAt(0))
            ? *copies.GetAt(0)
            : IxUIDRef();
    // The lists are members because a nested call adds to them. Entry i of one must belong to
    // entry i of the other, so both are extended together.
    for (int32_t i = 0; i < count; ++i)
        if (m_sourceMembers.Add(*from.GetAt(i)) != 0 || m_copyMembers.Add(*to.GetAt(i)) != 0)
            return;
    // A copy made while the user is asked belongs to the answer being given.
    if (m_busy)
        return;
    const int32_t rc = DuplicateCopies(doc, intoText, wholeGroup);
    // Lists and flag are reset before the error is shown and whatever the result was, so the next
    // copy starts with empty lists.
    m_sourceMembers.SetSize(0);
    m_copyMembers.SetSize(0);
    m_busy = 0;
    if (rc != 0)
        IxErrorAlert(rc);
}

// With the text tool active the selection alone decides; inline copies are looked for only with
// other tools.
bool ModCompLayoutEventReceiverUI::CopyWentIntoText(const IxUIDRefList &sources, const IxUIDRefList &copies) {
    // With the text tool, a text frame selected apart from the copy takes it.
    if (IxLayoutUtils::GetActiveToolKinds() == kTextTool) {
        IxUIDRefList selected;
        if (IxLayoutUtils::GetSelection(&selected, 0) == 1)
            for (int32_t i = 0; i < selected.GetCount(); ++i) {
                const IxUIDRef &item = *selected.GetAt(i);
                if (sources.Find(item) < 0 && copies.Find(item) < 0 && IxLayObjUtils::IsTextFrame(item))
                    return true;
            }
        return false;
    }
    for (int32_t i = 0; i < copies.GetCount(); ++i)
        if (IxLayObjUtils::IsInline(*copies.GetAt(i)))
            return true;
    return false;
}

// Handles each component once, however many of its items were copied. For sources A1, A2, B1 of
// components A, A, B, the pass at 0 gathers the copies of A1 and A2, the pass at 1 is skipped and
// the pass at 2 takes B. The first error code ends the run.
int32_t ModCompLayoutEventReceiverUI::DuplicateCopies(const IxUIDRef &doc, bool intoText, const IxUIDRef &wholeGroup) {
    DataModelFactory *factory = SessionOf(m_module);
    Document *document = factory ? GetDocDbContext(factory, doc) : nullptr;
    if (!document)
        return 0;
    // -1 until the user answers once for the whole copy; the Dunka edition duplicates unasked.
    int32_t duplicate = CentralConfig(factory).IsCustomer(kDuplicateUnaskedEdition) ? 1 : -1;
    std::vector<std::pair<int32_t, int32_t>> handled;
    for (int32_t i = 0; i < m_sourceMembers.GetCount(); ++i) {
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(*m_sourceMembers.GetAt(i), slug) || slug.komkey == 0)
            continue;
        const std::pair<int32_t, int32_t> key(slug.komkey, slug.kavkey);
        bool seen = false;
        for (const auto &done : handled)
            seen = seen || done == key;
        if (seen)
            continue;
        handled.push_back(key);
        // An element that is in no catalogue variant has nothing to duplicate into.
        bool plain = intoText;
        if (!plain) {
            ZTObjArr variants;
            if (const int32_t rc = ClientElementMgr(factory).GetElementVariants(slug.prokey, variants))
                return rc;
            plain = variants.GetCount() == 0;
        }
        // The copies of every source member of this component; of a grouped member the outermost
        // items of its copy.
        IxUIDRefList collected, members;
        bool grouped = false;
        // Starting at i is enough: had an earlier entry held this key, the component would already
        // be in handled.
        for (int32_t j = i; j < m_sourceMembers.GetCount() && j < m_copyMembers.GetCount(); ++j) {
            KomSlug other;
            if (!IxSlugUtils::GetSlug(*m_sourceMembers.GetAt(j), other) || other.komkey != slug.komkey ||
                other.kavkey != slug.kavkey)
                continue;
            const IxUIDRef &copy = *m_copyMembers.GetAt(j);
            if (const int32_t rc = members.Add(copy))
                return rc;
            // Whether a member is grouped is read from the source, not the copy. A single grouped
            // member sets grouped for the whole component, which then gets plain copies.
            if (IxLayObjUtils::GetParentGroup(*m_sourceMembers.GetAt(j)).IsNull()) {
                if (collected.Find(copy) < 0)
                    if (const int32_t rc = collected.Add(copy))
                        return rc;
                continue;
            }
            grouped = true;
            IxUIDRefList outer;
            IxLayObjUtils::GetOutermostItems(IxUIDRefList(copy), outer);
            for (int32_t k = 0; k < outer.GetCount(); ++k)
                if (collected.Find(*outer.GetAt(k)) < 0)
                    if (const int32_t rc = collected.Add(*outer.GetAt(k)))
                        return rc;
        }
        if (collected.GetCount() == 0)
            continue;
        // Asked only when the answer matters, so a copy made up of plain or grouped components
        // raises no question. The answer stays in duplicate for the components that follow.
        if (!plain && !grouped && duplicate == -1) {
            // Set before the dialog opens, so that a copy arriving meanwhile only adds its pairs
            // instead of starting a second run.
            m_busy = 1;
            const int32_t answer = IxModalAlert(GetTextById(kTextDuplicateToo), IxAlertYes | IxAlertNo, 0, IxAlertYes);
            duplicate = answer == IxAlertYes ? 1 : 0;
            if (duplicate)
                if (const int32_t rc = collected.CopyFrom(members))
                    return rc;
        }
        // Reached with duplicate still at -1 when the component is plain or grouped, so a later
        // component can still raise the question.
        if (plain || grouped || duplicate != 1) {
            if (const int32_t rc = PlainCopies(collected))
                return rc;
            continue;
        }
        if (const int32_t rc = CreateFromCopies(doc, *document, slug, collected, members, wholeGroup))
            return rc;
    }
    return 0;
}

// Creates no component: the copies stay ordinary boxes and lose the marks that came with them.
// Frame marks are blanked on every expanded item if the field module is there, component marks
// only in text frames and path texts. Stops at the first error, with earlier items already
// changed.
int32_t ModCompLayoutEventReceiverUI::PlainCopies(const IxUIDRefList &copies) {
    ModFieldPtr fields;
    IxUIDRefList items;
    IxLayObjUtils::ExpandItems(copies, items, 1);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (fields)
            if (const int32_t rc = fields->BlankFrameMarks(item))
                return rc;
        if (IxLayObjUtils::IsTextFrame(item) || IxLayObjUtils::IsPathText(item))
            if (const int32_t rc = ClearComponentMarks(item))
                return rc;
    }
    return 0;
}

// Picks the items that are to make up the new component and runs the command with them and the
// source's slug, which tells it which component was copied.
int32_t ModCompLayoutEventReceiverUI::CreateFromCopies(const IxUIDRef &doc, Document &document, const KomSlug &slug,
                                                       const IxUIDRefList &collected, const IxUIDRefList &members,
                                                       const IxUIDRef &wholeGroup) {
    // The copied group when it holds all the copies, else the items that cover them.
    IxUIDRefList items;
    // True only when both lists have the same length and each collected item is among the members;
    // the group may stand for the copies only then.
    bool allMembers = collected.GetCount() == members.GetCount();
    for (int32_t i = 0; allMembers && i < collected.GetCount(); ++i)
        allMembers = members.Find(*collected.GetAt(i)) >= 0;
    if (!wholeGroup.IsNull() && allMembers) {
        if (const int32_t rc = items.Add(wholeGroup))
            return rc;
    } else if (collected.GetCount() > 1) {
        // Covering items are worked out only for two or more copies; a single one is taken as it
        // is.
        IxLayObjUtils::GetOutermostItems(collected, items);
    } else if (const int32_t rc = items.CopyFrom(collected)) {
        return rc;
    }
    auto *command = new (std::nothrow) CmdCreateCompFromBoxCopy(m_module.GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&document);
    command->SetSlug(slug);
    // Until it is handed to ProcessCommand the command belongs to this method, so a failure here
    // has to delete it.
    if (const int32_t rc = command->SetItems(items)) {
        delete command;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(doc, command, 1);
}
