/*
 * Applies attributes to the whole paragraph that holds a text position. The paragraph's range is
 * found by scanning the story text for paragraph ends, the attributes are gathered in one host
 * list, and a single host command then applies that list to the range. Errors in the steps before
 * return early, so the command is not created for a partly filled list.
 */
#include <memory>
#include <new>

#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_story_utils_para_attributes {

// "Unknown Error."
constexpr int32_t kErrUnknown = 0x90002;
// "Insufficient RAM."
constexpr int32_t kErrMemory = 0x70019;
// The value is 0x90005. It serves both when the command cannot be created and as the failure code
// given to the command runner.
constexpr int32_t kCommandFailed = (9 << 16) | 5;
constexpr ClassID kParagraphStrand = 0x236;
constexpr char16_t kParagraphEnd = 13;

} // namespace in_story_utils_para_attributes

int32_t InStoryUtils::ApplyParaAttributes(const IxUIDRef &story, int32_t position, const IxAttributeArr &attributes) {
    using namespace in_story_utils_para_attributes;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IHost202> model(InstantiateInterface(ref, IHost202::kDefaultIID));
    HostInterfacePtr<IHost2FE> commands(InstantiateInterface(ref, IHost2FE::kDefaultIID));
    if (!db || !model || !commands)
        return kErrUnknown;
    HostInterfacePtr<IHostE02> document(QueryInterfaceIntoPtr(db, db->GetRootUID(), IHostE02::kDefaultIID));
    HostInterfacePtr<IHost2201> prefs(
        document ? InstantiateInterface(document->GetDocumentRef(), IHost2201::kDefaultIID) : nullptr);
    if (!prefs)
        return kErrUnknown;

    // The paragraph holding the position: after the paragraph end before it, up to and with the
    // next one (the story's last character ends the last paragraph).
    ZTWString text;
    (void)InTextUtils::GetStoryText(story, 0, model->TotalLength(), text);
    const int32_t length = text.GetLength();
    // A position equal to the length is allowed: it stands behind the last character.
    if (position < 0 || position > length)
        return kErrUnknown;
    // With the text "ab", 13, "cd", 13 and position 4, start goes back to 3 and end stops at 5,
    // then becomes 6. Position 2, on the first paragraph end, gives 0 to 3: a paragraph end
    // belongs to the paragraph it closes.
    int32_t start = position;
    while (start > 0 && text.GetText()[start - 1] != kParagraphEnd)
        --start;
    int32_t end = position;
    while (end < length && text.GetText()[end] != kParagraphEnd)
        ++end;
    // Steps past the paragraph end so that the range takes it in.
    ++end;

    // The nothrow form gives null instead of an exception, so lack of memory can be returned as a
    // code. The pointer frees the list on each return below.
    std::unique_ptr<AttributeBossList> list(new (std::nothrow) AttributeBossList);
    if (!list)
        return kErrMemory;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        if (const IxAttribute *attribute = attributes.GetAttribute(i)) {
            if (const int32_t rc =
                    InTextUtils::ApplyTextAttributes(*list, *attribute, db, prefs.Get(), nullptr, nullptr))
                return rc;
        }
    }
    // Happens for an empty array or one that adds nothing to the list. No command is run, and that
    // counts as success.
    if (list->CountBosses() == 0)
        return 0;
    // Declared before the command, so it is destroyed after it and is still alive while the
    // command runs.
    InLimitUtils::IgnoreTextLimit ignore(1);
    InLimitUtils::IgnoreTextLimit::SetIgnore(1);
    InterfacePtr<ICommand> command(
        commands->CreateApplyAttributesCommand(RangeData(start, end), *list, kParagraphStrand));
    return command ? InCmdRunner::Process(command.get(), kCommandFailed) : kCommandFailed;
}
