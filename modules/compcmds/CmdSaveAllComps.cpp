/*
 * Saves the components that a document's page items show, running one nested command per
 * component. SaveAllComps reads the user's rights once, collects the placed components, and for
 * each one lets Decide turn mode, exclusions and rights into the switches for content, layout and
 * placement. After a complete walk, assigned components that no page item shows are recorded as
 * removed. Do puts the element sizes after the save and then tells the palettes, so a failed or
 * cancelled save reaches neither step. The count in m_saved covers the components whose save
 * succeeded, even when the run stops early.
 */
#include "modules/compcmds/CmdSaveAllComps.h"

#include "app/contracts/DocComponent.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/domain/ProgressLevel.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTUtf8.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxSaveLayerStatus.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "datamodel/proData.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/CmdSetElemSize.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/CopyTextMarks.h"

#include <new>
#include <vector>

namespace cmd_save_all_comps {

constexpr int32_t kTitle = 25;
constexpr int32_t kNumber = 29;
// "An error occured while attempting to save (%1). Continue?"
constexpr int32_t kAskContinue = 0x6000C;
// "Save component: %ls(%d of %d)"
constexpr int32_t kTextSaving = 0x6027D;
// Index into the save options: words 0 to 6 are the exclusion switches read by Excluded, and this
// word holds the save mode that Decide and SaveAllComps read.
constexpr int32_t kModeWord = 8;

// The exclusion switch of the component's type.
bool Excluded(const komData &row, const CompSaveOptions &options) {
    // The type is not the index. Type 1 reads word 0 or 1 depending on komlf1i, type 4 is excluded
    // by its own word or by word 0, and type 7 reads word 6. A type without a case is never
    // excluded.
    switch (row.komtyps) {
    case 1:
        return options[row.komlf1i == 0 ? 0 : 1] != 0;
    case 2:
        return options[2] != 0;
    case 3:
        return options[3] != 0;
    case 4:
        return options[4] != 0 || options[0] != 0;
    case 5:
        return options[5] != 0;
    case 7:
        return options[6] != 0;
    default:
        return false;
    }
}

// The progress shown for one component: its name, its number and the number of components.
void ShowProgress(ZTNotify *progress, const ZTWString &name, int32_t number, int32_t total) {
    // A total of zero must leave here, because the percentage below divides by it.
    if (!progress || total <= 0)
        return;
    ZTWString format, text;
    GetTextById(format, kTextSaving);
    text.Format(format.GetText(), name.GetText(), static_cast<int>(number), static_cast<int>(total));
    // The percentage is worked out in 32 bits and narrowed only afterwards: component 3 of 8 gives
    // 300 / 8 = 37. Multiplying first matters, since 3 / 8 alone would be 0.
    ZTDiscard(progress->Update(ZTWStringToUTF8(text).GetText(), static_cast<int16_t>(number * 100 / total)),
              "a failed component asks whether to go on; the display's cancel is not asked here");
}

// Asks one right through a member pointer, so all five rights are read the same way. The manager's
// return value becomes the local answer and its out parameter the global one, both reduced to 0 or
// 1.
CompRightPair Ask(int32_t (IComponentRightsMgr::*right)(const dokKeyObj &, int32_t *), IComponentRightsMgr &rights,
                  const dokKeyObj &document) {
    CompRightPair pair;
    pair.local = (rights.*right)(document, &pair.global) ? 1 : 0;
    pair.global = pair.global ? 1 : 0;
    return pair;
}

// Whether to go on with the next component after one failed: the question with the error's
// message in it, Yes preselected. Unattended work logs the error and goes on.
int32_t AskContinueAfter(int32_t code) {
    // A result of 0 means unattended work is running, where a question would wait for an answer
    // nobody gives. Returning 0 tells the caller to go on.
    if (NoBatchWorkRunning(0) == 0) {
        ReportErrorOrLog(code, 0);
        return 0;
    }
    ZTWString text, message;
    GetTextById(text, kAskContinue);
    text.Replace(u"%1", GetErrorMessage(message, code).GetText(), 0);
    // Every answer other than Yes becomes CMDCANC, which SaveAllComps returns at once.
    return IxModalAlert(text, IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes ? 0 : ZTErr::CMDCANC;
}

} // namespace cmd_save_all_comps

// One granted half of one pair is enough, because which half counts is known only per component,
// in Decide.
int32_t CompSaveRights::GrantsAny() const {
    for (const CompRightPair *pair : {&text, &image, &internetText, &internetImage, &layout})
        if (pair->local || pair->global)
            return 1;
    return 0;
}

CmdSaveAllComps::CmdSaveAllComps(IModuleApp *app)
    : CompCommand(app, cmd_save_all_comps::kTitle, cmd_save_all_comps::kNumber) {}

// With force set the check in CmdSaveComp is not made at all.
int32_t CmdSaveAllComps::IsTextCompEditable(const Document &document, const komKeyObj &key, int32_t force) {
    return force || CmdSaveComp::IsTextCompEditable(document, key) ? 1 : 0;
}

CompSaveRights CmdSaveAllComps::ReadRights(DataModelFactory *factory, const Document &document) {
    using cmd_save_all_comps::Ask;
    CompSaveRights rights;
    ComponentRightsMgr manager(factory);
    const dokKeyObj key = document.GetDokKey();
    rights.text = Ask(&IComponentRightsMgr::MayModifyTextContent, manager, key);
    rights.image = Ask(&IComponentRightsMgr::MayModifyImageContent, manager, key);
    rights.internetText = Ask(&IComponentRightsMgr::MayModifyFlaggedTextContent, manager, key);
    rights.internetImage = Ask(&IComponentRightsMgr::MayModifyFlaggedImageContent, manager, key);
    rights.layout = Ask(&IComponentRightsMgr::MaySaveCompLayout, manager, key);
    return rights;
}

// Modes 2 to 4 decide by the exclusion switches alone; any other mode decides by the rights. The
// two ways never mix, so an exclusion has no effect outside those modes.
CompSaveSwitches CmdSaveAllComps::Decide(const CompSaveRights &rights, const komData &row,
                                         const CompSaveOptions &options, bool hasVariantFile, bool elementDocument) {
    using namespace cmd_save_all_comps;
    CompSaveSwitches out;
    const int32_t mode = options[kModeWord];
    if (mode >= 2 && mode <= 4) {
        out.content = 1;
        out.layout = 1;
        out.placement = elementDocument ? 0 : 1;
        // An exclusion takes away content in mode 2, layout in mode 3 and both in mode 4, but
        // never placement. For example, a type 2 row with word 2 set in mode 3 ends with content 1
        // and layout 0.
        if (Excluded(row, options)) {
            if (mode == 2 || mode == 4)
                out.content = 0;
            if (mode == 3 || mode == 4)
                out.layout = 0;
        }
        return out;
    }
    // A variant key of 0 marks a global component and selects the global half of each right; any
    // other key selects the local half.
    const bool global = row.komkavkeyi == 0;
    // Both flags must be set for the separate internet rights to apply. Such a component never
    // gets its layout saved on this path.
    const bool internetOnly = row.komifls != 0 && row.kompfls != 0;
    const CompRightPair &text = internetOnly ? rights.internetText : rights.text;
    const CompRightPair &image = internetOnly ? rights.internetImage : rights.image;
    const bool layoutCounts = hasVariantFile && !internetOnly;
    switch (row.komtyps) {
    case 1:
    case 4:
        out.content = text.For(global);
        break;
    case 3:
        out.content = image.For(global);
        break;
    case 2:
    case 5:
    case 7:
        // These types are saved with either right, text or image; holding both is not required.
        out.content = text.For(global) || image.For(global) ? 1 : 0;
        break;
    default:
        break;
    }
    out.layout = layoutCounts ? rights.layout.For(global) : 0;
    return out;
}

// Tells whether the stored row is more than one version ahead of a slug on the page, in which case
// saving the page would overwrite newer data. One item that far behind is enough; items without a
// readable slug are passed over. Outside the main variant the answer is always 0.
int32_t CmdSaveAllComps::IsOvertakenInDatabase(const Document &document, const komData &row,
                                               const IxUIDRefList &items) {
    if (!document.IsMainVariant())
        return 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) != 1)
            continue;
        // 16-bit versions wrap.
        if (static_cast<int16_t>(row.komvnrs - slug.version) > 1)
            return 1;
    }
    return 0;
}

