#include "host/core/InPlugInObject.h"

#include <gtest/gtest.h>

#include "host/core/InPlugin.h"
#include "host/core/IxPluginImpl.h"
#include "tests/host/HostTestPlugin.h"

namespace in_plug_in_object_test {

TEST(InPlugInObjectTest, ThePlugInObjectLivesAsLongAsThePlugInRoot) {
    hosttest::HostSlots slots;
    EXPECT_EQ(GetPlugInObject(), nullptr);
    EXPECT_EQ(GetPlugIn(), nullptr);
    {
        hosttest::RecordingPlugin plugin;
        InPlugin *object = GetPlugInObject();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetImpl(), plugin.GetImpl());
        // The host's entry point answers the same object.
        EXPECT_EQ(GetPlugIn(), object);
    }
    EXPECT_EQ(GetPlugInObject(), nullptr);
    EXPECT_EQ(GetPlugIn(), nullptr);
}

TEST(InPlugInObjectTest, WideTextIsNativeUtf16) {
    EXPECT_EQ(IsWideTextNative(), 1);
    // What makes that true: a wide unit is 16 bits here, whatever wchar_t is.
    static_assert(sizeof(char16_t) == 2);
}

} // namespace in_plug_in_object_test
