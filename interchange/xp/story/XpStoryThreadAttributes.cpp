// Character and paragraph formatting of the story thread: the value in force at a position
// and setters over ranges.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/story/XpStoryRuns.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

using namespace xp_story_runs;

namespace {

// Reads and sets formatting by looking up numbered attributes on the runs of the thread's sorted
// lists. A getter finds the run covering the position, takes the attribute by id, and then widens
// over touching runs with an equal value to report the stretch. A setter first splits the list at
// both ends of the range, then changes the attributes of the listed runs, and calls
// RemoveEmptyRuns only at the end, because the listed indexes count on an unchanged list.
// Paragraph setters widen the range to whole paragraphs before this. A non-zero return code stops
// a setter midway, and runs already changed stay changed.
constexpr int32_t kFont = 1;
constexpr int32_t kFace = 2;
constexpr int32_t kSize = 3;
constexpr int32_t kHScale = 4;
constexpr int32_t kColor = 5;
constexpr int32_t kTint = 7;
constexpr int32_t kTrack = 9;
constexpr int32_t kShift = 10;
constexpr int32_t kVScale = 13;
// The ids above are read and set on the character attribute runs. The justification and the
// paragraph style are set on the paragraph style runs, the character style on the character style
// runs.
constexpr int32_t kJustification = 18;
constexpr int32_t kCharStyle = 20;
constexpr int32_t kParaStyle = 55;

// SetPstyle writes this name into the run when the style is taken away, so a run can carry a style
// attribute and still count as unstyled.
const char16_t kNoStyle[] = u"No Style";

// An empty name and "No Style" in any case mean the same, so both take the removal path in
// SetPstyle.
bool IsNoStyle(const ZTWString &name) {
    return name.GetLength() == 0 || name.CompareNoCase(kNoStyle) == 0;
}

// The attribute of the id on the run covering the position; its run index through i.
const IxAttribute *AttributeAt(const XpTextRunAttributeArr &list, int32_t position, int32_t id, int32_t &i) {
    // The index in i is of use only when a run was found; callers go on to Extent, which reads run
    // i, only after an attribute came back.
    const XpTextRunAttribute *run = FindAt(list, position, &i);
    return run ? XpAttributeList::FindById(*run, id) : nullptr;
}

// The stretch around run i over which same(attribute) holds.
template <class Same>
void Extent(const XpTextRunAttributeArr &list, int32_t i, int32_t id, Same same, int32_t *start, int32_t *length) {
    // The stretch starts as the whole run, not the asked position. With size 12 on runs 0-4 and
    // 5-9 and size 10 on 10-14, position 7 gives start 0 and length 10.
    int32_t s = list.GetItem(i)->GetStart();
    int32_t e = list.GetItem(i)->GetEnd();
    // The walk to the left is needed for the length alone too, since the length is counted from
    // the widened start.
    if (start || length)
        for (int32_t k = i - 1; k >= 0; --k) {
            const XpTextRunAttribute *run = list.GetItem(k);
            const IxAttribute *a = XpAttributeList::FindById(*run, id);
            // The neighbour must cover the position right before the stretch, so a gap ends it
            // even if the same value follows beyond: with runs 0-4 and 6-9, position 5 is
            // uncovered and the stretch from 6 stays at 6.
            if (!(run->GetStart() <= s - 1 && s - 1 <= run->GetEnd()) || !a || !same(*a))
                break;
            s = run->GetStart();
        }
    // Nothing to the right affects the start, so a caller who asks for the start alone is spared
    // this walk.
    if (length)
        for (int32_t k = i + 1; k < list.GetCount(); ++k) {
            const XpTextRunAttribute *run = list.GetItem(k);
            const IxAttribute *a = XpAttributeList::FindById(*run, id);
            if (!(run->GetStart() <= e + 1 && e + 1 <= run->GetEnd()) || !a || !same(*a))
                break;
            e = run->GetEnd();
        }
    if (start)
        *start = s;
    if (length)
        *length = e - s + 1;
}

// Start -1 with length 0 can't come from Extent, whose length is at least that of the run found,
// so callers can tell an absent value from a real one by the length.
void Absent(int32_t *start, int32_t *length) {
    if (start)
        *start = -1;
    if (length)
        *length = 0;
}

ZTWString NameAt(const XpTextRunAttributeArr &list, int32_t position, int32_t id, int32_t *start, int32_t *length) {
    int32_t i = 0;
    const IxAttribute *a = AttributeAt(list, position, id, i);
    // An attribute with the right id but another type counts as absent, which also keeps the cast
    // below valid.
    if (!a || a->GetType() != IxAttributeType::IdName) {
        Absent(start, length);
        return ZTWString();
    }
    const ZTWString name = static_cast<const IxAttributeIdName *>(a)->GetName();
    Extent(
        list, i, id,
        [&](const IxAttribute &o) {
            return o.GetType() == IxAttributeType::IdName &&
                   static_cast<const IxAttributeIdName &>(o).GetName().Compare(name) == 0;
        },
        start, length);
    return name;
}

// Works as NameAt does, but an absent value comes back as kNoValue, since 0 is a proper value for
// such things as tracking or shift.
double DoubleAt(const XpTextRunAttributeArr &list, int32_t position, int32_t id, int32_t *start, int32_t *length) {
    int32_t i = 0;
    const IxAttribute *a = AttributeAt(list, position, id, i);
    if (!a || a->GetType() != IxAttributeType::Double) {
        Absent(start, length);
        return XpStoryThread::kNoValue;
    }
    const double value = static_cast<const IxAttributeDouble *>(a)->GetValue();
    Extent(
        list, i, id,
        [&](const IxAttribute &o) {
            // Doubles are compared exactly, so two runs whose values differ only by rounding
            // report separate stretches.
            return o.GetType() == IxAttributeType::Double &&
                   static_cast<const IxAttributeDouble &>(o).GetValue() == value;
        },
        start, length);
    return value;
}

// The stored face, with the mask of the bits that must match for the same stretch.
bool FaceAt(const XpTextRunAttributeArr &list, int32_t position, int16_t mask, int16_t &face, int32_t *start,
            int32_t *length) {
    int32_t i = 0;
    const IxAttribute *a = AttributeAt(list, position, kFace, i);
    if (!a || a->GetType() != IxAttributeType::Short) {
        Absent(start, length);
        // The face is set to 0 as well, so a caller may ignore the result and read a missing face
        // as one with no bits.
        face = 0;
        return false;
    }
    face = static_cast<const IxAttributeShort *>(a)->GetValue();
    const int16_t value = face;
    Extent(
        list, i, kFace,
        [&](const IxAttribute &o) {
            // XOR leaves the differing bits and the mask picks those that matter. Stored faces 1
            // and 5 differ in bit 2 only: with mask 3 they form one stretch, with all bits they
            // form two.
            return o.GetType() == IxAttributeType::Short &&
                   ((static_cast<const IxAttributeShort &>(o).GetValue() ^ value) & mask) == 0;
        },
        start, length);
    return true;
}

// Bits 0 and 1 exchanged, bits 2 to 12 kept.
int16_t SwapFaceBits(int32_t bits) {
    return static_cast<int16_t>(((bits & 1) << 1) | ((bits & 2) >> 1) | (bits & 0x1FFC));
}

// Gives the run's attribute of the id, or adds a new one, which the run then owns. On null, rc
// holds ALLOCERR; on success rc is left as it was, so callers must set it to 0 first.
template <class Attr> Attr *AttributeFor(XpTextRunAttribute &run, int32_t id, int32_t &rc) {
    IxAttribute *a = XpAttributeList::FindById(run, id);
    if (a && a->GetType() == Attr().GetType())
        return static_cast<Attr *>(a);
    auto *fresh = psys::New<Attr>(id);
    if (!fresh || XpAttributeList::Add(run, fresh) != 0) {
        // After a failed Add the attribute still belongs to this function and has to be freed
        // here.
        psys::Delete(fresh);
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    return fresh;
}

// RemoveAt only takes the attribute out of the list and hands it back, so it is deleted here. Does
// nothing when the id is not on the run.
void DeleteFirst(XpTextRunAttribute &run, int32_t id) {
    int32_t index = -1;
    if (XpAttributeList::FindById(run, id, &index))
        delete static_cast<IxAttribute *>(run.GetList().RemoveAt(index));
}

// The run itself stays in its list, empty, so that indexes already gathered remain valid;
// RemoveEmptyRuns takes it out later.
void DeleteAllAttributes(XpTextRunAttribute &run) {
    run.GetList().SetSize(0);
}

} // namespace

// The indexes count into the one list that was prepared and hold only until runs are added to it
// or deleted from it, which includes a call of RemoveEmptyRuns.
int32_t XpStoryThread::PrepareCharAttrRange(int32_t start, int32_t length, ZTKeyArr &indexes) {
    return PrepareRangeIn(m_charAttrs, start, length, indexes);
}
int32_t XpStoryThread::PrepareCharStyleRange(int32_t start, int32_t length, ZTKeyArr &indexes) {
    return PrepareRangeIn(m_charStyles, start, length, indexes);
}
int32_t XpStoryThread::PrepareParaAttrRange(int32_t start, int32_t length, ZTKeyArr &indexes) {
    return PrepareRangeIn(m_paraAttrs, start, length, indexes);
}
int32_t XpStoryThread::PrepareParaStyleRange(int32_t start, int32_t length, ZTKeyArr &indexes) {
    return PrepareRangeIn(m_paraStyles, start, length, indexes);
}

ZTWString XpStoryThread::GetCfont(int32_t position, int32_t *start, int32_t *length) const {
    return NameAt(m_charAttrs, position, kFont, start, length);
}
ZTWString XpStoryThread::GetCclr(int32_t position, int32_t *start, int32_t *length) const {
    return NameAt(m_charAttrs, position, kColor, start, length);
}
ZTWString XpStoryThread::GetPstyle(int32_t position, int32_t *start, int32_t *length) const {
    return NameAt(m_paraStyles, position, kParaStyle, start, length);
}
// A character style on the text itself wins; otherwise the name comes from the definition of the
// paragraph style in force. In that second case start is -1 and length 0 although a name may be
// returned, so a length of 0 does not mean that there is no style.
ZTWString XpStoryThread::GetCstyle(int32_t position, int32_t *start, int32_t *length) const {
    int32_t i = 0;
    const IxAttribute *a = AttributeAt(m_charStyles, position, kCharStyle, i);
    if (a && a->GetType() == IxAttributeType::IdName)
        return NameAt(m_charStyles, position, kCharStyle, start, length);
    // The character style the paragraph style names.
    Absent(start, length);
    const ZTWString para = GetPstyle(position);
    const XpTextStyle *def = para.GetLength() > 0 ? FindParaStyleDef(para) : nullptr;
    return def ? def->GetCharStyleName() : ZTWString();
}
double XpStoryThread::GetCsize(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kSize, start, length);
}
double XpStoryThread::GetChscale(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kHScale, start, length);
}
double XpStoryThread::GetCverts(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kVScale, start, length);
}
double XpStoryThread::GetCtrack(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kTrack, start, length);
}
double XpStoryThread::GetCbshift(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kShift, start, length);
}
double XpStoryThread::GetCclrtint(int32_t position, int32_t *start, int32_t *length) const {
    return DoubleAt(m_charAttrs, position, kTint, start, length);
}

