// Page items and stories for the layout tests: rectangular frames with a real path, text
// frames that show a story, named items.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/text/InStory.h"
#include "ix/objects/IxUIDRef.h"

#include <gtest/gtest.h>

#include <string>

namespace pageitemfixtures {

// A closed rectangle from (left, top) to (right, bottom) in the item's own coordinates.
inline InPath Rectangle(double left, double top, double right, double bottom) {
    InPath path;
    const ZTRealPoint corners[4] = {ZTRealPoint(left, top), ZTRealPoint(right, top), ZTRealPoint(right, bottom),
                                    ZTRealPoint(left, bottom)};
    for (const ZTRealPoint &corner : corners) {
        InPathPoint point;
        point.SetAnchor(corner);
        point.SetLeftDirection(corner);
        point.SetRightDirection(corner);
        EXPECT_EQ(path.AddPoint(point), 0);
    }
    return path;
}

// A graphic frame with its own UID and a rectangular path.
inline InPageItem Frame(int64_t uid, double left, double top, double right, double bottom, int32_t page = 0) {
    InPageItem item;
    item.ref = IxUIDRef(0, uid);
    EXPECT_EQ(item.geometry.AddPath(Rectangle(left, top, right, bottom)), 0);
    item.page = page;
    item.contentType = 1;
    return item;
}

// A text frame whose frame object has the given UID.
inline InPageItem TextFrame(int64_t uid, int64_t frameUid, double left = 0, double top = 0, double right = 100,
                            double bottom = 50) {
    InPageItem item = Frame(uid, left, top, right, bottom);
    item.contentType = 2;
    item.textFrame.SetFrameRef(IxUIDRef(0, frameUid));
    return item;
}

inline InStory Story(const char16_t *text, std::initializer_list<int64_t> frameUids) {
    InStory story;
    EXPECT_EQ(story.GetThread().AppendText(ZTWString(text)), 0);
    for (int64_t uid : frameUids)
        EXPECT_EQ(story.frames.Add(IxUIDRef(0, uid)), 0);
    return story;
}

inline std::u16string TextOf(const InStory &story) {
    ZTWString text = story.GetThread().GetText();
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

inline InPageItem Named(InPageItem item, const char16_t *name) {
    EXPECT_EQ(item.SetBoxName(ZTWString(name)), 0);
    return item;
}

} // namespace pageitemfixtures
