/*
 * Gives the tab-text reader its characters, placeholder ranges, story pieces and paragraph styles
 * from the host's facades. Nothing is cached, so each call reads the document again. Host values
 * are read into locals and what the reader needs is copied out before they go.
 */
#include "tables/tabtext/TabTxtHostSource.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InStory.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxStyleInImpl.h"
#include "interchange/aic/text/AicFragments.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "platform/sys/Memory.h"

namespace tab_txt_host_source {

constexpr int32_t kTabStops = 0x1B29;

// The read styles are the caller's: deleted however the read ends.
struct StyleList {
    ~StyleList() {
        // The array holds untyped pointers, so each style is cast back and deleted before the
        // array is emptied.
        for (int32_t i = 0; i < styles.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(styles.GetAt(i)));
        styles.SetSize(0);
    }
    ZTPtrArr styles;
};

} // namespace tab_txt_host_source

int32_t TabTxtHostSource::GetStoryText(const IxUIDRef &story, int32_t index, ZTWString &text) {
    text.Empty();
    return IxTextUtils::GetStoryText(story, index, 1, text);
}

int32_t TabTxtHostSource::GetPlaceholderRangeAt(const IxUIDRef &story, int32_t index, int32_t &start, int32_t &end) {
    // Only the range and a plain 1 or 0 go back to the caller; what the lookup puts into the mark
    // is dropped.
    PlhMark mark;
    return IxMarkTextUtils::GetMarkAt(story, index, start, end, mark) ? 1 : 0;
}

int32_t TabTxtHostSource::ReadStoryRange(const IxUIDRef &story, int32_t start, int32_t length, InStory &line) {
    IxStory value(IxHostKind::Host);
    if (int32_t rc = IxStoryUtils::ReadStoryRange(story, value, start, length))
        return rc;
    auto *impl = dynamic_cast<IxStoryInImpl *>(value.GetImpl());
    if (!impl)
        return ZTErr::ALLOCERR;
    // The story belongs to the local value, so it must be copied out before that value goes out of
    // scope.
    line = impl->GetStory();
    return 0;
}

// On an error the list keeps the styles converted so far, so it is complete only when the result
// is 0.
int32_t TabTxtHostSource::GetParagraphStyles(const IxUIDRef &document, TabTxtParaStyleList &styles) {
    using namespace tab_txt_host_source;
    styles.clear();
    StyleList read;
    if (int32_t rc = IxStyleUtils::ReadTextStyles(document, 1, read.styles))
        return rc;
    for (int32_t i = 0; i < read.styles.GetCount(); ++i) {
        const IxStyleInImpl *impl = IxStyleInImpl::Of(*static_cast<IxStyle *>(read.styles.GetAt(i)));
        // A style without a host implementation is skipped, so the list can be shorter than what
        // was read.
        if (!impl)
            continue;
        TabTxtParaStyle style;
        style.name = impl->GetStyle().name;
        // The stops become distances from the stop before: 20, 50 and 90 turn into 20, 30 and 40.
        // A style without the attribute keeps its empty ruler.
        if (const auto *tabs = dynamic_cast<const InAttributeTabs *>(impl->GetStyle().FindParaAttribute(kTabStops)))
            if (int32_t rc = TabStopsToTabulators(tabs->GetStops(), style.ruler, 1))
                return rc;
        // The style declares a copy constructor and so has no implicit move: this call copies the
        // ruler, and so does any growth of the vector.
        styles.push_back(style);
    }
    return 0;
}
