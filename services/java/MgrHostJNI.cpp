/*
 * Runs the media operations as calls on one Java object and turns their outcome into result codes.
 * Start creates that object and keeps it and its class as global references, which the later
 * operations need. An operation gets the environment, opens a local frame, looks up its method
 * with FindMethod, converts its texts and makes the call. The returned string array then goes
 * through IsError, directly or by way of Finish, where an exception or an error entry becomes a
 * code from the pattern table.
 */
#include "services/java/MgrHostJNI.h"

#include "services/java/JniCall.h"
#include "services/java/JniErrors.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace mgrHost {

namespace {

const char kClassName[] = "com/zentavia/vesk/managers/util/MgrHost";
// Four strings, four ints and a string. The arguments of NewObject in Start must follow this order
// and these types, because nothing checks a variable argument list against the signature.
const char kConstructorSignature[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIILjava/lang/String;)V";
const char kNoArgsSignature[] = "()[Ljava/lang/String;";
const char kImportSignature[] = "(Ljava/lang/String;Ljava/lang/String;II)[Ljava/lang/String;";
const char kUpdateSignature[] = "(Ljava/lang/String;I)[Ljava/lang/String;";
// The trailing Object[] is an output parameter: the image comes back in it, while the returned
// strings still report errors.
const char kPreviewSignature[] = "(Ljava/lang/String;III[Ljava/lang/Object;)[Ljava/lang/String;";

const char kStart[] = "mgrHost::MgrHostJNI::Start";
const char kStop[] = "mgrHost::MgrHostJNI::stop";
const char kImport[] = "mgrHost::MgrHostJNI::executeMediaImport";
const char kUpdate[] = "mgrHost::MgrHostJNI::executeMediaUpdate";
const char kPreview[] = "mgrHost::MgrHostJNI::executeCreatePngPreview";
const char kErrorCode[] = "mgrHost::MgrHostJNI::GetErrorCode";

// As first element of a result it marks a failure, and the second element is then the message.
const char kErrorMarker[] = "errorText";

// The pattern is a plain, case-sensitive substring, not an expression.
struct ErrorPattern {
    const char *pattern;
    int32_t code;
};

// In this order: the first row found anywhere in the text wins.
const ErrorPattern kPatterns[] = {
    {"THIRDPARTY_LIB_ERROR", JniErr::THIRDPARTY_LIB},
    {"IO_EXCEPTION", JniErr::IO_EXCEPTION},
    {"FILE_NOT_FOUND_EXCEPTION", JniErr::FILE_NOT_FOUND},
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
};

std::string Quoted(const char *what, const char *name) {
    return std::string("Can't locate ") + what + " '" + name + "' of Java class '" + kClassName + "'";
}

} // namespace

MgrHostJNI::~MgrHostJNI() {
    // The Java object lives on in the virtual machine only while referenced; the bridge's
    // owner has stopped it before.
    if (HasJavaVM()) {
        if (JNIEnv *env = GetEnv()) {
            // Global references are not covered by any local frame, so they have to be deleted one
            // by one.
            if (m_object)
                env->DeleteGlobalRef(m_object);
            if (m_class)
                env->DeleteGlobalRef(m_class);
        }
    }
}

jmethodID MgrHostJNI::FindMethod(JNIEnv *env, const char *name, const char *signature, const char *context) {
    Trace(std::string("Locate method 'MgrHost.") + name + "'", context);
    // Without an object from Start there is nothing to call the method on.
    jmethodID method = m_class && m_object ? env->GetMethodID(m_class, name, signature) : nullptr;
    if (!method) {
        // A failed lookup leaves a Java exception pending. It is cleared here so that callers can
        // simply return; its text is not used, as the log line names the method.
        zentavia::TakeJavaException(env);
        LogError(Quoted("method", name), context);
    }
    return method;
}

