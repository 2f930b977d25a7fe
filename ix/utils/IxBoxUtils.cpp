#include "ix/utils/IxBoxUtils.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/utils/IxBoxAicRoutines.h"

namespace IxBoxUtilsKinds {
const IxBoxAicRoutines &RoutinesOf(const IxBox &box) {
    return box.GetLibType() == IxHostKind::XPress ? IxBoxAicXPressSlot.Get() : IxBoxAicHostSlot.Get();
}
} // namespace IxBoxUtilsKinds

int32_t IxBoxUtils::StoryFromAicText(const ZTWString &text, IxBox &box, int32_t wrap) {
    const IxBoxAicRoutines &routines = IxBoxUtilsKinds::RoutinesOf(box);
    // Nothing built must not read as success: the caller would go on with an empty box.
    return routines.storyFromAicText ? routines.storyFromAicText(text, box, wrap) : ZTErr::ERR_SUBSYS;
}

int32_t IxBoxUtils::TableFromAicText(const ZTWString &text, IxBox &box) {
    const IxBoxAicRoutines &routines = IxBoxUtilsKinds::RoutinesOf(box);
    return routines.tableFromAicText ? routines.tableFromAicText(text, box) : ZTErr::ERR_SUBSYS;
}
