#include "modules/compcmds/HostCopyTextStory.h"

#include "app/core/StoryMarkEdits.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"

int32_t HostCopyTextStory::NextMark(int32_t position, CopyTextMark &mark, int32_t &found) {
    KomMark record;
    int32_t start = 0, end = 0, error = 0;
    found = IxMarkTextUtils::FindNextMark(m_story, position, start, end, record, error) == 1 ? 1 : 0;
    if (error) {
        found = 0;
        return error;
    }
    if (found) {
        mark.start = start;
        mark.end = end;
        mark.element = record.prokey;
        mark.key = komKeyObj(record.komkey, record.kavkey);
    }
    return 0;
}

int32_t HostCopyTextStory::RemoveCopyText(const CopyTextMark &mark) {
    KomMark empty;
    if (const int32_t rc = IxMarkTextUtils::CreateMark(m_story, mark.start, mark.end - mark.start, empty))
        return rc;
    int32_t deleted = 0;
    return IxTextUtils::DeleteText(m_story, mark.start, mark.end - mark.start, &deleted);
}

int32_t HostCopyTextStory::CutCopyText(const CopyTextMark &mark) {
    m_kept = IxStory();
    if (const int32_t rc = m_kept.Clear())
        return rc;
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(m_story, m_kept, mark.start, mark.end - mark.start))
        return rc;
    int32_t deleted = 0;
    return IxTextUtils::DeleteText(m_story, mark.start, mark.end - mark.start, &deleted);
}

int32_t HostCopyTextStory::PasteCopyText(int32_t position) {
    return InsertStoryKeepingMarks(m_story, position, m_kept, nullptr);
}
