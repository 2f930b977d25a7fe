#include "managers/objects/DunkaJobInfo.h"

DunkaJobInfo::~DunkaJobInfo() = default;

const DunkaJobInfo *DunkaJobInfo::From(const ZTObject *object) {
    if (!object)
        return nullptr;
    const int32_t id = object->GetClassId();
    return id == DunkaDocJobInfo::kClassId || id == DunkaLvaJobInfo::kClassId
               ? static_cast<const DunkaJobInfo *>(object)
               : nullptr;
}

DunkaDocJobDetails &DunkaDocJobDetails::operator=(const DunkaDocJobDetails &other) {
    if (&other == this)
        return *this;
    documentKey = other.documentKey;
    variantKey = other.variantKey;
    versionKey = other.versionKey;
    catalogNumber1 = other.catalogNumber1;
    catalogKey = other.catalogKey;
    catalogNumber2 = other.catalogNumber2;
    catalogName = other.catalogName;
    variantName = other.variantName;
    firstPage = other.firstPage;
    lastPage = other.lastPage;
    folioFirstPage = other.folioFirstPage;
    folioLastPage = other.folioLastPage;
    assetKeys.AssignKeys(other.assetKeys);
    return *this;
}

DunkaDocJobInfo::~DunkaDocJobInfo() = default;

DunkaLvaJobInfo::~DunkaLvaJobInfo() = default;

ZTWString DunkaLvaJobInfo::GetDisplayText() const {
    ZTWString text;
    if (m_logoName.GetLength() > 0) {
        text = m_logoName;
        text.Append(u"/");
    }
    text.Append(m_variantName);
    return text;
}