int16_t XpStoryThread::GetCface(int32_t position, int32_t *start, int32_t *length) const {
    int16_t face = 0;
    // All 16 bits must match for the stretch, so neighbours that differ in a bit other than bold
    // and italic end it, unlike in GetCfaceName.
    if (!FaceAt(m_charAttrs, position, static_cast<int16_t>(0xFFFF), face, start, length))
        return 0;
    return SwapFaceBits(face);
}

ZTWString XpStoryThread::GetCfaceName(int32_t position, int32_t *start, int32_t *length) const {
    // Without a face attribute this stays 0 and the name is "Regular"; only length 0 tells that
    // from a stored regular face. The tests below use the stored order, bold in bit 0, and need no
    // swap.
    int16_t face = 0;
    (void)FaceAt(m_charAttrs, position, 3, face, start, length);
    if ((face & 3) == 3)
        return ZTWString(u"Bold Italic");
    if (face & 1)
        return ZTWString(u"Bold");
    if (face & 2)
        return ZTWString(u"Italic");
    return ZTWString(u"Regular");
}

XpTextStyle *XpStoryThread::GetParaStyleDefAt(int32_t position) const {
    return FindParaStyleDef(GetPstyle(position));
}

// Goes through GetCstyle, so it also finds the definition that the paragraph style names.
XpTextStyle *XpStoryThread::GetCharStyleDefAt(int32_t position) const {
    return FindCharStyleDef(GetCstyle(position));
}

