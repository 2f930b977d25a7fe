// Layers and text variables of document defaults through the stored form: each member on its
// own, including the ones whose default is not 0.
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/text/InTextVariable.h"

#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace in_document_layer_test {

using valuebytes::RoundTrip;

TEST(InDocumentLayerTest, EachMemberComesBack) {
    // Each entry changes one member of a fresh layer, so a failure points to that member, and the
    // printed index gives its place in this list.
    const std::function<void(InDocumentLayer &)> changes[] = {
        [](InDocumentLayer &l) { l.name = u"Text"; },
        [](InDocumentLayer &l) { l.colorName = u"Blue"; },
        [](InDocumentLayer &l) { l.flags[0] = 1; },
        // The second flag is on by default: its 0 must survive.
        [](InDocumentLayer &l) { l.flags[1] = 0; },
        [](InDocumentLayer &l) { l.flags[2] = -1; },
        [](InDocumentLayer &l) { l.flags[3] = 1; },
        [](InDocumentLayer &l) { l.flags[4] = 3; },
    };
    int index = 0;
    for (const auto &change : changes) {
        InDocumentLayer layer;
        change(layer);
        // Guards the case itself: if the change equalled the default, the round trip would succeed
        // even with the member lost.
        EXPECT_FALSE(layer.IsDefault()) << index;
        // Starts at -1 so that a result that is never set counts as a failure.
        int32_t rc = -1;
        const InDocumentLayer back = RoundTrip(layer, &rc);
        EXPECT_EQ(0, rc) << index;
        EXPECT_TRUE(back.Equals(layer)) << index;
        // Clear works on a copy and must bring the changed member back to its default, which for
        // the second flag is 1 and not 0.
        InDocumentLayer cleared(layer);
        EXPECT_EQ(0, cleared.Clear());
        EXPECT_TRUE(cleared.IsDefault()) << index;
        ++index;
    }
    EXPECT_EQ(1, InDocumentLayer().flags[1]);
}

TEST(InTextVariableTest, EachMemberComesBack) {
    // The entries that set 0, for baseTypeId and scope, are real changes, as the IsDefault check
    // below demands, so those zeros have to be stored. The style name contains one backslash
    // before the colon, which must come back unchanged.
    const std::function<void(InTextVariable &)> changes[] = {
        [](InTextVariable &v) { v.name = u"Chapter"; },
        [](InTextVariable &v) { v.contents = u"Running head"; },
        [](InTextVariable &v) { v.baseTypeId = 0; },
        [](InTextVariable &v) { v.formatterId = 12; },
        [](InTextVariable &v) { v.styleName = u"Heads\\:Chapter"; },
        [](InTextVariable &v) { v.textAfter = u"after"; },
        [](InTextVariable &v) { v.scope = 0; },
        [](InTextVariable &v) { v.use = 4; },
        [](InTextVariable &v) { v.deleteEndPunctuation = 1; },
        [](InTextVariable &v) { v.textBefore = u"before"; },
        [](InTextVariable &v) { v.includePath = 1; },
        [](InTextVariable &v) { v.includeExtension = 1; },
        [](InTextVariable &v) { v.emperorDate = 1; },
    };
    int index = 0;
    for (const auto &change : changes) {
        InTextVariable variable;
        change(variable);
        EXPECT_FALSE(variable.IsDefault()) << index;
        int32_t rc = -1;
        // The variable read back is a separate object, so Equals compares what the stream carried
        // and not shared state.
        const InTextVariable back = RoundTrip(variable, &rc);
        EXPECT_EQ(0, rc) << index;
        EXPECT_TRUE(back.Equals(variable)) << index;
        ++index;
    }
}

} // namespace in_document_layer_test
