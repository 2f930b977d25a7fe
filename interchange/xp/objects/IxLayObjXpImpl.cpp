/*
 * Implements a layout object as three owned lists of boxes, stories and colours. Boxes and stories
 * are tied together by refs alone: a story's frame list holds the refs of the boxes or table cells
 * that show its text, so code that changes a ref or drops a box or cell must bring the frame lists
 * along. Item calls mostly gather refs by kind and look the box up again with FindBox. Copying
 * content pairs the stories and boxes of two objects by name, first as a trial without changes,
 * then for real, with a saved copy to go back to. A handle of another implementation kind is
 * mostly ignored with result 0.
 */
#include "interchange/xp/objects/IxLayObjXpImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/names/XpBoxNameInfoArr.h"
#include "interchange/xp/names/XpBoxNames.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/objects/IxBoxXpImpl.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/texts/XpTexts.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <new>

namespace ix_lay_obj_xp_impl {

// The smallest id from 1 on that the list does not hold.
IxUIDRef FreeRef(const IxUIDRefList &used) {
    // Tries the ids in turn: a list holding 1, 2 and 4 gives 3, an empty list gives 1. Candidates
    // have 0 as their first part, so a ref with another first part does not block an id.
    int64_t id = 1;
    while (used.Find(IxUIDRef(0, id)) >= 0)
        ++id;
    return IxUIDRef(0, id);
}

// The text with every occurrence of the placeholder replaced.
ZTWString Replace(const ZTWString &text, const char *placeholder, const ZTWString &value) {
    // The placeholder is widened one char at a time, which is right for ASCII text. It must not be
    // empty: an empty key would match everywhere without moving i on.
    ZTWString key;
    for (const char *p = placeholder; *p; ++p)
        key.AppendChar(static_cast<char16_t>(*p));
    ZTWString out;
    int32_t i = 0;
    while (i < text.GetLength()) {
        // The length test comes first, so the comparison does not read past the end of the text.
        bool hit = i + key.GetLength() <= text.GetLength();
        for (int32_t k = 0; hit && k < key.GetLength(); ++k)
            hit = text.GetAt(i + k) == key.GetAt(k);
        if (hit) {
            out.Append(value);
            // The scan goes on behind the placeholder, so the inserted value is not searched again
            // in this call.
            i += key.GetLength();
        } else {
            out.AppendChar(text.GetAt(i++));
        }
    }
    return out;
}

// The blank-separated fields of a name.
int32_t SplitFields(const ZTWString &name, ZTWString fields[5]) {
    int32_t n = 0;
    ZTWString field;
    // The loop runs one step past the end, where an assumed blank closes the last field. Without
    // it "Text 0 2 1 1" would give four fields instead of five.
    for (int32_t i = 0; i <= name.GetLength(); ++i) {
        const char16_t unit = i < name.GetLength() ? name.GetAt(i) : u' ';
        if (unit != u' ') {
            field.AppendChar(unit);
            continue;
        }
        if (field.GetLength() == 0)
            continue;
        if (n < 5)
            fields[n] = field;
        // Counting goes on beyond the five stored fields, so a name of six words returns 6 and is
        // not taken for one of five.
        ++n;
        field = ZTWString();
    }
    return n;
}

// The detail text of a story name the target lacks.
ZTWString MissingStoryText(const ZTWString &name) {
    ZTWString fields[5];
    // Five fields are the shape of a generated cell name: "Text 0 2 1 1" reports column 0, row 2,
    // column count 1 and row count 1. A box name that happens to have five words is reported this
    // way too.
    if (SplitFields(name, fields) == 5) {
        ZTWString text = GetTextById(XpErr::CELL_CHAIN_MISSING);
        text = Replace(text, "<COL>", fields[1]);
        text = Replace(text, "<ROW>", fields[2]);
        text = Replace(text, "<COLCOUNT>", fields[3]);
        return Replace(text, "<ROWCOUNT>", fields[4]);
    }
    return Replace(GetTextById(XpErr::STORY_CHAIN_MISSING), "<STORYNAME>", name);
}

IIxLayObj *CreateLayObjImpl() {
    return IxLayObjXpImpl::New();
}

int32_t AssignLayObjImpl(IIxLayObj &target, const IIxLayObj &source) {
    return static_cast<IxLayObjXpImpl &>(target).Assign(static_cast<const IxLayObjXpImpl &>(source));
}

int32_t DifferLayObjImpl(const IIxLayObj &a, const IIxLayObj &b) {
    return static_cast<const IxLayObjXpImpl &>(a).IsDifferent(static_cast<const IxLayObjXpImpl &>(b)) ? 1 : 0;
}

// The XPress-style implementation of a handle, null for any other.
const IxLayObjXpImpl *XpImplOf(const IxLayObj &handle) {
    return AsXpImpl<const IxLayObjXpImpl>(handle.GetImpl());
}

} // namespace ix_lay_obj_xp_impl

IxLayObjXpImpl::IxLayObjXpImpl() : m_value(*this) {}

// m_value is bound to the new object rather than copied, so that the copy stores its own lists.
IxLayObjXpImpl::IxLayObjXpImpl(const IxLayObjXpImpl &other) : IIxLayObj(), m_value(*this) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

IxLayObjXpImpl::~IxLayObjXpImpl() = default;

IxLayObjXpImpl *IxLayObjXpImpl::New() {
    return new (std::nothrow) IxLayObjXpImpl();
}