namespace {

// Prepares the range on the list and hands each listed run to apply; RemoveEmptyRuns after.
template <class Apply>
int32_t SetOnRange(XpStoryThread &thread, XpTextRunAttributeArr &list, int32_t start, int32_t length, Apply apply) {
    ZTKeyArr listed;
    int32_t rc = PrepareRangeIn(list, start, length, listed);
    // The apply function may change a run's attributes but must not add or delete runs in this
    // list, or the remaining indexes would point to the wrong runs.
    for (int32_t k = 0; rc == 0 && k < listed.GetCount(); ++k)
        rc = apply(*list.GetItem(listed.GetAt(k)));
    // Has to wait until the loop is done, as deleting runs shifts the indexes. It covers the run
    // lists of the whole thread, not just this range.
    if (rc == 0)
        thread.RemoveEmptyRuns();
    return rc;
}

template <class Attr, class T>
int32_t SetValueOnRange(XpStoryThread &thread, XpTextRunAttributeArr &list, int32_t start, int32_t length, int32_t id,
                        T value, int32_t drop = 0) {
    return SetOnRange(thread, list, start, length, [&](XpTextRunAttribute &run) {
        // A drop id of 0 removes nothing. The two scale setters pass each other's id, so a run
        // they set does not keep both scales.
        if (drop)
            DeleteFirst(run, drop);
        int32_t rc = 0;
        if (Attr *a = AttributeFor<Attr>(run, id, rc))
            a->SetValue(value);
        return rc;
    });
}

int32_t SetNameOnRange(XpStoryThread &thread, XpTextRunAttributeArr &list, int32_t start, int32_t length, int32_t id,
                       const ZTWString &name) {
    return SetOnRange(thread, list, start, length, [&](XpTextRunAttribute &run) {
        int32_t rc = 0;
        if (IxAttributeIdName *a = AttributeFor<IxAttributeIdName>(run, id, rc)) {
            a->SetName(name);
            // The attribute may be an existing one whose number was stored for its former name, so
            // the number is reset along with the name.
            a->SetNumber(0);
        }
        return rc;
    });
}

} // namespace

