// What the host driver tests share: the inline-object routines of host tables and layout
// objects, as start-up leaves them, so that threads holding them compare by content.
#pragma once

#include <gtest/gtest.h>

#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "tests/support/ScopedSlot.h"

namespace driverstest {

class HostInlineObjects : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_tables{IxTabObjInImplInlineSlot,
                                                                   IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_layObjs{IxLayObjInImplInlineSlot,
                                                                    IxLayObjInImplInlineRoutines};
};

} // namespace driverstest
