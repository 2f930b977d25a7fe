// A library in the place of the virtual machine's: it records what JNI_CreateJavaVM is given
// and answers the result the test chose, never creating anything.
#include <jni.h>

#include <string>
#include <vector>

namespace {
// Each creation call refills the list, so the options read later are those of the latest call,
// while g_calls keeps counting as long as the library stays loaded.
std::vector<std::string> g_options;
jint g_version = 0;
jboolean g_ignoreUnrecognized = JNI_TRUE;
// A freshly loaded copy fails the creation with JNI_ERR until FakeJvmSetResult is called on that
// same copy.
jint g_result = JNI_ERR;
int g_calls = 0;
} // namespace

extern "C" {

__attribute__((visibility("default"))) jint JNI_CreateJavaVM(JavaVM **vm, void **env, void *args) {
    ++g_calls;
    g_options.clear();
    const auto *init = static_cast<const JavaVMInitArgs *>(args);
    g_version = init->version;
    g_ignoreUnrecognized = init->ignoreUnrecognized;
    // The texts are copied because the option array belongs to the caller; a null text is kept as
    // "(null)" so that count and positions still match.
    for (jint i = 0; i < init->nOptions; ++i)
        g_options.emplace_back(init->options[i].optionString ? init->options[i].optionString : "(null)");
    *vm = nullptr;
    *env = nullptr;
    return g_result;
}

__attribute__((visibility("default"))) void FakeJvmSetResult(int result) {
    g_result = result;
}
__attribute__((visibility("default"))) int FakeJvmCalls() {
    return g_calls;
}
__attribute__((visibility("default"))) int FakeJvmOptionCount() {
    return static_cast<int>(g_options.size());
}
// The pointer is into the recorded list and dies with the next creation call; an index outside the
// list gives null.
__attribute__((visibility("default"))) const char *FakeJvmOption(int index) {
    return index >= 0 && index < static_cast<int>(g_options.size()) ? g_options[index].c_str() : nullptr;
}
__attribute__((visibility("default"))) int FakeJvmVersion() {
    return g_version;
}
__attribute__((visibility("default"))) int FakeJvmIgnoresUnrecognized() {
    return g_ignoreUnrecognized;
}
}
