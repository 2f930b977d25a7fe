#include "ix/objects/IxStory.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"

ZTHookSlot<IxImplFamily<IIxStory>> IxStoryHostSlot("IxStoryHostSlot");
ZTHookSlot<IxImplFamily<IIxStory>> IxStoryXPressSlot("IxStoryXPressSlot");

namespace {

IIxStory *MakeStoryImpl(int32_t kind) {
    return IxCreateImpl(kind, IxStoryHostSlot, IxStoryXPressSlot);
}

// Both have implementations of one kind.
template <class H> bool SameKind(const IIxStory *impl, const H &other) {
    return impl && other.GetImpl() && const_cast<IIxStory *>(impl)->GetLibType() == other.GetLibType();
}

// The no-value stretch of a getter without implementation.
void NoStretch(int32_t *start, int32_t *length) {
    if (start)
        *start = -1;
    if (length)
        *length = 0;
}

} // namespace

void SplitFontName(const ZTWString &text, ZTWString &family, ZTWString &face) {
    family.Empty();
    face.Empty();
    const int32_t hash = text.FindChar(u'#');
    if (hash < 0) {
        family = text;
        return;
    }
    family = text.Mid(0, hash);
    face = text.Mid(hash + 1);
}

IxStory::IxStory() : m_impl(MakeStoryImpl(IxHostKind::GetCurrent())) {}

IxStory::IxStory(int32_t kind) : m_impl(MakeStoryImpl(kind)) {}

IxStory::IxStory(const IxStory &other) : m_impl(MakeStoryImpl(other.GetLibType())) {
    *this = other;
}

IxStory &IxStory::operator=(const IxStory &other) {
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxStoryHostSlot, IxStoryXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxStory::~IxStory() {
    delete m_impl;
}

int32_t IxStory::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxStoryHostSlot, IxStoryXPressSlot);
}

int32_t IxStory::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxStory::operator!=(const IxStory &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxStoryHostSlot, IxStoryXPressSlot);
}

int32_t IxStory::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

int32_t IxStory::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

int32_t IxStory::ClearFormatting(int32_t all) {
    return m_impl ? m_impl->ClearFormatting(all) : 0;
}

int32_t IxStory::GetLength() const {
    return m_impl ? m_impl->GetLength() : 0;
}

int32_t IxStory::CountInlineLayObjs() const {
    return m_impl ? m_impl->CountInlineLayObjs() : 0;
}

int32_t IxStory::GetInlineLayObjPos(int32_t index) const {
    return m_impl ? m_impl->GetInlineLayObjPos(index) : -1;
}

int32_t IxStory::GetInlineLayObj(int32_t index, IxLayObj &layObj) const {
    return SameKind(m_impl, layObj) ? m_impl->GetInlineLayObj(index, layObj) : 0;
}

int32_t IxStory::SetInlineLayObj(int32_t index, const IxLayObj &layObj) {
    return SameKind(m_impl, layObj) ? m_impl->SetInlineLayObj(index, layObj) : 0;
}

int32_t IxStory::AppendStory(const IxStory &story) {
    return SameKind(m_impl, story) ? m_impl->AppendStory(story) : 0;
}

int32_t IxStory::AppendText(const ZTWString &text) {
    return m_impl ? m_impl->AppendText(text) : 0;
}

int32_t IxStory::AppendTable(const IxTabObj &table) {
    return SameKind(m_impl, table) ? m_impl->AppendTable(table) : 0;
}

int32_t IxStory::AppendLayObj(const IxLayObj &layObj) {
    return SameKind(m_impl, layObj) ? m_impl->AppendLayObj(layObj) : 0;
}

int32_t IxStory::InsertStory(int32_t position, const IxStory &story) {
    return SameKind(m_impl, story) ? m_impl->InsertStory(position, story) : 0;
}

int32_t IxStory::InsertText(int32_t position, const ZTWString &text) {
    return m_impl ? m_impl->InsertText(position, text) : 0;
}

int32_t IxStory::InsertTable(int32_t position, const IxTabObj &table) {
    return SameKind(m_impl, table) ? m_impl->InsertTable(position, table) : 0;
}

int32_t IxStory::InsertLayObj(int32_t position, const IxLayObj &layObj) {
    return SameKind(m_impl, layObj) ? m_impl->InsertLayObj(position, layObj) : 0;
}

int32_t IxStory::CountInlineTables() const {
    return m_impl ? m_impl->CountInlineTables() : 0;
}

int32_t IxStory::GetInlineTablePos(int32_t index) const {
    return m_impl ? m_impl->GetInlineTablePos(index) : -1;
}

int32_t IxStory::GetInlineTable(int32_t index, IxTabObj &table) const {
    return SameKind(m_impl, table) ? m_impl->GetInlineTable(index, table) : 0;
}

int32_t IxStory::SetInlineTable(int32_t index, const IxTabObj &table) {
    return SameKind(m_impl, table) ? m_impl->SetInlineTable(index, table) : 0;
}

int32_t IxStory::FindNextMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    return m_impl ? m_impl->FindNextMark(position, start, length, data) : 0;
}

