/*
 * Builds small trees of content nodes and compares the text they write, character for character,
 * with the expected XML. Most tests follow one path: a node is named, given attributes and
 * children, and then written through the helper Text, which also checks the result code. AddChild
 * stores a copy, so a subtree has to be complete before it is added to its parent. Two tests make
 * a step fail, once in the writer and once in memory allocation, and check what is left behind.
 */
#include "base/io/xml/ZTXMLContentNode.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/TextWriter.h"
#include "base/core/stream/ZTWTextWriter.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace ztxml_content_node_test {

using testsupport::U;

std::u16string Text(const ZTXMLContentNode &node) {
    ZTWString out;
    EXPECT_EQ(node.WriteTo(out), 0);
    return U(out);
}

// Records the calls it gets and fails the n-th WriteString.
class FailingWriter : public ZTWTextWriter {
public:
    // failAt counts from 1, because the counter is raised before it is compared. A number beyond
    // the count of strings written means that no call fails.
    explicit FailingWriter(int failAt) : m_failAt(failAt) {}
    int32_t Open() override {
        calls += "open;";
        return 0;
    }
    int32_t Close() override {
        calls += "close;";
        return 0;
    }
    int32_t Abort() override {
        calls += "abort;";
        return 0;
    }
    // Single characters succeed and are not counted, so failAt refers to WriteString calls alone.
    int32_t WriteChar(char16_t) override { return 0; }
    // Only the one call fails and later ones would succeed again. The node must therefore keep the
    // first error, since it could not rely on the next call to repeat it.
    int32_t WriteString(const ZTWString &) override { return ++m_count == m_failAt ? 0x7ABCD : 0; }

    std::string calls;

private:
    int m_failAt;
    int m_count = 0;
};

TEST(ZTXMLContentNode, EmptyNodeIsAnEmptyElementTag) {
    ZTXMLContentNode node;
    node.SetName("x", 0);
    EXPECT_EQ(Text(node), u"<x/>");
}

TEST(ZTXMLContentNode, EveryNestedTagStartsANewLine) {
    ZTXMLContentNode a;
    a.SetName("a", 0);
    ZTXMLContentNode b;
    b.SetName("b", 0);
    ASSERT_EQ(a.AddChild(b), 0);
    EXPECT_EQ(Text(a), u"<a>\n<b/>\n</a>");
}

TEST(ZTXMLContentNode, GradientExampleIsWrittenOnSixLines) {
    ZTXMLContentNode gradient;
    gradient.SetName("aic:gradient", 0);
    ASSERT_EQ(gradient.AddAttribute("name", ZTWString(u"Blue")), 0);
    ASSERT_EQ(gradient.AddAttribute("type", ZTString("linear"), 0), 0);

    ZTXMLContentNode color;
    color.SetName("aic:color", 0);
    ZTXMLContentNode child;
    child.SetName("aic:stp", 0);
    ASSERT_EQ(child.AddAttribute("loc", ZTXmlLongToText(0)), 0);
    // The tree is built from the inside out: child takes its copy of color first, and gradient
    // then copies child together with it. A child added to this node afterwards would not reach
    // the gradient.
    ASSERT_EQ(child.AddChild(color), 0);
    ASSERT_EQ(gradient.AddChild(child), 0);
    // The child node is refilled for the next child; the added copy keeps its own content.
    child.SetName("aic:mid", 0);
    ASSERT_EQ(child.AddAttribute("loc", ZTXmlLongToText(-50)), 0);
    ASSERT_EQ(gradient.AddChild(child), 0);

    // The second child has neither color nor loc="0", because SetName emptied the node before it
    // was refilled.
    EXPECT_EQ(Text(gradient), u"<aic:gradient name=\"Blue\" type=\"linear\">\n"
                              u"<aic:stp loc=\"0\">\n"
                              u"<aic:color/>\n"
                              u"</aic:stp>\n"
                              u"<aic:mid loc=\"-50\"/>\n"
                              u"</aic:gradient>");
}

TEST(ZTXMLContentNode, ChildrenWithoutANameAreNotWritten) {
    ZTXMLContentNode parent;
    parent.SetName("p", 0);
    ZTXMLContentNode unnamed;
    // Adding a node without a name succeeds. It is left out only when writing, and the parent then
    // still counts as empty and gets the short tag.
    ASSERT_EQ(parent.AddChild(unnamed), 0);
    EXPECT_EQ(Text(parent), u"<p/>");
    ZTXMLContentNode named;
    named.SetName("c", 0);
    ASSERT_EQ(parent.AddChild(named), 0);
    ASSERT_EQ(parent.AddChild(unnamed), 0);
    EXPECT_EQ(Text(parent), u"<p>\n<c/>\n</p>");
}

