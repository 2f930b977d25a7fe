// The table-matrix manager: the matrices of the chosen project type in a hash table by matrix
// key, answered from there, and written through the tbm table manager of the registry.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class tbmData;

class TableMatrixMgrImpl : public MgrImplBase<ITableMatrixMgr> {
public:
    explicit TableMatrixMgrImpl(ZTUnknown *context) : MgrImplBase(context), m_cache(101) {}
    ~TableMatrixMgrImpl() override = default;

    // A clone starts with an empty cache.
    ZTObject *Clone() const override { return new TableMatrixMgrImpl(Registry()); }

    int32_t LoadProjectType(const ktyKeyObj &key) override;
    void Clear() override;
    ktyKeyObj GetProjectType() override;
    int32_t GetMatrixCount() override;
    int32_t GetMatrixNames(int16_t kind, LBObjArr &names) override;
    int32_t GetTemplateNames(const tbmKeyObj &matrix, LBObjArr &names) override;
    int32_t GetMatrix(const tbmKeyObj &matrix, ZTBlob &object) override;
    int32_t GetMatrixName(const tbmKeyObj &matrix, ZTWString &name) override;
    int32_t CreateMatrix(ZTWString name, int16_t kind, const ZTBlob &object, tbmKeyObj &key) override;
    int32_t IsMatrixUsed(const tbmKeyObj &matrix) override;
    int32_t UpdateMatrix(const tbmKeyObj &matrix, ZTWString name, const ZTBlob &object) override;
    int32_t DeleteMatrix(const tbmKeyObj &matrix) override;

private:
    tbmData *Cached(const tbmKeyObj &matrix) const;

    int32_t m_projectType = 0;
    ZTHashTable m_cache; // owns the cached rows, by tbmkeyi
};
