#include "modules/pictures/CmdUpdateAllImages.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/pictures/ModPict.h"

#include <new>

CmdUpdateAllImages::CmdUpdateAllImages(ModPict &pictures)
    : IxCommand(GetTextById(kName), kKind), m_pictures(pictures) {}

int32_t CmdUpdateAllImages::Do() {
    return m_pictures.UpdateAllImages(GetTarget(), variantKey != 0 ? &variantKey : nullptr, reload, skipPreload,
                                      keepUnchanged);
}

int32_t ModPict::RunUpdateAllImages(const IxUIDRef &document, const int32_t *variantKey, int32_t reload,
                                    int32_t skipPreload, int32_t keepUnchanged) {
    auto *command = new (std::nothrow) CmdUpdateAllImages(*this);
    if (!command)
        return ZTErr::ALLOCERR;
    command->application = GetApp();
    command->reload = reload;
    command->skipPreload = skipPreload;
    command->keepUnchanged = keepUnchanged;
    command->variantKey = variantKey ? *variantKey : 0;
    // The command path owns the command from the call on, also when it fails.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
