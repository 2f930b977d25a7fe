#include "interchange/drivers/InStoryReadDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/drivers/InLayObjReadDriver.h"
#include "interchange/drivers/InNestedDriver.h"
#include "interchange/drivers/InTableReadDriver.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/sys/Memory.h"

#include <vector>

namespace in_story_read_driver {

constexpr int32_t kCharStyleClass = 0x205;

// The lists of a thread other than its text, in the order the stream begins them.
enum List : int32_t { kParaStyles, kParaAttrs, kCharStyles, kCharAttrs, kMarks, kInlines, kListCount };

struct Range {
    int32_t first;
    int32_t last;
};

Range RangeOf(const InStoryThread &thread, int32_t list, int32_t index) {
    switch (list) {
    case kParaStyles:
        return {thread.paraStyleRuns.GetAt(index)->start, thread.paraStyleRuns.GetAt(index)->end};
    case kParaAttrs:
        return {thread.paraAttrRuns.GetAt(index)->start, thread.paraAttrRuns.GetAt(index)->end};
    case kCharStyles:
        return {thread.charStyleRuns.GetAt(index)->start, thread.charStyleRuns.GetAt(index)->end};
    case kCharAttrs:
        return {thread.charAttrRuns.GetAt(index)->start, thread.charAttrRuns.GetAt(index)->end};
    case kMarks:
        return {thread.markRuns.GetAt(index)->start, thread.markRuns.GetAt(index)->end};
    default:
        return {thread.inlineRuns.GetAt(index)->start, thread.inlineRuns.GetAt(index)->end};
    }
}

int32_t CountOf(const InStoryThread &thread, int32_t list) {
    switch (list) {
    case kParaStyles:
        return thread.paraStyleRuns.GetCount();
    case kParaAttrs:
        return thread.paraAttrRuns.GetCount();
    case kCharStyles:
        return thread.charStyleRuns.GetCount();
    case kCharAttrs:
        return thread.charAttrRuns.GetCount();
    case kMarks:
        return thread.markRuns.GetCount();
    default:
        return thread.inlineRuns.GetCount();
    }
}

// Run b follows run a without a gap.
bool Adjacent(const InTextRunStyle &a, const InTextRunStyle &b) {
    return a.end + 1 >= b.start;
}

const IxAttributeArr &ListOf(const InTextRunStyle &run, int32_t level) {
    return level == 0 ? run.charAttributes : run.paraAttributes;
}

// The stored mark of an entry, its type taken from its bytes.
int32_t ReadMark(const IxAttribute &entry, IxStorageData &mark) {
    mark = IxStorageData(0);
    mark.GetBuffer().Assign(static_cast<const IxAttributeBuffer &>(entry).GetBuffer());
    return mark.Read();
}

} // namespace in_story_read_driver

InStoryReadDriver::InStoryReadDriver(IInStoryDriver *target, int32_t documentFlag)
    : InStoryDriverForwarder(target), m_documentFlag(documentFlag) {}

InStoryReadDriver::~InStoryReadDriver() {
    psys::Delete(m_tableReader);
    psys::Delete(m_layObjReader);
}

int32_t InStoryReadDriver::GetTableDriver(IInTableDriver *&driver) {
    return InWrapNestedDriver(m_tableReader, driver, m_target, &IInStoryDriver::GetTableDriver, 0);
}

int32_t InStoryReadDriver::ReleaseTableDriver() {
    return InReleaseNestedDriver(m_tableReader, m_target, &IInStoryDriver::ReleaseTableDriver);
}

int32_t InStoryReadDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    return InWrapNestedDriver(m_layObjReader, driver, m_target, &IInStoryDriver::GetLayObjDriver, 0);
}

int32_t InStoryReadDriver::ReleaseLayObjDriver() {
    return InReleaseNestedDriver(m_layObjReader, m_target, &IInStoryDriver::ReleaseLayObjDriver);
}

