// Story values of the framework's story handles read from and put into host stories, and two
// story values compared.
#include <algorithm>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/AsInImpl.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxStory.h"

namespace in_story_utils_range {

// A story handle's value when it is of the host kind.
InStory *HostValue(IIxStory *impl) {
    // This is the address of the story the handle gives out by reference, not a copy, so what
    // ReadStoryRange reads lands in the handle itself. A handle of another kind gives null, and
    // each caller below tests for it.
    IxStoryInImpl *host = AsInImpl<IxStoryInImpl>(impl);
    return host ? &host->GetStory() : nullptr;
}

constexpr char16_t kForcedLineBreak = 10;
constexpr char16_t kSoftHyphen = 173;
// Each bit frees one side only: with 0x10 alone, a soft hyphen that only b has still makes the
// texts differ.
constexpr int32_t kSkipInA = 0x10;
constexpr int32_t kSkipInB = 0x20;

bool Skippable(char16_t unit) {
    return unit == kForcedLineBreak || unit == kSoftHyphen;
}

// The code units each side's walk passed over, ascending.
struct Skipped {
    // CompareTexts fills both lists as its walk moves forward, which keeps them ascending; ToA
    // relies on that order.
    std::vector<int32_t> a, b;

    // The position in a of a position in b.
    int32_t ToA(int32_t position) const {
        // The position first loses the units passed over in b before it, then gains those passed
        // over in a. With b holding 2, a holding 1 and 6, and position 5: common is 4, the 1
        // raises it to 5, and the 6 lies beyond, so the result is 5.
        int32_t common = position;
        for (int32_t s : b)
            if (s < position)
                --common;
        int32_t inA = common;
        for (int32_t s : a) {
            // The test uses the raised position and not common, because a's indices count the
            // units passed over before them. A passed unit at that very position is stepped over
            // too, so the result never names one.
            if (s > inA)
                break;
            ++inA;
        }
        return inA;
    }
};

// Walks both texts together and returns the difference of the first two units that neither match
// nor may be passed over. With 0x10 set, "a", soft hyphen, "b" against "ab" records index 1 for a
// and returns 0.
int32_t CompareTexts(const ZTWString &a, const ZTWString &b, int32_t flags, Skipped &skipped) {
    const char16_t *ta = a.GetText();
    const char16_t *tb = b.GetText();
    const int32_t la = a.GetLength(), lb = b.GetLength();
    int32_t ia = 0, ib = 0;
    while (ia < la || ib < lb) {
        // A side that has ended reads as 0, so the longer text's next unit decides: "abc" against
        // "ab" gives 99, the value of c.
        const char16_t ca = ia < la ? ta[ia] : 0;
        const char16_t cb = ib < lb ? tb[ib] : 0;
        if (ca != cb) {
            // Passing over is tried only on a mismatch, so a hyphen that both texts have at the
            // same place is matched like any other unit and not recorded.
            if ((flags & kSkipInA) != 0 && ia < la && Skippable(ca)) {
                skipped.a.push_back(ia++);
                continue;
            }
            if ((flags & kSkipInB) != 0 && ib < lb && Skippable(cb)) {
                skipped.b.push_back(ib++);
                continue;
            }
            return int32_t(ca) - int32_t(cb);
        }
        ++ia;
        ++ib;
    }
    return 0;
}

// What one kind of run carries and how two runs of it differ.
int32_t CompareRuns(InStoryThread::StyleKind kind, const InTextRunStyle &a, const InTextRunStyle &b) {
    // Styles are compared by name alone. For attributes the result tells only same from different:
    // a 1 does not mean that a comes after b.
    switch (kind) {
    case InStoryThread::kParaStyle:
        return a.paraStyle.name.Compare(b.paraStyle.name);
    case InStoryThread::kCharStyle:
        return a.charStyle.name.Compare(b.charStyle.name);
    case InStoryThread::kParaAttr:
        return SameAttributesInOrder(a.paraAttributes, b.paraAttributes) ? 0 : 1;
    case InStoryThread::kCharAttr:
        return SameAttributesInOrder(a.charAttributes, b.charAttributes) ? 0 : 1;
    }
    return 0;
}

// Each run of b against the run of a at the same text: -1 when a has none there or its run ends
// before b's.
int32_t CompareRunList(InStoryThread::StyleKind kind, const InStoryThread &a, const InStoryThread &b,
                       const Skipped &skipped) {
    const int32_t count = std::min(a.GetStyleRunCount(kind), b.GetStyleRunCount(kind));
    for (int32_t i = 0; i < count; ++i) {
        const InTextRunStyle *runB = b.GetStyleRunAt(kind, i);
        // Runs hold positions in their own text, so b's must be mapped before a is searched with
        // them.
        const int32_t start = skipped.ToA(runB->start);
        const int32_t end = skipped.ToA(runB->end);
        const InTextRunStyle *runA = a.FindStyleRunAt(kind, start);
        // The borders need not agree: a run of a from 0 to 9 covers b's from 3 to 5, while one
        // from 0 to 4 ends too early.
        if (!runA || runA->start > start || runA->end < end)
            return -1;
        const int32_t result = CompareRuns(kind, *runA, *runB);
        if (result != 0)
            return result;
    }
    return 0;
}

} // namespace in_story_utils_range

