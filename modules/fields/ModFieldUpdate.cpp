// The field module's side of the placeholder updates: the rights that bound an update, its start
// as one command, blank marks for documents that leave the system and the check-log entries of
// the update.
#include "modules/fields/ModField.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/fields/PlaceholderCheckEntry.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/PlhMark.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/CmdUpdateFields.h"

#include <new>

namespace mod_field_update {

// The translated word of an entry's object text.
ZTWString ElementWordText() {
    // An empty lookup falls back to the fixed word, so the object text built from it still has a
    // word before the quoted element name.
    ZTWString text = GetTextById(0x6004C);
    return text.IsEmpty() ? ZTWString(u"Element") : text;
}

// ShowWhenOpenOrSave: on unless one of the words that turn it off.
bool IsOffWord(const ZTWString &value) {
    // Compared on a lowered copy, so "NO", "No" and "no" all switch the log off. Any other text,
    // an empty one included, counts as on.
    ZTWString lower = value;
    lower.MakeLower();
    return lower == ZTWString(u"0") || lower == ZTWString(u"n") || lower == ZTWString(u"no") ||
           lower == ZTWString(u"nein");
}

// Puts a default-built mark over the range of each mark found from the start of the story onwards.
// Running out of marks is the normal end and gives 0; a failing CreateMark ends the walk with its
// code, and the marks already replaced stay replaced.
int32_t BlankStoryMarks(const IxUIDRef &story) {
    int32_t position = 0;
    for (;;) {
        PlhMark mark;
        int32_t start = 0, end = 0, error = 0;
        // A hit that begins before the search position would send the walk backwards, so it ends
        // the loop just as no hit does.
        if (!IxMarkTextUtils::FindNextMark(story, position, start, end, mark, error) || start < position)
            return 0;
        PlhMark blank;
        if (const int32_t rc = IxMarkTextUtils::CreateMark(story, start, end - start, blank))
            return rc;
        // The next search has to begin beyond this mark, or the new blank one would be found
        // again. A mark over 4 to 9 continues at 9; an empty one at 7 continues at 8, because its
        // end alone would not move the position.
        position = end > start ? end : start + 1;
    }
}

} // namespace mod_field_update

using namespace mod_field_update;

// Fills the four flags with 1 or 0. A document without a document object, or a slot without the
// lookup routine, keeps the defaults set first: full right to update and no restriction.
void ModField::GetDocumentRights(const IxUIDRef &document, int32_t &mayUpdate, int32_t &restricted1,
                                 int32_t &restricted2, int32_t &fourth) {
    mayUpdate = 1;
    restricted1 = restricted2 = fourth = 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *documentObject = routines.getDocDbContext ? routines.getDocDbContext(Factory(), document) : nullptr;
    if (!documentObject)
        return;
    DocumentRightsMgr rights(Factory());
    const dokKeyObj key = documentObject->GetDokKey();
    mayUpdate = rights.MayUpdatePlaceHolders(key, nullptr) ? 1 : 0;
    restricted1 = rights.MayRestrictedUpdatePlaceHolders(key, nullptr) ? 1 : 0;
    restricted2 = rights.MayRestrictedUpdatePlaceHolders2(key, nullptr) ? 1 : 0;
    fourth = rights.MayUpdatePlaceHolders2(key, nullptr) ? 1 : 0;
}

// Passes no counts, so the caller learns only the return code; the last two arguments are left to
// their defaults.
int32_t ModField::StartUpdateFields(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate,
                                    const IxUIDRefList &pageItems, int32_t report, int32_t pageBase) {
    return StartUpdateFieldsCounting(document, documentObject, docTemplate, pageItems, report, pageBase, nullptr);
}

// Takes the same path and the same rights check as the normal start, but hands 0 as the plain
// argument on to ProcessCommand, with report and page base at 0.
int32_t ModField::UpdateFieldsOutsideUndo(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate,
                                          const IxUIDRefList &pageItems) {
    return StartUpdateFieldsCounting(document, documentObject, docTemplate, pageItems, 0, 0, nullptr, 0);
}

// The common route of all starts: ask the rights, build the command, hand it over. A result of 0
// does not prove that an update ran, because missing rights also give 0 and leave the counts as
// the caller set them.
int32_t ModField::StartUpdateFieldsCounting(const IxUIDRef &document, Document *documentObject,
                                            DocTemplate *docTemplate, const IxUIDRefList &pageItems, int32_t report,
                                            int32_t pageBase, FieldUpdateCounts *counts, int16_t plain,
                                            FieldUpdateProgress *progress) {
    int32_t mayUpdate = 0, restricted1 = 0, restricted2 = 0, fourth = 0;
    GetDocumentRights(document, mayUpdate, restricted1, restricted2, fourth);
    // The fourth flag is not enough by itself: with 0, 0, 0 and 1 no command is made.
    if (!mayUpdate && !restricted1 && !restricted2)
        return 0;
    // The full right overrides the limits. Rights of 1, 1, 0, 1 become filters 0, 0, 0, while 0,
    // 1, 0, 1 reach the command as 1, 0, 1.
    if (mayUpdate)
        restricted1 = restricted2 = fourth = 0;
    auto *command = new (std::nothrow) CmdUpdateFields(this);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(document, documentObject, docTemplate);
    command->SetUpdateFilters(restricted1, restricted2, fourth);
    command->SetReport(report);
    command->SetPageBase(pageBase);
    command->SetCountsOut(counts);
    command->SetProgress(progress);
    // The page items are the one setting that can fail. The command has not been handed over yet,
    // so it must be deleted here.
    if (const int32_t rc = command->SetPageItems(pageItems)) {
        delete command;
        return rc;
    }
    // From here the command belongs to the command path, which deletes it when it cannot run it.
    return IxCmdUtils::ProcessCommand(document, command, plain);
}

