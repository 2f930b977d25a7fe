// A host callback that caught an exception leaves its trace with the error handler: the code by
// what was thrown, the text naming the callback and the exception, one log line.
#include "host/core/InCaughtError.h"

#include "base/core/object/ZTErrors.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace in_caught_error_test {

// One exception to raise and the trace it must leave: the code is expected as the last one
// recorded and also picks the detail text to compare.
struct Case {
    const char *name;
    std::function<void()> thrower;
    int32_t code;
    std::string text;
};

TEST(InCaughtErrorTest, RecordsWhatWasCaughtByItsKind) {
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("no window"); }, ZTErr::SYSTEM_ERR,
         "InPanelControlView::Resize: no window"},
        {"lack of memory", [] { throw std::bad_alloc(); }, ZTErr::ALLOCERR,
         "InPanelControlView::Resize: out of memory"},
        {"anything else", [] { throw 7; }, ZTErr::SYSTEM_ERR,
         "InPanelControlView::Resize: an exception of unknown type"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the line count and the last code free of what the
        // case before left.
        testsupport::ErrorRecorder recorder;
        try {
            c.thrower();
        } catch (...) {
            // The call gets only the callback's name, so it has to run inside the handler: the
            // language keeps the exception within reach only while it is being handled.
            InRecordCaughtError("InPanelControlView::Resize");
        }
        EXPECT_EQ(recorder.GetLastCode(), c.code);
        EXPECT_EQ(recorder.Detail(c.code), c.text);
        ASSERT_EQ(recorder.lines.size(), 1u);
        // The line may hold more than the text, so it is searched and not compared as a whole.
        EXPECT_NE(recorder.lines[0].find(c.text), std::string::npos) << recorder.All();
    }
}

TEST(InCaughtErrorTest, WithoutAnErrorHandlerNothingEscapes) {
    // The test means something only with no handler present, so it stops here if one is still
    // installed.
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    EXPECT_NO_THROW({
        try {
            throw std::runtime_error("no window");
        } catch (...) {
            InRecordCaughtError("InDialogControlView::WindowShown");
        }
    });
}

} // namespace in_caught_error_test
