// The printed list of a document's corrections: one story of a heading and three paragraphs per
// correction in a new document, threaded over as many pages as it needs, printed through the
// host's print dialog and closed again.
#include "modules/corrections/ModCorr.h"

#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "datamodel/korData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/corrections/CorrectionListText.h"

namespace corr_list_print {

constexpr int16_t kTextFrame = 1, kRectangleShape = 1;

// The bounds of the document's first and last page, the last page's spread and the page count.
struct PageLayout {
    ZTRealRect first, last;
    IxUIDRef lastSpread;
    int32_t pages = 0;
};

int32_t ReadPages(const IxUIDRef &document, PageLayout &out) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    out.pages = 0;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        if (out.pages == 0 && count > 0) {
            IxUIDRef page;
            if (const int32_t rc =
                    IxUIDRefUtils::GetBounds(IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(s), 0), out.first))
                return rc;
        }
        if (count > 0) {
            IxUIDRef page;
            if (const int32_t rc = IxUIDRefUtils::GetBounds(
                    IxUIDRefUtils::GetGeometryChild(page, *spreads.GetAt(s), count - 1), out.last))
                return rc;
        }
        out.pages += count;
        out.lastSpread = *spreads.GetAt(s);
    }
    return out.pages > 0 ? 0 : InErr::UNKNOWN_ERROR;
}

// A text frame of the first page's size at the page's top-left corner, with the story, on the
// page (from 1); the frame made.
int32_t PutFrame(const IxUIDRef &document, const ZTRealRect &bounds, const ZTRealRect &onPage, const IxStory &story,
                 int32_t page, IxUIDRef &frame) {
    IxBox box(IxHostKind::Host);
    IxLayObj layout(IxHostKind::Host);
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top),
                                        kTextFrame, kRectangleShape))
        return rc;
    if (const int32_t rc = layout.AddFrame(box, story))
        return rc;
    IxUIDRefList created;
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(document, layout, 0, page, ZTRealPoint(onPage.left, onPage.top), nullptr, created))
        return rc;
    frame = created.GetCount() > 0 ? *created.GetAt(0) : IxUIDRef();
    return 0;
}

constexpr int32_t kTemplateFile = 1;

// The list document opened from the project type's first template named "Corrections" (in any
// letter case); a null handle when there is none or its file cannot be had or opened.
void OpenListTemplate(DataModelFactory *factory, const Catalog &catalog, IxUIDRef &list) {
    list = IxUIDRef();
    ZTObjArr rows;
    if (ClientVgbMgr(factory).LoadByKty(ktyKeyObj(catalog.GetData().katktykeyi), rows) != 0)
        return;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const vgbData *>(rows.GetAt(i));
        if (!row)
            continue;
        ZTWString name = row->vgbbezc;
        name.MakeLower();
        if (name.Compare(u"corrections") != 0)
            continue;
        ZTWPath file(ZTWPath::PLATFORM_PATH_TYPE);
        int32_t madeFromOther = 0;
        const int32_t fetched = DocumentFileMgr(factory).Get(row->vgbkeyi, kTemplateFile, file, madeFromOther,
                                                             row->vgbvnrs, 0, 0, 0, nullptr);
        if ((fetched == 0 || fetched == ZTErr::FILE_EXISTS) && IxDocUtils::OpenDocument(file, list, 1) != 0)
            list = IxUIDRef();
        return;
    }
}

int32_t AppendStyled(IxStory &story, const ZTWString &text, const char16_t *style) {
    if (const int32_t rc = story.AppendText(text))
        return rc;
    return story.SetParaStyle(story.GetLength() - text.GetLength(), text.GetLength(), ZTWString(style));
}

} // namespace corr_list_print

namespace clp = corr_list_print;

