/*
 * Applies paragraph attributes to the whole paragraph around a text position. The story's text is
 * read once, the paragraph's bounds are searched in it, and the half-open range goes to
 * InTextDocUtils.
 */
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_story_utils_para_attributes {

constexpr char16_t kParagraphEnd = 13;

} // namespace in_story_utils_para_attributes

int32_t InStoryDocUtils::ApplyParaAttributes(const IxUIDRef &story, int32_t position,
                                             const IxAttributeArr &attributes) {
    using namespace in_story_utils_para_attributes;
    HostInterfacePtr<IStoryTextStore> model(
        InstantiateInterface(IxUIDRefToUIDRef(story), IStoryTextStore::kDefaultIID));
    if (!model)
        return InErr::UNKNOWN_ERROR;

    // The paragraph holding the position: after the paragraph end before it, up to and with the
    // next one (the story's last character ends the last paragraph).
    ZTWString text;
    (void)InTextUtils::GetStoryText(story, 0, model->TotalLength(), text);
    const int32_t length = text.GetLength();
    // A position equal to the length is accepted, so the searches below test their bounds before
    // reading a character.
    if (position < 0 || position > length)
        return InErr::UNKNOWN_ERROR;
    int32_t start = position;
    while (start > 0 && text.GetText()[start - 1] != kParagraphEnd)
        --start;
    int32_t end = position;
    while (end < length && text.GetText()[end] != kParagraphEnd)
        ++end;
    // Takes the paragraph end into the range. In "ab\rcd\r" position 4 gives start 3 and finds the
    // end at 5, so the attributes go over [3, 6).
    ++end;

    return InTextDocUtils::ApplyAttributesIgnoringLimit(story, start, end, attributes, 1);
}
