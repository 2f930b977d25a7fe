// Formatting of a story thread: local character and paragraph attributes, styles by name,
// and what applies at a position. Only the four style arrays change.
#include "host/values/text/InStoryThread.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/text/InAttributeFont.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

#include <new>
#include "platform/hostsim/sdk/HostIds.h"

namespace InStoryThreadFormat {
// These ids are the keys under which Obtain and FindCharAttribute look attributes up, so a setter
// and its getter must use the same id. They must also agree on the attribute class, because the
// getters cast to a fixed class and report no value when the cast fails.
constexpr int32_t kFontFace = 0x1B02;
constexpr int32_t kTracking = 0x1B0B;
constexpr int32_t kBaselineShift = 0x1B10;
constexpr int32_t kCapitalisation = 0x1B11;
constexpr int32_t kVerticalScale = 0x1B15;
constexpr int32_t kNoBreak = 0x1B24;
constexpr int32_t kUnderline = 0x1B2A;
constexpr int32_t kPosition = 0x1B3C;
constexpr int32_t kStrikethrough = 0x1B3D;

// Bits of the style flags that TypeStyleOf builds and SetTypeStyle takes apart. Italic and bold
// come from the font face name, the rest from numeric attributes. The three position bits stand
// for the values 1, 2 and 3 of one attribute, and the two caps bits for the values 2 and 1 of
// another, so a run reads back with at most one bit of each group.
constexpr int16_t kItalic = 0x0001;
constexpr int16_t kBold = 0x0002;
constexpr int16_t kUnderlined = 0x0004;
constexpr int16_t kPosition1 = 0x0020;
constexpr int16_t kPosition2 = 0x0040;
constexpr int16_t kNoBreakFlag = 0x0080;
constexpr int16_t kPosition3 = 0x0100;
constexpr int16_t kStrikethroughFlag = 0x0200;
constexpr int16_t kCaps2 = 0x0400;
constexpr int16_t kCaps1 = 0x0800;

// The attribute of the id and class on the list, made and appended when it is missing (one
// of the id with another class is replaced). Null when memory fails.
template <class Attribute> Attribute *Obtain(IxAttributeArr &list, int32_t id) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        if (attribute->GetId() != id)
            continue;
        if (auto *typed = dynamic_cast<Attribute *>(attribute))
            return typed;
        // The attribute is taken off the list before it is deleted, so the list holds no dangling
        // entry. The loop has to stop here, since RemoveAt changes the count and the positions it
        // runs over. The new attribute goes to the end of the list.
        delete static_cast<IxAttribute *>(list.RemoveAt(i));
        break;
    }
    auto *made = new (std::nothrow) Attribute(id);
    // The list takes over the attribute when Add returns 0; otherwise it still belongs to this
    // function and is freed here, and the caller sees the same null as for a failed allocation.
    if (made && list.Add(made) != 0) {
        delete made;
        made = nullptr;
    }
    return made;
}

// Sets the value on the attribute that Obtain finds or makes. A null from Obtain, whether from the
// allocation or from Add, becomes ALLOCERR, which ends the loop in ForRuns.
template <class Attribute, class Value> int32_t SetScalar(IxAttributeArr &list, int32_t id, Value value) {
    Attribute *attribute = Obtain<Attribute>(list, id);
    if (!attribute)
        return ZTErr::ALLOCERR;
    attribute->SetValue(value);
    return 0;
}

// Deletes the first attribute with the id, whatever its class. That is enough because Obtain adds
// an attribute only after it has found none with the id or has removed the one it found. A missing
// id is not an error.
void RemoveAttribute(IxAttributeArr &list, int32_t id) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (list.GetAttribute(i)->GetId() == id) {
            delete static_cast<IxAttribute *>(list.RemoveAt(i));
            return;
        }
    }
}

// A whole-number reading of the numeric attribute kinds; 0 for none.
int32_t NumberOf(const IxAttribute *attribute) {
    if (!attribute)
        return 0;
    // The casts try one class after another because the id does not tell how the number is stored:
    // SetTypeStyle writes strikethrough and no-break as short but underline, caps and position as
    // long.
    if (auto *value = dynamic_cast<const IxAttributeShort *>(attribute))
        return value->GetValue();
    if (auto *value = dynamic_cast<const IxAttributeLong *>(attribute))
        return value->GetValue();
    if (auto *value = dynamic_cast<const IxAttributeChar *>(attribute))
        return value->GetValue();
    // The fraction is cut off towards zero, so 1.9 reads as 1 and 0.5 as 0.
    if (auto *value = dynamic_cast<const IxAttributeDouble *>(attribute))
        return static_cast<int32_t>(value->GetValue());
    return 0;
}