int32_t CmdSaveAllComps::SaveComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRefList &items,
                                  const CompSaveSwitches &switches) {
    auto *command = new (std::nothrow) CmdSaveComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(m_document);
    command->SetComponent(key);
    // Until RunNested receives the command it belongs to this method, so a failure here has to
    // delete it.
    if (const int32_t rc = command->SetItems(items)) {
        delete command;
        return rc;
    }
    command->SetSwitches(switches.content, switches.layout, switches.placement);
    return RunNested(target, command);
}

// Saves the marked copy texts inside a global text box one by one, for a user who may change local
// text but not the box itself.
int32_t CmdSaveAllComps::SaveLocalCopyTexts(const IxUIDRef &target, const IxUIDRefList &items) {
    ClientComponentMgr components(GetFactory());
    const int32_t fileVariant = m_document->GetVariantKavKeyValue();
    const int32_t ownVariant = m_document->GetKavKeyValue();
    // Kept across all frames, so that a story running through several of them is handled once.
    IxUIDRefList seen;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &frame = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(frame))
            continue;
        IxUIDRef story;
        if (const int32_t rc = CopyTextMarks::StoryOnce(frame, seen, story))
            return rc;
        if (story.IsNull())
            continue;
        const auto save = [&](const komKeyObj &, LComponent *copyText, int32_t markStart, int32_t markEnd) -> int32_t {
            // Returning 0 skips this text and lets the walk go on. Variant-independent texts are
            // left out because the local right does not cover them.
            if (!copyText || copyText->IsVariantIndependent())
                return 0;
            auto *command = new (std::nothrow) CmdSaveTextComp(GetApp());
            if (!command)
                return ZTErr::ALLOCERR;
            command->SetDocument(m_document);
            command->SetComponent(copyText->GetKey());
            // The range is passed as start and length: marks at 12 and 40 give start 12 and length
            // 28.
            command->SetRange(frame, story, markStart, markEnd - markStart);
            return RunNested(target, command);
        };
        if (const int32_t rc = CopyTextMarks::ForEachMarkedComponent(components, story, fileVariant, ownVariant, save))
            return rc;
    }
    return 0;
}

