/*
 * Copies a marked range out of an open story, cleans the copy and stores it as the layout of its
 * component. ClearMarks and MarkOverflowingTail change just that copy, so the marks in the
 * document stay. Overflow, bounds and page are asked of the live frame and story instead. The
 * checksum of the serialised layout decides whether layout and thumbnail are written again, while
 * the overflow flag is refreshed in either case. Any step that returns an error code ends the run
 * with it.
 */
#include "modules/compcmds/CmdSaveTextComp.h"

#include "app/core/ModSectionColorPtr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/values/records/KomMark.h"
#include "managers/proxies/CentralConfig.h"
#include "host/values/records/OversetMark.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <algorithm>

namespace cmd_save_text_comp {

constexpr int32_t kTitle = 26;
constexpr int32_t kNumber = 29;
constexpr double kNewBoxSide = 100.0;
constexpr int16_t kTextBox = 1;
constexpr int16_t kRectangle = 1;

// Every component mark of the story cleared, searching again after each one. A mark the clearing
// cannot take (one left without characters when its text was replaced) is passed over: searching
// from the start again would find it for ever.
template <class Mark> int32_t ClearMarks(IxStory &story) {
    // Moves on only past a mark that survives its clearing. After a clearing that worked, the
    // search repeats from the same place and finds the next mark.
    int32_t from = 0;
    for (;;) {
        Mark mark;
        int32_t start = 0, length = 0;
        if (story.FindNextMark(from, start, length, mark) != 1)
            return 0;
        Mark none;
        if (const int32_t rc = story.SetMark(start, length, none))
            return rc;
        Mark again;
        int32_t againStart = 0, againLength = 0;
        // The same start and length found again means the clearing had no effect. The search then
        // resumes behind that mark, at least one character on: with from at 0, a mark at 4 of
        // length 0 moves it to 5, and one at 4 of length 3 moves it to 7.
        if (story.FindNextMark(from, againStart, againLength, again) == 1 && againStart == start &&
            againLength == length)
            from = std::max(from + 1, start + std::max(length, 1));
    }
}

// The edition whose saved texts keep their overflowing tail marked.
constexpr int16_t kOversetEdition = 5;

} // namespace cmd_save_text_comp

// The overflow position and m_start count in the live story, while the copy begins at 0. The tail
// is therefore measured in the live story and marked from the end of the copy.
int32_t CmdSaveTextComp::MarkOverflowingTail(IxStory &text) const {
    if (const int32_t rc = cmd_save_text_comp::ClearMarks<OversetMark>(text))
        return rc;
    int32_t overflowStart = -1;
    const int32_t end = m_start + m_length;
    // A range that ends at or before the start of the overflow has no tail to mark.
    if (IxTextUtils::GetOverflowState(m_frame, &overflowStart) != 1 || overflowStart < 0 || overflowStart >= end)
        return 0;
    // As many characters at the range's end as run into the overflow; all of it at most.
    const int32_t over = std::min(end - std::max(overflowStart, m_start), m_length);
    OversetMark overset(1);
    // With m_start 100, m_length 50 and overflow from 130, over is 20 and the mark covers 20
    // characters from position 30 of the copy. With overflow from 80, before the range, over is 50
    // and the whole copy is marked.
    return text.SetMark(m_length - over, over, overset);
}

CmdSaveTextComp::CmdSaveTextComp(IModuleApp *app)
    : CompCommand(app, cmd_save_text_comp::kTitle, cmd_save_text_comp::kNumber) {}

int32_t CmdSaveTextComp::Do() {
    return SaveTextComp();
}