int32_t ModCorr::PrintCorrectionList(const IxUIDRef &document, int32_t includeDone) {
    Document *known = DocumentOf(document);
    if (!known)
        return 0;
    const Catalog *catalog = known->GetCatalog();
    if (!catalog)
        return 0;
    CorrectionMgr corrections(Factory());
    ZTObjArr keys;
    if (const int32_t rc = corrections.GetDocumentCorrections(known->GetDvfKey(), keys))
        return rc;
    if (keys.GetCount() == 0)
        return 0;

    // The template's file is opened as it is; nothing is copied over the listed document's cached
    // file, which would open the template the next time that document is opened.
    IxUIDRef list;
    clp::OpenListTemplate(Factory(), *catalog, list);
    if (list.IsNull())
        if (const int32_t rc = IxDocUtils::NewLetterDocument(list))
            return rc;
    // A step that fails leaves the list document open with what it holds; a print closes it.
    const auto fill = [&]() -> int32_t {
        if (const int32_t rc = IxDocUtils::ActivateLayout(list))
            return rc;
        IxUIDRefList items;
        IxLayObjUtils::GetDocumentItems(list, items, 0);
        if (items.GetCount() > 0)
            if (const int32_t rc = IxLayObjUtils::RemoveItems(items))
                return rc;
        clp::PageLayout pages;
        if (const int32_t rc = clp::ReadPages(list, pages))
            return rc;

        int32_t first = 0, last = 0;
        known->GetPageRange(first, last);
        IxStory story(IxHostKind::Host);
        if (const int32_t rc = clp::AppendStyled(
                story, corrlist::HeadingText(catalog->GetData().katbezc, known->GetVariantName(), first, last),
                u"Cor_Document"))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const korKeyObj *>(keys.GetAt(i));
            const Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
            if (!correction || (!includeDone && correction->IsDone()))
                continue;
            const korData &row = correction->GetData();
            int32_t rc = 0;
            if ((rc = clp::AppendStyled(story, corrlist::HeadlineText(row), u"Cor_Headline")) != 0 ||
                (rc = clp::AppendStyled(story, corrlist::StatusText(row), u"Cor_Status")) != 0 ||
                (rc = clp::AppendStyled(story, corrlist::DescriptionText(row), u"Cor_Description")) != 0)
                return rc;
        }

        IxUIDRef frame;
        if (const int32_t rc = clp::PutFrame(list, pages.first, pages.first, story, 1, frame))
            return rc;
        if (frame.IsNull())
            return 0;
        IxUIDRef master;
        if (ModDokuPtr documents; documents)
            ZTDiscard(documents->FindMasterSpread(list, master), "without a master the new pages take none");
        // One page at a time while the thread's last frame leaves text over; a page that takes no
        // more of it ends the loop rather than adding pages for ever.
        int32_t overset = -1;
        while (IxTextUtils::GetOverflowState(frame, &overset) && overset >= 0) {
            IxUIDRef next;
            const IxStory empty(IxHostKind::Host);
            int32_t rc = IxPageUtils::InsertPages(list, pages.lastSpread,
                                                  IxUIDRefUtils::GetGeometryValue(pages.lastSpread), master);
            if (rc == 0)
                rc = clp::ReadPages(list, pages);
            if (rc == 0)
                rc = clp::PutFrame(list, pages.first, pages.last, empty, pages.pages, next);
            if (rc == 0 && next.IsNull())
                rc = InErr::UNKNOWN_ERROR;
            if (rc == 0)
                rc = IxTextUtils::LinkFrames(frame, next);
            if (rc != 0)
                break;
            int32_t after = -1;
            frame = next;
            if (IxTextUtils::GetOverflowState(frame, &after) && after <= overset)
                break;
        }

        int16_t cancelled = 0;
        return IxDocUtils::PrintDocument(list, cancelled);
    };
    const int32_t rc = fill();
    if (rc != 0 || !IxDocUtils::IsDocOpen(list))
        return rc;
    return IxDocUtils::CloseDocument(list);
}