int32_t CmdSaveAllComps::Do() {
    m_saved = 0;
    if (!m_document)
        return 0;
    // Hidden or locked layers would keep their components out of the save.
    IxSaveLayerStatus layers(GetTarget());
    // The layer status object above lives until Do returns, so it also covers the element sizes.
    int32_t rc = SaveAllComps(GetTarget());
    // Copied before the result is looked at, so the caller learns the count even when the save
    // failed or was cancelled.
    if (m_savedOut)
        *m_savedOut = m_saved;
    if (rc == 0)
        rc = SetElementSizes(GetTarget());
    if (rc != 0)
        return rc;
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 0, ZTWString()),
              "the message only asks the palettes to refresh; the components are saved");
    return 0;
}

// Runs one nested size command per element of the document and stops at the first failure, without
// asking whether to continue.
int32_t CmdSaveAllComps::SetElementSizes(const IxUIDRef &target) {
    if (!m_document)
        return 0;
    ZTObjArr elements;
    if (const int32_t rc = m_document->LoadElements(elements))
        return rc;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (!element)
            continue;
        auto *size = new (std::nothrow) CmdSetElemSize(GetApp());
        if (!size)
            return ZTErr::ALLOCERR;
        size->SetElement(*element);
        size->SetVariantFile(m_document->GetDvfKey());
        if (const int32_t rc = RunNested(target, size))
            return rc;
    }
    return 0;
}