int32_t IxLayObjXpImpl::Assign(const IxLayObjXpImpl &other) {
    // Without this test assigning an object to itself would clear the source before it is copied.
    if (this == &other)
        return 0;
    // The target is emptied first and filled step by step, so an error leaves it with the part
    // copied so far.
    Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < other.m_boxes.GetCount(); ++i)
        rc = m_boxes.AddCopy(*other.m_boxes.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < other.m_stories.GetCount(); ++i)
        rc = m_stories.AddCopy(*other.m_stories.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < other.m_colors.GetCount(); ++i)
        rc = m_colors.AddCopy(*other.m_colors.GetItem(i));
    return rc;
}

// Compares by position: the same boxes in another order make the objects different. Equal counts
// are checked first, so each index used below exists on both sides.
bool IxLayObjXpImpl::IsEqual(const IxLayObjXpImpl &other) const {
    if (m_boxes.GetCount() != other.m_boxes.GetCount() || m_stories.GetCount() != other.m_stories.GetCount() ||
        m_colors.GetCount() != other.m_colors.GetCount())
        return false;
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i)
        if (!m_boxes.GetItem(i)->IsEqual(*other.m_boxes.GetItem(i)))
            return false;
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (!m_stories.GetItem(i)->Equals(*other.m_stories.GetItem(i)))
            return false;
    for (int32_t i = 0; i < m_colors.GetCount(); ++i)
        if (!m_colors.GetItem(i)->Equals(*other.m_colors.GetItem(i)))
            return false;
    return true;
}

int32_t IxLayObjXpImpl::Clear() {
    m_boxes.SetSize(0);
    m_stories.SetSize(0);
    m_colors.SetSize(0);
    return 0;
}

bool IxLayObjXpImpl::IsEmpty() const {
    return m_boxes.GetCount() == 0 && m_stories.GetCount() == 0 && m_colors.GetCount() == 0;
}

// ---- refs and boxes

XpBox *IxLayObjXpImpl::FindBox(const IxUIDRef &ref) const {
    // Each top-level box is tested before its own members, and the first match in list order wins.
    // The result still belongs to m_boxes and must not be deleted; it is writable although the
    // method is const.
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        XpBox *box = m_boxes.GetItem(i);
        if (box->GetRef() == ref)
            return box;
        if (XpBox *member = box->FindMember(ref))
            return member;
    }
    return nullptr;
}

XpBox *IxLayObjXpImpl::FindOwnerBox(const IxUIDRef &ref) const {
    // Returns the top-level box under which the ref was found, not what FindOwner itself gives.
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i)
        if (m_boxes.GetItem(i)->FindOwner(ref))
            return m_boxes.GetItem(i);
    return nullptr;
}

