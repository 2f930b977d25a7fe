/*
 * Keeps the correction marks of a document in step with the stored corrections. A typical request
 * finds its Document, collects korKeyObj keys through CorrectionMgr, gives them to a layout
 * command and passes that to Run; changes to corrections are announced with kCorrectionsChanged.
 * Three switches are shared by these paths and kept in the INI: marks shown, completed ones shown,
 * numbers shown. A new correction is stored before it is marked, because the mark in the document
 * carries the key that the store gives out.
 */
#include "modules/corrections/ModCorr.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/core/MessageIds.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/corrections/CmdPutCorrIntoDoc.h"
#include "modules/corrections/CorrectionCommands.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "modules/corrections/CorrectionScaner.h"
#include "modules/corrections/DlgCorrect.h"
#include "modules/corrections/ModCorrDocEventReceiver.h"
#include "modules/corrections/ModCorrMsgEventReceiver.h"
#include "modules/corrections/ModCorrToolEventReceiver.h"
#include "modules/corrections/PalCorrect.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/container/ZTObjHashTable.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxToolEventManager.h"
#include "modules/templates/UniqueName.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/DataBaseMgr.h"

#include <new>

namespace {

constexpr int32_t kDeletedState = 4;

bool AsksRule(const ZTObjArr &ruleIds, int32_t rule) {
    for (int32_t i = 0; i < ruleIds.GetCount(); ++i)
        if (const auto *id = dynamic_cast<const crmKeyObj *>(ruleIds.GetAt(i)); id && id->crmkeyi == rule)
            return true;
    return false;
}

// A new page mark's row for the document: a title its corrections do not use yet, the document's
// status, the symbol, the user and the server's time.
int32_t FillNewPageMark(DataModelFactory *factory, const Document &known, const LBArray2 &titles, int16_t symbol,
                        korData &row) {
    ZTWString title;
    row.korbezc = MakeUniqueName(title, titles, ZTWString(ModCorr::kNewTitle), 80);
    // CheckDocument compares korobjkeyi with this same key, so the check finds the mark again. For
    // a component, CreateTextCorrection replaces it and kortyps afterwards.
    row.korobjkeyi = known.GetDvaKeyValue();
    row.kortyps = Correction::kPageMark;
    row.korstakeys = known.GetStatus();
    row.korsyms = symbol;
    DataBaseMgr(factory).GetUserName(row.korbnac);
    return DataBaseMgr(factory).GetServerDateTime(row.kordatd);
}

// The titles of the element's corrections, as the document's are listed for a page document.
int32_t ElementCorrectionTitles(CorrectionMgr &corrections, const proKeyObj &element, LBArray2 &titles) {
    ZTObjArr keys;
    if (const int32_t rc = corrections.GetElementCorrections(element, keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i)))
            if (const Correction *correction = corrections.GetCorrection(*key))
                if (const int32_t rc = titles.Add(correction->GetData().korbezc, key->korkeyi))
                    return rc;
    return 0;
}

} // namespace

void ModCorr::LoadWindowSettings(ConfigW &ini) {
    // The section has to be chosen before the reads, and it stays set on the ConfigW after the
    // return. Without stored values completed marks are off, while numbers and marks are on.
    ini.m_section = "PalCorrect";
    ZTDiscard(ini.GetBool("ShowCompletedCorrections", showCompletedCorrections, 0), "a missing key keeps the default");
    ZTDiscard(ini.GetBool("ShowNumbersOfCorrections", showNumbersOfCorrections, 1), "a missing key keeps the default");
    ZTDiscard(ini.GetBool("ShowCorrections", showCorrections, 1), "a missing key keeps the default");
}

void ModCorr::SaveWindowSettings(ConfigW &ini) {
    ini.m_section = "PalCorrect";
    ZTDiscard(ini.SetBool("ShowCompletedCorrections", showCompletedCorrections), "an unwritable INI keeps the old");
    ZTDiscard(ini.SetBool("ShowNumbersOfCorrections", showNumbersOfCorrections), "an unwritable INI keeps the old");
    ZTDiscard(ini.SetBool("ShowCorrections", showCorrections), "an unwritable INI keeps the old");
}