int32_t XpStoryThread::SetCfont(int32_t start, int32_t length, const ZTWString &name) {
    return SetNameOnRange(*this, m_charAttrs, start, length, kFont, name);
}
int32_t XpStoryThread::SetCclr(int32_t start, int32_t length, const ZTWString &name) {
    return SetNameOnRange(*this, m_charAttrs, start, length, kColor, name);
}
int32_t XpStoryThread::SetCstyle(int32_t start, int32_t length, const ZTWString &name) {
    return SetNameOnRange(*this, m_charStyles, start, length, kCharStyle, name);
}
int32_t XpStoryThread::SetCsize(int32_t start, int32_t length, double value) {
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kSize, value);
}
int32_t XpStoryThread::SetCtrack(int32_t start, int32_t length, double value) {
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kTrack, value);
}
int32_t XpStoryThread::SetCbshift(int32_t start, int32_t length, double value) {
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kShift, value);
}
int32_t XpStoryThread::SetCclrtint(int32_t start, int32_t length, double value) {
    // Out-of-range values on either side give the full tint: -0.5 and 1.2 both become 1, while 0
    // and 1 themselves are kept.
    const double tint = value < 0.0 || value > 1.0 ? 1.0 : value;
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kTint, tint);
}
int32_t XpStoryThread::SetChscale(int32_t start, int32_t length, double value) {
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kHScale, value, kVScale);
}
int32_t XpStoryThread::SetCverts(int32_t start, int32_t length, double value) {
    return SetValueOnRange<IxAttributeDouble>(*this, m_charAttrs, start, length, kVScale, value, kHScale);
}
int32_t XpStoryThread::SetCface(int32_t start, int32_t length, int16_t bits, int16_t excluded) {
    // The exclusion is applied before the swap because both arguments are in the caller's order.
    // Bits 3 with excluded 1 leave 2 (bold), stored as 1. The result replaces the whole stored
    // face, so higher bits are lost unless they are in bits.
    const int16_t face = SwapFaceBits(bits & ~excluded);
    return SetValueOnRange<IxAttributeShort>(*this, m_charAttrs, start, length, kFace, face);
}

