// Without a session nobody can say where the next document starts: the limit is unknown, and the
// read says so instead of answering "no limit".
#include "app/core/NextDocumentPageLimit.h"

#include "datamodel/dokData.h"

#include <gtest/gtest.h>

namespace next_document_page_limit_test {

TEST(NextDocumentPageLimitTest, WithoutASessionTheLimitCannotBeRead) {
    NextDocumentPageLimit limits(nullptr);
    int32_t limit = 42;
    EXPECT_EQ(limits.GetPageLimit(dokKeyObj(1000, 100), limit), 0x70019);
    EXPECT_EQ(limit, -1);
}

} // namespace next_document_page_limit_test
