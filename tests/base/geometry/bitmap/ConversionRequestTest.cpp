/*
 * Checks the text that a conversion request builds from its fields. Each item is a name, the
 * number of its values and the values, as in "res 1 72". Options come first, then the fixed items,
 * then the actions, and Reset returns all of them to their defaults.
 */
#include "base/geometry/bitmap/ConversionRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace conversion_request_test {

std::string Text(const ConversionRequest &request) {
    // Starts with old text to show that BuildText replaces it and does not append.
    ZTString out("stale");
    request.BuildText(out);
    return out.GetText();
}

TEST(ConversionRequestTest, DefaultsGiveTheThreeItemsEachAfterABlank) {
    ConversionRequest request;
    EXPECT_EQ(request.res, 72);
    EXPECT_EQ(request.format, 1);
    EXPECT_EQ(request.quality, 100);
    EXPECT_EQ(request.maxsize, 0);
    EXPECT_EQ(request.timeoutMinutes, 4);
    EXPECT_EQ(Text(request), " res 1 72 format 1 1 quality 1 100");
}

TEST(ConversionRequestTest, MaxsizeOnlyAboveZeroAndActionsLast) {
    ConversionRequest request;
    // A maxsize of zero or less is left out, while a negative res is written as it is.
    request.maxsize = -5;
    EXPECT_EQ(Text(request), " res 1 72 format 1 1 quality 1 100");
    request.maxsize = 800;
    request.res = -3;
    request.quality = 55;
    EXPECT_EQ(Text(request), " res 1 -3 format 1 1 quality 1 55 maxsize 1 800");
    request.AddAction("Vesk", "Sharpen");
    request.AddAction("Vesk", "Flatten");
    EXPECT_EQ(Text(request),
              " res 1 -3 format 1 1 quality 1 55 maxsize 1 800 action 2 Vesk Sharpen action 2 Vesk Flatten");

    AppendScale(request.options, 200, 150, 72);
    EXPECT_EQ(Text(request).rfind("scale 3 200 150 72 res 1 -3", 0), 0u);

    request.Reset();
    EXPECT_TRUE(request.options.IsEmpty());
    EXPECT_TRUE(request.actions.IsEmpty());
    EXPECT_EQ(Text(request), " res 1 72 format 1 1 quality 1 100");
}

TEST(ConversionRequestTest, AppendedItemsAreSeparatedByOneBlank) {
    ZTString options;
    AppendScale(options, 200, 150, 72);
    EXPECT_STREQ(options.GetText(), "scale 3 200 150 72");
    AppendScale(options, -1, 0, 1);
    EXPECT_STREQ(options.GetText(), "scale 3 200 150 72 scale 3 -1 0 1");
    // The blank inside "Set 1" is neither quoted nor counted: the count stays 2.
    AppendAction(options, "Set 1", "Act");
    EXPECT_STREQ(options.GetText(), "scale 3 200 150 72 scale 3 -1 0 1 action 2 Set 1 Act");

    ZTString actions;
    // Empty values keep their separators, hence two blanks at the end.
    AppendAction(actions, "", "");
    EXPECT_STREQ(actions.GetText(), "action 2  ");
}

} // namespace conversion_request_test
