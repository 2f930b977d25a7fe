/*
 * Checks the error handler base class through a small subclass whose catalogue knows one code.
 * Constructing a handler registers it as the process-wide instance, and destroying the registered
 * one clears that slot. A handler holds one detail and one context, both tied to the last code
 * set, and separately one formatted message. Setting or asking with a different code discards the
 * older texts, so the order of calls in these tests matters. Each test needs the slot empty again
 * when it ends, which the local handlers see to.
 */
#include "base/core/string/SubErrHand.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sub_err_hand_test {

// A handler with a small catalogue that records what it is asked.
class TestHandler : public SubErrHand {
public:
    // Returns 0 for a known code and 1 otherwise, and GetMessage hands success or failure on in
    // the same sense. FILE_NOTFOUND is the one code with a text, so any other code exercises the
    // failure path.
    int32_t LookupText(int32_t code, ZTString &out) override {
        lookups.push_back(code);
        if (code == ZTErr::FILE_NOTFOUND) {
            out = "File not found.";
            return 0;
        }
        // Emptied so that a failed lookup cannot leave the text of an earlier call in the caller's
        // string.
        out.Empty();
        return 1;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &) override { return 0; }

    // Codes in the order they were asked. The message tests use it to prove which codes reached
    // the catalogue and which were answered without it.
    std::vector<int32_t> lookups;
};

// Reads the detail for a code and ignores the found flag, so an absent detail comes back as an
// empty string. Reading is not neutral: a code other than the last one set makes the handler drop
// its texts.
std::string Detail(SubErrHand &h, int32_t code) {
    ZTString out;
    h.GetErrorText(code, out);
    return out.GetText();
}

TEST(SubErrHandInstance, ConstructionRegistersAndDestructionClears) {
    // Holds only if no handler from an earlier test in the same process is still alive.
    EXPECT_EQ(SubErrHand::GetInstance(), nullptr);
    {
        TestHandler first;
        EXPECT_EQ(SubErrHand::GetInstance(), &first);
        {
            TestHandler second;
            EXPECT_EQ(SubErrHand::GetInstance(), &second);
        }
        // The registration is cleared, not handed back.
        EXPECT_EQ(SubErrHand::GetInstance(), nullptr);
    }
    EXPECT_EQ(SubErrHand::GetInstance(), nullptr);

    // Made with new so that it can die before the newer one; two locals would be destroyed in the
    // reverse order of their construction.
    auto *older = new TestHandler;
    TestHandler newer;
    delete older; // not the registered one: the registration stays
    EXPECT_EQ(SubErrHand::GetInstance(), &newer);
}

TEST(SubErrHandTexts, DetailAndContextBelongToTheLastCode) {
    TestHandler h;
    EXPECT_EQ(h.GetLastCode(), 0);
    // Detail and context are set for the same code, so both stay readable side by side. The
    // getters return 1 when they found a text.
    h.SetErrorText("a", 0x7000D);
    h.SetErrorContext("b", 0x7000D);
    ZTString out;
    EXPECT_EQ(h.GetErrorText(0x7000D, out), 1);
    EXPECT_STREQ(out.GetText(), "a");
    EXPECT_EQ(h.GetErrorContext(0x7000D, out), 1);
    EXPECT_STREQ(out.GetText(), "b");

    // A context for another code drops the detail.
    h.SetErrorContext("c", 0x70015);
    EXPECT_EQ(h.GetLastCode(), 0x70015);
    EXPECT_EQ(h.GetErrorText(0x70015, out), 0);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(h.GetErrorContext(0x70015, out), 1);
    EXPECT_STREQ(out.GetText(), "c");

    // A detail for another code drops the context; for the same code it keeps it.
    h.SetErrorText("d", 0x70016);
    // The context c belonged to 0x70015, so setting a detail for 0x70016 has removed it.
    EXPECT_EQ(h.GetErrorContext(0x70016, out), 0);
    h.SetErrorContext("e", 0x70016);
    h.SetErrorText(ZTString("f"), 0x70016);
    EXPECT_EQ(Detail(h, 0x70016), "f");
    EXPECT_EQ(h.GetErrorContext(0x70016, out), 1);
    EXPECT_STREQ(out.GetText(), "e");
}

TEST(SubErrHandTexts, AskingForAnotherCodeDiscardsTheText) {
    TestHandler h;
    h.SetErrorText("x", 0x7000D);
    // The old content shows that a getter which finds nothing empties its output rather than
    // leaving it untouched.
    ZTString out = "stale";
    EXPECT_EQ(h.GetErrorText(0x70015, out), 0);
    EXPECT_TRUE(out.IsEmpty());
    // Even the code that owned the text gets nothing now, because the question about 0x70015 has
    // already thrown it away.
    EXPECT_EQ(h.GetErrorText(0x7000D, out), 0);
    EXPECT_TRUE(out.IsEmpty());

    h.SetErrorContext("y", 0x7000D);
    out = "stale";
    EXPECT_EQ(h.GetErrorContext(0x70015, out), 0);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(h.GetErrorContext(0x7000D, out), 0);
}

