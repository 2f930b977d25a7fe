// The debug palette's interchange files: the selected page items, or the selected text of one
// frame, written as interchange XML in the item's read mode (slugs and marks as attributes from
// item 5 on) and read back into the front document, each import in its own command sequence.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugSelection.h"
#include "modules/debug/PalDebugSequence.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStoryUtils.h"

namespace pal_debug_interchange {

// From this item on slugs and marks are written as attributes.
constexpr int32_t kFirstAttributeItem = 5;
// The import's placement options.
constexpr int32_t kImportPlacement = 3;

} // namespace pal_debug_interchange

int32_t PalDebug::WriteInterchangeFile(const std::function<int32_t(const ZTWPath &path, int32_t attributes)> &write) {
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileName(confirmed); rc != 0 || !confirmed)
        return rc;
    const int32_t attributes = m_item >= pal_debug_interchange::kFirstAttributeItem ? 1 : 0;
    return write(ZTWPath(m_fileName, ZTWPath::PLATFORM_PATH_TYPE), attributes);
}

int32_t PalDebug::AskFileForFrontDocument(IxUIDRef &front, int32_t &confirmed) {
    confirmed = 0;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    return AskFileName(confirmed);
}

int32_t PalDebug::ExportStoryXml() {
    using namespace pal_debug_interchange;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (!pal_debug::SelectedFrameStory(story, start, end, length))
        return 0;
    ZTDiscard(m_story.Clear(), "an emptied buffer");
    // The selected text, or the whole story without a selection.
    const int32_t from = end > start ? start : 0, count = end > start ? end - start : length;
    int32_t rc = IxStoryUtils::ReadStoryRange(story, m_story, from, count, ReadMode(m_item));
    if (rc == 0)
        rc = WriteInterchangeFile([this](const ZTWPath &path, int32_t attributes) {
            return StoryToXMLFile(m_story, path, attributes, attributes);
        });
    if (rc != 0)
        ZTDiscard(m_story.Clear(), "a failed step leaves no half story");
    return rc;
}

int32_t PalDebug::ImportStory() {
    using namespace pal_debug_interchange;
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileName(confirmed); rc != 0 || !confirmed)
        return rc;
    ZTDiscard(m_story.Clear(), "an emptied buffer");
    if (const int32_t rc = StoryFromXMLFile(ZTWPath(m_fileName, ZTWPath::PLATFORM_PATH_TYPE), m_story, 1, 1)) {
        ZTDiscard(m_story.Clear(), "no half story stays");
        return rc;
    }
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    // Without one frame under the text tool the story stays in the buffer only.
    if (!(IxLayoutUtils::GetActiveToolKinds() & pal_debug::kTextToolKind) ||
        !pal_debug::SelectedFrameStory(story, start, end, length))
        return 0;
    return pal_debug::InSequence(u"PalDebug::ImportStory()",
                                 [&] { return IxStoryUtils::PutStoryRange(m_story, story, start); });
}

int32_t PalDebug::ExportLayObjXml() {
    using namespace pal_debug_interchange;
    IxLayObjInfo place;
    IxLayObj layObj;
    bool found = false;
    if (const int32_t rc = ReadSelectedLayObj(layObj, place, found); rc != 0 || !found)
        return rc;
    return WriteInterchangeFile([&layObj](const ZTWPath &path, int32_t attributes) {
        return LayObjToXMLFile(layObj, path, attributes, attributes);
    });
}

int32_t PalDebug::ImportLayObj() {
    using namespace pal_debug_interchange;
    IxUIDRef front;
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileForFrontDocument(front, confirmed); rc != 0 || !confirmed)
        return rc;
    IxLayObj layObj;
    if (!layObj.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = LayObjFromXMLFile(ZTWPath(m_fileName, ZTWPath::PLATFORM_PATH_TYPE), layObj, 1, 1))
        return rc;
    return pal_debug::InSequence(u"PalDebug::ImportLayObj()", [&] {
        ZTRealPoint origin;
        int32_t pageIndex = 0;
        layObj.GetOrigin(origin, &pageIndex);
        IxUIDRefList created;
        if (const int32_t rc = IxLayObjUtils::PutLayObj(front, layObj, kImportPlacement, pageIndex + 1, origin,
                                                        nullptr, created))
            return rc;
        return IxDocUtils::RefreshDocumentOfItems(created);
    });
}
