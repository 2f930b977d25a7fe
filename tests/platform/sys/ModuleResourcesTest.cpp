/*
 * Checks looking up module resources by number, both those compiled in and those registered at run
 * time. A registered resource hides a compiled-in one of the same number until
 * RemoveRegisteredModuleResources brings the old one back. The registrations are shared between
 * tests, so the fixture removes them after each one.
 */
#include "platform/sys/ModuleResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace module_resources_test {

std::string Bytes(const psys::ModuleResource *resource) {
    // Built from pointer and size, so zero bytes are kept and a size of 0 gives an empty string.
    return std::string(reinterpret_cast<const char *>(resource->bytes), resource->size);
}

class ModuleResourcesTest : public ::testing::Test {
protected:
    void TearDown() override { psys::RemoveRegisteredModuleResources(); }
};

TEST_F(ModuleResourcesTest, TheErrorTextsAreCompiledIn) {
    const psys::ModuleResource *errors = psys::FindModuleResource(30006);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->id, 30006);
    const std::string text = Bytes(errors);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<text-resource>"), std::string::npos);
    EXPECT_EQ(psys::FindModuleResource(29999), nullptr);
    EXPECT_EQ(psys::FindModuleResource(-1), nullptr);
}

TEST_F(ModuleResourcesTest, RegisteredResourcesComeFirstAndAreListedOnce) {
    const std::string own = "replaced";
    psys::RegisterModuleResource(30006, own.data(), own.size());
    psys::RegisterModuleResource(5, "abc", 3);
    // The second registration of 5 replaces the first, and a resource of size 0 is still found,
    // not null.
    psys::RegisterModuleResource(5, "", 0);

    EXPECT_EQ(Bytes(psys::FindModuleResource(30006)), own);
    EXPECT_EQ(psys::FindModuleResource(5)->size, 0u);
    const std::vector<int32_t> ids = psys::ListModuleResources();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 30006), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5), 1);

    psys::RemoveRegisteredModuleResources();
    EXPECT_EQ(psys::FindModuleResource(5), nullptr);
    EXPECT_NE(Bytes(psys::FindModuleResource(30006)), own);
}

} // namespace module_resources_test