int32_t IxLayObjXpImpl::GetAllRefs(IxUIDRefList &refs) const {
    refs.SetSize(0);
    // Each box fills a list of its own that is then appended, so the refs come out in box order.
    // After an error the list keeps what earlier boxes gave.
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        IxUIDRefList one;
        int32_t rc = m_boxes.GetItem(i)->CollectRefs(one);
        if (rc == 0)
            rc = refs.Append(one);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// The common basis of the item calls: indexes, counts and slug loops all rest on this order, which
// goes through m_boxes and within each box follows CollectBoxRefs.
int32_t IxLayObjXpImpl::RefsOfKind(IxUIDRefList &refs, int32_t kind) const {
    refs.SetSize(0);
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        IxUIDRefList one;
        int32_t rc = m_boxes.GetItem(i)->CollectBoxRefs(one, kind);
        if (rc == 0)
            rc = refs.Append(one);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t IxLayObjXpImpl::CollectStoryBoxRefs(const IxUIDRefList &wanted, IxUIDRefList &refs) const {
    refs.SetSize(0);
    // The result follows the order of m_boxes, not that of the wanted list.
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        const int32_t rc = m_boxes.GetItem(i)->CollectRefsIn(wanted, refs);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Nothing is reserved: until the ref has been given to something m_boxes holds, the next call
// returns the same one. Callers that need several must hand out each before asking again.
IxUIDRef IxLayObjXpImpl::NewBoxRef() const {
    IxUIDRefList used;
    ZTDiscard(GetAllRefs(used), "a list cut short by memory still gives an answer");
    return ix_lay_obj_xp_impl::FreeRef(used);
}

IxUIDRef IxLayObjXpImpl::NewRef() const {
    // Looks at the refs from CollectBoxRefs, where NewBoxRef looks at those from CollectRefs, so
    // the two may give different answers for the same object.
    IxUIDRefList used;
    ZTDiscard(RefsOfKind(used, -1), "a list cut short by memory still gives an answer");
    return ix_lay_obj_xp_impl::FreeRef(used);
}

int32_t IxLayObjXpImpl::AddFrame(const IxBox &box, const IxStory &story) {
    const IxBoxXpImpl *boxImpl = IxBoxXpImpl::Of(box);
    const IxStoryXpImpl *storyImpl = IxStoryXpImpl::Of(story);
    if (!boxImpl || !storyImpl)
        return 0;
    XpBox *copy = psys::New<XpBox>();
    XpStory *text = psys::New<XpStory>();
    // Either allocation may have failed here; the shared cleanup at the end disposes of the other
    // one.
    int32_t rc = copy && text ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = copy->Assign(boxImpl->GetBox());
    if (rc == 0)
        rc = text->Assign(storyImpl->GetStory());
    if (rc == 0) {
        // The ref has to be set before the story's frame list is built from it. The order is the
        // count before the append, which is the index the box is about to get.
        copy->SetRef(NewBoxRef());
        copy->SetOrder(m_boxes.GetCount());
        // The copied frame list names boxes of the layout the story came from; it is replaced by
        // the one new box.
        text->GetFrames().SetSize(0);
        rc = text->GetFrames().Add(copy->GetRef());
    }
    if (rc == 0) {
        // On success the list owns the story, and clearing the pointer keeps the cleanup below
        // from deleting it. The box is handled the same way.
        rc = m_stories.Add(text);
        if (rc == 0)
            text = nullptr;
    }
    if (rc == 0) {
        // A failed append leaves the story: it names a ref no box holds, which is harmless.
        rc = m_boxes.Add(copy);
        if (rc == 0)
            copy = nullptr;
    }
    psys::Delete(copy);
    psys::Delete(text);
    return rc;
}

int32_t IxLayObjXpImpl::AddBox(const IxBox &box) {
    const IxBoxXpImpl *impl = IxBoxXpImpl::Of(box);
    if (!impl)
        return 0;
    XpBox *copy = psys::New<XpBox>();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = copy->Assign(impl->GetBox());
    if (rc == 0) {
        copy->SetRef(NewRef());
        copy->SetOrder(m_boxes.GetCount());
        rc = m_boxes.Add(copy);
    }
    // The list takes over the box only when Add succeeds, so after any error it is still this
    // method's to delete.
    if (rc != 0)
        psys::Delete(copy);
    return rc;
}

int32_t IxLayObjXpImpl::GetPageItem(const IxUIDRef &item, IxBox &box) {
    IxBoxXpImpl *target = IxBoxXpImpl::Of(box);
    const XpBox *found = FindBox(item);
    // An unknown ref or a foreign handle leaves the caller's box unchanged and returns 0.
    return target && found ? target->GetBox().Assign(*found) : 0;
}

int32_t IxLayObjXpImpl::GetPageItemAt(int32_t index, IxBox &box) {
    IxUIDRefList refs;
    const int32_t rc = RefsOfKind(refs, -1);
    if (rc != 0)
        return rc;
    // The index counts member boxes too, not just entries of m_boxes. One out of range is ignored
    // with 0.
    return index >= 0 && index < refs.GetCount() ? GetPageItem(*refs.GetAt(index), box) : 0;
}

int32_t IxLayObjXpImpl::SetPageItem(const IxUIDRef &item, const IxBox &box) {
    const IxBoxXpImpl *source = IxBoxXpImpl::Of(box);
    XpBox *target = FindBox(item);
    if (!source || !target)
        return 0;
    // The old content kind and refs must be taken now, because Assign overwrites both.
    const bool wasText = target->GetContent() == XpBox::kContentText;
    IxUIDRefList held;
    int32_t rc = wasText ? target->CollectRefs(held) : 0;
    if (rc != 0)
        return rc;
    // Assign brings the source's ref along. The old one is put back, also after an error, so that
    // stories naming this box still find it.
    const IxUIDRef ref = target->GetRef();
    rc = target->Assign(source->GetBox());
    target->SetRef(ref);
    if (wasText && target->GetContent() != XpBox::kContentText) {
        // The text it showed has no frame here any more; the box is a new item.
        DropStoryRefs(held);
        // The box still carries its old ref while NewRef searches, so that ref counts as used and
        // the box gets a different one.
        target->SetRef(NewRef());
    }
    return rc;
}

int32_t IxLayObjXpImpl::SetPageItemAt(int32_t index, const IxBox &box) {
    IxUIDRefList refs;
    const int32_t rc = RefsOfKind(refs, -1);
    if (rc != 0)
        return rc;
    return index >= 0 && index < refs.GetCount() ? SetPageItem(*refs.GetAt(index), box) : 0;
}

int32_t IxLayObjXpImpl::GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) {
    return RefsOfKind(items, itemKind);
}

int32_t IxLayObjXpImpl::CountPageItems(int32_t itemKind) {
    IxUIDRefList refs;
    ZTDiscard(RefsOfKind(refs, itemKind), "a list cut short by memory still gives an answer");
    return refs.GetCount();
}

// ---- geometry

void IxLayObjXpImpl::GetBounds(ZTRealRect &bounds, int32_t *pageIndex) {
    // Covers the lowest page that holds a box, not the whole layout. With boxes on pages 2, 1 and
    // 1 the second restarts the rectangle and the third is joined to it. Without boxes the result
    // is a zero rectangle on page 0.
    bounds.SetZero();
    int32_t page = 0;
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        ZTRealRect rect;
        m_boxes.GetItem(i)->GetBounds(rect);
        const int32_t boxPage = m_boxes.GetItem(i)->GetPage();
        // The test for the first box is needed because page starts at 0: a layout that begins on
        // page 3 would otherwise keep the zero rectangle.
        if (i == 0 || boxPage < page) {
            bounds = rect;
            page = boxPage;
        } else if (boxPage == page) {
            bounds.Union(rect);
        }
    }
    if (pageIndex)
        *pageIndex = page;
}

ZTRealPoint &IxLayObjXpImpl::GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) {
    ZTRealRect bounds;
    GetBounds(bounds, pageIndex);
    origin = ZTRealPoint(bounds.left, bounds.top);
    return origin;
}

void IxLayObjXpImpl::SetSize(double width, double height) {
    // Resizes nothing but a lone box that is no group, holds no table and is neither turned nor
    // skewed. Every other case is left as it is, and the caller is not told.
    if (m_boxes.GetCount() != 1)
        return;
    XpBox *box = m_boxes.GetItem(0);
    if (box->IsGroup() || box->HasTable() || box->GetAngle() != 0.0 || box->GetSkew() != 0.0)
        return;
    box->Resize(width, height);
}

// ---- slugs