ModCorr::ModCorr(DataModelFactory *factory) : ModVeskLayoutBase(kModuleId), m_factory(factory) {}

ModCorr::~ModCorr() = default;

int32_t ModCorr::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalCorrect(*app, this);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without an impl is owned by the module. One with an impl is not put into
    // m_ownPalette, so GetPalette has to ask whether it still exists.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

// A palette the module owns is returned as it is. Otherwise the stored pointer is handed out only
// while the window manager lists it, since the window may be gone by then; callers must test for
// null.
PalCorrect *ModCorr::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModCorr::Init() {
    // The receivers of the module's rows in its module.list, in their order.
    return CreateListedReceivers();
}

int32_t ModCorr::ReadConfiguration() {
    if (ConfigW *ini = GetApp() ? GetApp()->GetConfig() : nullptr)
        LoadWindowSettings(*ini);
    if (PalCorrect *palette = GetPalette())
        palette->Refresh(0);
    return 0;
}

void ModCorr::Logout() {
    if (ConfigW *ini = GetApp() ? GetApp()->GetConfig() : nullptr)
        SaveWindowSettings(*ini);
}

// The factory from the constructor wins over the application's. The result is null when there is
// neither, which DocumentOf tests for.
DataModelFactory *ModCorr::Factory() const {
    if (m_factory)
        return m_factory;
    return GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
}

// Callers pass the result of a nothrow new straight in, so null is reported here as an allocation
// failure. Once Run has the command, no caller touches it again; a command that does not get this
// far is deleted by the method that holds it.
int32_t ModCorr::Run(const IxUIDRef &document, IxCommand *command, int16_t undo) {
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetUndoable(0);
    command->SetTarget(document);
    return IxCmdUtils::ProcessCommand(document, command, undo);
}

template <class Command> int32_t ModCorr::RunOnKeys(const IxUIDRef &document, Command *command, const ZTObjArr &keys) {
    if (!command)
        return ZTErr::ALLOCERR;
    if (command->SetKeys(keys) != 0) {
        delete command;
        return ZTErr::ALLOCERR;
    }
    if (const int32_t rc = Run(document, command))
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
}

// Null when no lookup routine is registered, there is no factory or the lookup finds nothing, so
// callers test it.
Document *ModCorr::DocumentOf(const IxUIDRef &document) const {
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    return routines.getDocDbContext && factory ? routines.getDocDbContext(factory, document) : nullptr;
}

// True means there are completed marks to add or remove: marks are switched on, the document has a
// variant file, and the query succeeded with at least one key. After false, known may be null.
bool ModCorr::ShownDoneCorrections(const IxUIDRef &document, Document *&known, ZTObjArr &done) const {
    known = DocumentOf(document);
    if (!showCorrections || !known || known->GetDvfKey().dvfkeyi == 0)
        return false;
    return CorrectionMgr(Factory()).GetDocumentDoneCorrections(known->GetDvfKey(), done) == 0 && done.GetCount() > 0;
}

// A completed correction is dropped first if those are hidden. Then the variant decides: for
// variant 7, rows with korvarkeyi 0 or 7 are drawn and one with 8 is not.
bool ModCorr::IsDrawn(const Correction &correction, int32_t showCompleted, int32_t variant) {
    if (!showCompleted && correction.IsDone())
        return false;
    const int32_t limitedTo = correction.GetData().korvarkeyi;
    return limitedTo == 0 || limitedTo == variant;
}

int32_t ModCorr::ShowCorrections(const IxUIDRef &document) {
    if (showCorrections)
        return 0;
    showCorrections = 1;
    return PutMarks(document, 0);
}