// Works on the whole story behind the frame, not just on the part the frame shows: start, end and
// length are fetched only because the lookups return them.
int32_t ModField::BlankFrameMarks(const IxUIDRef &pageItem) {
    IxUIDRef story, storyEx;
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(IxTextUtils::GetStoryOfFrame(pageItem, story, start, end, length),
              "a page item without text leaves the story empty");
    if (!story.IsNull())
        if (const int32_t rc = BlankStoryMarks(story))
            return rc;
    // The second lookup can name another story for the same page item. Comparing the two keeps a
    // story that both lookups return from being walked twice.
    if (IxTextUtils::GetStoryOfFrameEx(pageItem, storyEx, start, end, length) && !storyEx.IsNull() && storyEx != story)
        return BlankStoryMarks(storyEx);
    return 0;
}

// Collects the frames first and then blanks them one by one. The first error stops the loop, and
// frames done before it keep their blank marks.
int32_t ModField::BlankDocumentMarks(const IxUIDRef &document) {
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1);
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = BlankFrameMarks(*frames.GetAt(i));
    // The error is shown here and also returned, so a caller that alerts on the result would show
    // it a second time.
    if (rc)
        IxErrorAlert(rc);
    return rc;
}

// Adds one event to the check log. A result of 0 also covers the cases where nothing is logged: no
// document object, a document key of 0, or a log switched off in the configuration.
int32_t ModField::LogPlaceholderEvent(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                      int32_t position, const ZTWString &message, int32_t always) {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *documentObject = routines.getDocDbContext ? routines.getDocDbContext(Factory(), document) : nullptr;
    if (!documentObject || documentObject->GetDokKeyValue() == 0)
        return 0;
    // A nonzero always skips the configuration altogether, so neither the off switch nor an error
    // in reading the section can hold the entry back.
    if (!always) {
        ZTWConfig *central = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(Factory()).GetSection("VESK", central, 0))
            return rc;
        // No section and no error leaves the log on, the same as a missing key, which reads as
        // "1".
        if (central) {
            central->SetSectionA("DocumentCheck", 0);
            ZTWString value;
            ZTDiscard(central->GetString(ZTWString(u"ShowWhenOpenOrSave"), value, u"1"),
                      "a missing key keeps the check log on");
            if (IsOffWord(value))
                return 0;
        }
    }
    DocTemplate *docTemplate = documentObject->GetTemplate();
    // A document without a template is logged under template number 0.
    auto *entry = new (std::nothrow)
        PlaceholderCheckEntry(documentObject->GetDvfKey().dvfkeyi, docTemplate ? docTemplate->GetKey().vgbkeyi : 0,
                              PlaceholderCheckEntry::kPlaceholderEvent, ZTWString(u"Placeholder"), message);
    if (!entry)
        return ZTErr::ALLOCERR;
    entry->pageItem = pageItem;
    // The component and element of the position name the entry when both can be read.
    PlhContextResolver resolver(Factory(), this, nullptr, 0);
    resolver.SetDocument(document, documentObject, docTemplate);
    resolver.SetTextContext(pageItem, IxUIDRef(), story, position, nullptr);
    proKeyObj elementKey;
    komKeyObj componentKey;
    resolver.GetElementKey(elementKey);
    resolver.GetComponentKey(componentKey);
    // A key number of 0 means there is nothing to look up, so the managers are asked only for keys
    // that were resolved.
    const LComponent *component =
        componentKey.komkeyi ? ClientComponentMgr(Factory()).FindComponent(componentKey, 0) : nullptr;
    const Element *element = elementKey.prokeyi ? ClientElementMgr(Factory()).FindElement(elementKey, 0) : nullptr;
    // Component and element are set together or not at all. With just one of them the entry still
    // goes to the log, carrying its page item and message.
    if (component && element) {
        entry->component = componentKey.komkeyi;
        entry->element = elementKey.prokeyi;
        entry->componentKey = componentKey;
        entry->elementKey = elementKey;
        // For a component named Drill and an element named X1 the pieces join to: Drill (Element
        // 'X1' ), with the translated word in place of Element.
        entry->objectText = component->GetName();
        entry->objectText.Append(u" (");
        entry->objectText.Append(ElementWordText());
        entry->objectText.Append(u" '");
        entry->objectText.Append(element->GetData().probezc);
        entry->objectText.Append(u"' )");
    }
    LongKeyObj key;
    const int32_t rc = LogMgr(Factory()).AddLogEntry(entry, key);
    if (rc)
        delete entry; // the store did not take it: it is still ours
    return rc;
}