int32_t InStoryReadDriver::SendAttributeRun(const InTextRunStyleArr &runs, int32_t index, int32_t level) {
    using namespace in_story_read_driver;
    const InTextRunStyle &run = *runs.GetAt(index);
    const InTextRunStyle *previous =
        index > 0 && Adjacent(*runs.GetAt(index - 1), run) ? runs.GetAt(index - 1) : nullptr;
    const IxAttributeArr &list = ListOf(run, level);
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute &attribute = *list.GetAttribute(i);
        const IxAttribute *before = previous ? FindAttributeById(ListOf(*previous, level), attribute.GetId()) : nullptr;
        if (before && before->Compare(attribute) == 0)
            continue;
        if (int32_t rc = SendAttribute(attribute, level, true))
            return rc;
    }
    return 0;
}

int32_t InStoryReadDriver::ClearAttributeRun(const InTextRunStyleArr &runs, int32_t index, int32_t level) {
    using namespace in_story_read_driver;
    const InTextRunStyle &run = *runs.GetAt(index);
    const InTextRunStyle *next =
        index + 1 < runs.GetCount() && Adjacent(run, *runs.GetAt(index + 1)) ? runs.GetAt(index + 1) : nullptr;
    const IxAttributeArr &list = ListOf(run, level);
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute &attribute = *list.GetAttribute(i);
        const IxAttribute *after = next ? FindAttributeById(ListOf(*next, level), attribute.GetId()) : nullptr;
        if (after && after->Compare(attribute) == 0)
            continue;
        if (int32_t rc = SendAttribute(attribute, level, false))
            return rc;
    }
    return 0;
}