// A hit at the very start gives index 0, so the test has to be >= 0 and not > 0.
bool Contains(const ZTWString &text, const char16_t *part) {
    return text.Find(part, 0) >= 0;
}

// A new default run over the range at the index; it is listed.
int32_t InsertNew(InTextRunStyleArr &runs, int32_t index, int32_t first, int32_t last) {
    InTextRunStyle *run = psys::New<InTextRunStyle>(first, last);
    if (!run)
        return ZTErr::ALLOCERR;
    // Once inserted, the run belongs to the array. If the insertion fails it is still owned here
    // and must be released with psys::Delete, the partner of psys::New.
    const int32_t rc = runs.InsertAt(index, run);
    if (rc != 0)
        psys::Delete(run);
    return rc;
}

// A full copy of the run over the range, inserted at the index.
int32_t InsertCopy(InTextRunStyleArr &runs, int32_t index, const InTextRunStyle &source, int32_t first, int32_t last) {
    InTextRunStyle *run = psys::New<InTextRunStyle>(source);
    if (!run)
        return ZTErr::ALLOCERR;
    // The copy brings the source's range with it, so both ends are overwritten before the run goes
    // into the array. The source is left as it is; the caller trims it afterwards so that the two
    // do not overlap.
    run->start = first;
    run->end = last;
    const int32_t rc = runs.InsertAt(index, run);
    if (rc != 0)
        psys::Delete(run);
    return rc;
}

// The runs from index i on that start at or before e: one that reaches past e is split at e,
// and after the last run of the array a new run covers what is left of the range.
int32_t CollectFollowing(InTextRunStyleArr &runs, int32_t i, int32_t e, ZTKeyArr &indexes) {
    while (i < runs.GetCount()) {
        InTextRunStyle *run = runs.GetAt(i);
        // Runs are sorted by start, so the first one that begins after e ends the walk.
        if (run->start > e)
            break;
        if (run->end > e) {
            // The copy takes the front part and goes in at i, which pushes the original to i + 1
            // as the remainder behind the range. With e = 6, a run 5-9 becomes 5-6 at i, which is
            // collected, and 7-9 at i + 1, which keeps its old formatting. The copy comes first so
            // that a failure leaves the original whole.
            if (const int32_t rc = InsertCopy(runs, i, *run, run->start, e))
                return rc;
            run->start = e + 1;
            return indexes.Add(i);
        }
        if (const int32_t rc = indexes.Add(i))
            return rc;
        // Positions behind the last run have no run to carry an attribute yet. If the last run is
        // 5-9 and e is 12, a run 10-12 is added and collected as well.
        if (i == runs.GetCount() - 1 && run->end < e) {
            if (const int32_t rc = InsertNew(runs, i + 1, run->end + 1, e))
                return rc;
            return indexes.Add(i + 1);
        }
        ++i;
    }
    return 0;
}

// The value getters' walk: the run at the position carries the value; neighbours that cover
// the next unit outwards with an equal value join its range.
template <class Value, class Read, class Same>
Value RunValue(const InTextRunStyleArr &runs, const InStoryThread &thread, InStoryThread::StyleKind kind,
               int32_t position, int32_t *startOut, int32_t *lengthOut, Value fallback, Read read, Same same) {
    // The index found through kind is used on runs, so both arguments must name the same style
    // array of the thread.
    int32_t index = 0;
    const InTextRunStyle *run = thread.FindStyleRunAt(kind, position, &index);
    Value value = fallback;
    // No run at the position and a run without the value look the same to the caller: start -1,
    // length 0 and the fallback. This lets a caller tell a missing value from a stored one that
    // happens to equal the fallback.
    if (!run || !read(*run, value)) {
        if (startOut)
            *startOut = -1;
        if (lengthOut)
            *lengthOut = 0;
        return fallback;
    }
    int32_t first = run->start;
    int32_t last = run->end;
    // The length is counted from the first unit, so the walk to the left is needed for either
    // output, while the walk to the right is needed for the length alone. With 0-4 and 5-9 of
    // equal value and 10-14 of another, position 6 gives start 0 and length 10.
    if (startOut || lengthOut) {
        for (int32_t i = index - 1; i >= 0; --i) {
            const InTextRunStyle *before = runs.GetAt(i);
            Value other = fallback;
            // The neighbour must cover the unit right before the range; a gap between runs ends
            // the stretch even if the values on both sides are equal.
            if (!(before->start <= first - 1 && first - 1 <= before->end) || !read(*before, other) ||
                !same(value, other))
                break;
            first = before->start;
        }
    }
    if (lengthOut) {
        for (int32_t i = index + 1; i < runs.GetCount(); ++i) {
            const InTextRunStyle *after = runs.GetAt(i);
            Value other = fallback;
            if (!(after->start <= last + 1 && last + 1 <= after->end) || !read(*after, other) || !same(value, other))
                break;
            last = after->end;
        }
    }
    if (startOut)
        *startOut = first;
    if (lengthOut)
        *lengthOut = last - first + 1;
    return value;
}

