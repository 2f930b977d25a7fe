// The table matrices of one project type, kept in memory for the session: names, matrices as
// blob objects, and their creation, change and deletion through the tbm table manager.
#pragma once

#include "base/core/object/ZTUnknown.h"

#include <cstdint>

class LBObjArr;
class ZTBlob;
class ZTWString;
class ktyKeyObj;
class tbmKeyObj;

class ITableMatrixMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4843;

    [[nodiscard]] virtual int32_t LoadProjectType(const ktyKeyObj &key) = 0;
    virtual void Clear() = 0;
    virtual ktyKeyObj GetProjectType() = 0;
    virtual int32_t GetMatrixCount() = 0;
    // A negative kind lists every cached matrix.
    [[nodiscard]] virtual int32_t GetMatrixNames(int16_t kind, LBObjArr &names) = 0;
    [[nodiscard]] virtual int32_t GetTemplateNames(const tbmKeyObj &matrix, LBObjArr &names) = 0;
    [[nodiscard]] virtual int32_t GetMatrix(const tbmKeyObj &matrix, ZTBlob &object) = 0;
    [[nodiscard]] virtual int32_t GetMatrixName(const tbmKeyObj &matrix, ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t CreateMatrix(const ZTWString &name, int16_t kind, const ZTBlob &object,
                                               tbmKeyObj &key) = 0;
    // 0 when no template uses the matrix, 1 otherwise (also when that cannot be told).
    virtual int32_t IsMatrixUsed(const tbmKeyObj &matrix) = 0;
    [[nodiscard]] virtual int32_t UpdateMatrix(const tbmKeyObj &matrix, const ZTWString &name,
                                               const ZTBlob &object) = 0;
    [[nodiscard]] virtual int32_t DeleteMatrix(const tbmKeyObj &matrix) = 0;
};