int32_t ModCorr::HideCorrections(const IxUIDRef &document) {
    if (!showCorrections)
        return 0;
    showCorrections = 0;
    // The save command runs while the marks are still in the document; after a failed save they
    // are not removed.
    if (Document *known = DocumentOf(document))
        if (const int32_t rc = Run(document, new (std::nothrow) CmdSaveAllCorr(Factory(), known)))
            return rc;
    return RemoveMarks(document);
}

int32_t ModCorr::ShowCompleted(const IxUIDRef &document) {
    if (showCompletedCorrections)
        return 0;
    // Set before the early return below, so the choice counts even where the document has no
    // completed correction to draw.
    showCompletedCorrections = 1;
    Document *known = nullptr;
    ZTObjArr done;
    if (!ShownDoneCorrections(document, known, done))
        return 0;
    auto *command = new (std::nothrow) CmdPutCorrIntoDoc(Factory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetFile(known->GetDvfKey());
    command->SetShowNumbers(showNumbersOfCorrections);
    return RunOnKeys(document, command, done);
}

int32_t ModCorr::HideCompleted(const IxUIDRef &document) {
    if (!showCompletedCorrections)
        return 0;
    showCompletedCorrections = 0;
    Document *known = nullptr;
    ZTObjArr done;
    if (!ShownDoneCorrections(document, known, done))
        return 0;
    return RunOnKeys(document, new (std::nothrow) CmdDeleteCorrFromDoc(Factory()), done);
}

int32_t ModCorr::SetShowNumbers(const IxUIDRef &document, int32_t show) {
    showNumbersOfCorrections = show ? 1 : 0;
    Document *known = DocumentOf(document);
    return known ? Run(document, new (std::nothrow) CmdSaveAllCorr(Factory(), known)) : 0;
}

int32_t ModCorr::PutMarks(const IxUIDRef &document, int32_t afterSave) {
    Document *known = DocumentOf(document);
    if (!known || known->GetDvfKey().dvfkeyi == 0)
        return 0;
    // The document's own key goes before its variant's: own 5 and variant 12 give 5, own 0 and
    // variant 12 give 12. IsDrawn compares the corrections limited to a variant with the result.
    const int32_t variant = known->GetKavKeyValue() != 0 ? known->GetKavKeyValue() : known->GetVariantKavKeyValue();
    if (known->GetVariantKavKeyValue() == 0)
        return 0;
    CorrectionMgr corrections(Factory());
    ZTObjArr keys;
    if (const int32_t rc = corrections.GetDocumentCorrections(known->GetDvfKey(), keys))
        return rc;
    // Runs backwards because DeleteAt moves the later entries down: removing entry 2 brings entry
    // 3 to place 2, which has been looked at already. A key whose correction is not found stays in
    // the list.
    for (int32_t i = keys.GetCount() - 1; i >= 0; --i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        const Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
        if (correction && !IsDrawn(*correction, showCompletedCorrections, variant))
            keys.DeleteAt(i);
    }
    auto *command = new (std::nothrow) CmdPutCorrIntoDoc(Factory());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetFile(known->GetDvfKey());
    command->SetShowNumbers(showNumbersOfCorrections);
    command->SetProgress(GetApp() ? GetApp()->GetProgressNotifier() : nullptr);
    if (command->SetKeys(keys) != 0) {
        delete command;
        return ZTErr::ALLOCERR;
    }
    return Run(document, command, afterSave ? 0 : 1);
}

// Draws one mark without looking at the switch for completed ones; ToggleDone and EditCorrection
// decide that beforehand. The variant file comes from the document's slug, and a document without
// one gets no mark.
int32_t ModCorr::PutMark(const IxUIDRef &document, const korKeyObj &key) {
    dvfKeyObj file;
    if (!ReadDvfKeyFromDokSlug(document, file) || file.dvfkeyi == 0)
        return 0;
    auto *command = new (std::nothrow) CmdPutCorrIntoDoc(Factory());
    if (!command)
        return ZTErr::ALLOCERR;
    ZTObjArr keys;
    command->SetFile(file);
    command->SetShowNumbers(showNumbersOfCorrections);
    if (keys.Add(key) != 0 || command->SetKeys(keys) != 0) {
        delete command;
        return ZTErr::ALLOCERR;
    }
    return Run(document, command);
}

int32_t ModCorr::ToggleDone(const IxUIDRef &document, const ZTObjArr &keys) {
    CorrectionMgr corrections(Factory());
    int32_t rc = 0;
    // Stops at the first error; corrections toggled before it keep their new state.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        Correction *correction = corrections.GetCorrection(*key);
        // The correction is no longer found, so its leftover mark is taken out of the document and
        // nothing is toggled.
        if (!correction) {
            rc = RemoveMark(document, *key);
            continue;
        }
        // The state changes first, so that a mark drawn again shows it: in the colour of an open
        // correction, or faint for a done one when done ones stay shown.
        const bool nowDone = correction->IsDone() == 0;
        if ((rc = correction->SetDone(nowDone ? 1 : 0)) != 0)
            continue;
        // With completed ones hidden, completing a correction removes its mark. In the other cases
        // the mark is drawn again: reopened, or completed while completed ones are shown.
        rc = nowDone && !showCompletedCorrections ? RemoveMark(document, *key) : PutMark(document, *key);
    }
    if (rc != 0)
        return rc;
    // RemoveMark posts this message itself but PutMark does not, so this post is needed for marks
    // that were drawn again.
    return IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
}