int32_t InStoryReadDriver::SendMarks(const IxTextRunMark &run, bool begin) {
    // Marks end in the reverse order of their beginning.
    const int32_t count = run.GetAttributeCount();
    for (int32_t k = 0; k < count; ++k) {
        const IxAttribute &entry = *run.GetAttribute(begin ? k : count - 1 - k);
        if (entry.GetType() != IxAttributeType::Buffer)
            continue;
        IxStorageData mark;
        int32_t rc = in_story_read_driver::ReadMark(entry, mark);
        if (rc == 0)
            rc = begin ? BeginMark(mark) : EndMark(mark.GetType());
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t InStoryReadDriver::SendInline(const InStoryThread &thread, int32_t index) {
    const IxTextRunInline &run = *thread.inlineRuns.GetAt(index);
    if (run.type == 2) {
        auto *table = dynamic_cast<const IxTabObjInImpl *>(run.GetInlineObj());
        IInTableDriver *nested = nullptr;
        int32_t rc = GetTableDriver(nested);
        if (rc != 0 || !nested)
            return rc;
        if (table)
            rc = m_tableReader->ReadTable(*table);
        const int32_t released = ReleaseTableDriver();
        return rc ? rc : released;
    }
    if (run.type == 1) {
        auto *layObj = dynamic_cast<const IxLayObjInImpl *>(run.GetInlineObj());
        IInLayObjDriver *nested = nullptr;
        int32_t rc = GetLayObjDriver(nested);
        if (rc != 0 || !nested)
            return rc;
        if (layObj)
            rc = m_layObjReader->ReadLayObj(*layObj);
        const int32_t released = ReleaseLayObjDriver();
        return rc ? rc : released;
    }
    return 0;
}

int32_t InStoryReadDriver::ReadThread(const InStoryThread &thread) {
    using namespace in_story_read_driver;
    int32_t rc = 0;
    if (m_bracketing)
        rc = BeginDocument(m_documentFlag);
    const int32_t texts = thread.stringRuns.GetCount();
    const bool emptyStory = texts > 0 && thread.stringRuns.GetAt(0)->end < thread.stringRuns.GetAt(0)->start;
    int32_t cursor[kListCount] = {};
    int32_t textCursor = 0;
    std::vector<int32_t> open[kListCount];
    Range sent{-1, -1};
    while (rc == 0 && !emptyStory) {
        const IxTextRunString *text = textCursor < texts ? thread.stringRuns.GetAt(textCursor) : nullptr;
        bool any = text != nullptr;
        int32_t p = -1;
        for (int32_t list = 0; list < kListCount; ++list) {
            if (cursor[list] >= CountOf(thread, list))
                continue;
            any = true;
            const int32_t first = RangeOf(thread, list, cursor[list]).first;
            if (p == -1 || first < p)
                p = first;
        }
        if (!any)
            break;
        if (text && sent.last < text->end && (p == -1 || sent.last < p - 1))
            p = sent.last + 1;
        bool progressed = false;

        // What begins at p.
        auto begins = [&](int32_t list) {
            return cursor[list] < CountOf(thread, list) && RangeOf(thread, list, cursor[list]).first == p;
        };
        if (rc == 0 && begins(kParaStyles)) {
            const int32_t i = cursor[kParaStyles];
            if (i == 0 || !(thread.paraStyleRuns.GetAt(i)->paraStyle == thread.paraStyleRuns.GetAt(i - 1)->paraStyle))
                rc = SetPstyle(thread.paraStyleRuns.GetAt(i)->paraStyle.name);
            open[kParaStyles].push_back(cursor[kParaStyles]++);
            progressed = true;
        }
        if (rc == 0 && begins(kParaAttrs)) {
            rc = SendAttributeRun(thread.paraAttrRuns, cursor[kParaAttrs], kParaLevel);
            open[kParaAttrs].push_back(cursor[kParaAttrs]++);
            progressed = true;
        }
        if (rc == 0 && begins(kCharStyles)) {
            const int32_t j = cursor[kCharStyles];
            const InTextRunStyle &run = *thread.charStyleRuns.GetAt(j);
            const InTextRunStyle *previous = j > 0 && Adjacent(*thread.charStyleRuns.GetAt(j - 1), run)
                                                 ? thread.charStyleRuns.GetAt(j - 1)
                                                 : nullptr;
            if (!previous || !(previous->charStyle == run.charStyle))
                rc = SetCstyle(run.charStyle.name);
            open[kCharStyles].push_back(cursor[kCharStyles]++);
            progressed = true;
        }
        if (rc == 0 && begins(kCharAttrs)) {
            rc = SendAttributeRun(thread.charAttrRuns, cursor[kCharAttrs], kCharLevel);
            open[kCharAttrs].push_back(cursor[kCharAttrs]++);
            progressed = true;
        }
        while (rc == 0 && begins(kMarks)) {
            rc = SendMarks(*thread.markRuns.GetAt(cursor[kMarks]), true);
            open[kMarks].push_back(cursor[kMarks]++);
            progressed = true;
        }
        while (rc == 0 && begins(kInlines)) {
            rc = SendInline(thread, cursor[kInlines]);
            open[kInlines].push_back(cursor[kInlines]++);
            progressed = true;
        }
        if (rc != 0)
            break;

        // The next start, and the end of the text to send.
        int32_t n = -1;
        for (int32_t list = 0; list < kListCount; ++list)
            if (cursor[list] < CountOf(thread, list)) {
                const int32_t first = RangeOf(thread, list, cursor[list]).first;
                if (n == -1 || first < n)
                    n = first;
            }
        int32_t r = -1;
        for (int32_t list = 0; list < kListCount; ++list)
            for (int32_t index : open[list]) {
                const int32_t last = RangeOf(thread, list, index).last;
                if (r == -1 || last < r)
                    r = last;
            }
        if (text) {
            if (r == -1 && n != -1)
                r = n - 1;
            if (r == -1 || text->end < r)
                r = text->end;
        }
        for (int32_t list = 0; list < kListCount; ++list)
            if (cursor[list] < CountOf(thread, list)) {
                const int32_t first = RangeOf(thread, list, cursor[list]).first;
                if (first > p && first <= r)
                    r = first - 1;
            }
        if (text && (p != sent.first || r != sent.last)) {
            sent = {p, r};
            const int32_t from = p > text->start ? p : text->start;
            const int32_t to = r < text->end ? r : text->end;
            if (to >= from)
                rc = AddText(text->text.Mid(from - text->start, to - from + 1));
            progressed = true;
        }
        if (text && text->end <= r) {
            ++textCursor;
            progressed = true;
        }
        if (rc != 0)
            break;
        open[kInlines].clear();

        // What ends at r, each list from its latest open item backwards.
        for (int32_t k = static_cast<int32_t>(open[kMarks].size()) - 1; rc == 0 && k >= 0; --k)
            if (RangeOf(thread, kMarks, open[kMarks][k]).last == r) {
                rc = SendMarks(*thread.markRuns.GetAt(open[kMarks][k]), false);
                open[kMarks].erase(open[kMarks].begin() + k);
            }
        for (int32_t k = static_cast<int32_t>(open[kCharAttrs].size()) - 1; rc == 0 && k >= 0; --k)
            if (RangeOf(thread, kCharAttrs, open[kCharAttrs][k]).last == r) {
                rc = ClearAttributeRun(thread.charAttrRuns, open[kCharAttrs][k], kCharLevel);
                open[kCharAttrs].erase(open[kCharAttrs].begin() + k);
            }
        for (int32_t k = static_cast<int32_t>(open[kParaAttrs].size()) - 1; rc == 0 && k >= 0; --k)
            if (RangeOf(thread, kParaAttrs, open[kParaAttrs][k]).last == r) {
                rc = ClearAttributeRun(thread.paraAttrRuns, open[kParaAttrs][k], kParaLevel);
                open[kParaAttrs].erase(open[kParaAttrs].begin() + k);
            }
        for (int32_t list : {kParaStyles, kCharStyles})
            for (int32_t k = static_cast<int32_t>(open[list].size()) - 1; k >= 0; --k)
                if (RangeOf(thread, list, open[list][k]).last == r)
                    open[list].erase(open[list].begin() + k);
        // A thread whose runs lie out of order can stop the walk from moving; it ends then.
        if (!progressed)
            break;
    }
    // Marks and attribute runs over the story's closing paragraph end reach past the text sent:
    // they end after it, or a reader would never see them closed.
    for (int32_t k = static_cast<int32_t>(open[kMarks].size()) - 1; rc == 0 && k >= 0; --k)
        rc = SendMarks(*thread.markRuns.GetAt(open[kMarks][k]), false);
    for (int32_t k = static_cast<int32_t>(open[kCharAttrs].size()) - 1; rc == 0 && k >= 0; --k)
        rc = ClearAttributeRun(thread.charAttrRuns, open[kCharAttrs][k], kCharLevel);
    for (int32_t k = static_cast<int32_t>(open[kParaAttrs].size()) - 1; rc == 0 && k >= 0; --k)
        rc = ClearAttributeRun(thread.paraAttrRuns, open[kParaAttrs][k], kParaLevel);
    if (m_bracketing) {
        const int32_t ended = EndDocument(m_documentFlag);
        if (rc == 0)
            rc = ended;
    }
    return rc;
}

int32_t InStoryReadDriver::ReadStory(const InStory &story) {
    m_bracketing = 0;
    int32_t rc = BeginDocument(m_documentFlag);
    ZTKeyArr ids;
    for (int32_t i = 0; rc == 0 && i < story.frames.GetCount(); ++i)
        rc = ids.AddUnique(static_cast<int32_t>(story.frames.GetAt(i)->GetId()));
    if (rc == 0 && ids.GetCount() > 0)
        rc = SetFrameidlist(ids);
    if (rc == 0)
        rc = ReadThread(story.thread);
    const int32_t ended = EndDocument(m_documentFlag);
    m_bracketing = 1;
    return rc ? rc : ended;
}

int32_t InStoryReadDriver::ReadStyleAttributes(const IxAttributeStorage &holder) {
    using in_story_read_driver::kCharStyleClass;
    m_bracketing = 0;
    int32_t rc = BeginDocument(m_documentFlag);
    const IxAttributeArr &list = holder.GetList();
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i) {
        const IxAttribute &attribute = *list.GetAttribute(i);
        if (attribute.GetId() == kCharStyleClass) {
            if (attribute.GetType() == IxAttributeType::IdName)
                rc = SetCstyle(static_cast<const IxAttributeIdName &>(attribute).GetName());
        } else {
            rc = SendAttribute(attribute, kCharLevel, true);
        }
    }
    if (rc == 0)
        rc = AddText(ZTWString(u"#"));
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i)
        if (list.GetAttribute(i)->GetId() != kCharStyleClass)
            rc = SendAttribute(*list.GetAttribute(i), kCharLevel, false);
    const int32_t ended = EndDocument(m_documentFlag);
    m_bracketing = 1;
    return rc ? rc : ended;
}
