/*
 * Small helpers that the component commands build on, most of them thin wrappers that turn a
 * missing object or a failed allocation into a null or an error code.
 */
#include "modules/compcmds/CompCommand.h"

#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"

#include <cstdio>
#include <new>

CompCommand::CompCommand(IModuleApp *app, int32_t textId, int32_t number)
    : IxCommand(Title(textId), number), m_app(app) {}

ZTWString CompCommand::Title(int32_t textId) {
    // The block goes into the upper 16 bits and the text id into the lower: block 22 and id 5 give
    // 1441792 + 5 = 1441797. An id must stay below 65536, or it would change the block.
    return GetTextById((CompCommandTextBlock << 16) | textId);
}

DataModelFactory *CompCommand::GetFactory() const {
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

int32_t CompCommand::RunNested(const IxUIDRef &target, IxCommand *command) {
    if (!command)
        return ZTErr::ALLOCERR;
    return IxCmdUtils::ProcessCommand(target, command, 1);
}

int32_t CompCommand::PostComponentsChanged() {
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
              "the message only asks the palettes to refresh; the command's work is done");
    return 0;
}

ZTString CompCommand::ComponentLogDetails(const komKeyObj &key) {
    // Two 32-bit numbers of up to 11 characters each make at most 45 characters here, so nothing
    // is cut off.
    char text[96];
    std::snprintf(text, sizeof text, "komkeyi: %d, komkavkeyi: %d", static_cast<int>(key.komkeyi),
                  static_cast<int>(key.komkavkeyi));
    return ZTString(text);
}

int32_t CompCommand::CopyLayout(const IxLayObj &layout, std::unique_ptr<IxLayObj> &into) {
    auto copy = std::unique_ptr<IxLayObj>(new (std::nothrow) IxLayObj(layout));
    if (!copy)
        return ZTErr::ALLOCERR;
    // The target is replaced only once the copy exists, so a failed allocation leaves the earlier
    // layout in place.
    into = std::move(copy);
    return 0;
}