// Reads a local attribute that is stored as a double. An attribute of the id but of another class
// fails the cast and counts as no value, as does a missing one, and the result is then kNoValue.
// Styles are not consulted; GetEffectiveCharAttribute does that.
double RealGetter(const InStoryThread &thread, int32_t position, int32_t id, int32_t *startOut, int32_t *lengthOut) {
    return RunValue<double>(
        thread.charAttrRuns, thread, InStoryThread::kCharAttr, position, startOut, lengthOut, InStoryThread::kNoValue,
        [id](const InTextRunStyle &run, double &value) {
            auto *attribute = dynamic_cast<const IxAttributeDouble *>(run.FindCharAttribute(id));
            if (attribute)
                value = attribute->GetValue();
            return attribute != nullptr;
        },
        [](double a, double b) { return a == b; });
}

// RunValue for texts. The fallback is an empty string, so a caller that must tell an empty name
// from a missing one looks at startOut, which is -1 when there is none.
template <class Read>
ZTWString TextGetter(const InTextRunStyleArr &runs, const InStoryThread &thread, InStoryThread::StyleKind kind,
                     int32_t position, int32_t *startOut, int32_t *lengthOut, Read read) {
    return RunValue<ZTWString>(runs, thread, kind, position, startOut, lengthOut, ZTWString(), read,
                               [](const ZTWString &a, const ZTWString &b) { return ZTWStringEqual(a, b); });
}

// Reports the range of one run without joining neighbours: 5-9 gives start 5 and length 5, and
// null gives -1 and 0, the same signs for "nothing" that RunValue uses. Either output may be null.
void ParaRunOut(const InTextRunStyle *run, int32_t *startOut, int32_t *lengthOut) {
    if (startOut)
        *startOut = run ? run->start : -1;
    if (lengthOut)
        *lengthOut = run ? run->end - run->start + 1 : 0;
}
} // namespace InStoryThreadFormat

// Cuts the runs of one kind so that run borders fall on both ends of the range, and lists the
// indexes of the runs inside it. For runs 0-4 and 5-9 and the range 3-6, the array becomes 0-2,
// 3-4, 5-6, 7-9 and the indexes are 1 and 2. Later insertions go in behind the indexes already
// listed, so these stay valid until runs are next inserted or removed.
int32_t InStoryThread::PrepareStyleRuns(StyleKind kind, int32_t position, int32_t count, ZTKeyArr &indexes) {
    using namespace InStoryThreadFormat;
    indexes.FreeBlock();
    // An empty or reversed range, or one outside the text, would make runs that break the
    // sorted order that lookups search by halving.
    int32_t s = position < 0 ? 0 : position;
    // The end is counted from the position as given and not from the clamped start, so the part
    // before the text is cut off: position -3 with count 5 leaves 0-1. A count of zero or less
    // puts e before s.
    int32_t e = count > 0 ? position + count - 1 : s - 1;
    if (e > length - 1)
        e = length - 1;
    // Nothing to format is a success with no indexes, so ForRuns then has no run to change.
    if (count <= 0 || e < s)
        return 0;
    InTextRunStyleArr &runs = GetStyleRuns(kind);
    int32_t i = 0;
    InTextRunStyle *run = FindStyleRunAt(kind, s, &i);
    if (run) {
        if (run->start < s) {
            // The copy keeps the old formatting for the part before the range. It is inserted at
            // i, so the original moves up by one, and i has to follow it before it is listed.
            if (const int32_t rc = InsertCopy(runs, i, *run, run->start, s - 1))
                return rc;
            run->start = s;
            ++i;
        }
        if (const int32_t rc = indexes.Add(i))
            return rc;
        if (run->end > e) {
            // The range ends inside this run. The copy takes what lies behind e and the original
            // is cut to end at e; no further run can be touched, so the work is done. The copy
            // must be made while run->end still holds the old end.
            if (const int32_t rc = InsertCopy(runs, i + 1, *run, e + 1, run->end))
                return rc;
            run->end = e;
            return 0;
        }
        // The last run of the array stops before the range does: a new run takes the rest.
        if (i == runs.GetCount() - 1 && run->end < e) {
            if (const int32_t rc = InsertNew(runs, i + 1, run->end + 1, e))
                return rc;
            return indexes.Add(i + 1);
        }
        return CollectFollowing(runs, i + 1, e, indexes);
    }
    // No run covers s, and i is then used as the place where a run starting at s belongs. The new
    // run first gets the whole range and is cut back below if a later run already covers part of
    // it.
    if (const int32_t rc = InsertNew(runs, i, s, e))
        return rc;
    if (const int32_t rc = indexes.Add(i))
        return rc;
    // For the range 2-8 with a next run 5-9, the new run 2-8 shrinks to 2-4 so that the two do not
    // overlap. CollectFollowing then splits 5-9 into 5-8, which is collected, and 9-9.
    if (i + 1 < runs.GetCount() && runs.GetAt(i + 1)->start <= e)
        runs.GetAt(i)->end = runs.GetAt(i + 1)->start - 1;
    else
        return 0;
    return CollectFollowing(runs, i + 1, e, indexes);
}

