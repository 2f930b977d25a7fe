// The bridge to the server product's Java media host (class
// com/zentavia/vesk/managers/util/MgrHost): one Java object that logs in to the product
// database itself, imports and updates media files and renders PNG previews.
#pragma once

#include "services/java/IMgrHost.h"
#include "services/java/ZTjniHelper.h"

#include <cstdint>
#include <string>

namespace mgrHost {

class MgrHostJNI : public zentavia::ZTjniHelper, public virtual IMgrHost {
public:
    explicit MgrHostJNI(zentavia::IZTjniConfigurator *configurator) : ZTjniHelper(configurator) {}
    ~MgrHostJNI() override;

    int32_t Start(const std::string &userName, const std::string &password, const std::string &dbUrl,
                  const std::string &serverUrl, const std::string &logFile) override;
    int32_t stop() override;
    int32_t executeMediaImport(const std::string &filePath, const std::string &text, int32_t first, int32_t second,
                               int32_t *newKey) override;
    int32_t executeMediaUpdate(int32_t key, const std::string &filePath) override;
    int32_t executeCreatePngPreview(const std::string &filePath, uint16_t first, uint16_t second, uint16_t third,
                                    unsigned char **buffer, int32_t *length) override;

    // The code of a Java error text: the first pattern of the table found in it.
    int32_t GetErrorCode(const std::string &text);
    // The new key of an import's result: the first "newBldKey" pair whose value is not 0, or 0.
    int32_t ReadNewKey(const zentavia::JniStringArray &values);

private:
    // The common check of a method's result: true when the Java side reported an error (or
    // threw), then *code holds its code.
    bool IsError(JNIEnv *env, jobjectArray result, zentavia::JniStringArray &values, const char *context,
                 int32_t *code);
    // The common check and the closing trace of a call: its result code.
    int32_t Finish(JNIEnv *env, jobject result, const char *context);
    // The instance method, or null after logging that it is missing.
    jmethodID FindMethod(JNIEnv *env, const char *name, const char *signature, const char *context);

    jclass m_class = nullptr;   // global reference
    jobject m_object = nullptr; // global reference
};

} // namespace mgrHost

// Makes a bridge on the configurator (the second argument is not used).
mgrHost::IMgrHost *CreateMgrHost(zentavia::IZTjniConfigurator *&configurator, int32_t unused);
