/*
 * Makes new copy text components out of the marked ranges in a set of text frames. Do goes through
 * each story once, mark by mark, and hands the ranges to CreateFromRange. That method starts from
 * the row, stored layout and thumbnail of the component the mark names, and puts the range's text
 * in place of the layout's first story. The document's stories are only read; the new keys gather
 * in m_created, from which a caller can place the texts.
 */
#include "modules/compcmds/CmdCreateCopytextsFromTextCopy.h"

#include "app/core/MessageIds.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomMark.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/templates/UniqueName.h"

namespace cmd_create_copytexts_from_text_copy {

constexpr int32_t kTextId = 55;
constexpr int32_t kNumber = 18;
constexpr int32_t kNameLimit = 80;
// The komplas of a copy whose source is found in the document's variant files; otherwise the copy
// gets 0.
constexpr int16_t kListedPlacement = 2;
constexpr int32_t kCompressionChange = 7;

// Both codes only say that there is no thumbnail, which must not stop the copy.
bool NoThumbnail(int32_t rc) {
    return rc == VESKNGERR_THN_NOTFOUND || rc == VESKNGERR_THN_NOT_IN_DB;
}

} // namespace cmd_create_copytexts_from_text_copy

CmdCreateCopytextsFromTextCopy::CmdCreateCopytextsFromTextCopy(IModuleApp *app)
    : CompCommand(app, cmd_create_copytexts_from_text_copy::kTextId, cmd_create_copytexts_from_text_copy::kNumber) {}

int32_t CmdCreateCopytextsFromTextCopy::Refreshed() {
    IxDocUtils::RefreshDocumentB(GetTarget());
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh");
    return 0;
}

int32_t CmdCreateCopytextsFromTextCopy::Do() {
    if (!m_document)
        return 0;
    IxUIDRefList items;
    IxLayObjUtils::ExpandItems(m_frames, items, 1);
    const int32_t own = m_document->GetVariantKavKeyValue();
    ClientElementMgr elements(GetFactory());
    IxUIDRefList stories;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        if (!IxLayObjUtils::IsTextFrame(*items.GetAt(i)))
            continue;
        IxUIDRef story;
        int32_t first = 0, last = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(*items.GetAt(i), story, first, last, length))
            return rc;
        // Linked frames lead to the same story. Without the Find its ranges would become copy
        // texts once per frame.
        if (story.IsNull() || stories.Find(story) >= 0)
            continue;
        if (const int32_t rc = stories.Add(story))
            return rc;
        const int32_t storyLength = IxTextUtils::GetStoryLength(IxUIDRef(), story);
        for (int32_t position = 0; position <= storyLength;) {
            KomMark mark;
            int32_t start = 0, end = 0;
            if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1)
                break;
            // The search goes on at the mark's end, or one further if that end is not beyond the
            // position, so the loop cannot stall. A mark over 10 to 25 found from 0 continues at
            // 25; an end of 25 found from there continues at 26.
            position = end > position ? end : position + 1;
            // Ranges that name no component, or whose element is not found in the document's
            // variant, are passed over without an error.
            if (mark.komkey == 0 || !elements.FindElement(proKeyObj(mark.prokey, own), 0))
                continue;
            if (const int32_t rc = CreateFromRange(mark, story, start, end - start))
                return rc;
        }
    }
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh");
    return 0;
}

// When the source or its element cannot be found the result is 0 and nothing is created, so Do
// goes on with the next mark.
int32_t CmdCreateCopytextsFromTextCopy::CreateFromRange(const KomMark &mark, const IxUIDRef &story, int32_t start,
                                                        int32_t length) {
    using namespace cmd_create_copytexts_from_text_copy;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    LComponent *source = components.FindComponent(komKeyObj(mark.komkey, mark.kavkey), 0);
    if (!source)
        return 0;
    const komData &sourceRow = source->GetData();
    const Element *element =
        ClientElementMgr(factory).FindElement(proKeyObj(sourceRow.komprokeyi, m_document->GetVariantKavKeyValue()), 0);
    if (!element)
        return 0;

    LBArray2 taken;
    if (const int32_t rc = element->ListComponentNames(taken))
        return rc;
    // Fields not set below keep the source's values. The zero komkeyi keeps the copy from carrying
    // the source's number, which is recorded in komkopi instead.
    komData row(sourceRow);
    row.komkeyi = 0;
    row.komkopi = sourceRow.komkeyi;
    row.komdokkeyi = 0;
    const kavKeyObj sourceVariant(sourceRow.komkavkeyi);
    row.komplas = m_document->FindInVariantFiles(source->GetKey(), &sourceVariant) == 1 ? kListedPlacement : 0;
    ZTWString name;
    row.kombezc = MakeUniqueName(name, taken, sourceRow.kombezc, kNameLimit);

    ZTObjArr rows, variants;
    if (const int32_t rc = components.GetComponentVariants(sourceRow.komkeyi, rows))
        return rc;
    // With fewer than two rows the copy is made for the source's own variant, which may be 0.
    // Otherwise it is made for every row's variant: rows for 3 and 5 give a copy in 3 and 5.
    if (rows.GetCount() < 2) {
        if (const int32_t rc = variants.Add(sourceVariant))
            return rc;
    } else {
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            if (const int32_t rc = variants.Add(kavKeyObj(static_cast<const komKeyObj &>(*rows.GetAt(i)).komkavkeyi)))
                return rc;
        }
    }

    IxLayObj layout(1);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*source, layout))
        return rc;
    ZTBinary thumbnail;
    // Only the blob goes to the copy text; the counted picture is given back.
    ZTBitMapRef bitmap;
    // Declared after bitmap and before the load, so it is destroyed on each return below while
    // bitmap still exists.
    const ReleasedBitmap releaseBitmap{bitmap};
    if (const int32_t rc = source->LoadThumbnailWithBlob(bitmap, thumbnail); rc && !NoThumbnail(rc))
        return rc;

    // The marked text without any component mark becomes the layout's first story.
    IxStory text(1);
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, text, start, length, 1))
        return rc;
    // The marks are cleared before the text enters the layout, or the stored copy would still name
    // the source component. An empty text has no range to clear.
    KomMark none;
    if (text.GetLength() > 0) {
        if (const int32_t rc = text.SetMark(0, text.GetLength(), none))
            return rc;
    }
    if (const int32_t rc = layout.SetStory(0, text))
        return rc;
    ZTBinary blob;
    int32_t checksum = 0;
    if (const int32_t rc = ComponentLayoutStore(factory).Serialise(layout, blob, checksum))
        return rc;

    // When no thumbnail was loaded a null pointer is passed, not an empty blob.
    ZTObjArr created;
    if (const int32_t rc = components.CreateComponent(row, variants, blob, created, 0,
                                                      thumbnail.GetSize() > 0 ? &thumbnail : nullptr, nullptr,
                                                      nullptr))
        return rc;
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        if (const int32_t rc = m_created.Add(*created.GetAt(i)))
            return rc;
    }
    // A new local copy text marks the document for compression where that is on and the variant
    // file's status lets the user edit its components.
    if (const auto *firstKey = created.GetCount() > 0 ? dynamic_cast<const komKeyObj *>(created.GetAt(0)) : nullptr) {
        if (firstKey->komkavkeyi != 0 && CentralConfig(factory).GetCompressionEnabled() &&
            DocumentRightsMgr(factory).StatusAllowsComponentEdit(m_document->GetDvfKey()))
            m_document->SetMarked(kCompressionChange, 1);
    }
    return 0;
}
