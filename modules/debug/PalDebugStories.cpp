// The debug palette's story copies: text put into the story buffer and the buffer into the frame's
// story, the frame's text read into the buffer in a read mode, and the story rewritten from the
// buffer with a range taken out or set in another font; the writing ones in their own sequence.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugSelection.h"
#include "modules/debug/PalDebugSequence.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStoryUtils.h"

#include <functional>

namespace pal_debug_stories {

// Callers take end - start as a count, so end lies one past the last selected character; length
// counts the whole story from position 0.
struct FrameText {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
};

bool OneFrame(FrameText &text) {
    return pal_debug::SelectedFrameStory(text.story, text.start, text.end, text.length);
}

} // namespace pal_debug_stories

// Answers true only for exactly one selected, non-null item whose story could be read, so callers
// may use story without a null check of their own. After false the out values mean nothing.
bool pal_debug::SelectedFrameStory(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    if (items.GetCount() != 1 || !items.GetAt(0))
        return false;
    return IxTextUtils::GetStoryOfFrame(*items.GetAt(0), story, start, end, length) == 0 && !story.IsNull();
}

namespace stories = pal_debug_stories;

// Items pair up three apart: 3 and 6 both give mode 2. Any other item falls to mode 0, the mode
// RewriteStory passes directly.
int32_t PalDebug::ReadMode(int32_t item) {
    switch (item) {
    case 2:
    case 5:
        return 1;
    case 3:
    case 6:
        return 2;
    case 4:
    case 7:
        return 3;
    default:
        return 0;
    }
}

// Position 5 counts in the buffer, not in the frame's story. The buffer as a whole then goes in at
// the start of the selected range, and without a usable frame neither is touched.
int32_t PalDebug::InsertText() {
    return pal_debug::InSequence(u"PalDebug::InsertText()", [this] {
        stories::FrameText frame;
        if (!stories::OneFrame(frame))
            return int32_t(0);
        // The buffer keeps what earlier actions left in it.
        if (const int32_t rc = m_story.InsertText(5, ZTWString(u"<inserted text>")))
            return rc;
        return IxStoryUtils::PutStoryRange(m_story, frame.story, frame.start);
    });
}

// Needs no sequence because it changes only the buffer and the output field. With no single frame
// selected the output is emptied but the buffer keeps its text; a failed read empties both.
int32_t PalDebug::ReadStory() {
    stories::FrameText frame;
    if (!stories::OneFrame(frame)) {
        SetOutput(ZTWString());
        return 0;
    }
    ZTDiscard(m_story.Clear(), "an emptied buffer");
    const int32_t rc =
        IxStoryUtils::ReadStoryRange(frame.story, m_story, frame.start, frame.end - frame.start, ReadMode(m_item));
    if (rc != 0) {
        ZTDiscard(m_story.Clear(), "a failed read leaves no half story");
        SetOutput(ZTWString());
        return rc;
    }
    SetOutput(m_story.GetText());
    return 0;
}

// Unlike InsertText this also requires the text tool to be active; otherwise it returns 0 and
// changes nothing.
int32_t PalDebug::PutStoryIntoDoc() {
    return pal_debug::InSequence(u"PalDebug::PutStoryIntoDoc()", [this] {
        stories::FrameText frame;
        if (!(IxLayoutUtils::GetActiveToolKinds() & pal_debug::kTextToolKind) || !stories::OneFrame(frame))
            return int32_t(0);
        return IxStoryUtils::PutStoryRange(m_story, frame.story, frame.start);
    });
}

// Reads the whole story from 0, so the frame's positions hold in the buffer too. With a length of
// 20 and a selection from 5 to 8, Delete(5, 3) leaves 17 characters, all 20 are deleted in the
// document, and the 17 are put back at 0.
int32_t PalDebug::RewriteStory(const char16_t *sequence, int32_t setFont) {
    return pal_debug::InSequence(sequence, [this, setFont] {
        stories::FrameText frame;
        if (!stories::OneFrame(frame))
            return int32_t(0);
        ZTDiscard(m_story.Clear(), "an emptied buffer");
        int32_t rc = IxStoryUtils::ReadStoryRange(frame.story, m_story, 0, frame.length, 0);
        if (rc == 0)
            rc = setFont ? m_story.SetFont(frame.start, frame.end - frame.start, ZTWString(u"Arial"))
                         : m_story.Delete(frame.start, frame.end - frame.start);
        // The document's text goes only after the read and the edit have succeeded, so a failure
        // in either leaves the frame's story as it was.
        if (rc == 0)
            rc = IxTextUtils::DeleteText(frame.story, 0, frame.length, nullptr);
        if (rc == 0)
            rc = IxStoryUtils::PutStoryRange(m_story, frame.story, 0);
        if (rc != 0)
            ZTDiscard(m_story.Clear(), "a failed step leaves no half story");
        return rc;
    });
}

int32_t PalDebug::DeleteFromStory() {
    return RewriteStory(u"PalDebug::DeleteFromStory()", 0);
}

int32_t PalDebug::SetFontToStory() {
    return RewriteStory(u"PalDebug::SetFontToStory()", 1);
}
