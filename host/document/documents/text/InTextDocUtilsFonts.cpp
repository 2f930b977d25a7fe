/*
 * Points font family attributes in a document's stories at the family that the document's
 * workspace now lists under the same name. The walk goes story by story and run by run, gathers
 * replacements for the local overrides of one run, and applies them with one command before moving
 * on. Names are the link throughout: a family UID is turned into its name, and the name is looked
 * up again in the roster. A family is replaced only when the status of both the document's and the
 * session's font allows it.
 */
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"

#include <algorithm>
#include <iterator>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_text_utils_fonts {

// An invalid family, a missing database and a UID without a family description all give an empty
// name, so callers need no separate error check.
ZTWString FamilyName(IDataBase *db, UID family) {
    InterfacePtr<IFontFamilyDescription> face(
        db && family != kInvalidUID
            ? static_cast<IFontFamilyDescription *>(db->Instantiate(family, IFontFamilyDescription::kDefaultIID))
            : nullptr);
    if (!face)
        return ZTWString();
    PMString name;
    face->GetFamilyName(name);
    return InTextUtils::ToWString(name);
}

} // namespace in_text_utils_fonts

// Answers 1 when a family was found and 0 when not, which is not the error code convention of the
// neighbouring methods. family is reset first, so it is kInvalidUID whenever the answer is 0.
int32_t InTextDocUtils::FindFontFamily(IDataBase *db, IStyleTablesHolder *prefs, const ZTWString &name, UID &family) {
    using namespace in_text_utils_fonts;
    family = kInvalidUID;
    InterfacePtr<IFontFamilyRoster> list(
        prefs ? static_cast<IFontFamilyRoster *>(prefs->QueryInterface(IFontFamilyRoster::kDefaultIID)) : nullptr);
    if (!list)
        return 0;
    family = list->FindFamily(ToPMString(name), PMString(), 1);
    if (family == kInvalidUID)
        return 0;
    // The usual case ends here without walking the whole roster.
    if (FamilyName(db, family) == name)
        return 1;
    // The list's lookup may answer a family whose name differs in letter case: an exact one wins.
    for (int32_t i = 0; i < list->CountFamilies(); ++i) {
        const UID other = list->GetFamilyUID(i);
        if (other != kInvalidUID && FamilyName(db, other) == name) {
            family = other;
            break;
        }
    }
    // With no exact match, the family from the roster's own lookup stands and still counts as
    // found.
    return 1;
}

namespace in_text_utils_fonts {

constexpr ClassID kFontFamilyClasses[] = {0x1B2B, 0x424A, 0x4233, 0x1A413, 0x1A415};
constexpr ClassID kCharacterStrand = 0x235;
// This mask has two bits, 0x10 and 0x02. The test below asks for a non-zero result, so either bit
// is enough: a status of 0x10 passes, and a status of 0x01 does not.
constexpr int32_t kDocumentRenewed = 0x12;
constexpr int32_t kSessionUsable = 0x1;

bool IsFontFamilyClass(ClassID cls) {
    return std::find(std::begin(kFontFamilyClasses), std::end(kFontFamilyClasses), cls) != std::end(kFontFamilyClasses);
}

} // namespace in_text_utils_fonts