namespace InStoryThreadFormat {
// Prepares the runs of the array over the range, applies set to each collected run, then
// removes empty runs. The first failure ends it with its code.
template <class Set>
int32_t ForRuns(InStoryThread &thread, InStoryThread::StyleKind kind, int32_t s, int32_t n, Set set) {
    // The indexes are collected before set is called, so set may change a run's contents but must
    // not insert or remove runs of this kind. Removing empty runs would shift the indexes too,
    // which is why it waits until the loop is over. It is also done after a failure. Runs that
    // were set before the failure keep their new values.
    ZTKeyArr indexes;
    int32_t rc = thread.PrepareStyleRuns(kind, s, n, indexes);
    for (int32_t k = 0; k < indexes.GetCount() && rc == 0; ++k)
        rc = set(*thread.GetStyleRunAt(kind, indexes.GetAt(k)));
    ZTDiscard(thread.RemoveEmptyRuns(), "dropping empty runs cannot fail");
    return rc;
}

// Common path of the setters that store one number per run. Attribute fixes the class in which it
// is stored, and has to be the class the matching getter casts to.
template <class Attribute, class Value>
int32_t SetCharScalar(InStoryThread &thread, int32_t s, int32_t n, int32_t id, Value value) {
    return ForRuns(thread, InStoryThread::kCharAttr, s, n,
                   [&](InTextRunStyle &run) { return SetScalar<Attribute>(run.charAttributes, id, value); });
}

// The style flags a run's own attributes give.
int16_t TypeStyleOf(const InTextRunStyle &run) {
    int32_t flags = 0;
    if (auto *face = dynamic_cast<const InAttributeFont *>(run.FindCharAttribute(kFontFace))) {
        const ZTWString &name = face->GetFontName();
        // "Roman" or "Regular" anywhere in the face name rules out both flags before the other
        // words are looked at. Otherwise the words add up: "Black Oblique" gives bold and italic,
        // 0x0003.
        if (!name.IsEmpty() && !Contains(name, u"Roman") && !Contains(name, u"Regular")) {
            if (Contains(name, u"Italic") || Contains(name, u"Oblique"))
                flags |= kItalic;
            if (Contains(name, u"Bold") || Contains(name, u"Heavy") || Contains(name, u"Black"))
                flags |= kBold;
        }
    }
    if (NumberOf(run.FindCharAttribute(kStrikethrough)) > 0)
        flags |= kStrikethroughFlag;
    if (NumberOf(run.FindCharAttribute(kNoBreak)) > 0)
        flags |= kNoBreakFlag;
    // Underline counts for the value 1 alone, whereas strikethrough and no-break count for any
    // value above zero.
    if (NumberOf(run.FindCharAttribute(kUnderline)) == 1)
        flags |= kUnderlined;
    const int32_t caps = NumberOf(run.FindCharAttribute(kCapitalisation));
    if (caps == 2)
        flags |= kCaps2;
    else if (caps == 1)
        flags |= kCaps1;
    switch (NumberOf(run.FindCharAttribute(kPosition))) {
    case 1:
        flags |= kPosition1;
        break;
    case 2:
        flags |= kPosition2;
        break;
    case 3:
        flags |= kPosition3;
        break;
    default:
        break;
    }
    return static_cast<int16_t>(flags);
}
} // namespace InStoryThreadFormat