int32_t ModCorr::RemoveMarks(const IxUIDRef &document) {
    dvfKeyObj file;
    if (!ReadDvfKeyFromDokSlug(document, file) || file.dvfkeyi == 0)
        return 0;
    return Run(document, new (std::nothrow) CmdDeleteAllCorrFromDoc);
}

int32_t ModCorr::StoreMarksForSave(const IxUIDRef &document, Document *known) {
    if (!known)
        return 0;
    // Saving has to come first, because the second command takes the marks out of the document. If
    // saving fails, the marks stay.
    if (const int32_t rc = Run(document, new (std::nothrow) CmdSaveAllCorr(Factory(), known)))
        return rc;
    return Run(document, new (std::nothrow) CmdDeleteAllCorrFromDoc);
}

// Either kind of mark is enough. The texts are scanned only when no box was found, and a scan that
// fails counts as finding none.
bool ModCorr::HasMarks(const IxUIDRef &document) {
    ZTObjHashTable boxes;
    CorrectionScaner boxScan(&boxes, 0, 0, 0);
    if (boxScan.ScanDocument(document) == 0 && boxes.FirstEntry())
        return true;
    ZTObjHashTable texts;
    TextCorrectionScaner textScan(&texts, 0, 0, 0);
    return textScan.ScanDocument(document) == 0 && texts.FirstEntry();
}

int32_t ModCorr::SelectCorrection(const IxUIDRef &document, const korKeyObj &key) {
    if (!DocumentOf(document))
        return 0;
    return Run(document, new (std::nothrow) CmdSelectCorr(Factory(), key));
}

void ModCorr::SelectInPalette(const korKeyObj &key) {
    PalCorrect *palette = GetPalette();
    ZTObjArr keys;
    if (palette && keys.Add(key) == 0)
        palette->SyncSelection(keys);
}

// Takes the mark out of the document and does not delete the stored correction, which is why
// DeleteCorrections deletes the row as a separate step. Posts the change itself.
int32_t ModCorr::RemoveMark(const IxUIDRef &document, const korKeyObj &key) {
    auto *command = new (std::nothrow) CmdDeleteCorrFromDoc(Factory());
    if (!command)
        return ZTErr::ALLOCERR;
    ZTObjArr keys;
    if (const int32_t rc = keys.Add(key); rc != 0 || (rc == 0 && command->SetKeys(keys) != 0)) {
        delete command;
        return ZTErr::ALLOCERR;
    }
    if (const int32_t rc = Run(document, command))
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
}