TEST(ZTXMLContentNode, AttributeValuesAreEscapedAndControlsDropped) {
    ZTXMLContentNode node;
    node.SetName("n", 0);
    // The control character 7 vanishes without a replacement, while tab, line feed and carriage
    // return pass through unescaped.
    ASSERT_EQ(node.AddAttribute(ZTWString(u"v"), ZTWString(u"a\"b\x07<c>&'d\te\nf\rg")), 0);
    // A repeated name does not replace the first attribute; both are written in the order they
    // were added.
    ASSERT_EQ(node.AddAttribute("v", ZTWString(u"again")), 0);
    EXPECT_EQ(Text(node), u"<n v=\"a&quot;b&lt;c&gt;&amp;&apos;d\te\nf\rg\" v=\"again\"/>");
}

TEST(ZTXMLContentNode, NamesAndValuesFollowTheirCodePage) {
    ZTXMLContentNode node;
    node.SetName("gr\xfc\xdf", 0);
    // The name and the value are 8-bit texts here: under code page 0 the bytes 0xE4 and 0xE9
    // arrive as ä and é.
    ASSERT_EQ(node.AddAttribute("\xe4", ZTString("\xe9"), 0), 0);
    EXPECT_EQ(Text(node), u"<grüß ä=\"é\"/>");
}

TEST(ZTXMLContentNode, SetNameClearsAndCopyFromReplaces) {
    ZTXMLContentNode node;
    node.SetName("a", 0);
    ASSERT_EQ(node.AddAttribute("k", ZTWString(u"v")), 0);
    ZTXMLContentNode child;
    child.SetName("c", 0);
    ASSERT_EQ(node.AddChild(child), 0);
    // Naming a node again drops its attribute and its child, which is what allows one node object
    // to be reused.
    node.SetName("b", 0);
    EXPECT_EQ(Text(node), u"<b/>");

    ZTXMLContentNode source;
    source.SetName("s", 0);
    ASSERT_EQ(source.AddAttribute("x", ZTWString(u"1")), 0);
    ASSERT_EQ(source.AddChild(child), 0);
    ASSERT_EQ(node.CopyFrom(source), 0);
    EXPECT_EQ(Text(node), u"<s x=\"1\">\n<c/>\n</s>");
    // Copying a node onto itself has to leave it whole; clearing the destination first would lose
    // the content.
    EXPECT_EQ(node.CopyFrom(node), 0);
    EXPECT_EQ(Text(node), u"<s x=\"1\">\n<c/>\n</s>");
    // Copying a node's own child over it must not read freed memory.
    ASSERT_EQ(node.CopyFrom(*node.GetChild(0)), 0);
    EXPECT_EQ(Text(node), u"<c/>");
}

TEST(ZTXMLContentNode, WriteToReplacesTheText) {
    ZTXMLContentNode node;
    node.SetName("x", 0);
    ZTWString out(u"old text");
    ASSERT_EQ(node.WriteTo(out), 0);
    EXPECT_EQ(U(out), u"<x/>");
}

TEST(ZTXMLContentNode, AWriterErrorAbortsAndIsReturned) {
    ZTXMLContentNode a;
    a.SetName("a", 0);
    ZTXMLContentNode b;
    b.SetName("b", 0);
    ASSERT_EQ(a.AddChild(b), 0);
    FailingWriter fails(5);
    EXPECT_EQ(a.Write(fails), 0x7ABCD);
    // After a failed write the writer is aborted and not closed as well, so each Open is matched
    // by exactly one of the two.
    EXPECT_EQ(fails.calls, "open;abort;");
    FailingWriter fine(1000);
    EXPECT_EQ(a.Write(fine), 0);
    EXPECT_EQ(fine.calls, "open;close;");
}

TEST(ZTXMLContentNode, ExhaustedMemoryAddsNothing) {
    ZTXMLContentNode child;
    child.SetName("c", 0);
    ASSERT_EQ(child.AddAttribute("k", ZTWString(u"v")), 0);
    ZTXMLContentNode grandchild;
    grandchild.SetName("g", 0);
    ASSERT_EQ(child.AddChild(grandchild), 0);

    ZTXMLContentNode parent;
    parent.SetName("p", 0);
    bool failed = false;
    // Each round lets the failure come one allocation later, until AddChild succeeds. That way
    // every allocation of the deep copy, grandchild included, fails once.
    for (long ok = 0; ok < 20; ++ok) {
        // Declared outside the inner block so that the checks run after the failure has been
        // lifted; the gtest macros may need memory themselves.
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = parent.AddChild(child);
        }
        if (rc == 0)
            break;
        failed = true;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(parent.GetChildCount(), 0) << ok;
    }
    // Guards against a loop that passes at once: without a single failed round the test would have
    // proved nothing.
    EXPECT_TRUE(failed);
    EXPECT_EQ(Text(parent), u"<p>\n<c k=\"v\">\n<g/>\n</c>\n</p>");
}

TEST(ZTXMLContentNode, NumberTexts) {
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus sign is
    // not part of the literal.
    EXPECT_EQ(U(ZTXmlLongToText(-2147483647 - 1)), u"-2147483648");
    const std::u16string d = U(ZTXmlDoubleToText(1.5));
    // Only the ten characters up to the sign of the exponent are compared, since C runtimes differ
    // in how many exponent digits they print.
    EXPECT_EQ(d.substr(0, 10), u"1.500000e+");
}

} // namespace ztxml_content_node_test
