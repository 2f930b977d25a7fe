/*
 * Reads one character by loading a one-character range into a temporary host story value and
 * taking the thread out of its implementation object.
 */
#include "tables/tabtext/TabHostCharSource.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/AsInImpl.h"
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

} // namespace tab_host_char_source

int32_t TabHostCharSource::GetStoryLength(const IxUIDRef &story) {
    return IxTextUtils::GetStoryLength(IxUIDRef(), story);
}

// The result is assigned only after the read has succeeded and the implementation object was
// obtained, so a failure leaves character as the caller passed it. A missing implementation is
// reported as an allocation error.
int32_t TabHostCharSource::ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character) {
    using namespace tab_host_char_source;
    IxStory value(IxHostKind::Host);
    if (int32_t rc = IxStoryUtils::ReadStoryRange(story, value, position, 1, kReadOptions, nullptr))
        return rc;
    IxStoryInImpl *impl = AsInImpl<IxStoryInImpl>(value.GetImpl());
    if (!impl)
        return ZTErr::ALLOCERR;
    character = impl->GetStory().GetThread();
    return 0;
}
