#include "tables/tabtext/TabHostCharSource.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStoryUtils.h"

namespace tab_host_char_source {

// The reader's details.
constexpr int32_t kReadOptions = 1;
// A story value of the host kind.
constexpr int32_t kHostStoryKind = 1;

} // namespace tab_host_char_source

int32_t TabHostCharSource::GetStoryLength(const IxUIDRef &story) {
    return IxTextUtils::GetStoryLength(IxUIDRef(), story);
}

int32_t TabHostCharSource::ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character) {
    using namespace tab_host_char_source;
    IxStory value(kHostStoryKind);
    if (int32_t rc = IxStoryUtils::ReadStoryRange(story, value, position, 1, kReadOptions, nullptr))
        return rc;
    if (!value.GetImpl())
        return ZTErr::ALLOCERR;
    character = static_cast<IxStoryInImpl *>(value.GetImpl())->GetStory().GetThread();
    return 0;
}
