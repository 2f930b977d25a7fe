/*
 * Applies a set of attributes to a stretch of a story as a single host command, with the text
 * limit set aside. The attributes are first converted into one host list, using the document's
 * style tables, and only a complete, non-empty list reaches the command. An error in the
 * conversion therefore leaves before any command is run.
 */
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"

#include <memory>
#include <new>

#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxTextRange.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_text_utils_process_range {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;

} // namespace in_text_utils_process_range

// The 0 at the end selects the character strand.
int32_t InTextDocUtils::ProcessRange(const IxUIDRef &story, const IxTextRange &range,
                                     const IxAttributeArr &attributes) {
    return ApplyAttributesIgnoringLimit(story, range.GetFirst(), range.GetLast(), attributes, 0);
}

// paragraph chooses the strand: exactly 1 means the paragraph strand and any other value the
// character strand. Positions count from 0 and last is not part of the range.
int32_t InTextDocUtils::ApplyAttributesIgnoringLimit(const IxUIDRef &story, int32_t first, int32_t last,
                                                     const IxAttributeArr &attributes, int32_t paragraph) {
    using namespace in_text_utils_process_range;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(InstantiateInterface(ref, IStoryTextStore::kDefaultIID));
    HostInterfacePtr<ITextCommandMaker> commands(InstantiateInterface(ref, ITextCommandMaker::kDefaultIID));
    if (!db || !model || !commands)
        return InErr::UNKNOWN_ERROR;
    // The style tables are reached through the document state at the database root. They are
    // needed before the range is looked at, so a story without them fails even for an empty range.
    HostInterfacePtr<IDocumentState> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID));
    HostInterfacePtr<IStyleTablesHolder> prefs(
        document ? InstantiateInterface(document->GetDocumentRef(), IStyleTablesHolder::kDefaultIID) : nullptr);
    if (!prefs)
        return InErr::UNKNOWN_ERROR;
    // This test comes before the bounds check, so an empty or reversed range is no error even with
    // odd positions: -1 to -1 returns 0, while -1 to 3 goes on and fails below.
    if (last <= first)
        return 0;
    if (first < 0 || last > model->TotalLength())
        return InErr::UNKNOWN_ERROR;

    std::unique_ptr<AttributeBossList> list(new (std::nothrow) AttributeBossList);
    // The list is made with nothrow, so running out of memory for it shows up as null and becomes
    // an error code.
    if (!list)
        return ZTErr::ALLOCERR;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        // A null entry is skipped and does not end the conversion.
        if (const IxAttribute *attribute = attributes.GetAttribute(i)) {
            if (const int32_t rc = ApplyTextAttributes(*list, *attribute, db, prefs.Get(), nullptr, nullptr))
                return rc;
        }
    }
    if (list->CountBosses() == 0)
        return 0;
    // The plug-in's own change: the text limit does not hold it back.
    InLimitUtils::IgnoreTextLimit ignore(1);
    // ignore is a local object, so it lives until the method returns and covers the Process call
    // below.
    InLimitUtils::IgnoreTextLimit::SetIgnore(1);
    InterfacePtr<ICommand> command(commands->CreateApplyAttributesCommand(
        RangeData(first, last), *list, paragraph == 1 ? kParagraphStrand : kCharacterStrand));
    return command ? InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED) : InErr::COMMAND_FAILED;
}
