/*
 * Implements the layout object handle as a thin owner of one IIxLayObj. Construction, kind switch,
 * assignment and comparison go through the templates of IxImplFamily.h with the two slots defined
 * here; the other operations test m_impl and forward to it. Where a story, table or second layout
 * object is passed along, SameKind must hold first. A result of 0 can therefore also mean that
 * nothing was forwarded.
 */
#include "ix/objects/IxLayObj.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"

// A slot must be filled before handles of its kind are made: a handle that starts without
// implementation does not gain one later, neither by SetLibType nor by assignment.
ZTHookSlot<IxImplFamily<IIxLayObj>> IxLayObjHostSlot("IxLayObjHostSlot");
ZTHookSlot<IxImplFamily<IIxLayObj>> IxLayObjXPressSlot("IxLayObjXPressSlot");

namespace {

IIxLayObj *MakeLayObjImpl(int32_t kind) {
    return IxCreateImpl(kind, IxLayObjHostSlot, IxLayObjXPressSlot);
}

// Both implementations must exist, since comparing kinds alone would let two empty handles match
// as 0 and 0. Implementations thus receive only handles of their own kind.
template <class H> bool SameKind(IIxLayObj *impl, const H &other) {
    return impl && other.GetImpl() && impl->GetLibType() == other.GetLibType();
}

} // namespace

IxLayObj::IxLayObj() : m_impl(MakeLayObjImpl(IxHostKind::GetCurrent())) {}

IxLayObj::IxLayObj(int32_t kind) : m_impl(MakeLayObjImpl(kind)) {}

// The implementation has to be made before the assignment, because IxAssignImpl leaves a null
// target null; without this step a copy would stay empty.
IxLayObj::IxLayObj(const IxLayObj &other) : m_impl(MakeLayObjImpl(other.GetLibType())) {
    *this = other;
}

// A source of another kind replaces the implementation, so pointers obtained from GetImpl become
// invalid. A source without implementation counts as kind 0: the target's implementation is
// deleted and none takes its place.
IxLayObj &IxLayObj::operator=(const IxLayObj &other) {
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxLayObjHostSlot, IxLayObjXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxLayObj::~IxLayObj() {
    delete m_impl;
}

ZTStruct *IxLayObj::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}

// Asking for the kind the handle already has is not a no-op: it clears the content and returns the
// result of Clear. Another kind discards the content with the old implementation; kind 3, say, has
// no slot and leaves the handle empty for good.
int32_t IxLayObj::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxLayObjHostSlot, IxLayObjXPressSlot);
}

// A missing implementation on either side counts as a difference and is tested before identity, so
// an empty handle differs even from itself.
int32_t IxLayObj::operator!=(const IxLayObj &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxLayObjHostSlot, IxLayObjXPressSlot);
}

int32_t IxLayObj::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

// The flag lives in the session settings, not in a handle, so a change applies to all layout
// objects at once.
int32_t IxLayObj::GetUndefBoxIsImage() {
    return IxSettings().undefBoxIsImage;
}

void IxLayObj::SetUndefBoxIsImage(int32_t on) {
    IxSettings().undefBoxIsImage = on;
}

int32_t IxLayObj::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxLayObj::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

int32_t IxLayObj::CopyStoriesFrom(const IxLayObj &other, int32_t flags) {
    return SameKind(m_impl, other) ? m_impl->CopyStoriesFrom(other, flags) : 0;
}

// Without implementation bounds keeps the caller's values, so it should be initialised beforehand.
void IxLayObj::GetBounds(ZTRealRect &bounds) const {
    if (m_impl)
        m_impl->GetBounds(bounds, nullptr);
}

// The returned reference is the caller's own origin when there is no implementation; neither it
// nor pageIndex is written then.
ZTRealPoint &IxLayObj::GetOrigin(ZTRealPoint &origin, int32_t *pageIndex) const {
    return m_impl ? m_impl->GetOrigin(origin, pageIndex) : origin;
}

void IxLayObj::SetSize(double width, double height) {
    if (m_impl)
        m_impl->SetSize(width, height);
}

int32_t IxLayObj::GetStoryCount() const {
    return m_impl ? m_impl->GetStoryCount() : 0;
}

int32_t IxLayObj::CountSluggedItems() const {
    return m_impl ? m_impl->CountSluggedItems() : 0;
}

int32_t IxLayObj::CountTableFrames() const {
    return m_impl ? m_impl->CountTableFrames() : 0;
}

int32_t IxLayObj::CollectSlugIds(ZTKeyArr &ids) const {
    // Emptied before the implementation test, so old ids do not survive a call on an empty handle.
    ids.FreeBlock();
    return m_impl ? m_impl->CollectSlugIds(ids) : 0;
}