// Takes "Family" or "Family#Face" and stores the two parts as separate attributes: "Minion#Bold"
// sets the family "Minion" and the face "Bold". With no face given, a run that already had a
// family loses its face attribute and gets no new one.
int32_t InStoryThread::SetFont(int32_t position, int32_t count, const ZTWString &fontName) {
    using namespace InStoryThreadFormat;
    const int32_t hash = fontName.FindChar(u'#', 0);
    ZTWString family = hash >= 0 ? fontName.Mid(0, hash) : fontName;
    // "#Bold" names no family: the whole text is then taken as one.
    if (family.IsEmpty())
        family = fontName;
    const ZTWString face = hash >= 0 ? fontName.Mid(hash + 1) : ZTWString();
    return ForRuns(*this, kCharAttr, position, count, [&](InTextRunStyle &run) -> int32_t {
        // A new family drops the face that went with the old one.
        if (run.FindCharAttribute(hostid::kFontFamilyAttrClass))
            RemoveAttribute(run.charAttributes, kFontFace);
        IxAttributeIdName *name = Obtain<IxAttributeIdName>(run.charAttributes, hostid::kFontFamilyAttrClass);
        if (!name)
            return ZTErr::ALLOCERR;
        // A number left from the earlier family would not belong to the new name.
        name->SetNumber(0);
        name->SetName(family);
        if (face.IsEmpty())
            return 0;
        InAttributeFont *faceAttribute = Obtain<InAttributeFont>(run.charAttributes, kFontFace);
        if (!faceAttribute)
            return ZTErr::ALLOCERR;
        faceAttribute->SetFontName(face);
        return 0;
    });
}

// Sets the face alone and leaves the family attribute as it is. SetTypeStyle goes through here for
// bold and italic, so the text stored is what TypeStyleOf later searches for words.
int32_t InStoryThread::SetFontFace(int32_t position, int32_t count, const ZTWString &face) {
    using namespace InStoryThreadFormat;
    return ForRuns(*this, kCharAttr, position, count, [&](InTextRunStyle &run) -> int32_t {
        InAttributeFont *attribute = Obtain<InAttributeFont>(run.charAttributes, kFontFace);
        if (!attribute)
            return ZTErr::ALLOCERR;
        attribute->SetFontName(face);
        return 0;
    });
}

int32_t InStoryThread::SetPointSize(int32_t position, int32_t count, double size) {
    return InStoryThreadFormat::SetCharScalar<IxAttributeDouble>(*this, position, count, hostid::kPointSizeAttrClass,
                                                                 size);
}

int32_t InStoryThread::SetHorizontalScale(int32_t position, int32_t count, double scale) {
    return InStoryThreadFormat::SetCharScalar<IxAttributeDouble>(*this, position, count,
                                                                 hostid::kHorizontalScaleAttrClass, scale);
}

int32_t InStoryThread::SetVerticalScale(int32_t position, int32_t count, double scale) {
    return InStoryThreadFormat::SetCharScalar<IxAttributeDouble>(*this, position, count,
                                                                 InStoryThreadFormat::kVerticalScale, scale);
}

int32_t InStoryThread::SetTracking(int32_t position, int32_t count, double tracking) {
    return InStoryThreadFormat::SetCharScalar<IxAttributeDouble>(*this, position, count, InStoryThreadFormat::kTracking,
                                                                 tracking);
}

int32_t InStoryThread::SetBaselineShift(int32_t position, int32_t count, double shift) {
    return InStoryThreadFormat::SetCharScalar<IxAttributeDouble>(*this, position, count,
                                                                 InStoryThreadFormat::kBaselineShift, shift);
}