// The exception has to be taken first, since the array may not be read while one is pending. When
// the answer is false, values holds the copied result for the caller to evaluate, and *code is
// left as it was.
bool MgrHostJNI::IsError(JNIEnv *env, jobjectArray result, zentavia::JniStringArray &values, const char *context,
                         int32_t *code) {
    // A method that threw has no result; its exception is its error text.
    const std::string thrown = zentavia::TakeJavaException(env);
    if (!thrown.empty()) {
        LogError(thrown, context);
        *code = GetErrorCode(thrown);
        return true;
    }
    GetStringArray(result, values);
    // An array of "errorText" and "IO_EXCEPTION: disk" ends as 0x8008A. Fewer than two elements or
    // an empty first slot count as success.
    if (values.GetCount() > 1 && values.Get(0) && std::strcmp(values.Get(0), kErrorMarker) == 0) {
        env->ExceptionClear();
        const std::string text = values.Get(1) ? values.Get(1) : "";
        LogError(text, context);
        *code = GetErrorCode(text);
        return true;
    }
    return false;
}

// For operations whose result matters only as success or failure. The Java call has already run as
// the argument, so an exception may be pending on entry; IsError deals with it before anything
// else. The cast relies on the method signatures all returning a string array.
int32_t MgrHostJNI::Finish(JNIEnv *env, jobject result, const char *context) {
    zentavia::JniStringArray values;
    int32_t code = 0;
    if (IsError(env, static_cast<jobjectArray>(result), values, context, &code))
        return code;
    Trace("leave", context);
    return 0;
}

int32_t MgrHostJNI::GetErrorCode(const std::string &text) {
    Trace(" enter", kErrorCode);
    // A text with both FILE_NOT_FOUND_EXCEPTION and IO_EXCEPTION gives 0x8008A, because the
    // IO_EXCEPTION row comes earlier. "java.io.IOException" matches no row, so it gives
    // JAVA_ERROR.
    for (const ErrorPattern &row : kPatterns)
        if (text.find(row.pattern) != std::string::npos)
            return row.code;
    return JniErr::JAVA_ERROR;
}

int32_t MgrHostJNI::ReadNewKey(const zentavia::JniStringArray &values) {
    // Name and value pairs; an odd last element is no pair.
    for (int32_t i = 0; i + 1 < values.GetCount(); i += 2) {
        const char *name = values.Get(i);
        if (!name || std::strcmp(name, "newBldKey") != 0)
            continue;
        const char *value = values.Get(i + 1) ? values.Get(i + 1) : "";
        // Leading blanks and a sign, then the digits up to the first other character.
        const auto key = static_cast<int32_t>(std::strtol(value, nullptr, 10));
        // A value of 0 or one without leading digits does not end the search, as a later pair may
        // still carry the key. A negative number is accepted.
        if (key != 0) {
            Trace(std::string("Import returned with new key") + value, kImport);
            return key;
        }
    }
    return 0;
}

// Goes from class to constructor to object and then calls the object's own start method. Each step
// has its own result code, and a later step is not tried once one has failed. User name and
// password are handed to the constructor but not traced.
int32_t MgrHostJNI::Start(const std::string &userName, const std::string &password, const std::string &dbUrl,
                          const std::string &serverUrl, const std::string &logFile) {
    Trace(" enter", kStart);
    zentavia::JniConfig config;
    GetConfig(config);
    Trace(" version:" + config.version, kStart);
    Trace(" server url:" + serverUrl, kStart);
    Trace(" client config:" + dbUrl, kStart);
    // Checked before the environment is requested, so missing login data is reported without
    // needing a virtual machine.
    if (userName.empty() || dbUrl.empty()) {
        LogError("Can't log in to Database (DB URL or user name not defined", kStart);
        return JniErr::NO_LOGIN;
    }
    JNIEnv *env = GetEnv();
    if (!env) {
        LogError("Could not create jvm", kStart);
        return JniErr::NO_VM;
    }
    zentavia::JniLocalFrame frame(env);
    Trace("Find Java class 'MgrHost'", "");
    jclass found = env->FindClass(kClassName);
    if (!found) {
        zentavia::TakeJavaException(env);
        LogError(std::string("Can't locate Java class '") + kClassName + "'", kStart);
        return JniErr::NO_CLASS;
    }
    if (m_class)
        env->DeleteGlobalRef(m_class);
    // FindClass returns a local reference that ends with the frame; the later operations need one
    // that outlives this call.
    m_class = static_cast<jclass>(env->NewGlobalRef(found));

    Trace("Locate constructor", kStart);
    jmethodID constructor = env->GetMethodID(m_class, "<init>", kConstructorSignature);
    if (!constructor) {
        zentavia::TakeJavaException(env);
        LogError(std::string("Can't locate constructor for Java class '") + kClassName + "'", kStart);
        return JniErr::NO_CLASS;
    }
    jstring user = zentavia::NewJavaString(env, userName);
    jstring pass = zentavia::NewJavaString(env, password);
    jstring db = zentavia::NewJavaString(env, dbUrl);
    jstring server = zentavia::NewJavaString(env, serverUrl);
    jstring log = zentavia::NewJavaString(env, logFile);
    Trace("Call constructor to create java-object", kStart);
    // The four numbers fill the IIII part of the constructor's signature.
    jobject made = env->NewObject(m_class, constructor, user, pass, db, server, 3, 3, 3, 3, log);
    if (!made) {
        // A constructor that throws ends here. Its text goes to the log only and is not matched
        // against the pattern table; the caller gets NO_LOGIN whatever the cause.
        const std::string thrown = zentavia::TakeJavaException(env);
        if (!thrown.empty())
            LogError(thrown, kStart);
        LogError(std::string("Can't create object of Java class '") + kClassName + "'", kStart);
        return JniErr::NO_LOGIN;
    }
    // An object from an earlier Start is given up only once the new one exists.
    if (m_object)
        env->DeleteGlobalRef(m_object);
    m_object = env->NewGlobalRef(made);

    // Has to follow the two assignments above, since FindMethod refuses to look up anything
    // without both class and object. If start is missing or fails, the object stays held, so stop
    // can still reach it.
    jmethodID start = FindMethod(env, "start", kNoArgsSignature, kStart);
    if (!start)
        return JniErr::NO_METHOD;
    Trace("Call method 'MgrHost.start'", kStart);
    return Finish(env, env->CallObjectMethod(m_object, start), kStart);
}