int32_t InStoryDocUtils::ReadStoryRange(const IxUIDRef &story, IIxStory *target, int32_t position, int32_t length,
                                        int32_t options, IxLayObjReplaceHandler *names) {
    InStory *value = in_story_utils_range::HostValue(target);
    // The handle must already hold a host story to read into; none is created here.
    if (!value)
        return ZTErr::ALLOCERR;
    return ReadStory(IxUIDRefToUIDRef(story), *value, position, length, options, names);
}

int32_t InStoryDocUtils::PutStoryRange(IIxStory *source, const IxUIDRef &story, int32_t position,
                                       IxLayObjErrHandler *errors, int32_t *insertedLength,
                                       IxLayObjReplaceHandler *names) {
    const InStory *value = in_story_utils_range::HostValue(source);
    if (!value)
        return ZTErr::ALLOCERR;
    return PutStory(*value, IxUIDRefToUIDRef(story), position, errors, insertedLength, names);
}

int32_t InStoryDocUtils::CompareStories(const IxUIDRef &document, const IxStory &a, const IxStory &b, int32_t flags) {
    using namespace in_story_utils_range;
    (void)document;
    // The text walk fills this and the run comparisons read it, so the texts are compared first,
    // whatever the flags ask for.
    Skipped skipped;
    int32_t result = CompareTexts(a.GetText(), b.GetText(), flags, skipped);
    const InStory *valueA = HostValue(a.GetImpl());
    const InStory *valueB = HostValue(b.GetImpl());
    // Without two host values there are no threads to compare, and the text result stands alone.
    if (!valueA || !valueB)
        return result;
    const InStoryThread &threadA = valueA->GetThread();
    const InStoryThread &threadB = valueB->GetThread();
    // A result of 0 here also means that the walk reached the end of both texts, so the skipped
    // lists are complete. The first difference found decides.
    if (result == 0 && (flags & 1) != 0)
        result = CompareRunList(InStoryThread::kParaStyle, threadA, threadB, skipped);
    // Bit 4 covers the attributes of both strands, the paragraph's before the character's.
    if (result == 0 && (flags & 4) != 0)
        result = CompareRunList(InStoryThread::kParaAttr, threadA, threadB, skipped);
    if (result == 0 && (flags & 4) != 0)
        result = CompareRunList(InStoryThread::kCharAttr, threadA, threadB, skipped);
    if (result == 0 && (flags & 8) != 0)
        result = CompareRunList(InStoryThread::kCharStyle, threadA, threadB, skipped);
    return result;
}
