#include "app/core/StoryMarkEdits.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"

#include <array>
#include <new>

namespace story_mark_edits {

// Records of a mark that begins at the edit point are kept under the kind plus this.
constexpr int32_t kBeginning = 1000;
constexpr int32_t kKindCount = 10;

// The carried kinds, in the order the replacement walks them.
constexpr std::array<int32_t, 8> kCarried = {IxMarkType::KomMark,   IxMarkType::PlhMark,    IxMarkType::CorrectionMark,
                                             IxMarkType::TableMark, IxMarkType::StrikeMark, IxMarkType::InternetMark,
                                             IxMarkType::HtmlMark,  IxMarkType::SpellMark};

// A mark taken off the text: its record key and its range, kept in step with the edits.
struct Tracked {
    int32_t key;
    int32_t start;
    int32_t length;
};

int32_t FindTracked(const std::vector<Tracked> &tracked, int32_t key) {
    for (size_t i = 1; i < tracked.size(); ++i)
        if (tracked[i].key == key)
            return static_cast<int32_t>(i);
    return -1;
}

// The mark's record taken off its range.
int32_t ClearEditMark(const IxUIDRef &story, int32_t kind, int32_t start, int32_t length) {
    IxStorageData empty(kind);
    return IxMarkTextUtils::CreateMark(story, start, length, empty);
}

// Opens a sequence unless the caller has one, so that the edit is one undo step; a failed edit is
// taken back whole instead of leaving marks cleared.
class EditSequence {
public:
    EditSequence() {
        if (!IxCmdSeqUtils::IsSequenceOpen())
            m_own = IxCmdSeqUtils::BeginSequence(ZTWString(u"Text")) == 0;
    }
    EditSequence(const EditSequence &) = delete;
    EditSequence &operator=(const EditSequence &) = delete;
    ~EditSequence() {
        if (m_own)
            ZTDiscard(IxCmdSeqUtils::FinishSequence(m_result == 0 ? 1 : 0), "finishing a sequence always gives 0");
    }
    int32_t Done(int32_t result) {
        m_result = result;
        return result;
    }

private:
    bool m_own = false;
    int32_t m_result = 0;
};

} // namespace story_mark_edits

using namespace story_mark_edits;

int32_t MakeEmptyMarks(std::vector<std::unique_ptr<IxStorageData>> &marks, ZTKeyArr &kinds) {
    marks.clear();
    while (kinds.GetCount() > 0)
        kinds.RemoveAt(kinds.GetCount() - 1);
    for (const int32_t kind : kCarried) {
        std::unique_ptr<IxStorageData> mark(new (std::nothrow) IxStorageData(kind));
        int32_t result = mark ? 0 : ZTErr::ALLOCERR;
        if (!result)
            result = kinds.Add(kind);
        if (result) {
            marks.clear();
            while (kinds.GetCount() > 0)
                kinds.RemoveAt(kinds.GetCount() - 1);
            return result;
        }
        marks.push_back(std::move(mark));
    }
    return 0;
}

int32_t InsertStoryKeepingMarks(const IxUIDRef &story, int32_t position, const IxStory &content,
                                IxLayObjReplaceHandler *handler, int32_t *insertedLength, int32_t *finalPosition,
                                IxLayObjErrHandler *errors) {
    EditSequence sequence;
    std::vector<Tracked> tracked = {{0, position, 0}};
    std::array<IxStorageData, kKindCount> ending, beginning;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        ending[size_t(kind)] = IxStorageData(kind);
        beginning[size_t(kind)] = IxStorageData(kind);
    }
    int32_t p = position;
    int32_t result = 0;
    auto finish = [&](int32_t code) {
        if (insertedLength)
            *insertedLength = tracked[0].length;
        if (finalPosition)
            *finalPosition = p;
        return sequence.Done(code);
    };

    int32_t s = 0, e = 0;
    IxStorageData contentMark(IxMarkType::KomMark);
    const bool contentHasComponent = content.FindMarkAt(0, s, e, contentMark) != 0 && !contentMark.IsDefault();

    static constexpr std::array<int32_t, 8> kOrder = {
        IxMarkType::KomMark,    IxMarkType::PlhMark,      IxMarkType::CorrectionMark, IxMarkType::TableMark,
        IxMarkType::StrikeMark, IxMarkType::InternetMark, IxMarkType::SpellMark,      IxMarkType::HtmlMark};
    for (const int32_t kind : kOrder) {
        IxStorageData &end = ending[size_t(kind)];
        IxStorageData &begin = beginning[size_t(kind)];
        int32_t start = 0, stop = 0;
        if (!IxMarkTextUtils::GetMarkAt(story, p > 0 ? p - 1 : p, start, stop, end))
            continue;
        if (stop == p && p > 0) {
            tracked.push_back({kind, start, stop - start});
            if ((result = ClearEditMark(story, kind, start, stop - start)) != 0)
                return finish(result);
            p = tracked[0].start;
            if (!IxMarkTextUtils::GetMarkAt(story, p, start, stop, begin))
                continue;
        } else {
            begin = end;
            end = IxStorageData(kind);
        }
        if (start == p) {
            tracked.push_back({kind + kBeginning, start, stop - start});
            if ((result = ClearEditMark(story, kind, start, stop - start)) != 0)
                return finish(result);
            p = tracked[0].start;
        }
    }

    int32_t inserted = 0;
    if ((result = IxStoryUtils::PutStoryRange(content, story, p, errors, &inserted, handler)) != 0)
        return finish(result);
    for (size_t i = 1; i < tracked.size(); ++i)
        if (tracked[i].start >= p)
            tracked[i].start += inserted;
    tracked[0] = {0, p, inserted};

    if (!contentHasComponent) {
        const int32_t endingComponent = FindTracked(tracked, IxMarkType::KomMark);
        const int32_t beginningComponent = FindTracked(tracked, IxMarkType::KomMark + kBeginning);
        if (endingComponent > 0 && beginningComponent < 0)
            tracked[size_t(endingComponent)].length += inserted;
        if (beginningComponent > 0) {
            tracked[size_t(beginningComponent)].start -= inserted;
            tracked[size_t(beginningComponent)].length += inserted;
        }
    }

    // Marks that may be put back empty are the ones whose absence the host keeps anyway.
    static constexpr std::array<int32_t, 16> kPutBack = {1007, 1006, 1009, 1005, 1003, 1004, 1002, 7,
                                                         6,    9,    5,    3,    4,    2,    1,    1001};
    for (const int32_t key : kPutBack) {
        const int32_t index = FindTracked(tracked, key);
        if (index < 0)
            continue;
        const int32_t kind = key % kBeginning;
        IxStorageData &record = key >= kBeginning ? beginning[size_t(kind)] : ending[size_t(kind)];
        const Tracked mark = tracked[size_t(index)];
        tracked.erase(tracked.begin() + index);
        const bool always =
            kind == IxMarkType::HtmlMark || kind == IxMarkType::InternetMark || kind == IxMarkType::SpellMark;
        if (!always && record.IsDefault())
            continue;
        if ((result = IxMarkTextUtils::CreateMark(story, mark.start, mark.length, record)) != 0)
            return finish(result);
    }
    return finish(0);
}