// Writes one log entry per open correction and hands the entries' keys back in results. A caller
// that did not ask for this rule, or a document without a variant file, gets 0 and no entries.
int32_t ModCorr::CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) {
    if (!AsksRule(ruleIds, kCheckRule))
        return 0;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *checked = routines.getDocDbContext && factory ? routines.getDocDbContext(factory, document) : nullptr;
    if (!checked || checked->GetDvfKey().dvfkeyi == 0)
        return 0;
    const dvfKeyObj file = checked->GetDvfKey();
    const int32_t variant = checked->GetDvaKeyValue();
    CorrectionMgr corrections(factory);
    ZTObjArr keys;
    if (corrections.GetDocumentCorrections(file, keys) != 0)
        keys.Reset(0);
    int32_t result = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        const Correction *correction = key ? corrections.GetCorrection(*key) : nullptr;
        // Passed over are corrections that are not found, those of another object key, and those
        // deleted or done.
        if (!correction || correction->GetData().korobjkeyi != variant || correction->GetState() == kDeletedState ||
            correction->IsDone())
            continue;
        auto *entry = new (std::nothrow) Log(factory, file, checked->GetVgbKey());
        if (!entry) {
            result = ZTErr::ALLOCERR;
            continue;
        }
        entry->kind = LogKindCorrection;
        entry->category = kCheckCategory;
        entry->objectText = correction->GetData().korbezc;
        entry->message = kCheckMessage;
        entry->correctionKey = *key;
        LongKeyObj logKey;
        // The entry is deleted here only when AddLogEntry fails; after a success the log has it.
        if ((result = LogMgr(factory).AddLogEntry(entry, logKey)) != 0) {
            delete entry;
            continue;
        }
        ZTDiscard(results.Add(logKey), "the entry is in the log also when its key cannot be handed on");
    }
    return result;
}

// Turns a drawn page item into a page mark. The steps are nested so that full success alone
// returns from the innermost one; an error, a cancelled dialog or a document without a variant
// file reaches the end, where the drawn item is deleted.
int32_t ModCorr::CreateBoxCorrection(const IxUIDRef &document, const IxUIDRef &item, int16_t symbol) {
    int32_t rc = 0;
    Document *known = DocumentOf(document);
    if (known && known->GetDvfKey().dvfkeyi != 0) {
        const dvfKeyObj file = known->GetDvfKey();
        const int32_t variant = known->GetKavKeyValue() != 0 ? known->GetKavKeyValue() : known->GetVariantKavKeyValue();
        CorrectionMgr corrections(Factory());
        LBArray2 titles;
        korData row;
        corrgeo::ItemOnPage drawn;
        if ((rc = corrections.ListDocumentCorrectionKeys(file, titles)) == 0 &&
            (rc = ItemOnPage(item, drawn, row.korsnrs)) == 0) {
            rc = FillNewPageMark(Factory(), *known, titles, symbol, row);
            DlgCorrect dialog(Factory());
            dialog.SetData(row);
            dialog.SetVariantKey(kavKeyObj(variant));
            // rc may still hold a failure of FillNewPageMark, in which case the dialog is not
            // opened. Cancel leaves rc at 0 and so ends without an error, unless deleting the item
            // fails.
            if (rc == 0 && (rc = dialog.SetUsedTitles(titles)) == 0 && (rc = dialog.DoModal()) == 0 &&
                dialog.GetResult() == dialog.GetOkButtonId()) {
                dialog.GetData(row);
                // The geometry goes into the row after the dialog's copy is read back, since
                // GetData overwrites the whole row.
                corrgeo::DrawnGeometry(row, drawn);
                korKeyObj made;
                if ((rc = corrections.CreateCorrection(row, &made)) == 0) {
                    // The slug needs the key of the stored row, so it can be set only after
                    // CreateCorrection.
                    KorSlug slug(symbol, made.korkeyi, row.korobjkeyi, row.kortyps);
                    if ((rc = IxSlugUtils::SetSlugOnItems(item, slug)) == 0 &&
                        (rc = IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString())) == 0) {
                        showCorrections = 1;
                        // Drawn again, the document's marks replace the drawn item by the mark box.
                        if ((rc = PutMarks(document, 0)) == 0)
                            return 0;
                    }
                }
            }
        }
    }
    // An earlier error is kept; a failed deletion is reported only when nothing failed before.
    if (const int32_t deleted = IxDocUtils::DeleteItem(item); deleted != 0 && rc == 0)
        rc = deleted;
    return rc;
}

