#include "services/java/ZTjniHelper.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/WinSharedLib.h"
#include "platform/sys/FileSystem.h"
#include "services/java/JniCall.h"
#include "platform/sys/Settings.h"

#include <array>
#include <cctype>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <pthread.h>
#include <signal.h>
#include <optional>
#include <vector>

namespace zentavia {

namespace {

// Process-wide: the one virtual machine and the creating thread's environment.
JavaVM *g_vm = nullptr;
JNIEnv *g_env = nullptr;
// The library stays loaded for as long as the virtual machine runs: for ever.
WinSharedLib *g_jvmLibrary = nullptr;

using CreateJavaVMFunction = jint (*)(JavaVM **, void **, void *);

const char kTrace[] = " TRACE";
const char kError[] = " ERROR";

// Windows path text (a backslash or a drive) reaches the virtual machine as a local path.
std::string LocalPath(const std::string &text) {
    const bool windows = text.find('\\') != std::string::npos ||
                         (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])));
    std::string local;
    if (!windows || psys::MapToLocalPath(psys::DecodeLocalName(text), local) != 0)
        return text;
    return local;
}

// The class path's entries are separated by ';'; the virtual machine here wants ':'.
std::string LocalClassPath(const std::string &classPath) {
    std::string out;
    std::size_t pos = 0;
    while (pos <= classPath.size()) {
        std::size_t end = classPath.find(';', pos);
        if (end == std::string::npos)
            end = classPath.size();
        if (end > pos) {
            if (!out.empty())
                out += ':';
            out += LocalPath(classPath.substr(pos, end - pos));
        }
        pos = end + 1;
    }
    return out;
}

} // namespace

void JniStringArray::Reset(int32_t count) {
    Clear();
    if (count <= 0)
        return;
    m_texts = static_cast<char **>(std::calloc(static_cast<std::size_t>(count), sizeof(char *)));
    if (m_texts)
        m_count = count;
}

void JniStringArray::Clear() {
    for (int32_t i = 0; i < m_count; ++i)
        std::free(m_texts[i]);
    std::free(m_texts);
    m_texts = nullptr;
    m_count = 0;
}

const char *JniStringArray::Get(int32_t index) const {
    return index >= 0 && index < m_count ? m_texts[index] : nullptr;
}

void JniStringArray::Set(int32_t index, const char *text) {
    if (index < 0 || index >= m_count)
        return;
    std::free(m_texts[index]);
    m_texts[index] = nullptr;
    if (!text)
        return;
    const std::size_t size = std::strlen(text) + 1;
    m_texts[index] = static_cast<char *>(std::malloc(size));
    if (m_texts[index])
        std::memcpy(m_texts[index], text, size);
}

void ZTjniHelper::Log(const std::string &message, const char *level, const char *context) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    std::string line = level ? level : "";
    line += ' ';
    line += context ? context : "";
    line += ' ';
    line += message;
    line += "\r\n";
    ZTString text;
    text.AssignCount(line.data(), static_cast<uint16_t>(line.size() > 0xFFFF ? 0xFFFF : line.size()));
    handler->WriteLogA(text);
}

void ZTjniHelper::Trace(const std::string &message, const char *context) {
    Log(message, kTrace, context);
}

void ZTjniHelper::LogError(const std::string &message, const char *context) {
    Log(message, kError, context);
}

JNIEnv *ZTjniHelper::GetEnv() {
    InitJVM();
    return g_env;
}

bool ZTjniHelper::HasJavaVM() {
    return g_vm != nullptr;
}

JniConfig &ZTjniHelper::GetConfig(JniConfig &config) {
    return m_configurator ? m_configurator->GetConfig(config) : config;
}

int ZTjniHelper::InitJVM() {
    if (g_vm)
        return 0;
    Trace(" init JVM", "");
    JniConfig config;
    GetConfig(config);

    std::string classPath = "-Djava.class.path=" + LocalClassPath(config.classPath);
    Trace(classPath, "");
    std::string userDir = "-Duser.dir=" + LocalPath(config.userDir);
    Trace(userDir, "");
    char heapText[32];
    std::snprintf(heapText, sizeof(heapText), "-Xmx%dm", static_cast<int>(config.maxHeap));
    std::string heap = heapText;
    Trace(heap, "");
    std::string headless = "-Djava.awt.headless=true";

    JavaVMOption options[4];
    options[0].optionString = classPath.data();
    options[1].optionString = heap.data();
    options[2].optionString = headless.data();
    options[3].optionString = userDir.data();
    for (JavaVMOption &option : options)
        option.extraInfo = nullptr;
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_2;
    args.nOptions = 4;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;

    const int result = CreateJavaVM(&g_vm, &g_env, &args);
    if (result != 0) {
        // A failed creation leaves nothing behind: the next request starts again.
        g_vm = nullptr;
        g_env = nullptr;
    }
    error(result);
    return result;
}

