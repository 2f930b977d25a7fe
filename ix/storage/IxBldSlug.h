#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

// The image placed in a picture frame: image key, image type, version, image name, file name
// and job key, in that order. Records of the first version end after the version, those of
// the second after the file name; they read with the missing members at their defaults.
class IxBldSlug : public IxStorageData {
public:
    explicit IxBldSlug(int32_t imageKey = 0, int16_t imageType = 0, int16_t version = 0,
                       const ZTWString *imageName = nullptr, const ZTWString *fileName = nullptr, int32_t jobKey = 0);
    IxBldSlug(const IxBldSlug &other) = default;
    IxBldSlug &operator=(const IxBldSlug &other) = default;
    ~IxBldSlug() override;

    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t GetImageKey() const { return m_imageKey; }
    void SetImageKey(int32_t key) { m_imageKey = key; }
    int16_t GetImageType() const { return m_imageType; }
    void SetImageType(int16_t type) { m_imageType = type; }
    int16_t GetVersion() const { return m_version; }
    void SetVersion(int16_t version) { m_version = version; }
    const ZTWString &GetImageName() const { return m_imageName; }
    void SetImageName(const ZTWString &name) { m_imageName = name; }
    const ZTWString &GetFileName() const { return m_fileName; }
    void SetFileName(const ZTWString &name) { m_fileName = name; }
    int32_t GetJobKey() const { return m_jobKey; }
    void SetJobKey(int32_t key) { m_jobKey = key; }

private:
    int32_t m_imageKey;
    int16_t m_imageType;
    int16_t m_version;
    ZTWString m_imageName;
    ZTWString m_fileName;
    int32_t m_jobKey;
};
