// The real virtual machine: created once for the process, shared by every bridge.
#include "services/java/JniCall.h"
#include "services/java/MgrHostJNI.h"
#include "services/java/PDFCreatorJNI.h"
#include "services/java/ZTjniHelper.h"

#include "tests/java/JavaSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The machine is never destroyed, and its own allocations and thread stacks are not the
// leak checker's business.
extern "C" const char *__lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char *__lsan_default_suppressions() {
    // The Java side's database connections live in Java objects the machine keeps. Its image
    // library's surfaces too: their stacks pass through compiled Java code before they reach the
    // machine's own frames, further down than the ten frames the tests record.
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libnio.so\nleak:libsqlitejdbc.so\n"
           "leak:libsqlite3.so\nleak:add_to_global_resize\nleak:libawt.so\n";
}

namespace jvm_start_test {

using javatest::TraceLine;

class JvmStart : public javatest::JavaSession {};

TEST_F(JvmStart, TheMachineIsCreatedOnceAndSharedByEveryBridge) {
    zentavia::ZTjniHelper first(&config);
    JNIEnv *env = first.GetEnv();
    ASSERT_NE(env, nullptr) << log.All();
    EXPECT_TRUE(zentavia::ZTjniHelper::HasJavaVM());
    log.ClearLines();

    zentavia::ZTjniHelper second(&config);
    EXPECT_EQ(second.GetEnv(), env);
    EXPECT_EQ(second.InitJVM(), 0);
    EXPECT_TRUE(log.lines.empty()) << log.All();
    // A bridge that goes leaves the machine to the others.
    {
        zentavia::IZTjniConfigurator *configurator = &config;
        std::unique_ptr<mgrHost::IPDFCreator> merger(CreatePDFCreator(configurator, 0));
    }
    EXPECT_EQ(first.GetEnv(), env);
}

TEST_F(JvmStart, StringArraysAreCopiedIntoOwnedTexts) {
    zentavia::ZTjniHelper host(&config);
    JNIEnv *env = host.GetEnv();
    ASSERT_NE(env, nullptr);
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(4, stringClass, nullptr);
    const char *texts[] = {"errorText", "", "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac"};
    for (int i = 0; i < 3; ++i) {
        jstring s = env->NewStringUTF(texts[i]);
        env->SetObjectArrayElement(array, i, s);
        env->DeleteLocalRef(s);
    }
    zentavia::JniStringArray out;
    out.Reset(9);
    host.GetStringArray(array, out);
    ASSERT_EQ(out.GetCount(), 4);
    EXPECT_STREQ(out.Get(0), "errorText");
    EXPECT_STREQ(out.Get(1), "");
    EXPECT_STREQ(out.Get(2), texts[2]);
    // A null element stays an empty slot.
    EXPECT_EQ(out.Get(3), nullptr);
    // The copies are the array's own.
    EXPECT_NE(out.Get(0), texts[0]);

    host.GetStringArray(nullptr, out);
    EXPECT_EQ(out.GetCount(), 0);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(stringClass);
}

TEST_F(JvmStart, APendingJavaExceptionIsTakenWithItsTextAndClearsTheWay) {
    zentavia::ZTjniHelper host(&config);
    JNIEnv *env = host.GetEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(zentavia::TakeJavaException(env), "");
    jclass thrown = env->FindClass("java/lang/IllegalStateException");
    ASSERT_NE(thrown, nullptr);
    ASSERT_EQ(env->ThrowNew(thrown, "MEDIA_CRC_NOT_UNIQUE: twice"), 0);
    env->DeleteLocalRef(thrown);
    ASSERT_TRUE(env->ExceptionCheck());
    EXPECT_EQ(zentavia::TakeJavaException(env), "java.lang.IllegalStateException: MEDIA_CRC_NOT_UNIQUE: twice");
    EXPECT_FALSE(env->ExceptionCheck());
    // A class that is not there leaves its error pending; once taken, the environment works on.
    EXPECT_EQ(env->FindClass("com/zentavia/vesk/NoSuchClass"), nullptr);
    EXPECT_NE(zentavia::TakeJavaException(env).find("NoClassDefFoundError"), std::string::npos);
    jstring text = env->NewStringUTF("still usable");
    EXPECT_NE(text, nullptr);
    env->DeleteLocalRef(text);
}

} // namespace jvm_start_test