int32_t ReplaceStoryTextKeepingMarks(const IxUIDRef &story, int32_t start, int32_t length, const IxStory &content,
                                     IxLayObjReplaceHandler *handler, int32_t *newLength, IxLayObjErrHandler *errors) {
    EditSequence sequence;
    std::vector<std::unique_ptr<IxStorageData>> before, begin;
    ZTKeyArr kinds;
    int32_t result = MakeEmptyMarks(before, kinds);
    if (!result)
        result = MakeEmptyMarks(begin, kinds);
    std::vector<Tracked> tracked = {{0, start, length}};
    auto finish = [&](int32_t code) {
        if (newLength)
            *newLength = tracked[0].length;
        return sequence.Done(code);
    };
    if (result)
        return finish(result);
    std::array<bool, kKindCount> exact{};

    int32_t s = start, n = length;
    for (size_t i = 0; i < kCarried.size(); ++i) {
        const int32_t kind = kCarried[i];
        int32_t from = 0, to = 0, error = 0;
        if (IxMarkTextUtils::FindMarkAt(story, s, from, to, *begin[i], error)) {
            if (error)
                begin[i]->ClearBuffer();
            exact[size_t(kind)] = from == s && to == s + n;
            if (from == s && to >= s + n) {
                if (!begin[i]->IsDefault())
                    tracked.push_back({kind + kBeginning, from, to - from});
                if ((result = ClearEditMark(story, kind, from, to - from)) != 0)
                    return finish(result);
                s = tracked[0].start;
                n = tracked[0].length;
            }
        }
        if (s > 0 && IxMarkTextUtils::FindMarkAt(story, s - 1, from, to, *before[i], error)) {
            if (error)
                before[i]->ClearBuffer();
            if (!before[i]->IsDefault())
                tracked.push_back({kind, from, to - from});
            if ((result = ClearEditMark(story, kind, from, to - from)) != 0)
                return finish(result);
            s = tracked[0].start;
            n = tracked[0].length;
        }
    }

    int32_t inserted = 0;
    if ((result = IxStoryUtils::PutStoryRange(content, story, s, errors, &inserted, handler)) != 0)
        return finish(result);
    for (Tracked &mark : tracked) {
        if (mark.start > s)
            mark.start += inserted;
        else if (mark.start <= s && s < mark.start + mark.length)
            mark.length += inserted;
    }
    if (n > 0) {
        int32_t deleted = 0;
        if ((result = IxTextUtils::DeleteText(story, s + inserted, n, &deleted)) != 0)
            return finish(result);
    }
    const int32_t cut = s + inserted;
    for (Tracked &mark : tracked) {
        if (mark.start > cut)
            mark.start -= n;
        else if (mark.start < cut && cut < mark.start + mark.length)
            mark.length -= n;
    }
    tracked[0].length = inserted;

    for (size_t i = kCarried.size(); i-- > 0;) {
        const int32_t kind = kCarried[i];
        const int32_t beforeIndex = FindTracked(tracked, kind);
        if (beforeIndex > 0) {
            const Tracked mark = tracked[size_t(beforeIndex)];
            tracked.erase(tracked.begin() + beforeIndex);
            if ((result = IxMarkTextUtils::CreateMark(story, mark.start, mark.length, *before[i])) != 0)
                return finish(result);
        }
        const int32_t beginIndex = FindTracked(tracked, kind + kBeginning);
        if (beginIndex > 0) {
            const Tracked mark = tracked[size_t(beginIndex)];
            tracked.erase(tracked.begin() + beginIndex);
            result = IxMarkTextUtils::CreateMark(story, mark.start, mark.length, *begin[i]);
            if (result == IxErr::MARKOVERLAP && exact[size_t(kind)])
                result = 0;
            if (result)
                return finish(result);
        }
    }
    return finish(0);
}
