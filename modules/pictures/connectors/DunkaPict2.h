// The customer edition's image record over the customer's asset tables: its names, version
// flag and the server-side paths its stored functions give.
#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class DunkaPictCon2;

struct DunkaImageRow {
    ZTWString displayName;
    ZTWString searchName;
    int16_t versionFlag = 0;
    int32_t versionList = 0;
};

class DunkaPict2 : public ZTHashObj {
public:
    // Keys above this are process ids; up to it, image id times ten plus the type.
    static constexpr int32_t kHighestImageKey = 1000000000;

    explicit DunkaPict2(DunkaPictCon2 *connector) : m_connector(connector) {}
    ~DunkaPict2() override;
    DunkaPict2(const DunkaPict2 &) = delete;
    DunkaPict2 &operator=(const DunkaPict2 &) = delete;

    int32_t Hash() const override { return m_key; }
    virtual int32_t GetImageId() const { return m_imageId; }
    virtual int16_t GetType() const { return m_type; }

    // The names, the version flag and the paths of kinds 1 (process keys), 2 and 3. Stops at
    // the first failure; without SQL access nothing can be read, which is an error.
    [[nodiscard]] int32_t Load(int32_t key);
    [[nodiscard]] int32_t LoadProcess(int32_t process);

    // Kinds 2 and 3 are the server path unless the file manager serves high resolution; the
    // others come from the connector's files.
    [[nodiscard]] int32_t GetAccessPath(int32_t kind, ZTWPath &path);
    // Kind 0 is the thumbnail, kept while the record is among the connector's recent ones.
    [[nodiscard]] int32_t GetBitmap(int32_t kind, ZTBitMapRef &ref);
    // Copies the server path's file over the target; the kind is not used.
    [[nodiscard]] int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag);
    void ReleaseThumbnail();
    bool HasThumbnail() const { return !m_thumbnail.IsEmpty(); }

    // Counted by the references; the last one going drops the record from the connector.
    void AddRef() { ++m_refs; }
    void Release();
    int16_t GetRefCount() const { return m_refs; }

    DunkaPictCon2 *GetConnector() const { return m_connector; }
    const DunkaImageRow &GetRow() const { return m_row; }
    const ZTWPath &GetServerPath() const { return m_serverPath; }
    const ZTString &GetPathText(int32_t kind) const { return kind == 2 ? m_highResText : m_fpoText; }

private:
    void Trace(const ZTString &line) const;
    // The stored function's path of the kind for the id; 0xE0063 without a row, 0x8003B empty.
    [[nodiscard]] int32_t ReadPath(int32_t id, int16_t kind, ZTWString &path);

    DunkaPictCon2 *m_connector; // not owned
    int16_t m_refs = 0;
    DunkaImageRow m_row;
    ZTWPath m_serverPath;
    ZTString m_highResText;
    ZTString m_fpoText;
    int32_t m_imageId = 0;
    int32_t m_key = 0;
    int16_t m_type = 3;
    ZTBitMapRef m_thumbnail;
};