int32_t ModCorr::PutNumberBox(const IxUIDRef &document, const IxUIDRef &frame, const korData &row,
                              const ZTRealPoint &position) {
    CmdPutCorrIntoDoc command(Factory());
    command.SetTarget(document);
    command.SetShowNumbers(showNumbersOfCorrections);
    return command.PutNumberBox(document, frame, row, position);
}

int32_t ModCorr::CreateTextCorrection(const IxUIDRef &document, Document *known, const IxUIDRef &frame,
                                      const IxUIDRef &story, int32_t start, int32_t length, int16_t symbol) {
    if (start < 0)
        return 0;
    const int32_t storyLength = IxTextUtils::GetStoryLength(frame, story);
    // A selection reaching past the story is cut: in a story of 100, start 95 with length 10
    // becomes length 5. A start at or behind the end leaves nothing, and the method returns 0.
    if (start + length > storyLength)
        length = storyLength - start;
    if (length <= 0)
        return 0;
    const corrgeo::CharReader read = [&story](int32_t position, char16_t &unit) {
        ZTWString one;
        if (const int32_t rc = IxTextUtils::GetStoryText(story, position, 1, one))
            return rc;
        unit = one.GetLength() > 0 ? one.GetText()[0] : u'\0';
        return 0;
    };
    corrgeo::Range range;
    int32_t rc = 0;
    // A false result with rc still 0 ends the call without an error.
    if (!corrgeo::WidenToWords(storyLength, start, length, read, range, rc))
        return rc;
    // range.end is the last character itself: 10 to 14 makes a count of 5. The selection and the
    // component lookup take the position behind it, hence range.end + 1.
    const int32_t count = range.end - range.start + 1;
    ZTWString selected;
    if ((rc = IxTextUtils::SetTextSelection(story, range.start, range.end + 1)) != 0 ||
        (rc = IxTextUtils::GetStoryText(story, range.start, count, selected)) != 0)
        return rc;
    korData row;
    if ((rc = corrgeo::TextCorrectionTexts(selected, row)) != 0)
        return rc;
    if (!known)
        return 0;
    const dvfKeyObj file = known->GetDvfKey();
    // Without a variant file the document is an element's: the correction is its component's.
    const bool element = file.dvfkeyi == 0;
    const int32_t variant = known->GetKavKeyValue() != 0 ? known->GetKavKeyValue() : known->GetVariantKavKeyValue();
    ZTRealRect bounds;
    if ((rc = IxTextUtils::GetTextBounds(story, range.start, count, bounds)) != 0 ||
        (rc = BoundsOnPageOf(frame, bounds, row.korsnrs)) != 0)
        return rc;
    CorrectionMgr corrections(Factory());
    LBArray2 titles;
    if ((rc = element ? ElementCorrectionTitles(corrections, known->GetElementKey(), titles)
                      : corrections.ListDocumentCorrectionKeys(file, titles)) != 0)
        return rc;
    komKeyObj component;
    if (element) {
        proKeyObj holder;
        // Text outside any component gets no correction.
        if (!GetComponentOfSelection(Factory(), document, frame, holder, component, story, range.start,
                                     range.end + 1) ||
            component.komkeyi == 0)
            return 0;
    }
    // Must run before the element's values are set, since it writes the document's key and the
    // page type into korobjkeyi and kortyps.
    if ((rc = FillNewPageMark(Factory(), *known, titles, symbol, row)) != 0)
        return rc;
    if (element) {
        row.korobjkeyi = component.komkeyi;
        row.kortyps = Correction::kComponentMark;
        row.korvarkeyi = component.komkavkeyi;
    }
    DlgCorrect dialog(Factory());
    dialog.SetData(row);
    dialog.SetVariantKey(kavKeyObj(variant));
    if ((rc = dialog.SetUsedTitles(titles)) != 0 || (rc = dialog.DoModal()) != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    dialog.GetData(row);
    // A component's correction holds for the component's variant.
    if (element)
        row.korvarkeyi = component.komkavkeyi;
    // Width and height are measured from the stored corner, not from the exact one: with korpoxi
    // 10 and a right edge of 20.6, Round gets 10.6.
    row.korpoxi = corrgeo::Round(bounds.left);
    row.korpoyi = corrgeo::Round(bounds.top);
    row.korwidi = corrgeo::Round(bounds.right - row.korpoxi);
    row.korheii = corrgeo::Round(bounds.bottom - row.korpoyi);
    korKeyObj made;
    if ((rc = corrections.CreateCorrection(row, &made)) != 0)
        return rc;
    // The values the store stamped on the new row.
    if (const Correction *stored = corrections.GetCorrection(made))
        row = stored->GetData();
    // The mark takes its key from the stored row read above, so the correction has to be created
    // and read back first.
    CorrectionMark mark(row.korsyms, row.korkeyi, row.korobjkeyi, row.kortyps);
    ZTRealRect text;
    // The number box goes to the top left corner of the text, whose bounds are read again after
    // the mark is made. The first failing step ends the chain, and then no message is posted.
    if ((rc = IxMarkTextUtils::CreateMark(story, range.start, count, mark)) != 0 ||
        (rc = IxTextUtils::GetTextBounds(story, range.start, count, text)) != 0 ||
        (rc = PutNumberBox(document, frame, row, ZTRealPoint(text.left, text.top))) != 0 ||
        (rc = IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame))) != 0)
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
}

