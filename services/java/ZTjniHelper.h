// The host of the Java virtual machine that runs the server product's Java classes in process:
// the base of both Java bridges. The first request of any bridge loads the virtual machine's
// library and creates one machine for the whole process; it is never destroyed. Everything runs
// on the thread that created it.
#pragma once

#include "services/java/IZTjniConfigurator.h"
#include "services/java/JniConfig.h"
#include "services/java/JniStringArray.h"

#include <jni.h>

#include <cstdint>
#include <string>

namespace zentavia {

class ZTjniHelper {
public:
    // The configurator is not owned: whoever makes the bridge keeps it alive.
    explicit ZTjniHelper(IZTjniConfigurator *configurator) : m_configurator(configurator) {}
    virtual ~ZTjniHelper() = default;
    ZTjniHelper(const ZTjniHelper &) = delete;
    ZTjniHelper &operator=(const ZTjniHelper &) = delete;

    // Writes "level context message" as one log line through the error handler.
    virtual void Log(const std::string &message, const char *level, const char *context);

    // Creates the virtual machine when there is none; the process's environment, or null
    // when no virtual machine exists.
    JNIEnv *GetEnv();
    // 0 when a virtual machine exists, else the result of the creation.
    int InitJVM();
    // Loads the library and calls its JNI_CreateJavaVM: its result, or -7 when no library of a
    // virtual machine could be loaded.
    int CreateJavaVM(JavaVM **vm, JNIEnv **env, JavaVMInitArgs *args);
    JniConfig &GetConfig(JniConfig &config);
    // Copies a Java String[] into the array (a null array gives no texts).
    void GetStringArray(jobjectArray array, JniStringArray &out);

    void Trace(const std::string &message, const char *context);
    void LogError(const std::string &message, const char *context);
    // Reports the result of a creation.
    void error(int result);

    // True once a virtual machine runs in the process.
    static bool HasJavaVM();

    // The text of a creation result as logged: "Can't create Java VM" and the reason.
    static std::string CreationErrorText(int result);

    // Result of CreateJavaVM when no library could be loaded.
    static constexpr int kNoJavaLibrary = -7;

protected:
    IZTjniConfigurator *m_configurator;
};

} // namespace zentavia