namespace jni_helper_names {

// The machine takes the encoding of file names from the character type of the environment's
// locale when it starts and keeps it; the local names of this system are UTF-8 whatever the
// locale. Without a UTF-8 locale (a service started with none) the machine starts under
// C.UTF-8; the process's locale and environment are put back afterwards.
class Utf8FileNames {
public:
    Utf8FileNames() {
        std::setlocale(LC_CTYPE, "");
        if (IsUtf8())
            return;
        for (const char *name : {"LC_ALL", "LC_CTYPE"}) {
            const char *value = std::getenv(name);
            m_saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        // LC_ALL overrides the category; the other categories keep theirs.
        unsetenv("LC_ALL");
        setenv("LC_CTYPE", "C.UTF-8", 1);
        m_changed = true;
    }
    ~Utf8FileNames() {
        if (!m_changed)
            return;
        for (const auto &[name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        std::setlocale(LC_ALL, "");
    }
    Utf8FileNames(const Utf8FileNames &) = delete;
    Utf8FileNames &operator=(const Utf8FileNames &) = delete;

private:
    static bool IsUtf8() {
        const char *codeset = nl_langinfo(CODESET);
        return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }
    std::vector<std::pair<const char *, std::optional<std::string>>> m_saved;
    bool m_changed = false;
};

// The machine takes the process's stop signals when it starts (its shutdown handlers for
// SIGTERM, SIGINT and SIGHUP, unblocked in the creating thread): their handling ran the
// process's exit handlers on the machine's signal thread while the host still worked. The
// handling and the creating thread's mask of them that the process had are put back once the
// machine runs, so that a stop ends the host its own way.
class KeptStopSignals {
public:
    KeptStopSignals() {
        sigset_t stops;
        sigemptyset(&stops);
        for (size_t i = 0; i < kSignals.size(); ++i) {
            sigaddset(&stops, kSignals[i]);
            m_saved[i] = sigaction(kSignals[i], nullptr, &m_actions[i]) == 0;
        }
        m_masked = pthread_sigmask(SIG_BLOCK, nullptr, &m_mask) == 0;
    }
    ~KeptStopSignals() {
        sigset_t block, unblock;
        sigemptyset(&block);
        sigemptyset(&unblock);
        for (size_t i = 0; i < kSignals.size(); ++i) {
            if (m_saved[i])
                (void)sigaction(kSignals[i], &m_actions[i], nullptr);
            sigaddset(sigismember(&m_mask, kSignals[i]) == 1 ? &block : &unblock, kSignals[i]);
        }
        if (m_masked) {
            (void)pthread_sigmask(SIG_BLOCK, &block, nullptr);
            (void)pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
        }
    }
    KeptStopSignals(const KeptStopSignals &) = delete;
    KeptStopSignals &operator=(const KeptStopSignals &) = delete;

private:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> m_actions{};
    std::array<bool, 3> m_saved{};
    sigset_t m_mask{};
    bool m_masked = false;
};

} // namespace jni_helper_names

int ZTjniHelper::CreateJavaVM(JavaVM **vm, JNIEnv **env, JavaVMInitArgs *args) {
    const std::string javaPath = psys::GetSetting("JAVA_PATH");
    std::vector<std::string> names;
    if (javaPath.empty()) {
        Trace("Environment-variable \"VESK_JAVA_PATH\" not set", "");
        names.push_back("jvm");
        // Beyond the system's search: the JDK the environment names, then the one found at build.
        if (const char *home = std::getenv("JAVA_HOME"); home && *home)
            names.push_back(std::string(home) + "/lib/server/libjvm.so");
#ifdef VESK_DEFAULT_JVM_LIBRARY
        names.push_back(VESK_DEFAULT_JVM_LIBRARY);
#endif
    } else {
        // The folder's library under its local name; no separator is added or removed.
        names.push_back(javaPath + "/libjvm.so");
    }

    auto *library = new WinSharedLib;
    bool loaded = false;
    for (const std::string &name : names) {
        Trace("Try to load:" + name, "");
        if (library->Load(ZTString(name.c_str())) == 0) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        delete library;
        return kNoJavaLibrary;
    }
    auto create = reinterpret_cast<CreateJavaVMFunction>(library->GetFunction("JNI_CreateJavaVM"));
    if (!create) {
        delete library;
        return kNoJavaLibrary;
    }
    int result = 0;
    {
        const jni_helper_names::Utf8FileNames names;
        const jni_helper_names::KeptStopSignals stops;
        result = create(vm, reinterpret_cast<void **>(env), args);
    }
    if (result == 0 && !g_jvmLibrary)
        g_jvmLibrary = library;
    else
        delete library;
    return result;
}

std::string ZTjniHelper::CreationErrorText(int result) {
    std::string text = "Can't create Java VM";
    switch (result) {
    case JNI_ERR:
        text += " - unknown error";
        break;
    case JNI_EDETACHED:
        text += " - thread detached from the VM";
        break;
    case JNI_EVERSION:
        text += " - JNI version error";
        break;
    case JNI_ENOMEM:
        text += " - not enough memory";
        break;
    case JNI_EEXIST:
        text += " - VM already created";
        break;
    case JNI_EINVAL:
        text += " - invalid arguments";
        break;
    case kNoJavaLibrary:
        text += " - could not find Java";
        break;
    default:
        break;
    }
    return text;
}

void ZTjniHelper::error(int result) {
    Trace("", "zentavia::ZTjniHelper::error");
    if (result < 0)
        LogError(CreationErrorText(result), "");
}

void ZTjniHelper::GetStringArray(jobjectArray array, JniStringArray &out) {
    JNIEnv *env = g_env;
    if (!env || !array) {
        out.Clear();
        return;
    }
    const jsize count = env->GetArrayLength(array);
    out.Reset(count);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (!element)
            continue;
        out.Set(i, JavaStringToUtf8(env, element).c_str());
        env->DeleteLocalRef(element);
    }
}

} // namespace zentavia