int32_t IxLayObj::IsTableStory(int32_t storyIndex) const {
    return m_impl ? m_impl->IsTableStory(storyIndex) : 0;
}

// With a kind mismatch the story stays unchanged and the result is 0, so a caller that needs the
// content must make the story with this object's kind.
int32_t IxLayObj::GetStory(int32_t storyIndex, IxStory &story) const {
    return SameKind(m_impl, story) ? m_impl->GetStory(storyIndex, story) : 0;
}

int32_t IxLayObj::SetStory(int32_t storyIndex, const IxStory &story) {
    return SameKind(m_impl, story) ? m_impl->SetStory(storyIndex, story) : 0;
}

int32_t IxLayObj::GetStoryFrames(int32_t storyIndex, IxUIDRefList &frames) const {
    // Cleared here rather than left to the implementation, so an empty handle gives an empty list
    // and not the previous frames.
    frames.SetSize(0);
    return m_impl ? m_impl->GetStoryFrames(storyIndex, frames) : 0;
}

int32_t IxLayObj::SetSlugOnStoryFrames(int32_t storyIndex, IxStorageData &data) {
    return m_impl ? m_impl->SetSlugOnStoryFrames(storyIndex, data) : 0;
}

int32_t IxLayObj::GetTableOfFrame(int32_t frameIndex, IxTabObj &table) const {
    return SameKind(m_impl, table) ? m_impl->GetTableOfFrame(frameIndex, table) : 0;
}

int32_t IxLayObj::SetTableOfFrame(int32_t frameIndex, const IxTabObj &table) {
    return SameKind(m_impl, table) ? m_impl->SetTableOfFrame(frameIndex, table) : 0;
}

// The box handle's kind is the implementation's business: a box of another kind is skipped
// there.
int32_t IxLayObj::AddFrame(const IxBox &box, const IxStory &story) {
    return SameKind(m_impl, story) ? m_impl->AddFrame(box, story) : 0;
}

int32_t IxLayObj::AddBox(const IxBox &box) {
    return m_impl ? m_impl->AddBox(box) : 0;
}

int32_t IxLayObj::AddTableFrame(const IxTabObj &table) {
    return SameKind(m_impl, table) ? m_impl->AddTableFrame(table) : 0;
}

int32_t IxLayObj::CountPageItems(int32_t itemKind) const {
    return m_impl ? m_impl->CountPageItems(itemKind) : 0;
}

// Box is not touched when there is no implementation, and the result is still 0.
int32_t IxLayObj::GetPageItem(const IxUIDRef &item, IxBox &box) const {
    return m_impl ? m_impl->GetPageItem(item, box) : 0;
}

int32_t IxLayObj::GetPageItemAt(int32_t index, IxBox &box) const {
    return m_impl ? m_impl->GetPageItemAt(index, box) : 0;
}

int32_t IxLayObj::SetPageItem(const IxUIDRef &item, const IxBox &box) {
    return m_impl ? m_impl->SetPageItem(item, box) : 0;
}

int32_t IxLayObj::SetPageItemAt(int32_t index, const IxBox &box) {
    return m_impl ? m_impl->SetPageItemAt(index, box) : 0;
}

int32_t IxLayObj::GetPageItemRefs(IxUIDRefList &items, int32_t itemKind) const {
    items.SetSize(0);
    return m_impl ? m_impl->GetPageItemRefs(items, itemKind) : 0;
}

int32_t IxLayObj::GetSlug(const IxUIDRef &item, IxStorageData &data) const {
    return m_impl ? m_impl->GetSlug(item, data) : 0;
}

int32_t IxLayObj::SetSlugOnAll(IxStorageData &data) {
    return m_impl ? m_impl->SetSlugOnAll(data) : 0;
}

int32_t IxLayObj::SetSlug(const IxUIDRef &item, IxStorageData &data) {
    return m_impl ? m_impl->SetSlug(item, data) : 0;
}

ZTWString IxLayObj::GetName(const IxUIDRef &item) const {
    return m_impl ? m_impl->GetName(item) : ZTWString();
}

int32_t IxLayObj::SetName(const IxUIDRef &item, const ZTWString &name) {
    return m_impl ? m_impl->SetName(item, name) : 0;
}

// Two layout objects of different kinds exchange nothing here; unlike assignment, this call does
// not switch the target's kind.
int32_t IxLayObj::TakeContentFrom(const IxLayObj &other, int32_t a, int32_t b) {
    return SameKind(m_impl, other) ? m_impl->TakeContentFrom(other, a, b) : 0;
}
