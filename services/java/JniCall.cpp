#include "services/java/JniCall.h"

namespace zentavia {

std::string TakeJavaException(JNIEnv *env) {
    if (!env || !env->ExceptionCheck())
        return std::string();
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (thrown && toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (described) {
            if (const char *chars = env->GetStringUTFChars(described, nullptr)) {
                text = chars;
                env->ReleaseStringUTFChars(described, chars);
            }
            env->DeleteLocalRef(described);
        }
    } else {
        env->ExceptionClear();
    }
    if (throwable)
        env->DeleteLocalRef(throwable);
    if (thrown)
        env->DeleteLocalRef(thrown);
    return text;
}

} // namespace zentavia
