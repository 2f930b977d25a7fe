/*
 * Stores the description of a placed image as a flat sequence of members without tags. Because
 * position alone tells the members apart, ReadMembers and WriteMembers must keep the same order,
 * and a new member can only go at the end. Older, shorter records are recognised by where the data
 * runs out.
 */
#include "ix/storage/IxBldSlug.h"

#include "base/core/object/ZTErrors.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"

IxBldSlug::IxBldSlug(int32_t imageKey, int16_t imageType, int16_t version, const ZTWString *imageName,
                     const ZTWString *fileName, int32_t jobKey)
    : IxStorageData(IxStorageType::BldSlug), m_imageKey(imageKey), m_imageType(imageType), m_version(version),
      m_jobKey(jobKey) {
    // A null name pointer leaves the member empty.
    if (imageName)
        m_imageName = *imageName;
    if (fileName)
        m_fileName = *fileName;
}

IxBldSlug::~IxBldSlug() = default;

bool IxBldSlug::IsDefault() const {
    return m_imageKey == 0 && m_imageType == 0 && m_version == 0 && m_imageName.IsEmpty() && m_fileName.IsEmpty() &&
           m_jobKey == 0;
}

int32_t IxBldSlug::ReadMembers(IxReader &reader) {
    // A shorter record leaves the members it lacks at their defaults, not at what this slug
    // held before.
    m_imageName.Empty();
    m_fileName.Empty();
    m_jobKey = 0;
    // These three are in records of all versions, so running out of data here is returned as an
    // error.
    int32_t rc = reader.ReadInt(m_imageKey);
    if (rc == 0)
        rc = reader.ReadShort(m_imageType);
    if (rc == 0)
        rc = reader.ReadShort(m_version);
    if (rc != 0)
        return rc;
    // A record holding just 5, 2, 1 gives key 5, type 2, version 1, empty names, job key 0 and the
    // result 0.
    ZTWString name;
    rc = reader.ReadWString(name);
    if (rc == ZTErr::SQL_BLSTRUCT)
        return 0; // first version
    if (rc != 0)
        return rc;
    m_imageName = name;
    // No version ends between the two names, so a missing file name is a failure.
    rc = reader.ReadWString(m_fileName);
    if (rc != 0)
        return rc;
    rc = reader.ReadInt(m_jobKey);
    if (rc == ZTErr::SQL_BLSTRUCT) {
        m_jobKey = 0; // second version
        return 0;
    }
    return rc;
}

// The full set is written even when names are empty, so a slug read from a short record is stored
// in the longest form.
int32_t IxBldSlug::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteInt(m_imageKey);
    if (rc == 0)
        rc = writer.WriteShort(m_imageType);
    if (rc == 0)
        rc = writer.WriteShort(m_version);
    if (rc == 0)
        rc = writer.WriteWString(m_imageName);
    if (rc == 0)
        rc = writer.WriteWString(m_fileName);
    if (rc == 0)
        rc = writer.WriteInt(m_jobKey);
    return rc;
}