TEST(SubErrHandTexts, NumbersAndClearing) {
    TestHandler h;
    const struct {
        int32_t number;
        const char *text;
    } cases[] = {{0, "0"}, {87, "87"}, {-5, "-5"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto &c : cases) {
        // The number is stored as its decimal text in the detail. INT32_MIN is among the cases
        // because its positive counterpart does not fit in 32 bits, so a conversion that first
        // negates would go wrong.
        h.SetErrorNumber(c.number, ZTErr::SYSTEM_ERR);
        EXPECT_EQ(Detail(h, ZTErr::SYSTEM_ERR), c.text);
    }
    h.SetErrorContext("ctx", ZTErr::SYSTEM_ERR);
    h.ClearDetails();
    EXPECT_EQ(h.GetLastCode(), 0);
    ZTString out;
    // The code asked for equals the last code, which is 0 again, so the result 0 comes from the
    // cleared text and not from a mismatch.
    EXPECT_EQ(h.GetErrorText(0, out), 0);
    EXPECT_EQ(h.GetErrorContext(0, out), 0);
}

TEST(SubErrHandMessage, SubsystemCodeGivesTheStoredMessageWithoutLookup) {
    TestHandler h;
    h.SetErrorText("detail", ZTErr::FILE_NOTFOUND);
    // The format pads the number to five digits, so 942 appears as 00942.
    h.SetMessage("ORA-%05d: %s", 942, "table or view does not exist");
    // SetMessage clears the details.
    EXPECT_EQ(h.GetLastCode(), 0);
    ZTString out, detail = "old";
    // ERR_SUBSYS stands for the message stored by SetMessage. The detail is emptied as well, since
    // SetMessage left none.
    EXPECT_EQ(h.GetMessage(ZTErr::ERR_SUBSYS, out, &detail), 0);
    EXPECT_STREQ(out.GetText(), "ORA-00942: table or view does not exist");
    EXPECT_TRUE(detail.IsEmpty());
    EXPECT_TRUE(h.lookups.empty());

    // The detail pointer is optional; null means that the caller wants the message alone.
    EXPECT_EQ(h.GetMessage(ZTErr::FILE_NOTFOUND, out, nullptr), 0);
    EXPECT_STREQ(out.GetText(), "File not found.");
    EXPECT_NE(h.GetMessage(ZTErr::ALLOCERR, out, &detail), 0);
    // Two entries for three GetMessage calls: the ERR_SUBSYS request was answered from the stored
    // message.
    EXPECT_EQ(h.lookups, (std::vector<int32_t>{ZTErr::FILE_NOTFOUND, ZTErr::ALLOCERR}));
}

TEST(SubErrHandMessage, LongFormatsAreStoredUnformattedAndCut) {
    TestHandler h;
    // 923 characters: formatted; 924: copied as it is.
    std::string format923 = "%d" + std::string(921, 'a');
    // The two characters %d become 7, so 923 characters of format give 922 of text. One more
    // character of format and the directive is stored literally, as the next case shows.
    h.SetMessage(format923.c_str(), 7);
    EXPECT_EQ(std::string(h.GetMessageText().GetText()), "7" + std::string(921, 'a'));

    std::string format924 = "%d" + std::string(922, 'a');
    h.SetMessage(format924.c_str(), 7);
    EXPECT_EQ(std::string(h.GetMessageText().GetText()), format924);

    std::string format2000 = "%s" + std::string(1998, 'b');
    h.SetMessage(format2000.c_str(), "x");
    // The stored message holds at most 1023 characters, so 977 of the 2000 are cut off and %s
    // stays unexpanded.
    EXPECT_EQ(std::string(h.GetMessageText().GetText()), format2000.substr(0, 1023));
}

TEST(SubErrHandMessage, ReadyTextsThroughPercentSAreKeptVerbatimAndBounded) {
    TestHandler h;
    // A server's text full of directives is data, not a format.
    const char *serverText = "bad value %s%n%d%x at 100%";
    // Foreign text must travel as an argument of %s. Passed as the format itself, its %s, %n and
    // %d would be read as directives and fetch arguments that were not given.
    h.SetMessage("%s", serverText);
    EXPECT_STREQ(h.GetMessageText().GetText(), serverText);

    const std::string huge(5000, 'z');
    h.SetMessage("%s", huge.c_str());
    EXPECT_EQ(std::string(h.GetMessageText().GetText()), huge.substr(0, 1023));

    // A null format empties the message, so the cut text of the call before does not linger.
    h.SetMessage(nullptr);
    EXPECT_TRUE(h.GetMessageText().IsEmpty());
}

} // namespace sub_err_hand_test
