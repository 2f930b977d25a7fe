/*
 * Checks a text variable made of a name and a result text: how it compares, which of its texts it
 * stores, and how it travels inside an inline run. The stream tests write to hex, read the hex
 * into a fresh object and compare the two. The last one sets the variable's inline routines in
 * their slot before it builds the run.
 */
#include "host/values/text/IxTextVariableImpl.h"

#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxTextRunInline.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace ix_text_variable_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

IxTextVariableImpl Variable(const char16_t *name, const char16_t *result) {
    IxTextVariableImpl variable;
    variable.variableName = ZTWString(name);
    variable.resultText = ZTWString(result);
    return variable;
}

TEST(IxTextVariableImplTest, EqualOnlyWithBothTexts) {
    EXPECT_TRUE(Variable(u"Date", u"1.1.") == Variable(u"Date", u"1.1."));
    EXPECT_FALSE(Variable(u"Date", u"1.1.") == Variable(u"Date", u"2.1."));
    // The comparison is case-sensitive, so "date" and "Date" differ.
    EXPECT_FALSE(Variable(u"date", u"1.1.") == Variable(u"Date", u"1.1."));
    EXPECT_TRUE(IxTextVariableImpl().IsEmpty());
    EXPECT_FALSE(Variable(u"", u"x").IsEmpty());
}

TEST(IxTextVariableImplTest, WritesOnlyTheTextsItHas) {
    IxTextVariableImpl resultOnly = Variable(u"", u"7");
    const std::string hex = WriteHex(resultOnly.value);
    // The member after the tag type holds 0x516 (1302); 1301 never appears.
    ASSERT_GE(hex.size(), 5u);
    // Starting at position 1 skips the first hex digit, so the match covers the low digit of the
    // first byte and the whole second byte. The length check above keeps substr from throwing on
    // an empty string.
    EXPECT_EQ(hex.substr(1, 4), "5 16") << hex;
    EXPECT_EQ(hex.find("5 15"), std::string::npos) << hex;

    IxTextVariableImpl both = Variable(u"Page", u"12");
    IxTextVariableImpl back;
    ASSERT_EQ(ReadHex(back.value, WriteHex(both.value)), 0);
    EXPECT_TRUE(back == both);
}

TEST(IxTextVariableImplTest, TravelsInAnInlineRun) {
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> variables{IxTextVariableImplInlineSlot,
                                                                    IxTextVariableImplInlineRoutines};
    IxTextRunInline run(1, 2, 2, IxTextRunInline::kPlaceholder);
    // The run gets a heap copy that the test never deletes, so the object belongs to the run from
    // here on.
    run.SetInlineObj(IxInlineObjType::TextVariable, new (std::nothrow) IxTextVariableImpl(Variable(u"Page", u"3")));
    IxTextRunInline back;
    ASSERT_EQ(ReadHex(back, WriteHex(run)), 0);
    // Must stop the test on null, because the cast further down is dereferenced unchecked.
    ASSERT_NE(back.GetInlineObj(), nullptr);
    EXPECT_TRUE(back == run);
    EXPECT_EQ(static_cast<IxTextVariableImpl *>(back.GetInlineObj())->resultText, ZTWString(u"3"));
}

} // namespace ix_text_variable_impl_test