// Returns 0 both when the work is done and when the document lacks one of the interfaces needed;
// only a failing command gives another value.
int32_t InTextDocUtils::RepointStoryFonts(const UIDRef &document) {
    using namespace in_text_utils_fonts;
    IDataBase *db = document.GetDataBase();
    const UID root = db ? db->GetRootUID() : kInvalidUID;
    HostInterfacePtr<IDocumentState> doc(db, root);
    if (!doc)
        return 0;
    // Styles and font families are read from the workspace that the document state refers to,
    // while stories and the document's fonts come from the document's root.
    const UIDRef workspace = doc->GetDocumentRef();
    HostInterfacePtr<IStyleTablesHolder> prefs(workspace.GetDataBase(), workspace.GetUID());
    InterfacePtr<IFontMgr> sessionFonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    HostInterfacePtr<IFontFamilyRoster> families(workspace.GetDataBase(), workspace.GetUID());
    HostInterfacePtr<IFontMgr> documentFonts(db, root);
    HostInterfacePtr<IDocStoryRoster> stories(db, root);
    if (!prefs || !sessionFonts || !families || !documentFonts || !stories)
        return 0;
    for (int32_t i = 0; i < stories->GetStoryCount(); ++i) {
        const UIDRef story = stories->GetNthStory(i);
        HostInterfacePtr<IStoryTextStore> text(story.GetDataBase(), story.GetUID());
        HostInterfacePtr<ITextCommandMaker> commands(story.GetDataBase(), story.GetUID());
        InterfacePtr<IStoryStyleRuns> strand(
            text ? static_cast<IStoryStyleRuns *>(text->QueryStrand(kCharacterStrand, IStoryStyleRuns::kDefaultIID))
                 : nullptr);
        // A story that lacks one of these is passed over and the others are still handled.
        if (!text || !commands || !strand)
            continue;
        int32_t start = 0, length = 0;
        // Only the range of thread 0 is walked.
        text->GetThreadRange(0, start, length);
        // The loop has no step of its own: p moves by the length of the run just handled.
        for (int32_t p = start; p < start + length;) {
            int32_t run = 0;
            const AttributeBossList *local = strand->GetOverridesAt(p, run);
            // A run of zero or less would leave p where it is and the loop would never end, so the
            // rest of this story is given up.
            if (!local || run <= 0)
                break;
            AttributeBossList replacements;
            for (int32_t n = 0; n < local->CountBosses(); ++n) {
                const ClassID cls = local->GetClassN(n);
                if (!IsFontFamilyClass(cls))
                    continue;
                InterfacePtr<IAttrResourceUIDValue> value(
                    static_cast<IAttrResourceUIDValue *>(local->QueryBossN(n, IAttrResourceUIDValue::kDefaultIID)));
                if (!value)
                    continue;
                // The UID has a meaning only in the story's database, so the name is read from
                // there.
                const ZTWString name = FamilyName(story.GetDataBase(), value->GetUIDValue());
                const PMString hostName = ToPMString(name);
                InterfacePtr<IPMFont> sessionFont(sessionFonts->QueryFontStyled(hostName, 2.0, 2, 0));
                InterfacePtr<IPMFont> documentFont(documentFonts->QueryFontScaled(hostName, 2.0, 0.7, 0));
                if (!sessionFont || !documentFont)
                    continue;
                if ((documentFont->GetFontStatus() & kDocumentRenewed) == 0 ||
                    (sessionFont->GetFontStatus() & kSessionUsable) == 0)
                    continue;
                UID family = kInvalidUID;
                if (!FindFontFamily(db, prefs.Get(), name, family))
                    continue;
                // A fresh attribute of the same class carries the new UID; the story's own list is
                // only read, and changes go through the command.
                InterfacePtr<IAttrResourceUIDValue> renewed(
                    static_cast<IAttrResourceUIDValue *>(CreateHostObject(cls, IAttrResourceUIDValue::kDefaultIID)));
                if (!renewed)
                    continue;
                renewed->SetUIDValue(family);
                replacements.ApplyAttribute(renewed.get(), cls);
            }
            if (replacements.CountBosses() > 0) {
                // The range ends before p + run: a run of 5 at position 10 covers 10 to 15. Only
                // the gathered font classes are in the list.
                InterfacePtr<ICommand> command(
                    commands->CreateApplyAttributesCommand(RangeData(p, p + run), replacements, kCharacterStrand));
                // A failure ends the whole walk; runs handled before it are not put back here.
                if (const int32_t rc = InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED); rc != 0)
                    return rc;
            }
            p += run;
        }
    }
    return 0;
}
