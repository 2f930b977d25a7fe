// The debug palette's built-in unit tests of the framework's table and story objects, run on
// whatever host kind the plug-in runs on. A test answers 0 or its failure number (its own small
// number, or the error of the object operation that failed).
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTUnitTest;
using ZTUnitTestFunction = int32_t (*)(ZTUnitTest &test);

class ZTUnitTest {
public:
    virtual ~ZTUnitTest() = default;
    virtual ZTString &GetName(ZTString &name) = 0;
    virtual int32_t GetTestCount() = 0;
    // Null for an index outside 0 to count - 1.
    virtual ZTUnitTestFunction GetTest(int32_t index, ZTString &name) = 0;
};

// The cases, in the order added; owned.
class ZTUnitTestArr : public ZTPtrArr {
public:
    ~ZTUnitTestArr() override;
    ZTUnitTest *Get(int32_t i) const { return static_cast<ZTUnitTest *>(GetAt(i)); }
};

class IxTabObjUnitCase : public ZTUnitTest {
public:
    ZTString &GetName(ZTString &name) override;
    int32_t GetTestCount() override;
    ZTUnitTestFunction GetTest(int32_t index, ZTString &name) override;
};

class IxStoryUnitCase : public ZTUnitTest {
public:
    ZTString &GetName(ZTString &name) override;
    int32_t GetTestCount() override;
    ZTUnitTestFunction GetTest(int32_t index, ZTString &name) override;
    // The folder of the InsertAt test's files: asked for on its first run, then kept.
    static ZTWString &TestDataFolder();
};

// Every test of both cases, one report line each: "Case::Test::Success" or "Case::Test::Failed::n",
// each ending in CR LF.
ZTWString RunUnitTestReport();
