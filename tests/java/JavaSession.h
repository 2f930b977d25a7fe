// The real virtual machine for the bridge tests: the configuration that points it at the
// stand-in Java classes, and a copy of the demo database that the Java side logs in to.
#pragma once

#include "platform/sys/Settings.h"
#include "tests/java/JavaTestSupport.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace javatest {

class JavaSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("JAVA_PATH", VESK_JVM_DIR);
        config.value.classPath = VESK_MGRHOST_JAR;
        config.value.userDir = folder.Path();
        config.value.maxHeap = 256;
        config.value.version = VESK_JNI_VERSION;
        database = folder.Local("demo.db");
        std::filesystem::copy_file(VESK_DEMO_DB, database);
        dbUrl = "jdbc:sqlite:" + database;
    }
    void TearDown() override { psys::ClearSettingOverride("JAVA_PATH"); }

    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder{"vesk-java"};
    FixedConfigurator config;
    std::string database;
    std::string dbUrl;
};

} // namespace javatest
