// What both Java bridges need around a JNI call: a frame that frees the local references an
// operation made, and the text of a Java exception that a call left pending.
#pragma once

#include <jni.h>

#include <string>

namespace zentavia {

// Local references made while it lives are freed when it goes (the environment may be null).
class JniLocalFrame {
public:
    explicit JniLocalFrame(JNIEnv *env) : m_env(env && env->PushLocalFrame(32) == 0 ? env : nullptr) {}
    ~JniLocalFrame() {
        if (m_env)
            m_env->PopLocalFrame(nullptr);
    }
    JniLocalFrame(const JniLocalFrame &) = delete;
    JniLocalFrame &operator=(const JniLocalFrame &) = delete;

private:
    JNIEnv *m_env;
};

// Clears a pending Java exception and returns its text ("" when none was pending). Nothing may
// be called through the environment while an exception is pending.
std::string TakeJavaException(JNIEnv *env);

// A Java string of a UTF-8 text. The environment's own UTF conversion reads the modified form,
// in which a character beyond the 16-bit range (four bytes here) is not valid; an invalid
// sequence becomes U+FFFD. Null when the string cannot be made.
jstring NewJavaString(JNIEnv *env, const std::string &utf8);
// The UTF-8 text of a Java string ("" for null).
std::string JavaStringToUtf8(JNIEnv *env, jstring text);

} // namespace zentavia