// Returns 0 when there is no virtual machine, but NO_METHOD when there is one and Start never made
// an object. The references are kept; they go with the destructor.
int32_t MgrHostJNI::stop() {
    Trace(" enter", kStop);
    // Without a virtual machine there is no Java object to stop, and none is made for it.
    JNIEnv *env = HasJavaVM() ? GetEnv() : nullptr;
    if (!env)
        return 0;
    zentavia::JniLocalFrame frame(env);
    jmethodID method = FindMethod(env, "stop", kNoArgsSignature, kStop);
    if (!method)
        return JniErr::NO_METHOD;
    Trace("call method 'MgrHost.stop'", kStop);
    return Finish(env, env->CallObjectMethod(m_object, method), kStop);
}

int32_t MgrHostJNI::executeMediaImport(const std::string &filePath, const std::string &text, int32_t first,
                                       int32_t second, int32_t *newKey) {
    Trace("(" + filePath + ")", kImport);
    // Set before anything can fail, so the early returns below leave 0 too. The pointer may be
    // null.
    if (newKey)
        *newKey = 0;
    int32_t key = 0;
    int32_t code = 0;
    JNIEnv *env = GetEnv();
    if (!env)
        return JniErr::NO_VM;
    zentavia::JniLocalFrame frame(env);
    jmethodID method = FindMethod(env, "executeMediaImport", kImportSignature, kImport);
    if (!method)
        return JniErr::NO_METHOD;
    jstring path = zentavia::NewJavaString(env, filePath);
    jstring second_text = zentavia::NewJavaString(env, text);
    Trace("Call method 'MgrHost.executeMediaImport'", kImport);
    auto result = static_cast<jobjectArray>(env->CallObjectMethod(m_object, method, path, second_text, first, second));
    zentavia::JniStringArray values;
    if (!IsError(env, result, values, kImport, &code)) {
        key = ReadNewKey(values);
        // A call without an error but also without a key still counts as a failed import.
        if (key == 0) {
            LogError("Import didn't return a new key", kImport);
            code = JniErr::NO_NEW_KEY;
        }
    }
    if (newKey)
        *newKey = key;
    Trace("leave - " + std::to_string(code), kImport);
    return code;
}