// Bits set in keep name the properties to leave alone; the others are set from flags, each in its
// own pass over the range. A clear bit stores 0 and does not remove the attribute, so the local
// value still hides the style's in GetEffectiveCharAttribute. The first failing pass stops the
// rest, and the passes before it stay applied.
int32_t InStoryThread::SetTypeStyle(int32_t position, int32_t count, int16_t flags, int16_t keep) {
    using namespace InStoryThreadFormat;
    int32_t rc = 0;
    // Weight and slope share the one face attribute, so keeping either of them keeps the whole
    // face.
    if (!(keep & (kItalic | kBold))) {
        ZTWString face;
        if (flags == 0) {
            face = u"Regular";
        } else {
            if (flags & kBold)
                face = u"Bold";
            // Bold comes first and the space is added only when it is there: 0x0003 gives "Bold
            // Italic", which TypeStyleOf reads back as both flags, and 0x0001 gives "Italic".
            if (flags & kItalic) {
                if (!face.IsEmpty())
                    face.Append(u" ");
                face.Append(u"Italic");
            }
        }
        if (!face.IsEmpty())
            rc = SetFontFace(position, count, face);
    }
    if (rc == 0 && !(keep & kStrikethroughFlag))
        rc = SetCharScalar<IxAttributeShort>(*this, position, count, kStrikethrough,
                                             int16_t((flags & kStrikethroughFlag) ? 1 : 0));
    if (rc == 0 && !(keep & kNoBreakFlag))
        rc = SetCharScalar<IxAttributeShort>(*this, position, count, kNoBreak, int16_t((flags & kNoBreakFlag) ? 1 : 0));
    if (rc == 0 && !(keep & kUnderlined))
        rc = SetCharScalar<IxAttributeLong>(*this, position, count, kUnderline, (flags & kUnderlined) ? 1 : 0);
    if (rc == 0 && !(keep & (kCaps2 | kCaps1))) {
        // One attribute holds one choice, so if both caps bits are set the value 2 wins: 0x0C00
        // stores 2, 0x0800 stores 1.
        const int32_t caps = (flags & kCaps2) ? 2 : (flags & kCaps1) ? 1 : 0;
        rc = SetCharScalar<IxAttributeLong>(*this, position, count, kCapitalisation, caps);
    }
    if (rc == 0 && !(keep & (kPosition1 | kPosition2 | kPosition3))) {
        // As with caps, the first bit in this order wins: 0x0060 stores 1, 0x0100 stores 3, and
        // none of the three stores 0.
        const int32_t where = (flags & kPosition1) ? 1 : (flags & kPosition2) ? 2 : (flags & kPosition3) ? 3 : 0;
        rc = SetCharScalar<IxAttributeLong>(*this, position, count, kPosition, where);
    }
    return rc;
}

int32_t InStoryThread::SetColor(int32_t position, int32_t count, const ZTWString &colorName) {
    using namespace InStoryThreadFormat;
    return ForRuns(*this, kCharAttr, position, count, [&](InTextRunStyle &run) -> int32_t {
        InAttributeColor *color = Obtain<InAttributeColor>(run.charAttributes, hostid::kTextFillColourAttrClass);
        if (!color)
            return ZTErr::ALLOCERR;
        // The name alone says the colour now; what the old one held goes.
        color->Clear();
        color->SetName(colorName);
        return 0;
    });
}

// Changes the tint on the colour attribute and leaves its name as it was. A run without the
// attribute gets one on which no name has been set here. SetColor clears the attribute, so a tint
// meant for a new colour has to be set after it.
int32_t InStoryThread::SetColorTint(int32_t position, int32_t count, double tint) {
    using namespace InStoryThreadFormat;
    return ForRuns(*this, kCharAttr, position, count, [&](InTextRunStyle &run) -> int32_t {
        InAttributeColor *color = Obtain<InAttributeColor>(run.charAttributes, hostid::kTextFillColourAttrClass);
        if (!color)
            return ZTErr::ALLOCERR;
        color->SetTint(tint);
        return 0;
    });
}

int32_t InStoryThread::ApplyCharStyle(int32_t position, int32_t count, const ZTWString &styleName) {
    using namespace InStoryThreadFormat;
    return ForRuns(*this, kCharStyle, position, count, [&](InTextRunStyle &run) -> int32_t {
        // A run that already has the style of this name is left untouched, with all that its style
        // holds. Otherwise the old style is cleared first, so none of its attributes remain under
        // the new name, and the uid that went with the old name is reset.
        if (!ZTWStringEqual(run.charStyle.name, styleName)) {
            run.charStyle.Clear();
            run.charStyle.name = styleName;
            run.charStyle.nameUid = 0;
        }
        return 0;
    });
}