int32_t IxLayObjXpImpl::CountSluggedItems() {
    // Only picture boxes, kind 2, are counted; a slug on a text box does not show up here.
    IxUIDRefList refs;
    ZTDiscard(RefsOfKind(refs, 2), "a list cut short by memory still gives an answer");
    int32_t n = 0;
    for (int32_t i = 0; i < refs.GetCount(); ++i) {
        IxBldSlug slug;
        if (GetSlug(*refs.GetAt(i), slug))
            ++n;
    }
    return n;
}

int32_t IxLayObjXpImpl::CollectSlugIds(ZTKeyArr &ids) {
    ids.FreeBlock();
    IxUIDRefList refs;
    int32_t rc = RefsOfKind(refs, 2);
    for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i) {
        IxBldSlug slug;
        // GetSlug comes first so that the key is read from a filled slug. Find keeps each key
        // once: pictures with keys 7, 7 and 9 give 7 and 9.
        if (GetSlug(*refs.GetAt(i), slug) && ids.Find(slug.GetImageKey()) < 0)
            rc = ids.Add(slug.GetImageKey());
    }
    return rc;
}

// The answer is 1 for found and 0 for not found, whereas SetSlug returns an error code with 0 for
// success.
int32_t IxLayObjXpImpl::GetSlug(const IxUIDRef &item, IxStorageData &data) {
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i)
        if (m_boxes.GetItem(i)->GetSlugOf(item, data))
            return 1;
    return 0;
}

int32_t IxLayObjXpImpl::SetSlug(const IxUIDRef &item, IxStorageData &data) {
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        bool found = false;
        const int32_t rc = m_boxes.GetItem(i)->SetSlugOf(item, data, found);
        // Ends at the box that holds the item or at the first error. When no box holds it, the
        // method still returns 0.
        if (rc != 0 || found)
            return rc;
    }
    return 0;
}

int32_t IxLayObjXpImpl::SetSlugOnAll(IxStorageData &data) {
    IxUIDRefList refs;
    int32_t rc = RefsOfKind(refs, -1);
    // An error stops the loop, and boxes handled before it keep the new slug.
    for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i)
        if (XpBox *box = FindBox(*refs.GetAt(i)))
            rc = box->SetSlug(data);
    return rc;
}

// ---- stories

int32_t IxLayObjXpImpl::IsTableStory(int32_t storyIndex) {
    if (storyIndex < 0 || storyIndex >= m_stories.GetCount())
        return 0;
    // One frame inside a table cell is enough to make it a table story, even when its other frames
    // are ordinary boxes.
    const IxUIDRefList &frames = m_stories.GetItem(storyIndex)->GetFrames();
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        const XpBox *box = m_boxes.GetItem(i);
        if (!box->HasTable())
            continue;
        for (int32_t f = 0; f < frames.GetCount(); ++f)
            if (box->GetTable().FindCell(*frames.GetAt(f)))
                return 1;
    }
    return 0;
}

int32_t IxLayObjXpImpl::GetStory(int32_t storyIndex, IxStory &story) {
    // Cleared before anything is checked, so a bad index gives an empty story instead of the
    // handle's old text.
    ZTDiscard(story.Clear(), "clearing only empties and returns 0");
    IxStoryXpImpl *target = IxStoryXpImpl::Of(story);
    if (!target || storyIndex < 0 || storyIndex >= m_stories.GetCount())
        return 0;
    return target->GetStory().Assign(*m_stories.GetItem(storyIndex));
}

int32_t IxLayObjXpImpl::SetStory(int32_t storyIndex, const IxStory &story) {
    const IxStoryXpImpl *source = IxStoryXpImpl::Of(story);
    if (!source || storyIndex < 0 || storyIndex >= m_stories.GetCount())
        return 0;
    // Replaces the thread alone. The story keeps its own frame refs, since those in the source may
    // belong to another layout; GetStory, in contrast, hands out the whole story, frames included.
    return m_stories.GetItem(storyIndex)->GetThread().Assign(source->GetStory().GetThread());
}

int32_t IxLayObjXpImpl::GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) {
    frames.SetSize(0);
    if (storyIndex < 0 || storyIndex >= m_stories.GetCount())
        return 0;
    // Frames come back in the order of the layout's boxes, which need not be the order in the
    // story's frame list.
    return CollectStoryBoxRefs(m_stories.GetItem(storyIndex)->GetFrames(), frames);
}

int32_t IxLayObjXpImpl::SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) {
    IxUIDRefList frames;
    int32_t rc = GetStoryFrames(storyIndex, frames);
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = SetSlug(*frames.GetAt(i), data);
    return rc;
}

void IxLayObjXpImpl::DropStoryRefs(const IxUIDRefList &refs) {
    // Runs backwards because removing a story moves the later ones down by one.
    for (int32_t i = m_stories.GetCount() - 1; i >= 0; --i) {
        IxUIDRefList &frames = m_stories.GetItem(i)->GetFrames();
        // A story that had no frames before the call is kept; just those that lose their last
        // frame through this call are deleted. A story with frames 4 and 6 survives the loss of 4.
        if (frames.GetCount() == 0)
            continue;
        ZTDiscard(frames.RemoveList(refs), "frames not in the list are left as they are");
        if (frames.GetCount() == 0)
            psys::Delete(static_cast<XpStory *>(m_stories.RemoveAt(i)));
    }
}

// ---- names

