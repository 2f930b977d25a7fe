#include "modules/fieldsui/PlaceholderSheets.h"

#include "app/contracts/IModField.h"
#include "app/contracts/IModFieldUI.h"
#include "base/core/container/LBArray64.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/records/PlhFormatSlug.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "modules/templateui/CompTemplateEditorRules.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"

namespace placeholder_sheets {

constexpr int16_t kSheetTextFrame = 1;
constexpr int16_t kSheetRectangle = 1;
constexpr int16_t kSheetTextTool = 2;
constexpr int16_t kSheetDunkaCustomer = 4;
const char16_t *const kContextWord = u"Context";

uint32_t SheetListFlags(bool dunka) {
    constexpr uint32_t kCommon = (1u << 0) | (1u << 6) | (1u << 17) | (1u << 21) | (1u << 23) | (1u << 24);
    return kCommon | (dunka ? (1u << 1) | (1u << 7) | (1u << 8) : (1u << 1) | (1u << 2));
}

ZTWString SheetHeading(int16_t sheetType) {
    ZTWString heading(u"Placeholder template");
    heading += u" / ";
    heading += sheetType == kProjectTypeSheet ? u"Project type" : u"Template";
    heading += u"\r";
    return heading;
}

ZTWString SheetFieldName(const ZTWString &displayName) {
    const int32_t word = displayName.Find(kContextWord);
    if (word < 0)
        return displayName;
    int32_t comma = -1;
    for (int32_t i = word - 3; i >= 0; --i)
        if (displayName.GetText()[i] == u',') {
            comma = i;
            break;
        }
    if (comma < 0)
        return displayName;
    ZTWString name = displayName;
    name.Delete(comma, word + 7 - comma);
    return name;
}

int32_t PutSheet(IModFieldUI &putter, IModField &fields, const IxUIDRef &document, int16_t sheetType,
                 int32_t elementType, int32_t articleType, bool dunka, IxUIDRef *sheet) {
    if (document.IsNull())
        return 0;
    IxLayObjErrHandler *errors = GetLayObjErrHandler(document);
    const QuietWhileUnattended quiet(errors);
    IxBox frame;
    const ZTRealRect bounds(0.0, 0.0, kSheetWidth, kSheetHeight);
    if (const int32_t rc = frame.SetShape(bounds, kSheetTextFrame, kSheetRectangle))
        return rc;
    PlhFormatSlug slug(sheetType);
    if (const int32_t rc = frame.SetSlug(slug))
        return rc;
    const ZTWString heading = SheetHeading(sheetType);
    IxStory text;
    if (const int32_t rc = text.AppendText(heading))
        return rc;
    IxLayObj layout;
    if (const int32_t rc = layout.AddFrame(frame, text))
        return rc;
    IxUIDRefList created;
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(document, layout, 0, 0, ZTRealPoint(0.0, 0.0), nullptr, errors, nullptr, created))
        return rc;
    if (created.GetCount() != 1 || !created.GetAt(0))
        return 0;
    if (sheet)
        *sheet = *created.GetAt(0);
    // The text tool edits the sheet the user sees selected.
    ZTDiscard(IxLayoutUtils::SetSelection(created), "the tool switch asks for a selected frame");
    if ((IxLayoutUtils::GetActiveToolKinds() & kSheetTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kSheetTextTool), "the tool the user had is not needed back");
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(*created.GetAt(0), story, start, end, length))
        return rc;
    if (story.IsNull())
        return 0;
    LBArray64 listed;
    if (const int32_t rc = fields.ListFields(document, listed, SheetListFlags(dunka), 1, elementType, articleType, 0,
                                              0, 0, 0))
        return rc;
    int32_t caret = heading.GetLength();
    for (int32_t i = 0; i < listed.GetCount(); ++i) {
        ZTWString line(u"\r");
        if (const ZTWString *name = listed.GetTextAt(i))
            line += SheetFieldName(*name);
        line += u"\t";
        if (const int32_t rc = IxTextUtils::InsertText(story, caret, line))
            return rc;
        caret += line.GetLength();
        // The blank after the placeholder keeps the next line's return out of its mark.
        if (const int32_t rc = IxTextUtils::InsertText(story, caret, ZTWString(u" ")))
            return rc;
        if (const int32_t rc = IxTextUtils::SetTextSelection(story, caret, caret))
            return rc;
        if (const int32_t rc = putter.PutField(document, static_cast<uint64_t>(listed.GetKeyAt(i)), 0, 0, 0, nullptr))
            return rc;
        IxUIDRef atFrame, atStory;
        int32_t selStart = 0, selEnd = 0, selLength = 0;
        if (IxTextUtils::GetTextSelection(atFrame, atStory, selStart, selEnd, selLength) == 0)
            return 0;
        // Past the blank, at the end of the line.
        caret = selEnd + 1;
    }
    return 0;
}

} // namespace placeholder_sheets

int32_t ModFieldUI::PutAllPlaceholders(const IxUIDRef &document, int16_t sheetType, int32_t elementType,
                                       int32_t articleType, IxUIDRef *sheet) {
    IModField *fields = Fields();
    if (!fields)
        return 0;
    DataModelFactory *factory = fields->GetSessionFactory();
    const bool dunka = factory && CentralConfig(factory).IsCustomer(placeholder_sheets::kSheetDunkaCustomer);
    return placeholder_sheets::PutSheet(*this, *fields, document, sheetType, elementType, articleType, dunka, sheet);
}

int32_t ModFieldUI::ReadPlaceholdersFromDoc(const IxUIDRef &document) {
    IModField *fields = Fields();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!fields || !routines.loadVgbOfObject)
        return 0;
    DataModelFactory *factory = fields->GetSessionFactory();
    DocTemplate *docTemplate = routines.loadVgbOfObject(factory, document);
    IxUIDRefList selected;
    if (!docTemplate || IxDocUtils::GetSelectedItems(selected) == 0 || selected.GetCount() != 1)
        return 0;
    PlhFormatSlug slug;
    if (IxSlugUtils::GetSlug(*selected.GetAt(0), slug) != 1)
        return 0;
    ZTObjArr rows;
    LBArray64 names;
    if (const int32_t rc = fields->CollectPlaceholderFormats(document, selected, docTemplate->GetData().vgbkeyi, 0,
                                                             rows, names))
        return rc;
    DlgCompTemplate dialog(factory);
    dialog.SetMode(kCompTemplateEditorFormats);
    dialog.GetVariantType() = docTemplate->GetKvtKey();
    if (const int32_t rc = dialog.SetPlaceholderFormats(rows, names))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (!dialog.IsConfirmed())
        return 0;
    // Without a component template the format tab leaves storing the formats to its caller.
    ZTObjArr edited;
    if (const int32_t rc = dialog.GetPlaceholderFormats(edited))
        return rc;
    PlhFormatMgr formats(factory);
    for (int32_t i = 0; i < edited.GetCount(); ++i) {
        const auto *row = dynamic_cast<const plfData *>(edited.GetAt(i));
        if (!row)
            continue;
        const plfKeyObj key(row->plfmtys, row->plfmaskeyi, row->plftyps, row->plfftykeyi);
        const int32_t rc =
            formats.GetPlhFormat(key, 0) ? formats.UpdatePlhFormat(key, *row) : formats.SetPlhFormat(key, *row);
        if (rc)
            return rc;
    }
    return IxDocUtils::SaveDocument(document);
}