int32_t CmdSaveTextComp::SaveTextComp() {
    using namespace cmd_save_text_comp;
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    LComponent *component = ClientComponentMgr(factory).FindComponent(m_component, 0);
    if (!component)
        return 0;

    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // A text component never stored has no blob yet: it starts from an empty layout.
    if (const int32_t rc = component->LoadLayoutBlob(*layout.GetData()); rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;

    // Stays null when the sections module is absent; the range is then read without a replace
    // handler.
    IxLayObjReplaceHandler *colours = nullptr;
    ModSectionColorPtr sections;
    if (sections)
        colours = sections->GetReplaceHandler(GetTarget(), m_component, 0);
    IxStory text;
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(m_story, text, m_start, m_length, 0, colours))
        return rc;
    int32_t stripped = 0;
    if (const int32_t rc = ComponentLayoutStore::StripForeignCorrectionMarks(text, m_component.komkeyi, stripped))
        return rc;
    if (const int32_t rc = ClearMarks<KomMark>(text))
        return rc;
    if (CentralConfig(factory).IsCustomer(kOversetEdition))
        if (const int32_t rc = MarkOverflowingTail(text))
            return rc;

    // An empty layout gets one text box of 100 by 100 to hold the story. An existing layout keeps
    // its frames and has just its story 0 replaced.
    if (layout.GetStoryCount() == 0) {
        IxBox box;
        if (const int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, kNewBoxSide, kNewBoxSide), kTextBox, kRectangle))
            return rc;
        if (const int32_t rc = layout.AddFrame(box, text))
            return rc;
    } else if (const int32_t rc = layout.SetStory(0, text)) {
        return rc;
    }

    const ComponentLayoutStore store(factory);
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    // An equal checksum counts as unchanged text and saves both the snapshot and the write.
    // Otherwise the new checksum is handed over in the same write as the layout it belongs to.
    if (checksum != component->GetData().komchki) {
        // The thumbnail shows the range, not the frame it stands in.
        ZTBitMapRef thumbnail;
        // Set up before the snapshot so that the bitmap is released on every way out of this
        // block, the error returns included.
        const ReleasedBitmap releaseThumbnail{thumbnail};
        if (const int32_t rc = IxSnapShotUtils::SnapshotTextRange(m_story, m_start, m_length, thumbnail))
            return rc;
        if (!thumbnail.GetBitMap())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = component->WriteLayoutAndThumbnail(bytes, thumbnail, 0, checksum, 0))
            return rc;
    }

    // The call needs a place for the overflow position, but just the returned state is used here.
    // It comes from the live frame, because the copy stands in no frame of the document.
    int32_t firstOverset = -1;
    component->SetFlagBit5(IxTextUtils::GetOverflowState(m_frame, &firstOverset) ? 1 : 0);

    const int32_t elementKey = component->GetData().komprokeyi;
    ClientElementMgr elements(factory);
    // The element is looked up under the document's own kav key first and under that of the
    // variant second. If neither finds it, position, page and size are left as they are.
    Element *element = elements.FindElement(proKeyObj(elementKey, m_document->GetKavKeyValue()), 0);
    if (!element)
        element = elements.FindElement(proKeyObj(elementKey, m_document->GetVariantKavKeyValue()), 0);
    if (element) {
        ZTRealRect bounds;
        if (const int32_t rc = IxTextUtils::GetTextBounds(m_story, m_start, m_length, bounds))
            return rc;
        IxLayObjInfo place;
        // The top left corner of the text bounds decides the page, even when the range runs on to
        // further pages.
        if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(GetTarget(), ZTRealPoint(bounds.left, bounds.top), place))
            return rc;
        ZTRealPoint pageOrigin;
        if (const int32_t rc = IxLayObjUtils::GetOrigin(place.GetPage(), pageOrigin))
            return rc;
        // The answer is the page itself, not a result code.
        int32_t elementPage = 0;
        m_document->GetElementPageIndex(element, elementPage);
        // The stored page counts from the element's page: page number 7, element page 4 and offset
        // 1 give 2.
        const auto page = static_cast<int16_t>(place.GetPageNum() - elementPage - m_pageOffset);
        // Positions are stored relative to the page: a left edge at 300 on a page whose origin
        // lies at 200 is stored as 100.
        if (const int32_t rc = component->SetPosition(bounds.left - pageOrigin.x, bounds.top - pageOrigin.y, page))
            return rc;
        if (const int32_t rc = component->SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top))
            return rc;
    }

    // The component is assigned to this document only when the variant matches the template;
    // otherwise its document entry is not touched here.
    if (m_document->VariantMatchesTemplate())
        return component->SetDocument(m_document->GetDokKeyValue(), -1);
    return 0;
}