int32_t IxLayObjXpImpl::GetStoryNames(XpBoxNameInfoArr &names) const {
    // Names the text boxes and text cells that stories can be found by. The first entry of a name
    // wins across all boxes: when two tables both have a "Text 0 0 1 1", the cell of the earlier
    // one is kept.
    names.SetSize(0);
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        XpBoxNameInfoArr one;
        // Cell names are generated, not taken from slugs. They depend on place and span alone, so
        // two tables of the same grid match without anyone having named their cells.
        int32_t rc = CollectBoxAndCellNames(*m_boxes.GetItem(i), one, true, 1);
        for (int32_t k = 0; rc == 0 && k < one.GetCount(); ++k)
            if (!names.FindByName(one.GetAt(k).name))
                rc = names.AddName(one.GetAt(k).name, one.GetAt(k).ref);
        if (rc != 0) {
            names.SetSize(0);
            return rc;
        }
    }
    return 0;
}

// Works like GetStoryNames but without table cells, for any kind of box, and with the same rule
// that the first of equal names stays.
int32_t IxLayObjXpImpl::GetBoxNames(XpBoxNameInfoArr &names, int32_t kind) const {
    names.SetSize(0);
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i) {
        XpBoxNameInfoArr one;
        int32_t rc = CollectBoxNames(*m_boxes.GetItem(i), one, kind);
        for (int32_t k = 0; rc == 0 && k < one.GetCount(); ++k)
            if (!names.FindByName(one.GetAt(k).name))
                rc = names.AddName(one.GetAt(k).name, one.GetAt(k).ref);
        if (rc != 0) {
            names.SetSize(0);
            return rc;
        }
    }
    return 0;
}

int32_t IxLayObjXpImpl::FindStoryByName(const ZTWString &name) const {
    XpBoxNameInfoArr names;
    // An error while collecting is folded into -1, the same answer as an unknown name.
    if (GetStoryNames(names) != 0)
        return -1;
    const XpBoxNameInfo *info = names.FindByName(name);
    if (!info)
        return -1;
    // The name leads to a ref and the ref to the first story that has it as a frame. A named text
    // box that no story flows through gives -1.
    for (int32_t i = 0; i < m_stories.GetCount(); ++i)
        if (m_stories.GetItem(i)->GetFrames().Find(info->ref) >= 0)
            return i;
    return -1;
}

IxUIDRef IxLayObjXpImpl::FindBoxByName(const ZTWString &name, int32_t kind) const {
    XpBoxNameInfoArr names;
    // A failure or an unknown name gives a default ref; PairBoxes tests for it with IsValid.
    if (GetBoxNames(names, kind) != 0)
        return IxUIDRef();
    const XpBoxNameInfo *info = names.FindByName(name);
    return info ? info->ref : IxUIDRef();
}

ZTWString IxLayObjXpImpl::GetName(const IxUIDRef &item) {
    const XpBox *box = FindBox(item);
    return box ? box->GetBoxName() : ZTWString();
}

int32_t IxLayObjXpImpl::SetName(const IxUIDRef &item, const ZTWString &name) {
    XpBox *box = FindBox(item);
    // Groups and unknown items are ignored without an error.
    if (!box || box->IsGroup())
        return 0;
    int32_t rc = box->SetBoxName(name);
    if (rc != 0 || !box->IsTextBox())
        return rc;
    // The whole text chain carries the name: every box of the first story linked through it.
    IxUIDRefList own;
    // All refs of the box are compared with the frame lists, and one in common is enough to link a
    // story to it.
    rc = box->CollectRefs(own);
    for (int32_t s = 0; rc == 0 && s < m_stories.GetCount(); ++s) {
        const IxUIDRefList &frames = m_stories.GetItem(s)->GetFrames();
        bool linked = false;
        for (int32_t k = 0; k < own.GetCount() && !linked; ++k)
            linked = frames.Find(*own.GetAt(k)) >= 0;
        if (!linked)
            continue;
        IxUIDRefList boxes;
        rc = RefsOfKind(boxes, -1);
        // The box itself can come up again here, which merely sets the same name twice. An error
        // midway leaves the boxes already renamed with the new name.
        for (int32_t k = 0; rc == 0 && k < boxes.GetCount(); ++k)
            if (frames.Find(*boxes.GetAt(k)) >= 0)
                if (XpBox *chained = FindBox(*boxes.GetAt(k)))
                    rc = chained->SetBoxName(name);
        break;
    }
    return rc;
}

// ---- tables

XpBox *IxLayObjXpImpl::TableBoxAt(int32_t index) const {
    int32_t n = 0;
    // The count goes up only for boxes with a table, because && skips n++ for the others. In text,
    // table, text, table, index 1 is the fourth box. Just top-level boxes are looked at, and a
    // negative index finds none.
    for (int32_t i = 0; i < m_boxes.GetCount(); ++i)
        if (m_boxes.GetItem(i)->HasTable() && n++ == index)
            return m_boxes.GetItem(i);
    return nullptr;
}

int32_t IxLayObjXpImpl::GetTable(int32_t index, IxTabObjXpImpl &table) {
    // Cleared first, so an index without a table gives an empty result with 0.
    table.Clear();
    const XpBox *box = TableBoxAt(index);
    if (!box)
        return 0;
    int32_t rc = table.GetTable().Assign(box->GetTable());
    for (int32_t i = 0; rc == 0 && i < box->GetSlugs().GetCount(); ++i) {
        // Each slug is copied into a new buffer. The list owns it once Add succeeds; until then it
        // has to be deleted here.
        auto *slug = new (std::nothrow) ZTBuffer(*box->GetSlugs().At(i));
        if (!slug)
            return ZTErr::ALLOCERR;
        rc = table.GetSlugs().Add(slug);
        if (rc != 0)
            delete slug;
    }
    IxUIDRefList cells;
    if (rc == 0)
        rc = box->GetTable().CollectCellRefs(cells, 1);
    // Two sets are needed: the text cells decide which stories come along, the full set decides
    // which of their frames stay.
    IxUIDRefList allCells;
    if (rc == 0)
        rc = box->GetTable().CollectAllCellRefs(allCells);
    for (int32_t s = 0; rc == 0 && s < m_stories.GetCount(); ++s) {
        const XpStory &story = *m_stories.GetItem(s);
        bool linked = false;
        for (int32_t c = 0; c < cells.GetCount() && !linked; ++c)
            linked = story.GetFrames().Find(*cells.GetAt(c)) >= 0;
        if (!linked)
            continue;
        rc = table.GetStories().AddCopy(story);
        if (rc != 0)
            break;
        // The copy keeps only the refs of this table's cells.
        IxUIDRefList &frames = table.GetStories().GetItem(table.GetStories().GetCount() - 1)->GetFrames();
        // Backwards, since RemoveAt moves the later refs down. With cells 9 and 10 in the table, a
        // story with frames 5, 9 and 12 keeps 9.
        for (int32_t f = frames.GetCount() - 1; f >= 0; --f)
            if (allCells.Find(*frames.GetAt(f)) < 0)
                frames.RemoveAt(f);
    }
    return rc;
}

