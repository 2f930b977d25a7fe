/*
 * Merges PDF files with one call of a static Java method, so no Java object has to be created or
 * started first. The input paths are copied into a Java string array, and class and method are
 * looked up anew on each call. A failure of the merge itself returns ERR_SUBSYS together with a
 * text, while a failure before it has only its own code.
 */
#include "services/java/PDFCreatorJNI.h"

#include "base/core/object/ZTErrors.h"
#include "services/java/JniCall.h"
#include "services/java/JniErrors.h"

#include <new>

namespace mgrHost {

namespace {
const char kClassName[] = "com/zentavia/vesk/managers/util/MgrHost";
const char kMethod[] = "executeMergePdfFiles";
const char kSignature[] = "([Ljava/lang/String;Ljava/lang/String;)[Ljava/lang/String;";
} // namespace

int32_t PDFCreatorJNI::executeMergePdfFiles(const std::vector<std::string> &inputFiles, const std::string &outputFile,
                                            std::string &errorText) {
    // The returns for a missing machine, class or method leave it empty.
    errorText.clear();
    JNIEnv *env = GetEnv();
    if (!env)
        return JniErr::NO_VM;
    zentavia::JniLocalFrame frame(env);

    jstring empty = env->NewStringUTF("");
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray inputs = env->NewObjectArray(static_cast<jsize>(inputFiles.size()), stringClass, empty);
    for (std::size_t i = 0; i < inputFiles.size(); ++i) {
        Trace("InputPDF: " + inputFiles[i], "");
        jstring path = zentavia::NewJavaString(env, inputFiles[i]);
        env->SetObjectArrayElement(inputs, static_cast<jsize>(i), path);
        // The array keeps its own reference to the string. Freeing the local one in each round
        // keeps a long input list from piling up references in the frame.
        env->DeleteLocalRef(path);
    }
    Trace("OutputPDF: " + outputFile, "");
    jstring output = zentavia::NewJavaString(env, outputFile);

    jclass hostClass = env->FindClass(kClassName);
    if (!hostClass) {
        zentavia::TakeJavaException(env);
        LogError(std::string("Can't locate Java class '") + kClassName + "'", "");
        return JniErr::NO_CLASS;
    }
    Trace(std::string("Found class:") + kClassName, "");
    // A static method needs this lookup and the matching static call; GetMethodID would not find
    // it.
    jmethodID method = env->GetStaticMethodID(hostClass, kMethod, kSignature);
    if (!method) {
        zentavia::TakeJavaException(env);
        LogError(std::string("Can't locate method for Java class ") + kClassName + "." + kMethod, "");
        Trace(kSignature, "");
        return JniErr::NO_METHOD;
    }
    Trace(std::string("Found method:") + kMethod, "");
    auto result = static_cast<jobjectArray>(env->CallStaticObjectMethod(hostClass, method, inputs, output));
    // A method that threw merged nothing: its exception is the error text.
    const std::string thrown = zentavia::TakeJavaException(env);
    // Tested before the result is read, which is not allowed while an exception is pending.
    if (!thrown.empty()) {
        errorText = thrown;
        LogError(errorText, "");
        return ZTErr::ERR_SUBSYS;
    }
    zentavia::JniStringArray values;
    GetStringArray(result, values);
    if (values.GetCount() > 1 && values.Get(0) && values.Get(0)[0] == '\0') {
        env->ExceptionClear();
        errorText = values.Get(1) ? values.Get(1) : "";
        LogError(errorText, "");
        return ZTErr::ERR_SUBSYS;
    }
    Trace(std::string(kMethod) + " succesfully created " + outputFile, "");
    return 0;
}

} // namespace mgrHost

mgrHost::IPDFCreator *CreatePDFCreator(zentavia::IZTjniConfigurator *&configurator, int32_t /*unused*/) {
    // Null when memory runs out; otherwise the caller owns the bridge.
    return new (std::nothrow) mgrHost::PDFCreatorJNI(configurator);
}