int32_t InStoryThread::ApplyParaStyle(int32_t position, int32_t count, const ZTWString &styleName) {
    using namespace InStoryThreadFormat;
    // Clamped to the text before widening, so that a range outside the text stays outside.
    const int32_t s = position < 0 ? 0 : position;
    const int32_t e = position + count - 1 < length - 1 ? position + count - 1 : length - 1;
    if (count <= 0 || e < s)
        return 0;
    // A paragraph style holds for whole paragraphs, so the range grows to the borders of those it
    // touches. Both ends are inclusive: with paragraphs 0-9 and 10-19, position 8 and count 4
    // touch both, and the run range is 0-19, a count of 20.
    const int32_t first = GetParagraphStart(s);
    const int32_t last = GetParagraphEnd(e);
    return ForRuns(*this, kParaStyle, first, last - first + 1, [&](InTextRunStyle &run) -> int32_t {
        if (!ZTWStringEqual(run.paraStyle.name, styleName)) {
            run.paraStyle.Clear();
            run.paraStyle.name = styleName;
            run.paraStyle.nameUid = 0;
        }
        return 0;
    });
}

// The range is used as given and is not widened to whole paragraphs as in ApplyParaStyle. A caller
// that means whole paragraphs passes their bounds.
int32_t InStoryThread::SetParaAlignment(int32_t position, int32_t count, int16_t alignment) {
    using namespace InStoryThreadFormat;
    return ForRuns(*this, kParaAttr, position, count, [&](InTextRunStyle &run) {
        return SetScalar<IxAttributeLong>(run.paraAttributes, hostid::kParagraphAlignmentAttrClass, int32_t(alignment));
    });
}

// Gives the local family name without the face, which SetFont stores under its own id. A font that
// comes from a style is not seen here; the result is then empty with start -1.
ZTWString InStoryThread::GetFontName(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    using namespace InStoryThreadFormat;
    return TextGetter(
        charAttrRuns, *this, kCharAttr, position, startOut, lengthOut, [](const InTextRunStyle &run, ZTWString &value) {
            auto *attribute =
                dynamic_cast<const IxAttributeIdName *>(run.FindCharAttribute(hostid::kFontFamilyAttrClass));
            if (attribute)
                value = attribute->GetName();
            return attribute != nullptr;
        });
}

ZTWString InStoryThread::GetFontFace(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    using namespace InStoryThreadFormat;
    return TextGetter(charAttrRuns, *this, kCharAttr, position, startOut, lengthOut,
                      [](const InTextRunStyle &run, ZTWString &value) {
                          auto *attribute = dynamic_cast<const InAttributeFont *>(run.FindCharAttribute(kFontFace));
                          if (attribute)
                              value = attribute->GetFontName();
                          return attribute != nullptr;
                      });
}

ZTWString InStoryThread::GetColorName(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    using namespace InStoryThreadFormat;
    return TextGetter(
        charAttrRuns, *this, kCharAttr, position, startOut, lengthOut, [](const InTextRunStyle &run, ZTWString &value) {
            auto *attribute =
                dynamic_cast<const InAttributeColor *>(run.FindCharAttribute(hostid::kTextFillColourAttrClass));
            if (attribute)
                value = attribute->GetName();
            return attribute != nullptr;
        });
}

// The tint is read from the same attribute as the colour name, so a run without a local colour
// gives kNoValue. Neighbours join on equal tint even if their colour names differ.
double InStoryThread::GetColorTint(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    using namespace InStoryThreadFormat;
    return RunValue<double>(
        charAttrRuns, *this, kCharAttr, position, startOut, lengthOut, kNoValue,
        [](const InTextRunStyle &run, double &value) {
            auto *attribute =
                dynamic_cast<const InAttributeColor *>(run.FindCharAttribute(hostid::kTextFillColourAttrClass));
            if (attribute)
                value = attribute->GetTint();
            return attribute != nullptr;
        },
        [](double a, double b) { return a == b; });
}

double InStoryThread::GetPointSize(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::RealGetter(*this, position, hostid::kPointSizeAttrClass, startOut, lengthOut);
}

double InStoryThread::GetHorizontalScale(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::RealGetter(*this, position, hostid::kHorizontalScaleAttrClass, startOut, lengthOut);
}

double InStoryThread::GetVerticalScale(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::RealGetter(*this, position, InStoryThreadFormat::kVerticalScale, startOut, lengthOut);
}

double InStoryThread::GetTracking(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::RealGetter(*this, position, InStoryThreadFormat::kTracking, startOut, lengthOut);
}

double InStoryThread::GetBaselineShift(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::RealGetter(*this, position, InStoryThreadFormat::kBaselineShift, startOut, lengthOut);
}

