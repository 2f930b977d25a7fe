// A real virtual machine that fails to start, then starts. This executable holds this one test:
// a process can create its machine only once and never destroy it, so the failed creation can
// only be shown in a process where no machine was created before, and a machine made by any
// other test would hide it.
#include "services/java/ZTjniHelper.h"

#include "tests/java/JavaSession.h"

#include <gtest/gtest.h>

// The machine is never destroyed, and its own allocations and thread stacks are not the
// leak checker's business.
extern "C" const char *__lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libnio.so\nleak:add_to_global_resize\n";
}

namespace jvm_retry_test {

using javatest::ErrorLine;
using javatest::IndexOf;

class JvmRetry : public javatest::JavaSession {};

TEST_F(JvmRetry, AMachineThatFailedToStartStartsOnTheNextRequest) {
    ASSERT_FALSE(zentavia::ZTjniHelper::HasJavaVM()) << "needs a process without a machine";
    // A heap size the machine refuses while it reads its options, before it sets anything up.
    config.value.maxHeap = -5;
    zentavia::ZTjniHelper host(&config);
    EXPECT_EQ(host.GetEnv(), nullptr);
    EXPECT_FALSE(zentavia::ZTjniHelper::HasJavaVM());
    EXPECT_EQ(log.Count(" init JVM"), 1) << log.All();
    EXPECT_EQ(log.Count("Can't create Java VM"), 1) << log.All();

    config.value.maxHeap = 256;
    log.ClearLines();
    JNIEnv *env = host.GetEnv();
    ASSERT_NE(env, nullptr) << log.All();
    EXPECT_TRUE(zentavia::ZTjniHelper::HasJavaVM());
    EXPECT_EQ(log.Count(" init JVM"), 1);
    EXPECT_EQ(log.Count("Can't create Java VM"), 0) << log.All();
    // The machine works.
    jclass found = env->FindClass("java/lang/String");
    EXPECT_NE(found, nullptr);
    env->DeleteLocalRef(found);
    EXPECT_EQ(config.calls, 2);
}

} // namespace jvm_retry_test
