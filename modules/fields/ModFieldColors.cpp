// Colour placeholders: placeholders whose text a layout artist coloured, kept as the document
// variant's dpc rows.
#include "modules/fields/ModField.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/dpcData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxSwatchColors.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDpcMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstring>

namespace mod_field_colors {

// strchr also finds the terminating zero of the list, so kind 0 needs its own test to come out as
// false.
bool NeverRecorded(char kind) {
    return std::strchr("67E#TtLl", kind) != nullptr && kind != 0;
}

// These are the kinds whose row stores the element in ReadColorField. A kind added to one of the
// two places has to be added to the other, or its row would carry element 0.
bool NeedsElement(char kind) {
    return std::strchr("012:;<+-8Aag", kind) != nullptr && kind != 0;
}

// Null when no routine is registered, so callers test the result.
Document *DocumentOf(DataModelFactory *factory, const IxUIDRef &document) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
}

} // namespace mod_field_colors

using namespace mod_field_colors;

// Returns 0 with recorded still false where there is nothing to keep, and an error code where the
// story cannot be read. The row is not touched until all tests have passed; its document fields
// and flag come from CollectColorFields.
int32_t ModField::ReadColorField(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                 int32_t start, int32_t length, const PlhMark &mark, dpcData &row, bool &recorded) {
    recorded = false;
    const char kind = mark.plhtype;
    if (NeverRecorded(kind) || length <= 0)
        return 0;
    IxStory range;
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, range, start, length))
        return rc;
    int32_t runStart = 0, runLength = 0;
    // The colour at the first character stands for the whole placeholder.
    const ZTWString name = range.GetColorName(0, &runStart, &runLength);
    if (name.IsEmpty())
        return 0;
    IxRgbColor color;
    if (!IxSwatchColors::GetSwatchRGB(document, name, color))
        return 0;
    // Components are cut to whole steps of 255: 0.003 gives 0 and counts as black, 0.004 gives 1
    // and does not.
    const bool dark = static_cast<int32_t>(color.GetRed() * 255) == 0 &&
                      static_cast<int32_t>(color.GetGreen() * 255) == 0 &&
                      static_cast<int32_t>(color.GetBlue() * 255) == 0;
    if (dark) {
        // A tint counts only where one tint covers the whole text.
        const double tint = range.GetColorTint(0, &runStart, &runLength);
        // With 8 characters, a tint run from 0 over 8 counts and one over 5 does not. The limits
        // are excluded, so black at tint 50 is recorded and black at tint 100 is not.
        const bool defined = runStart == 0 && runLength >= range.GetLength();
        if (!defined || !(tint > 0 && tint < 100))
            return 0;
    }
    int32_t element = 0;
    if (NeedsElement(kind)) {
        PlhContextResolver resolver(Factory(), this, SubErrHand::GetInstance(), 0);
        resolver.SetDocument(document, nullptr, nullptr);
        resolver.SetTextContext(pageItem, IxUIDRef(), story, start, nullptr);
        proKeyObj key;
        resolver.GetElementKey(key);
        element = key.prokeyi;
        // Without an element these kinds are left out rather than stored with key 0.
        if (element == 0)
            return 0;
    }
    const char16_t kindText[2] = {static_cast<char16_t>(kind), 0};
    const char16_t fieldText[2] = {static_cast<char16_t>(mark.plhfield), 0};
    row.dpcpltc = ZTWString(kindText);
    row.dpcplfc = ZTWString(fieldText);
    // Cleared for each mark because the caller reuses one row; kinds without a case below keep
    // both keys at 0.
    row.dpcke1i = row.dpcke2i = 0;
    switch (kind) {
    case '0':
    case '1':
    case '2':
    case ':':
    case ';':
    case '<':
        row.dpcke1i = element;
        break;
    case '+':
    case '-':
        row.dpcke1i = static_cast<int16_t>(mark.progrp);
        row.dpcke2i = element;
        break;
    case '3':
    case '=':
        row.dpcke1i = mark.artkeyi;
        break;
    case '4':
    case '>':
        row.dpcke1i = mark.artkeyi;
        row.dpcke2i = static_cast<int16_t>(mark.prsnums);
        break;
    case '9':
        row.dpcke1i = mark.artkeyi;
        row.dpcke2i = mark.prsgrp;
        break;
    case 'B':
    case 'b':
    case 'h':
        row.dpcke1i = mark.artkeyi;
        row.dpcke2i = mark.ftykeyi;
        break;
    case '8':
        row.dpcke1i = mark.prsnums;
        row.dpcke2i = element;
        break;
    case 'A':
    case 'a':
    case 'g':
        row.dpcke1i = mark.ftykeyi;
        row.dpcke2i = element;
        break;
    default:
        break;
    }
    recorded = true;
    return 0;
}

int32_t ModField::CollectColorFields(const IxUIDRef &document, const IxUIDRef &pageItem, ZTObjArr &rows) {
    Document *documentObject = DocumentOf(Factory(), document);
    if (!documentObject)
        return 0;
    dpcData row;
    row.dpcdvakeyi = documentObject->GetDvaKeyValue();
    row.dpckavkeyi = documentObject->GetVariantKavKeyValue();
    row.dpccfgs = 1;
    IxUIDRef story;
    int32_t frameStart = 0, frameEnd = 0, textLength = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(pageItem, story, frameStart, frameEnd, textLength),
              "a page item without text leaves the story empty");
    if (story.IsNull())
        return 0;
    int32_t position = 0;
    for (;;) {
        PlhMark mark;
        int32_t start = 0, end = 0, error = 0;
        // A mark starting before the position also ends the frame, or the loop could return to the
        // same mark.
        if (!IxMarkTextUtils::FindNextMark(story, position, start, end, mark, error) || start < position)
            return 0;
        // A mark with an error is passed over, but the position still moves beyond it.
        if (!error) {
            bool recorded = false;
            if (const int32_t rc = ReadColorField(document, pageItem, story, start, end - start, mark, row, recorded))
                return rc;
            if (recorded)
                if (const int32_t rc = rows.Add(row))
                    return rc;
        }
        // An empty mark at 7 moves to 8, so the search advances in any case.
        position = end > start ? end : start + 1;
    }
}

// Gathers the rows of all frames before anything is stored, so a failure on the way leaves the
// stored rows as they were. If no coloured placeholder is left, Replace still runs with an empty
// set.
int32_t ModField::SaveColorFields(const IxUIDRef &document) {
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1);
    ZTObjArr rows;
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = CollectColorFields(document, *frames.GetAt(i), rows);
    // Without a document object nothing is stored and the result is 0.
    Document *documentObject = rc == 0 ? DocumentOf(Factory(), document) : nullptr;
    // The rows there are go only with the whole new set: delete and inserts are one transaction.
    if (documentObject)
        rc = ClientDpcMgr(Factory()).Replace(documentObject->GetDvaKey(), documentObject->GetVariantKavKey(), rows);
    if (rc)
        IxErrorAlert(rc);
    return rc;
}
