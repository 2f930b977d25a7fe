// Every export test runs with the shipped texts, as the application does.
#include "tests/modules/export/ExportTestTexts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ShippedTextsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_texts = std::make_unique<exporttest::ShippedTexts>();
        ASSERT_EQ(m_texts->loaded, 0);
    }
    void TearDown() override { m_texts.reset(); }

private:
    std::unique_ptr<exporttest::ShippedTexts> m_texts;
};

[[maybe_unused]] ::testing::Environment *const g_shippedTexts =
    ::testing::AddGlobalTestEnvironment(new ShippedTextsEnvironment);

} // namespace