int32_t ModCorr::EditCorrection(const IxUIDRef &document, Document *known, const korKeyObj &key) {
    if (!known || known->GetDvfKey().dvfkeyi == 0)
        return 0;
    const int32_t variant = known->GetKavKeyValue() != 0 ? known->GetKavKeyValue() : known->GetVariantKavKeyValue();
    CorrectionMgr corrections(Factory());
    Correction *correction = corrections.GetCorrection(key);
    if (!correction)
        return 0;
    // Taken before UpdateCorrection so that a change of the done flag can be told afterwards.
    const int32_t wasDone = correction->IsDone();
    korData row = correction->GetData();
    DlgCorrect dialog(Factory());
    dialog.SetVariantKey(kavKeyObj(variant));
    dialog.SetData(row);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    dialog.GetData(row);
    if (const int32_t rc = corrections.UpdateCorrection(key, row))
        return rc;
    // The mark changes only when completed ones are hidden and the flag has flipped: newly done
    // removes it, reopened draws it. Otherwise the message alone goes out.
    if (!showCompletedCorrections && (row.korflfs != 0) != (wasDone != 0))
        if (const int32_t rc = row.korflfs ? RemoveMark(document, key) : PutMark(document, key))
            return rc;
    return IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
}

int32_t ModCorr::DeleteCorrections(const IxUIDRef &document, const ZTObjArr &keys) {
    // Any answer but Yes leaves marks and rows untouched.
    if (IxModalAlert(ZTWString(kDeleteQuestion), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
        return 0;
    CorrectionMgr corrections(Factory());
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        // The mark goes first; if it cannot be removed, the row is kept and the loop ends.
        if ((rc = RemoveMark(document, *key)) == 0)
            rc = corrections.DeleteCorrection(*key);
    }
    // Posted after an error too, as corrections before it may be gone already. An error of the
    // loop goes before one of posting.
    const int32_t posted = IxMsgUtils::PostMessage(MessageIds::kCorrectionsChanged, 1, ZTWString());
    return rc != 0 ? rc : posted;
}

ModVeskLayoutBase *MakeModCorr() {
    return new (std::nothrow) ModCorr;
}
