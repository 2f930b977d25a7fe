// The test plug-in of the story text tests: the framework and host libraries with a plug-in object
// that starts nothing, and the text utilities exported for the test to call as a module would.
#include <string>

#include "host/core/InLimitUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/TestPlugInBoot.h"

namespace {

class TextPlugin : public IxPlugin {
public:
    TextPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    int32_t Startup() override { return 0; }
};

TestPlugInBoot<TextPlugin> gBoot;

IxUIDRef Handle(IDataBase *db, UID uid) {
    return UIDRefToIxUIDRef(UIDRef(db, uid));
}

} // namespace

extern "C" {

// A module's edits: inside its own text-limit scope, as the callers of the utilities open it.
int32_t TextTestInsert(IDataBase *db, UID story, int32_t position, const char16_t *text) {
    InLimitUtils::IgnoreTextLimit scope(1);
    InLimitUtils::IgnoreTextLimit::SetIgnore(1);
    return InTextUtils::InsertText(Handle(db, story), position, ZTWString(text));
}

int32_t TextTestDelete(IDataBase *db, UID story, int32_t start, int32_t count, int32_t *deleted) {
    InLimitUtils::IgnoreTextLimit scope(1);
    InLimitUtils::IgnoreTextLimit::SetIgnore(1);
    return InTextUtils::DeleteText(Handle(db, story), start, count, deleted);
}

int32_t TextTestIgnoreFlag() {
    return InLimitUtils::IgnoreTextLimit::GetIgnore();
}

// The story text up to count units, into out (room for count + 1 units); its length.
int32_t TextTestRead(IDataBase *db, UID story, int32_t start, int32_t count, char16_t *out) {
    ZTWString text;
    (void)InTextUtils::GetStoryText(Handle(db, story), start, count, text);
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out[i] = text.GetAt(i);
    out[text.GetLength()] = 0;
    return text.GetLength();
}

// The story of a frame (kInvalidUID for none) and the function's result.
int32_t TextTestStoryOfFrame(IDataBase *db, UID frame, UID *story, int32_t *length) {
    IxUIDRef handle;
    int32_t start = 0, end = 0;
    const int32_t rc = InTextUtils::GetStoryOfFrame(Handle(db, frame), handle, start, end, *length);
    *story = handle.IsNull() ? kInvalidUID : IxUIDRefToUIDRef(handle).GetUID();
    return rc;
}

// The frames of the story into out (room for max); their number.
int32_t TextTestFrames(IDataBase *db, UID story, UID *out, int32_t max) {
    IxUIDRefList frames;
    InTextUtils::GetStoryFrames(Handle(db, story), frames);
    for (int32_t i = 0; i < frames.GetCount() && i < max; ++i)
        out[i] = IxUIDRefToUIDRef(*frames.GetAt(i)).GetUID();
    return frames.GetCount();
}

int32_t TextTestOverflow(IDataBase *db, UID frame, int32_t *index) {
    return InTextUtils::GetOverflowState(Handle(db, frame), index);
}

// top, left, bottom, right
void TextTestBounds(IDataBase *db, UID story, int32_t start, int32_t count, double *out) {
    ZTRealRect r;
    (void)InTextUtils::GetTextBounds(Handle(db, story), start, count, r);
    out[0] = r.top;
    out[1] = r.left;
    out[2] = r.bottom;
    out[3] = r.right;
}
}
