// The bridges when no virtual machine can be had: every operation gives its code and the
// client goes on without Java.
#include "services/java/JniErrors.h"
#include "services/java/MgrHostJNI.h"
#include "services/java/PDFCreatorJNI.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"
#include "tests/java/JavaTestSupport.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bridge_without_java_test {

using javatest::ErrorLine;
using javatest::IndexOf;
using javatest::TraceLine;

const char kStart[] = "mgrHost::MgrHostJNI::Start";

// Runs both bridges against a JAVA_PATH folder that is new and empty, so that looking for the
// machine's library there fails and no operation can reach Java.
class BridgeWithoutJava : public ::testing::Test {
protected:
    // The setting and the configuration version are in place before the bridges are created, and
    // both bridges get the same configurator.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // A folder without the machine's library.
        psys::SetSettingOverride("JAVA_PATH", folder.Path());
        config.value.version = "4.13.1.226";
        zentavia::IZTjniConfigurator *configurator = &config;
        host.reset(CreateMgrHost(configurator, 0));
        merger.reset(CreatePDFCreator(configurator, 0));
    }
    void TearDown() override { psys::ClearSettingOverride("JAVA_PATH"); }

    // Members are destroyed in reverse order: the bridges go first, then the configurator whose
    // address they were given, and the log last.
    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder{"vesk-nojava"};
    javatest::FixedConfigurator config;
    std::unique_ptr<mgrHost::IMgrHost> host;
    std::unique_ptr<mgrHost::IPDFCreator> merger;
};

// The user and the database address are both required. Each call leaves one of them empty, so the
// login message is counted twice, and no "init JVM" line shows that the check comes before the
// machine is asked for.
TEST_F(BridgeWithoutJava, StartWithoutUserOrDatabaseStopsBeforeTheMachine) {
    EXPECT_EQ(host->Start("", "secret", "jdbc:sqlite:/x.db", "http://server", "/tmp/jni.log"), JniErr::NO_LOGIN);
    EXPECT_EQ(host->Start("ADMIN", "secret", "", "http://server", "/tmp/jni.log"), JniErr::NO_LOGIN);
    EXPECT_EQ(log.Count(" init JVM"), 0) << log.All();
    EXPECT_EQ(log.Count("Can't log in to Database (DB URL or user name not defined"), 2);
    // What the start traces before it checks: version, server and database address.
    EXPECT_GE(IndexOf(log, TraceLine(kStart, " version:4.13.1.226")), 0);
    EXPECT_GE(IndexOf(log, TraceLine(kStart, " server url:http://server")), 0);
    EXPECT_GE(IndexOf(log, TraceLine(kStart, " client config:jdbc:sqlite:/x.db")), 0);
}

// An empty password does not count as a missing login, nor do an empty server address or log path:
// the start passes its check and fails only at the machine, hence NO_VM instead of NO_LOGIN.
TEST_F(BridgeWithoutJava, StartWithAnEmptyPasswordGoesOnToTheMachine) {
    EXPECT_EQ(host->Start("ADMIN", "", "jdbc:sqlite:/x.db", "", ""), JniErr::NO_VM);
    EXPECT_EQ(log.Count(" init JVM"), 1);
    EXPECT_EQ(log.lines.back(), ErrorLine(kStart, "Could not create jvm")) << log.All();
}

// Without a machine there is nothing to stop, so stop answers 0 and does not try to create one:
// the whole log is the single enter line.
TEST_F(BridgeWithoutJava, StopWritesOnlyItsEnterTrace) {
    EXPECT_EQ(host->stop(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{TraceLine("mgrHost::MgrHostJNI::stop", " enter")}));
}

// The outputs are filled with odd values first to show which ones an operation touches when it
// fails this early. The import sets the key to 0 and the merge empties the error text, while the
// preview leaves buffer and length as they were.
TEST_F(BridgeWithoutJava, TheOperationsGiveTheCodeOfAMissingMachine) {
    int32_t key = 4711;
    EXPECT_EQ(host->executeMediaImport("/img/a.png", "", 31, 0, &key), JniErr::NO_VM);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(host->executeMediaUpdate(4000, "/img/a.png"), JniErr::NO_VM);
    unsigned char marker = 7;
    unsigned char *buffer = &marker;
    int32_t length = 99;
    EXPECT_EQ(host->executeCreatePngPreview("/img/a.png", 255, 255, 255, &buffer, &length), JniErr::NO_VM);
    EXPECT_EQ(buffer, &marker);
    EXPECT_EQ(length, 99);
    std::string error = "left over";
    EXPECT_EQ(merger->executeMergePdfFiles({"/a.pdf"}, "/out.pdf", error), JniErr::NO_VM);
    EXPECT_EQ(error, "");
    // One line for each of the four operations: a failed creation is not remembered, so each of
    // them looks for Java again.
    EXPECT_EQ(log.Count("Can't create Java VM - could not find Java"), 4);
}

struct PatternCase {
    const char *text;
    int32_t code;
};