// The two lists run in parallel: a frame equal to oldRefs[k] becomes newRefs[k], and one not
// listed stays. Each frame is looked up just once, so with 3 to 5 and 5 to 7 in the lists a frame
// 3 ends as 5, not 7. An error leaves the stories appended so far.
int32_t IxLayObjXpImpl::AppendStoriesOf(const IxTabObjXpImpl &table, const IxUIDRefList &oldRefs,
                                        const IxUIDRefList &newRefs) {
    for (int32_t s = 0; s < table.GetStories().GetCount(); ++s) {
        int32_t rc = m_stories.AddCopy(*table.GetStories().GetItem(s));
        if (rc != 0)
            return rc;
        IxUIDRefList &frames = m_stories.GetItem(m_stories.GetCount() - 1)->GetFrames();
        for (int32_t f = 0; f < frames.GetCount(); ++f) {
            const int32_t k = oldRefs.Find(*frames.GetAt(f));
            if (k >= 0)
                *frames.GetAt(f) = *newRefs.GetAt(k);
        }
    }
    return 0;
}

int32_t IxLayObjXpImpl::SetTable(int32_t index, const IxTabObjXpImpl &table) {
    XpBox *box = TableBoxAt(index);
    if (!box)
        return 0;
    // The old cells' refs must be gathered before the table is cleared, or their stories could no
    // longer be found.
    IxUIDRefList oldCells;
    int32_t rc = box->GetTable().CollectAllCellRefs(oldCells);
    if (rc != 0)
        return rc;
    // From here on the old table and the stories that lived in it alone are given up; no later
    // error brings them back.
    DropStoryRefs(oldCells);
    box->GetTable().Clear();
    IxUIDRefList remaining;
    // Collected while the table is empty, so the list holds what stays in the layout and none of
    // the old cells. The new table is assigned afterwards for the same reason.
    rc = GetAllRefs(remaining);
    if (rc == 0)
        rc = box->GetTable().Assign(table.GetTable());
    // New cells whose refs collide with what stays get fresh ones.
    IxUIDRefList oldRefs;
    IxUIDRefList newRefs;
    XpTable &cells = box->GetTable();
    for (int32_t i = 0; rc == 0 && i < cells.GetCellCount(); ++i) {
        XpTableCell *cell = cells.GetCell(i);
        // A ref that nothing else uses is kept. With 1 and 2 remaining and new cells 2 and 3, just
        // cell 2 is renamed.
        if (remaining.Find(cell->GetRef()) < 0)
            continue;
        // One fresh ref is asked for per cell, after the previous cell has received its own,
        // because NewBoxRef reserves nothing. The old ref is recorded before SetRef replaces it,
        // so that the stories can be renamed to match.
        const IxUIDRef fresh = NewBoxRef();
        rc = oldRefs.Add(cell->GetRef());
        if (rc == 0)
            rc = newRefs.Add(fresh);
        cell->SetRef(fresh);
    }
    return rc == 0 ? AppendStoriesOf(table, oldRefs, newRefs) : rc;
}

int32_t IxLayObjXpImpl::AddTable(const IxTabObjXpImpl &table) {
    XpBox *box = psys::New<XpBox>();
    if (!box)
        return ZTErr::ALLOCERR;
    ZTRealRect bounds;
    GetBounds(bounds, nullptr);
    // The outline first: making it starts the box afresh.
    const ZTRealRect rect(bounds.left, bounds.top, bounds.left + table.GetTable().GetTotalWidth(),
                          bounds.top + table.GetTable().GetTotalHeight());
    int32_t rc = box->MakeShape(rect, 0, 1);
    if (rc == 0) {
        box->Move(ZTRealPoint(bounds.left, bounds.top), 0);
        rc = box->GetTable().Assign(table.GetTable());
        box->SetRef(NewRef());
        box->SetOrder(m_boxes.GetCount());
    }
    // After this the layout owns the box, so the later steps must not delete it. An error in one
    // of them leaves the new table box in place.
    if (rc == 0)
        rc = m_boxes.Add(box);
    if (rc != 0) {
        psys::Delete(box);
        return rc;
    }
    IxUIDRefList oldRefs;
    IxUIDRefList newRefs;
    // Every cell gets a fresh ref here, not just colliding ones as in SetTable. The box must
    // already be in m_boxes, so that the refs NewBoxRef collects take in this box and the cells
    // renamed so far.
    for (int32_t i = 0; rc == 0 && i < box->GetTable().GetCellCount(); ++i) {
        XpTableCell *cell = box->GetTable().GetCell(i);
        const IxUIDRef fresh = NewBoxRef();
        rc = oldRefs.Add(cell->GetRef());
        if (rc == 0)
            rc = newRefs.Add(fresh);
        cell->SetRef(fresh);
    }
    for (int32_t i = 0; rc == 0 && i < table.GetSlugs().GetCount(); ++i) {
        // The bytes pass through unchanged; reading only learns their storage type.
        IxStorageData slug(0);
        slug.GetBuffer() = *table.GetSlugs().GetBuffer(i);
        ZTDiscard(slug.Read(), "a slug its class cannot read keeps its members; its bytes are what travels");
        rc = box->SetSlug(slug);
    }
    // Stories come last, when the lists of old and new refs are complete; their frames are then
    // turned to the renamed cells.
    return rc == 0 ? AppendStoriesOf(table, oldRefs, newRefs) : rc;
}