int32_t CmdSaveAllComps::SaveAllComps(const IxUIDRef &target) {
    using namespace cmd_save_all_comps;
    m_saved = 0;
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    // These rights also gate modes 2 to 4, although Decide ignores them there: without any right
    // the method ends here and unplaces nothing.
    const CompSaveRights rights = ReadRights(factory, *m_document);
    // Global components are decided by the whole-catalogue answers: a user who holds only those
    // still saves them.
    if (!rights.GrantsAny())
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    ZTObjHashTable placed;
    if (const int32_t rc = module->CollectDocComponents(target, placed))
        return rc;

    ClientComponentMgr components(factory);
    const DocVarFile *file = m_document->GetVariantFile();
    const bool hasVariantFile = file != nullptr;
    // The components assigned to the document: what no page item shows any more is unplaced
    // after the walk.
    std::vector<komKeyObj> unplaced;
    // The list is filled only when the variant matches the template and the user holds a layout
    // right; otherwise it stays empty and the last loop does nothing.
    if (file && m_document->VariantMatchesTemplate() && (rights.layout.local || rights.layout.global)) {
        const ZTObjArr &assigned = file->GetComponentMarks();
        for (int32_t i = 0; i < assigned.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const komKeyObj *>(assigned.GetAt(i)))
                unplaced.push_back(*key);
    }
    const auto Seen = [&unplaced](const komKeyObj &key) {
        std::erase_if(unplaced, [&key](const komKeyObj &candidate) {
            return candidate.komkeyi == key.komkeyi && candidate.komkavkeyi == key.komkavkeyi;
        });
    };
    const int32_t mode = m_options[kModeWord];
    // Modes other than 0 and 1 skip the text check, but only in a document with a variant file.
    const int32_t force = hasVariantFile && mode != 0 && mode != 1 ? 1 : 0;
    const ProgressLevel progress(m_progress);
    const int32_t total = placed.GetCount();
    int32_t number = 0;
    for (ZTObject *entry = placed.FirstEntry(); entry; entry = placed.NextEntry()) {
        ++number;
        auto *hit = dynamic_cast<DocComponent *>(entry);
        if (!hit)
            continue;
        // The global row wins over the key found on the page, and the document's own variant comes
        // last. For key 120 marked with variant 3 in a document of variant 5, the tries are 120/0,
        // 120/3 and 120/5.
        LComponent *component = components.FindComponent(komKeyObj(hit->ComponentKey.komkeyi, 0), 0);
        if (!component)
            component = components.FindComponent(hit->ComponentKey, 0);
        if (!component)
            component = components.FindComponent(komKeyObj(hit->ComponentKey.komkeyi, m_document->GetKavKeyValue()), 0);
        if (!component)
            continue;
        const komKeyObj key = component->GetKey();
        // Both keys are struck off, since the lookup may have found another variant than the page
        // names. This must come before the checks below: a component skipped there is still on the
        // page and must not be unplaced.
        Seen(key);
        Seen(hit->ComponentKey);
        if (!IsTextCompEditable(*m_document, key, force))
            continue;
        if (IsOvertakenInDatabase(*m_document, component->GetData(), hit->PageItems))
            continue;
        ShowProgress(m_progress, component->GetData().kombezc, number, total);
        const CompSaveSwitches switches =
            Decide(rights, component->GetData(), m_options, hasVariantFile, m_document->IsElementDocument());
        const komData &row = component->GetData();
        const bool internetOnly = row.komifls != 0 && row.kompfls != 0;
        const CompRightPair &text = internetOnly ? rights.internetText : rights.text;
        // With no switch on, one case is left: a global copy text box whose user has only the
        // local text right, where the texts inside are saved instead. Everything else is passed
        // over without being counted.
        int32_t rc = 0;
        if (switches.content || switches.layout || switches.placement)
            rc = SaveComp(target, key, hit->PageItems, switches);
        else if (key.komkavkeyi == 0 && row.komtyps == CompKind::CopyTextBox && !text.global && text.local)
            rc = SaveLocalCopyTexts(target, hit->PageItems);
        else
            continue;
        if (rc == 0) {
            ++m_saved;
            continue;
        }
        // Yes goes on with the next component; No ends the save with 0x70001.
        if (const int32_t answer = AskContinueAfter(rc))
            return answer;
    }
    // Reached only when the walk ran to its end, so a cancelled save unplaces nothing. Components
    // no longer recorded as placed are left as they are.
    for (const komKeyObj &key : unplaced) {
        LComponent *component = components.FindComponent(key, 0);
        if (component && component->GetPlacementState() == CompPlacement::Placed)
            if (const int32_t rc = component->SetDocument(0, CompPlacement::Removed))
                return rc;
    }
    return 0;
}
