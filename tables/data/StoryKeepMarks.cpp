#include "tables/data/StoryKeepMarks.h"

#include "ix/objects/IxStory.h"
#include "ix/storage/IxStorageData.h"

namespace {

// The storage types of the text marks, in the order they are handled: component, placeholder,
// correction, table, strike, internet, HTML, overset and spell-check marks. The marks travel as
// plain records of their type, so their bytes go back exactly as they were read, whatever
// version wrote them.
constexpr int32_t kMarkKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int32_t kKindCount = static_cast<int32_t>(sizeof(kMarkKinds) / sizeof(kMarkKinds[0]));

struct KeptMark {
    bool held = false;
    int32_t start = 0;
    int32_t length = 0;
    IxStorageData data;
};

struct KindMarks {
    KeptMark before;
    KeptMark after;
};

// An empty record of the kind: setting it takes the kind's mark off exactly that range.
int32_t TakeOff(IxStory &story, const KeptMark &mark, int32_t type) {
    IxStorageData empty(type);
    return story.SetMark(mark.start, mark.length, empty);
}

// Looks for a mark of the kind at the position.
bool Look(const IxStory &story, int32_t position, int32_t type, KeptMark &mark) {
    mark.data = IxStorageData(type);
    mark.start = 0;
    mark.length = 0;
    mark.held = story.FindMarkAt(position, mark.start, mark.length, mark.data) != 0;
    return mark.held;
}

int32_t PutBack(IxStory &story, KeptMark &mark, int32_t start, int32_t length) {
    return mark.held ? story.SetMark(start, length, mark.data) : 0;
}

} // namespace

int32_t StoryInsertKeepMarks(IxStory &story, int32_t position, const IxStory &other) {
    const int32_t insertedLength = other.GetLength();
    const int32_t p = position;
    KindMarks kinds[kKindCount];
    for (int32_t k = 0; k < kKindCount; ++k) {
        const int32_t type = kMarkKinds[k];
        KindMarks &marks = kinds[k];
        KeptMark found;
        if (Look(story, p, type, found)) {
            if (found.start == p) {
                marks.after = found;
                if (int32_t rc = TakeOff(story, marks.after, type))
                    return rc;
                if (p > 0 && Look(story, p - 1, type, marks.before))
                    if (int32_t rc = TakeOff(story, marks.before, type))
                        return rc;
            } else if (found.start + found.length == p) {
                marks.before = found;
                if (int32_t rc = TakeOff(story, marks.before, type))
                    return rc;
            }
            // Otherwise the mark runs across the position and the new text lies inside it.
        } else if (p > 0 && Look(story, p - 1, type, marks.before)) {
            if (int32_t rc = TakeOff(story, marks.before, type))
                return rc;
        }
    }
    if (int32_t rc = story.InsertStory(p, other))
        return rc;
    for (KindMarks &marks : kinds) {
        if (int32_t rc = PutBack(story, marks.before, marks.before.start, marks.before.length))
            return rc;
        if (int32_t rc = PutBack(story, marks.after, marks.after.start + insertedLength, marks.after.length))
            return rc;
    }
    return 0;
}

int32_t StoryAppendKeepMarks(IxStory &story, const IxStory &other) {
    return StoryInsertKeepMarks(story, story.GetLength(), other);
}

int32_t StoryReplaceKeepMarks(IxStory &story, int32_t position, int32_t length, const IxStory &other) {
    const int32_t insertedLength = other.GetLength();
    const int32_t p = position;
    const int32_t e = p + length;
    // Both kinds of mark are set back on (s, n + L2 - length) when they reach the end.
    const int32_t growth = insertedLength - length;
    KindMarks kinds[kKindCount];
    for (int32_t k = 0; k < kKindCount; ++k) {
        const int32_t type = kMarkKinds[k];
        KindMarks &marks = kinds[k];
        KeptMark found;
        if (Look(story, p, type, found) && found.start == p && found.start + found.length >= e) {
            marks.after = found;
            if (int32_t rc = TakeOff(story, marks.after, type))
                return rc;
        }
        if (p > 0 && Look(story, p - 1, type, marks.before))
            if (int32_t rc = TakeOff(story, marks.before, type))
                return rc;
    }
    if (int32_t rc = story.InsertStory(p, other))
        return rc;
    if (int32_t rc = story.Delete(p + insertedLength, length))
        return rc;
    for (KindMarks &marks : kinds) {
        KeptMark &before = marks.before;
        const int32_t beforeLength = before.start + before.length < e ? before.length : before.length + growth;
        if (int32_t rc = PutBack(story, before, before.start, beforeLength))
            return rc;
        if (int32_t rc = PutBack(story, marks.after, marks.after.start, marks.after.length + growth))
            return rc;
    }
    return 0;
}