int32_t MgrHostJNI::executeMediaUpdate(int32_t key, const std::string &filePath) {
    Trace("(" + filePath + ")", kUpdate);
    JNIEnv *env = GetEnv();
    if (!env)
        return JniErr::NO_VM;
    zentavia::JniLocalFrame frame(env);
    jmethodID method = FindMethod(env, "executeMediaUpdate", kUpdateSignature, kUpdate);
    if (!method)
        return JniErr::NO_METHOD;
    jstring path = zentavia::NewJavaString(env, filePath);
    Trace("Call method 'MgrHost.executeMediaUpdate'", kUpdate);
    // The Java method takes the path first and the key second, the reverse of this method's
    // parameters.
    return Finish(env, env->CallObjectMethod(m_object, method, path, key), kUpdate);
}

int32_t MgrHostJNI::executeCreatePngPreview(const std::string &filePath, uint16_t first, uint16_t second,
                                            uint16_t third, unsigned char **buffer, int32_t *length) {
    Trace("(" + filePath + ")", kPreview);
    JNIEnv *env = GetEnv();
    if (!env)
        return JniErr::NO_VM;
    zentavia::JniLocalFrame frame(env);
    jmethodID method = FindMethod(env, "executeCreatePngPreview", kPreviewSignature, kPreview);
    if (!method)
        return JniErr::NO_METHOD;
    Trace("Locate byte array class", kPreview);
    // "[B" is the JNI name of the type byte[].
    jclass byteArrayClass = env->FindClass("[B");
    if (!byteArrayClass) {
        zentavia::TakeJavaException(env);
        LogError("Can't locate Java class 'byte[]'", kPreview);
        return JniErr::NO_CLASS;
    }
    Trace("Allocate output array to hold a byte array", kPreview);
    jbyteArray placeholder = env->NewByteArray(1);
    // One slot, in which the Java method is to leave its own byte array; the placeholder is only
    // the starting content.
    jobjectArray output = env->NewObjectArray(1, byteArrayClass, placeholder);
    jstring path = zentavia::NewJavaString(env, filePath);
    Trace("Call method 'MgrHost.executeCreatePngPreview'", kPreview);
    auto result = static_cast<jobjectArray>(
        env->CallObjectMethod(m_object, method, path, jint(first), jint(second), jint(third), output));
    zentavia::JniStringArray values;
    int32_t code = 0;
    // The returned strings are checked before the output slot is read, and on an error both
    // outputs are reset.
    if (IsError(env, result, values, kPreview, &code)) {
        if (buffer)
            *buffer = nullptr;
        if (length)
            *length = 0;
        return code;
    }
    auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(output, 0));
    if (!bytes) {
        LogError("'executeCreatePngPreview' didn't return an output array", kPreview);
        if (buffer)
            *buffer = nullptr;
        if (length)
            *length = 0;
        return JniErr::NO_OUTPUT;
    }
    const jsize count = env->GetArrayLength(bytes);
    if (count < 1) {
        LogError("'executeCreatePngPreview' returned a zero length output array", kPreview);
        return JniErr::NO_OUTPUT;
    }
    Trace("Get pointer to bytes", kPreview);
    jbyte *elements = env->GetByteArrayElements(bytes, nullptr);
    if (!elements) {
        zentavia::TakeJavaException(env);
        LogError("Can't get pointer to elements of Java output byte array", kPreview);
        return JniErr::NO_OUTPUT;
    }
    // malloc because the caller releases the block with free. The copy is needed because the
    // element pointer is no longer valid after the release below.
    auto *copy = static_cast<unsigned char *>(std::malloc(static_cast<std::size_t>(count)));
    if (copy)
        std::memcpy(copy, elements, static_cast<std::size_t>(count));
    // Done before the copy is tested, so the elements are released when malloc failed as well.
    env->ReleaseByteArrayElements(bytes, elements, 0);
    if (!copy) {
        LogError("Can't get pointer to elements of Java output byte array", kPreview);
        return JniErr::NO_OUTPUT;
    }
    if (buffer)
        *buffer = copy;
    else
        std::free(copy);
    if (length)
        *length = count;
    Trace("leave", kPreview);
    return 0;
}

} // namespace mgrHost

mgrHost::IMgrHost *CreateMgrHost(zentavia::IZTjniConfigurator *&configurator, int32_t /*unused*/) {
    // Null when there is no memory for the bridge. The caller owns it and can delete it through
    // the interface, whose destructor is virtual.
    return new (std::nothrow) mgrHost::MgrHostJNI(configurator);
}
