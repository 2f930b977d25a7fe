// The debug palette's document opening by keys, the placeholder conversion, the image placing and
// the layout utilities on the selection.
#include "modules/debug/PalDebug.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModField.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "modules/pictures/PictFunctions.h"

#include <cstdlib>

namespace pal_debug_open {

// A field of decimal digits (an optional sign first); the number, or false.
bool DecimalField(const ZTWString &field, int32_t &value) {
    const char16_t *text = field.GetText();
    // Null and empty text are both refused here, so text[0] can be read below. On every false
    // return the caller's value stays as it was.
    if (!text || !*text)
        return false;
    int64_t number = 0;
    int32_t sign = 1, i = 0;
    // A sign moves i to 1, so the digits are read behind it: "-12" gives sign -1, then 1, then 12,
    // and the value -12.
    if (text[0] == u'-' || text[0] == u'+')
        sign = text[i++] == u'-' ? -1 : 1;
    // A sign with nothing behind it is not a number.
    if (!text[i])
        return false;
    for (; text[i]; ++i) {
        if (text[i] < u'0' || text[i] > u'9' || number > 0x7FFFFFFF)
            return false;
        number = number * 10 + (text[i] - u'0');
    }
    value = static_cast<int32_t>(sign * number);
    return true;
}

// The one selected page item, or false.
bool OneSelectedItem(IxUIDRef &item) {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    if (items.GetCount() != 1 || !items.GetAt(0))
        return false;
    item = *items.GetAt(0);
    return true;
}

} // namespace pal_debug_open

using namespace pal_debug_open;

// The palette's text must be two numbers with one slash between them: "123/45" asks for document
// 123 in variant 45. Anything else ends the action with 0 and opens nothing.
int32_t PalDebug::OpenDocumentByKeys() {
    const ZTWString text = ReadOutput();
    if (text.GetFieldCount(u'/') != 2)
        return 0;
    int32_t document = 0, variant = 0;
    if (!DecimalField(text.GetField(0, u'/'), document) || !DecimalField(text.GetField(1, u'/'), variant))
        return 0;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    ModDokuUIPtr documents;
    if (!factory || !documents)
        return 0;
    DocParam param;
    param._nAction = 4;
    param._nDokKey = document;
    // The one variant number typed serves as all three variant keys of the open call.
    param._nKavKey = param._nContentKavKey = param._nAquKavKey = variant;
    dvfData file;
    // The file record is loaded first because the open call also needs its dvfkeyi. A load error
    // is returned as it is, and nothing is opened.
    if (const int32_t rc = ClientDvfMgr(factory).LoadByDocument(dokKeyObj(document, variant), file))
        return rc;
    param._nDvfKey = file.dvfkeyi;
    return documents->OpenDocument(param);
}

int32_t PalDebug::ConvertDocPlaceholders() {
    IxUIDRef front;
    ModFieldPtr fields;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || !fields)
        return 0;
    ZTDiscard(fields->BlankDocumentMarks(front), "the conversion shows its own first failure");
    return 0;
}

int32_t PalDebug::SetImagePath() {
    IxUIDRef item;
    if (OneSelectedItem(item))
        ZTDiscard(IxLayObjUtils::GetHostClass(item), "the action only asks");
    return 0;
}

// Needs exactly one selected item with a nonzero host class; otherwise it ends with 0 before the
// file dialog appears.
int32_t PalDebug::InstallImage() {
    IxUIDRef item;
    if (!OneSelectedItem(item) || !IxLayObjUtils::GetHostClass(item))
        return 0;
    ZTWPath path;
    // Cancelling the dialog counts as a normal end and gives 0; any other code goes back to the
    // caller.
    if (const int32_t rc = IxFileUtils::ChooseFileToOpen(path, 1))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    return PictInstallImage(item, path, 0, 1, 0);
}

int32_t PalDebug::RemoveSelectedBoxes() {
    IxUIDRefList items;
    ZTDiscard(IxDocUtils::GetSelectedItems(items), "1 only says something is selected; the list is what");
    return items.GetCount() > 0 ? IxLayObjUtils::RemoveItems(items) : 0;
}

int32_t PalDebug::ShowStoryBoxes() {
    // A frame whose story the story-of-frame query names, under the text tool.
    IxUIDRef item, story;
    int32_t start = 0, end = 0, length = 0;
    // The tests run from left to right: the story is queried only once there is a single item and
    // the text tool is active.
    if (!OneSelectedItem(item) || !IxLayoutUtils::IsToolActive(2) ||
        IxTextUtils::GetStoryOfFrame(item, story, start, end, length) != 0 || story.IsNull()) {
        // The output is set to empty text, so that no count is shown for a selection that does not
        // qualify.
        SetOutput(ZTWString());
        return 0;
    }
    // From the start to the end inclusive: a caret looks at the character after it.
    IxUIDRefList boxes;
    // The call's result is dropped, so a range without inline items still reports "0 anchored
    // boxes".
    ZTDiscard(IxLayObjUtils::GetInlineItems(story, start, end, boxes, 0), "the count says what was found");
    ZTWString text;
    text.Format(u"%d anchored boxes", static_cast<int>(boxes.GetCount()));
    SetOutput(text);
    return 0;
}