int32_t IxStory::FindPrevMark(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    return m_impl ? m_impl->FindPrevMark(position, start, length, data) : 0;
}

int32_t IxStory::FindMarkAt(int32_t position, int32_t &start, int32_t &length, IxStorageData &data) const {
    return m_impl ? m_impl->FindMarkAt(position, start, length, data) : 0;
}

int32_t IxStory::SetMark(int32_t start, int32_t length, IxStorageData &data) {
    return m_impl ? m_impl->SetMark(start, length, data) : 0;
}

ZTWString IxStory::GetText() const {
    return m_impl ? m_impl->GetText() : ZTWString();
}

char16_t IxStory::GetChar(int32_t position) const {
    return m_impl ? m_impl->GetChar(position) : char16_t(0);
}

int32_t IxStory::SetChar(int32_t position, char16_t c) {
    return m_impl ? m_impl->SetChar(position, c) : 0;
}

int32_t IxStory::Delete(int32_t start, int32_t length) {
    return m_impl ? m_impl->Delete(start, length) : 0;
}

ZTWString IxStory::GetText(int32_t run, int32_t option, int32_t &start, int32_t &length) const {
    if (m_impl)
        return m_impl->GetRunText(run, option, start, length);
    start = -1;
    length = 0;
    return ZTWString();
}

int32_t IxStory::ReplaceText(int32_t start, int32_t length, const ZTWString &text) {
    return m_impl ? m_impl->ReplaceText(start, length, text) : 0;
}

#define IX_STORY_GETTER(Type, Name, NoValue)                                                                           \
    Type IxStory::Name(int32_t position, int32_t *start, int32_t *length) const {                                      \
        if (m_impl)                                                                                                    \
            return m_impl->Name(position, start, length);                                                              \
        NoStretch(start, length);                                                                                      \
        return NoValue;                                                                                                \
    }

IX_STORY_GETTER(ZTWString, GetFontName, ZTWString())
IX_STORY_GETTER(ZTWString, GetFontFace, ZTWString())
IX_STORY_GETTER(double, GetFontSize, 0.0)
IX_STORY_GETTER(uint16_t, GetFontStyle, uint16_t(0))
IX_STORY_GETTER(ZTWString, GetColorName, ZTWString())
IX_STORY_GETTER(double, GetColorTint, 0.0)
IX_STORY_GETTER(double, GetHScale, 0.0)
IX_STORY_GETTER(double, GetVScale, 0.0)
IX_STORY_GETTER(double, GetTracking, 0.0)
IX_STORY_GETTER(double, GetBaselineShift, 0.0)
IX_STORY_GETTER(ZTWString, GetCharStyleName, ZTWString())
IX_STORY_GETTER(ZTWString, GetParaStyleName, ZTWString())

#undef IX_STORY_GETTER

int32_t IxStory::HasCharStyles() const {
    return m_impl ? m_impl->HasCharStyles() : 0;
}

ZTWString IxStory::FindParaStyleRun(int32_t firstRun, int32_t defaultOnly, int32_t *start, int32_t *length) const {
    if (m_impl)
        return m_impl->FindParaStyleRun(firstRun, defaultOnly, start, length);
    NoStretch(start, length);
    return ZTWString();
}

#define IX_STORY_SETTER(Name, Type)                                                                                    \
    int32_t IxStory::Name(int32_t start, int32_t length, Type value) {                                                 \
        return m_impl ? m_impl->Name(start, length, value) : 0;                                                        \
    }

IX_STORY_SETTER(SetFont, const ZTWString &)
IX_STORY_SETTER(SetFontFace, const ZTWString &)
IX_STORY_SETTER(SetFontSize, double)
IX_STORY_SETTER(SetColor, const ZTWString &)
IX_STORY_SETTER(SetColorTint, double)
IX_STORY_SETTER(SetHScale, double)
IX_STORY_SETTER(SetVScale, double)
IX_STORY_SETTER(SetTracking, double)
IX_STORY_SETTER(SetBaselineShift, double)
IX_STORY_SETTER(SetCharStyle, const ZTWString &)
IX_STORY_SETTER(SetParaStyle, const ZTWString &)
IX_STORY_SETTER(SetAlignment, int16_t)

#undef IX_STORY_SETTER

int32_t IxStory::SetFontStyle(int32_t start, int32_t length, uint16_t flags, uint16_t mask) {
    return m_impl ? m_impl->SetFontStyle(start, length, flags, mask) : 0;
}

int32_t IxStory::WriteAttributeOptions(int32_t position, ZTWString &options, ZTWString &colors) const {
    if (m_impl)
        return m_impl->WriteAttributeOptions(position, options, colors);
    options = ZTWString();
    colors = ZTWString();
    return 0;
}

int32_t IxStory::ApplyAttributeOptions(int32_t start, int32_t length, const ZTWString &options,
                                       const ZTWString &colors) {
    return m_impl ? m_impl->ApplyAttributeOptions(start, length, options, colors) : 0;
}

int32_t IxStory::GetFrames(IxUIDRefList &frames) const {
    frames.SetSize(0);
    return m_impl ? m_impl->GetFrames(frames) : 0;
}

ZTStruct *IxStory::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}