// Changes only the bold and italic bits and keeps the others, unlike SetCface. The words are
// searched anywhere in the name, so "Bold Italic" sets both bits. A stored 6 becomes 5 with "Bold"
// (italic off, bold on, bit 2 kept) and 4 with "Regular".
int32_t XpStoryThread::SetCfaceName(int32_t start, int32_t length, const ZTWString &faceName) {
    const bool regular = faceName.Find(u"Regular") >= 0;
    const bool italic = faceName.Find(u"Italic") >= 0;
    const bool bold = faceName.Find(u"Bold") >= 0;
    return SetOnRange(*this, m_charAttrs, start, length, [&](XpTextRunAttribute &run) {
        IxAttribute *old = XpAttributeList::FindById(run, kFace);
        // Must be found out before AttributeFor, which adds a missing attribute; afterwards a new
        // face could not be told from an old one.
        const bool had = old && old->GetType() == IxAttributeType::Short;
        int32_t rc = 0;
        IxAttributeShort *face = AttributeFor<IxAttributeShort>(run, kFace, rc);
        if (!face)
            return rc;
        int32_t value = had ? face->GetValue() : 0;
        if (had && regular) {
            value &= ~3;
        } else {
            value = italic ? value | 2 : value & ~2;
            value = bold ? value | 1 : value & ~1;
        }
        face->SetValue(static_cast<int16_t>(value));
        return 0;
    });
}

int32_t XpStoryThread::SetPjust(int32_t start, int32_t length, int16_t value) {
    // Widens the range to whole paragraphs. In a text with carriage returns at 2 and 5, start 1
    // and length 3 touch positions 1 to 3, which gives 0 to 5.
    const int32_t ps = ParagraphStartAt(start);
    const int32_t pe = ParagraphEndAt(start + length - 1);
    // The value sits on the paragraph style run beside the style name. SetPstyle leaves it there
    // when it sets another named style, and copies it to the paragraph attribute runs when it
    // removes the style.
    return SetValueOnRange<IxAttributeShort>(*this, m_paraStyles, ps, pe - ps + 1, kJustification, value);
}