// The code is found by searching the Java text for a known name, with case respected, so
// "file_not_found_exception" falls through to JAVA_ERROR just as an empty text does. In
// "FILE_NOT_FOUND_EXCEPTION caused by IO_EXCEPTION" both names occur and the IO_EXCEPTION row
// decides, although it stands later in the text.
TEST_F(BridgeWithoutJava, JavaErrorTextsMapToTheirCodesByTheFirstRowFound) {
    const PatternCase cases[] = {
        {"THIRDPARTY_LIB_ERROR", JniErr::THIRDPARTY_LIB},
        {"java.io.IOException: IO_EXCEPTION reading", JniErr::IO_EXCEPTION},
        {"FILE_NOT_FOUND_EXCEPTION: /img/a.png", JniErr::FILE_NOT_FOUND},
        {"UNSATISFIED_LINK_ERROR", JniErr::UNSATISFIED_LINK},
        {"NATIVE_METHOD_ERROR", JniErr::NATIVE_METHOD},
        {"MEDIA_PROPERTY_MISMATCH", JniErr::PROPERTY_MISMATCH},
        {"MEDIA_FILENAME_NOT_UNIQUE", JniErr::FILENAME_NOT_UNIQUE},
        {"MEDIA_UNSUPPORTED_FORMAT", JniErr::UNSUPPORTED_FORMAT},
        {"MEDIA_EPS_WITHOUT_TIF_PREVIEW", JniErr::EPS_WITHOUT_TIF},
        {"ASSIGNMENT_TARGET_NOT_FOUND", JniErr::TARGET_NOT_FOUND},
        {"MEDIA_CRC_NOT_UNIQUE", JniErr::CRC_NOT_UNIQUE},
        {"NO_LONGER_IN_DB", JniErr::NO_LONGER_IN_DB},
        {"MEDIA_IS_READ_ONLY_FOR_CURRENT_USER", JniErr::READ_ONLY_FOR_USER},
        {"MEDIA_NOT_ACCESSIBLE_FOR_CURRENT_USER", JniErr::NOT_ACCESSIBLE_FOR_USER},
        {"MEDIA_USED_IN_PROTECTED_CONTEXT", JniErr::PROTECTED_CONTEXT},
        {"INVALID_CHECKSUM_EXCEPTION", JniErr::INVALID_CHECKSUM},
        {"NUMBER_FORMAT_EXCEPTION", JniErr::NUMBER_FORMAT},
        // The earlier row wins, not the earlier position in the text.
        {"FILE_NOT_FOUND_EXCEPTION caused by IO_EXCEPTION", JniErr::IO_EXCEPTION},
        {"something else went wrong", JniErr::JAVA_ERROR},
        {"file_not_found_exception", JniErr::JAVA_ERROR},
        {"", JniErr::JAVA_ERROR},
    };
    // GetErrorCode is called on the concrete class, so the interface pointer from the factory is
    // cast back; the assertion stops the test before a null pointer is used.
    auto *bridge = dynamic_cast<mgrHost::MgrHostJNI *>(host.get());
    ASSERT_NE(bridge, nullptr);
    for (const PatternCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bridge->GetErrorCode(c.text), c.code);
    }
    // One enter line for each row of the table, whether or not a name was found.
    EXPECT_EQ(log.Count(TraceLine("mgrHost::MgrHostJNI::GetErrorCode", " enter")), int(std::size(cases)));
}

struct KeyCase {
    std::vector<const char *> values;
    int32_t key;
};

// The Java side answers a flat list of name and value by turns. A pair whose number is 0 is passed
// over, so "0" followed by "4711" gives 4711, and the search ends at the first other number.
// Numbers are read leniently: leading blanks and a sign are accepted and reading stops at the
// first other character, so "  -12abc" gives -12 and "abc" gives 0.
TEST_F(BridgeWithoutJava, TheNewKeyIsTheFirstNewBldKeyPairOtherThanZero) {
    const KeyCase cases[] = {
        {{"newBldKey", "0", "newBldKey", "4711"}, 4711},
        {{"newBldKey", "4711", "newBldKey", "12"}, 4711},
        {{"newBldKey", "abc"}, 0},
        {{"size", "12", "newBldKey", "  -12abc"}, -12},
        {{"newBldKey", "+815"}, 815},
        // Names are compared exactly and only at even positions; an odd last element is no pair.
        {{"NewBldKey", "5", "x", "newBldKey", "6", "7"}, 0},
        {{"newBldKey"}, 0},
        {{}, 0},
    };
    auto *bridge = dynamic_cast<mgrHost::MgrHostJNI *>(host.get());
    ASSERT_NE(bridge, nullptr);
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.key);
        zentavia::JniStringArray values;
        values.Reset(static_cast<int32_t>(c.values.size()));
        for (std::size_t i = 0; i < c.values.size(); ++i)
            values.Set(static_cast<int32_t>(i), c.values[i]);
        // Cleared for each case, since the count below must see the lines of this call alone.
        log.ClearLines();
        EXPECT_EQ(bridge->ReadNewKey(values), c.key);
        // The key is traced only when one was found; a result of 0 leaves no such line.
        EXPECT_EQ(log.Count("Import returned with new key"), c.key != 0 ? 1 : 0);
    }
    // Builds newBldKey, 0, newBldKey, 4711 to compare the whole log: the skipped zero leaves no
    // line, and the number follows the word "key" without a blank.
    zentavia::JniStringArray values;
    values.Reset(4);
    for (int32_t i = 0; i < 4; ++i)
        values.Set(i, i % 2 ? (i == 1 ? "0" : "4711") : "newBldKey");
    log.ClearLines();
    bridge->ReadNewKey(values);
    EXPECT_EQ(log.lines, (std::vector<std::string>{TraceLine("mgrHost::MgrHostJNI::executeMediaImport",
                                                             "Import returned with new key4711")}));
}

} // namespace bridge_without_java_test
