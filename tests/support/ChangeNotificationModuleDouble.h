// The change-notification module's contract answering as a module that acknowledges nothing and
// adds no change text. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModChangeNotification.h"

#include <cstdint>

namespace testsupport {

class ChangeNotificationModuleDouble : public IModChangeNotification {
public:
    int32_t AcknowledgeChanges(const ZTObjArr &) override { return 0; }
    int32_t GetChangeText(int32_t, const ZTObject &, int32_t, ZTWString &) override { return 0; }
};

} // namespace testsupport