// Removing a style copies the style run's other attributes to the paragraph attribute runs and
// leaves character formatting alone. Setting a named style clears the character styles below it,
// and on formerly unstyled text also the paragraph and character attributes.
int32_t XpStoryThread::SetPstyle(int32_t start, int32_t length, const ZTWString &name) {
    const int32_t ps = ParagraphStartAt(start);
    const int32_t pe = ParagraphEndAt(start + length - 1);
    const bool none = IsNoStyle(name);
    ZTKeyArr styled;
    int32_t rc = PrepareParaStyleRange(ps, pe - ps + 1, styled);
    for (int32_t k = 0; rc == 0 && k < styled.GetCount(); ++k) {
        // The reference and the indexes in styled stay valid through the loop, because the work
        // below splits runs in the other lists but adds or deletes none in the paragraph style
        // list.
        XpTextRunAttribute &run = *m_paraStyles.GetItem(styled.GetAt(k));
        const int32_t rs = run.GetStart();
        const int32_t rl = run.GetEnd() - rs + 1;
        ZTKeyArr listed;
        if (none) {
            // The paragraphs keep what the style run carried; their own values win.
            rc = PrepareParaAttrRange(rs, rl, listed);
            for (int32_t i = 0; rc == 0 && i < run.GetList().GetCount(); ++i) {
                const IxAttribute *a = run.GetList().GetAttribute(i);
                if (a->GetId() == kParaStyle)
                    continue;
                for (int32_t m = 0; rc == 0 && m < listed.GetCount(); ++m) {
                    XpTextRunAttribute &own = *m_paraAttrs.GetItem(listed.GetAt(m));
                    // An id the paragraph run already has is left alone. If the style run carries
                    // a justification and the range has two attribute runs, one with its own
                    // justification, only the other gets a copy.
                    if (XpAttributeList::FindById(own, a->GetId()))
                        continue;
                    // Each attribute run owns what it holds, so every one needs its own clone.
                    IxAttribute *clone = a->Clone();
                    if (!clone || XpAttributeList::Add(own, clone) != 0) {
                        psys::Delete(clone);
                        rc = ZTErr::ALLOCERR;
                    }
                }
            }
            // Leaves before the style run is emptied, so its attributes are not lost when some
            // could not be copied.
            if (rc != 0)
                break;
            DeleteAllAttributes(run);
            // The run was just emptied, so this adds a fresh attribute. A failure sets rc, which
            // ends the outer loop and is returned.
            IxAttributeIdName *style = AttributeFor<IxAttributeIdName>(run, kParaStyle, rc);
            if (style)
                style->SetName(ZTWString(kNoStyle));
            continue;
        }
        // True for a run without a style name too; set to false only when a real style is found.
        bool unstyledBefore = true;
        IxAttribute *old = XpAttributeList::FindById(run, kParaStyle);
        if (old && old->GetType() == IxAttributeType::IdName) {
            auto *style = static_cast<IxAttributeIdName *>(old);
            // Has to be read before SetName overwrites the old name.
            unstyledBefore = IsNoStyle(style->GetName());
            style->SetName(name);
            style->SetNumber(0);
        } else if (IxAttributeIdName *style = AttributeFor<IxAttributeIdName>(run, kParaStyle, rc)) {
            style->SetName(name);
        }
        // Character styles inside the run are cleared whatever the former style was, so GetCstyle
        // falls back to the one named by the new paragraph style.
        if (rc == 0)
            rc = PrepareCharStyleRange(rs, rl, listed);
        for (int32_t m = 0; rc == 0 && m < listed.GetCount(); ++m)
            DeleteAllAttributes(*m_charStyles.GetItem(listed.GetAt(m)));
        // Going from one named style to another keeps local attributes; going from no style to a
        // named one wipes them. This includes values copied over when a style was removed: a
        // justification moved to the attribute runs that way is deleted here once a new style is
        // set.
        if (rc == 0 && unstyledBefore) {
            rc = PrepareParaAttrRange(rs, rl, listed);
            for (int32_t m = 0; rc == 0 && m < listed.GetCount(); ++m)
                DeleteAllAttributes(*m_paraAttrs.GetItem(listed.GetAt(m)));
            if (rc == 0)
                rc = PrepareCharAttrRange(rs, rl, listed);
            for (int32_t m = 0; rc == 0 && m < listed.GetCount(); ++m)
                DeleteAllAttributes(*m_charAttrs.GetItem(listed.GetAt(m)));
        }
    }
    // Removes the runs emptied above, in all the lists at once, now that no gathered index is
    // needed any more.
    if (rc == 0)
        RemoveEmptyRuns();
    return rc;
}