int32_t IxLayObjXpImpl::GetTableOfFrame(int32_t frameIndex, IxTabObj &table) {
    auto *impl = dynamic_cast<IxTabObjXpImpl *>(table.GetImpl());
    if (!impl) {
        // A handle of another kind is emptied rather than left with its old content.
        ZTDiscard(table.Clear(), "clearing the table before filling it cannot fail");
        return 0;
    }
    // The index counts table boxes, as TableBoxAt does, not all boxes.
    return GetTable(frameIndex, *impl);
}

int32_t IxLayObjXpImpl::SetTableOfFrame(int32_t frameIndex, const IxTabObj &table) {
    const auto *impl = dynamic_cast<const IxTabObjXpImpl *>(table.GetImpl());
    return impl ? SetTable(frameIndex, *impl) : 0;
}

int32_t IxLayObjXpImpl::AddTableFrame(const IxTabObj &table) {
    const auto *impl = dynamic_cast<const IxTabObjXpImpl *>(table.GetImpl());
    return impl ? AddTable(*impl) : 0;
}

// ---- content copy

int32_t IxLayObjXpImpl::PairBoxes(const IxLayObjXpImpl &source, int32_t flags, bool copy, int32_t kind, int32_t &match,
                                  ZTWString &detail) {
    // Pairs the boxes of one kind between source and target, and merges them when copy is set. A
    // mismatch is no error: match becomes 0, detail may explain it, and the return value stays 0.
    // Nonzero stands for a failed step.
    const int32_t countText = kind == 1   ? XpErr::TEXT_BOX_COUNT
                              : kind == 2 ? XpErr::IMAGE_BOX_COUNT
                                          : XpErr::TABLE_BOX_COUNT;
    const int32_t nameText = kind == 1   ? XpErr::TEXT_BOX_MISSING
                             : kind == 2 ? XpErr::IMAGE_BOX_MISSING
                                         : XpErr::TABLE_BOX_MISSING;
    IxUIDRefList targetRefs;
    IxUIDRefList sourceRefs;
    int32_t rc = RefsOfKind(targetRefs, kind);
    if (rc == 0)
        rc = source.RefsOfKind(sourceRefs, kind);
    if (rc != 0)
        return rc;
    if (targetRefs.GetCount() != sourceRefs.GetCount()) {
        match = 0;
        detail = GetTextById(countText);
        return 0;
    }
    if (targetRefs.GetCount() == 0)
        return 0;
    // A single box on each side is paired without looking at names, so unnamed boxes work here.
    if (targetRefs.GetCount() == 1) {
        XpBox *target = FindBox(*targetRefs.GetAt(0));
        const XpBox *from = source.FindBox(*sourceRefs.GetAt(0));
        return copy && target && from ? target->MergeFrom(*from, flags) : 0;
    }
    XpBoxNameInfoArr sourceNames;
    XpBoxNameInfoArr targetNames;
    rc = source.GetBoxNames(sourceNames, kind);
    if (rc == 0)
        rc = GetBoxNames(targetNames, kind);
    if (rc != 0)
        return rc;
    // Several boxes can be told apart by name alone, so a source without names is a mismatch. It
    // leaves detail empty, and CopyContentFrom then sets no error text.
    if (sourceNames.GetCount() == 0) {
        match = 0;
        return 0;
    }
    // The source's names lead. A source with boxes A, B and an unnamed one matches a target with
    // A, B and C: the unnamed box is not copied, and C stays unchanged.
    for (int32_t i = 0; i < sourceNames.GetCount(); ++i) {
        const ZTWString &name = sourceNames.GetAt(i).name;
        if (!targetNames.FindByName(name)) {
            match = 0;
            detail = ix_lay_obj_xp_impl::Replace(GetTextById(nameText), "<BOXNAME>", name);
            return 0;
        }
        const IxUIDRef targetRef = FindBoxByName(name, kind);
        const IxUIDRef sourceRef = source.FindBoxByName(name, kind);
        if (!targetRef.IsValid() || !sourceRef.IsValid()) {
            match = 0;
            return 0;
        }
        if (copy) {
            XpBox *target = FindBox(targetRef);
            const XpBox *from = source.FindBox(sourceRef);
            rc = target && from ? target->MergeFrom(*from, flags) : 0;
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int32_t IxLayObjXpImpl::Pair(const IxLayObjXpImpl &source, int32_t flags, bool copy, int32_t &match,
                             ZTWString &detail) {
    // Both results are reset here, so a caller may pass the same variables to the trial and to the
    // real run.
    match = 1;
    detail = ZTWString();
    // Story counts must agree before anything else is compared; a mismatch ends the work with the
    // general text.
    if (m_stories.GetCount() != source.m_stories.GetCount()) {
        match = 0;
        detail = GetTextById(XpErr::LAYOBJ_DONT_MATCH);
        return 0;
    }
    int32_t rc = 0;
    if (m_stories.GetCount() == 1) {
        // One story on each side is paired directly, without names.
        if (copy)
            rc = m_stories.GetItem(0)->CopyFrom(*source.m_stories.GetItem(0), flags);
    } else if (m_stories.GetCount() > 1) {
        XpBoxNameInfoArr sourceNames;
        XpBoxNameInfoArr targetNames;
        rc = source.GetStoryNames(sourceNames);
        if (rc == 0)
            rc = GetStoryNames(targetNames);
        if (rc != 0)
            return rc;
        if (sourceNames.GetCount() == 0) {
            match = 0;
            return 0;
        }
        // Copying waits until every name is resolved, so a missing name stops the method before
        // any story changes. It also copies a story once when several names lead to it.
        ZTKeyArr pairs; // target index per source index, -1 unpaired
        for (int32_t i = 0; rc == 0 && i < source.m_stories.GetCount(); ++i)
            rc = pairs.Add(-1);
        for (int32_t i = 0; rc == 0 && i < sourceNames.GetCount(); ++i) {
            const ZTWString &name = sourceNames.GetAt(i).name;
            if (!targetNames.FindByName(name)) {
                match = 0;
                detail = ix_lay_obj_xp_impl::MissingStoryText(name);
                return 0;
            }
            // The name exists on both sides by now, but it may belong to a box without a story,
            // which counts as a mismatch without a detail text.
            const int32_t from = source.FindStoryByName(name);
            const int32_t to = FindStoryByName(name);
            if (from < 0 || to < 0) {
                match = 0;
                return 0;
            }
            // With A leading from story 0 to 1 and B from 1 to 0, the list becomes 1, 0.
            pairs.SetAt(from, to);
        }
        // A source story that no name reached still has -1 and is not copied.
        for (int32_t i = 0; rc == 0 && copy && i < pairs.GetCount(); ++i)
            if (pairs.GetAt(i) >= 0)
                rc = m_stories.GetItem(pairs.GetAt(i))->CopyFrom(*source.m_stories.GetItem(i), flags);
    }
    const int32_t kinds[] = {1, 2, 4};
    // Ends at the first kind that does not match, so detail describes that one. Stories have been
    // copied by then, which is why a trial run has to come before a copying one.
    for (int32_t k = 0; rc == 0 && match && k < 3; ++k)
        rc = PairBoxes(source, flags, copy, kinds[k], match, detail);
    return rc;
}

int32_t IxLayObjXpImpl::CheckContentMatch(const IxLayObjXpImpl &source, int32_t, int32_t &match) {
    ZTWString detail;
    // Flags take effect just when copying, so 0 is enough for a trial; the detail text is dropped.
    return Pair(source, 0, false, match, detail);
}

int32_t IxLayObjXpImpl::CopyContentFrom(const IxLayObjXpImpl &source, int32_t flags) {
    int32_t match = 1;
    ZTWString detail;
    // The trial changes nothing, so a mismatch is found while the target is still whole.
    int32_t rc = Pair(source, flags, false, match, detail);
    if (rc != 0)
        return rc;
    if (!match) {
        SubErrHand *handler = SubErrHand::GetInstance();
        // The message is optional: without a handler or a detail text the caller still gets
        // LAYDONTMATCH.
        if (handler && detail.GetLength() > 0)
            handler->SetErrorText(ZTWideToString(detail, 1000), IxErr::LAYDONTMATCH);
        return IxErr::LAYDONTMATCH;
    }
    // A table merge can still refuse a cell; the target then goes back to what it was.
    IxLayObjXpImpl saved(*this);
    rc = Pair(source, flags, true, match, detail);
    // Going back rebuilds every box and story from the saved copy, so pointers taken earlier from
    // FindBox or the lists are no longer valid.
    if (rc != 0)
        ZTDiscard(Assign(saved), "the merge's own error is the one returned");
    return rc;
}

int32_t IxLayObjXpImpl::CopyStoriesFrom(const IxLayObj &other, int32_t flags) {
    const IxLayObjXpImpl *source = ix_lay_obj_xp_impl::XpImplOf(other);
    return source ? CopyContentFrom(*source, flags) : 0;
}

int32_t IxLayObjXpImpl::TakeContentFrom(const IxLayObj &other, int32_t a, int32_t b) {
    // The slot has no out argument: the match flag (1 or 0) is the answer, an error of a step
    // is passed on; CheckContentMatch gives the same on the model.
    (void)b;
    const IxLayObjXpImpl *source = ix_lay_obj_xp_impl::XpImplOf(other);
    // For the caller this 0 looks the same as "no match".
    if (!source)
        return 0;
    int32_t match = 1;
    const int32_t rc = CheckContentMatch(*source, a, match);
    return rc != 0 ? rc : match;
}

IxImplFamily<IIxLayObj> IxLayObjXpImplFamily() {
    IxImplFamily<IIxLayObj> family;
    family.create = ix_lay_obj_xp_impl::CreateLayObjImpl;
    family.assign = ix_lay_obj_xp_impl::AssignLayObjImpl;
    family.differ = ix_lay_obj_xp_impl::DifferLayObjImpl;
    return family;
}

IxInlineObjFactory::Routines IxLayObjXpImplInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return IxLayObjXpImpl::New(); };
    // Null means there was no memory for the object itself. A shortage while filling it does not
    // show here, because the copy constructor has no way to report it.
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) IxLayObjXpImpl(static_cast<const IxLayObjXpImpl &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxLayObjXpImpl &>(a).IsEqual(static_cast<const IxLayObjXpImpl &>(b));
    };
    return routines;
}