// The reader accepts any run, so a run with an empty style name still reports its range, and start
// is -1 only where no run covers the position. Neighbours join by name alone; differences in what
// their styles hold do not split the stretch.
ZTWString InStoryThread::GetCharStyleName(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    return InStoryThreadFormat::TextGetter(charStyleRuns, *this, kCharStyle, position, startOut, lengthOut,
                                           [](const InTextRunStyle &run, ZTWString &value) {
                                               value = run.charStyle.name;
                                               return true;
                                           });
}

ZTWString InStoryThread::GetParaStyleName(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    // Paragraphs of one style in a row read as one stretch.
    return InStoryThreadFormat::TextGetter(paraStyleRuns, *this, kParaStyle, position, startOut, lengthOut,
                                           [](const InTextRunStyle &run, ZTWString &value) {
                                               value = run.paraStyle.name;
                                               return true;
                                           });
}

// Searches by run index and not by text position, from runIndex onwards, for the first run with a
// style name. Unnamed runs are passed over, and with skip not zero so are those named as having no
// paragraph style. The range reported is that of the single run found, unlike in GetParaStyleName.
ZTWString InStoryThread::GetNextParaStyleName(int32_t runIndex, int32_t skip, int32_t *startOut,
                                              int32_t *lengthOut) const {
    for (int32_t i = runIndex < 0 ? 0 : runIndex; i < paraStyleRuns.GetCount(); ++i) {
        const InTextRunStyle *run = paraStyleRuns.GetAt(i);
        const ZTWString &name = run->paraStyle.name;
        if (name.IsEmpty() || (skip && name.EqualsText(InTextStyle::GetNoParagraphStyleName())))
            continue;
        InStoryThreadFormat::ParaRunOut(run, startOut, lengthOut);
        return name;
    }
    InStoryThreadFormat::ParaRunOut(nullptr, startOut, lengthOut);
    return ZTWString();
}

// Reads the flags from local attributes and not from styles. The result 0 means either no flag or
// no run at the position; startOut tells them apart with -1 for the latter. Runs join when their
// flags are equal, even if family or size differ.
int16_t InStoryThread::GetTypeStyle(int32_t position, int32_t *startOut, int32_t *lengthOut) const {
    using namespace InStoryThreadFormat;
    return RunValue<int16_t>(
        charAttrRuns, *this, kCharAttr, position, startOut, lengthOut, int16_t(0),
        [](const InTextRunStyle &run, int16_t &value) {
            value = TypeStyleOf(run);
            return true;
        },
        [](int16_t a, int16_t b) { return a == b; });
}

// Looks in order of strength: local attribute, character style, paragraph style. A level whose run
// lacks the id passes the search on to the next. The flag is 0 for a local attribute and 1 for one
// from a style or for none, so the null result has to be checked as well. The attribute stays in
// its run or style: the caller must not delete it, and a later setter may, as SetFont does with
// the face.
IxAttribute *InStoryThread::GetEffectiveCharAttribute(int32_t position, int32_t id, int32_t *flag) const {
    if (flag)
        *flag = 1;
    if (const InTextRunStyle *run = FindStyleRunAt(kCharAttr, position)) {
        if (IxAttribute *attribute = run->FindCharAttribute(id)) {
            if (flag)
                *flag = 0;
            return attribute;
        }
    }
    if (const InTextRunStyle *run = FindStyleRunAt(kCharStyle, position))
        if (IxAttribute *attribute = run->charStyle.FindCharAttribute(id))
            return attribute;
    if (const InTextRunStyle *run = FindStyleRunAt(kParaStyle, position))
        return run->paraStyle.FindCharAttribute(id);
    return nullptr;
}

// The same search for paragraph attributes, where the paragraph style is the one fallback and
// character styles play no part. The flag and the ownership of the result follow
// GetEffectiveCharAttribute.
IxAttribute *InStoryThread::GetEffectiveParaAttribute(int32_t position, int32_t id, int32_t *flag) const {
    if (flag)
        *flag = 1;
    if (const InTextRunStyle *run = FindStyleRunAt(kParaAttr, position)) {
        if (IxAttribute *attribute = run->FindParaAttribute(id)) {
            if (flag)
                *flag = 0;
            return attribute;
        }
    }
    if (const InTextRunStyle *run = FindStyleRunAt(kParaStyle, position))
        return run->paraStyle.FindParaAttribute(id);
    return nullptr;
}
