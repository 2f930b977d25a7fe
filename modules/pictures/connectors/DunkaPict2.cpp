/*
 * Loads an image record from the customer's tables. Load tells the two sorts of key apart: an
 * image key is split into image id and type, while a process key goes through LoadProcess, which
 * finds the image behind it. Both branches leave the image id in the record, and ReadPath then
 * uses it for the high-resolution and FPO paths. The queries run through OneRow, whose result 1
 * means that no row came, and each caller decides whether that is an error.
 */
#include "modules/pictures/connectors/DunkaPict2.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"

#include <string>

namespace dunka_pict2 {

// One row of the statement with an int bound at :1 (and shorts at :2, :3 when given); read
// gets the cursor. No row gives 1.
template <typename Read>
int32_t OneRow(SQLAccess *access, const char *sql, int32_t id, std::initializer_list<int16_t> shorts, Read read) {
    // Bind positions count from 0, so the id at 0 is :1 and the shorts start at 1, which is :2.
    // After a failure the remaining binds and the execution are skipped.
    int32_t rc = access->Compile(sql);
    if (rc == 0)
        rc = access->BindInt(0, id);
    int16_t position = 1;
    for (const int16_t value : shorts) {
        if (rc == 0)
            rc = access->BindShort(position, value);
        ++position;
    }
    if (rc == 0)
        rc = access->Execute(0);
    bool found = false;
    // A good read answers with the end-of-rows code so that the fetch stops after the first row;
    // an error from read is passed on instead.
    rc = SqlFetchEach(access, rc, [&](SQLAccess *cursor) -> int32_t {
        found = true;
        const int32_t got = read(cursor);
        return got != 0 ? got : kSqlEndOfRows;
    });
    return rc != 0 ? rc : (found ? 0 : 1);
}

// The code goes in and out: once it is set, further columns are not read and give a text made from
// an empty string. This lets callers chain columns and check once at the end.
ZTWString Widened(SQLAccess *cursor, int16_t column, int32_t &rc) {
    ZTString text;
    if (rc == 0)
        rc = cursor->GetValue(column, text);
    return ZTStringToWide(text, 0);
}

} // namespace dunka_pict2

using namespace dunka_pict2;

int32_t DunkaPict2::ReadPath(int32_t id, int16_t kind, ZTWString &path) {
    path.Empty();
    SQLAccess *access = m_connector ? m_connector->GetSQLAccess() : nullptr;
    if (!access)
        return ZTErr::ERR_SUBSYS;
    const int32_t rc = OneRow(access, "SELECT SF_WFS_BDB_GETPATH_AG( :1, :2, :3 ) from dual", id,
                              {kind, int16_t(m_connector->GetUserWorkgroup())},
                              [&](SQLAccess *cursor) { return cursor->GetValue(0, path); });
    if (rc == 1)
        return VESKNGERR_BLD_NOT_IN_DB;
    // A row with an empty path is an error of its own, so a result of 0 promises a path that is
    // not empty.
    if (rc == 0 && path.IsEmpty())
        return PictErr::ASSET_PATH_EMPTY;
    return rc;
}

// Besides the names this sets the image id and type, which for a process key cannot be worked out
// from the key. Load needs the image id afterwards, so it must not go on when this fails.
int32_t DunkaPict2::LoadProcess(int32_t process) {
    SQLAccess *access = m_connector ? m_connector->GetSQLAccess() : nullptr;
    if (!access)
        return ZTErr::ERR_SUBSYS;
    int32_t rc = OneRow(access,
                        "SELECT glbimgdisp, glbimgsrch, vlnum, bldid, bldtyp FROM wfs_pcsmgt, wfs_imgmgt WHERE pcsid = :1 "
                        "AND glbimgid = bldid",
                        process, {}, [&](SQLAccess *cursor) {
                            int32_t got = 0;
                            m_row.displayName = Widened(cursor, 0, got);
                            m_row.searchName = Widened(cursor, 1, got);
                            if (got == 0)
                                got = cursor->GetValue(2, m_row.versionList);
                            if (got == 0)
                                got = cursor->GetValue(3, m_imageId);
                            if (got == 0)
                                got = cursor->GetValue(4, m_type);
                            return got;
                        });
    if (rc == 1)
        return VESKNGERR_BLD_NOT_IN_DB;
    if (rc != 0)
        return rc;
    int16_t version = 0;
    rc = OneRow(access, "SELECT SF_ZENT_BILDVERSION( :1 ) from dual", process, {},
                [&](SQLAccess *cursor) { return cursor->GetValue(0, version); });
    if (rc == 1)
        return VESKNGERR_BLD_NOT_IN_DB;
    // Versions above 1 are cut to 1: version 5 gives 1, while 1 and 0 stay as they are.
    // GetAccessPath hands this flag to the file manager as the version.
    m_row.versionFlag = version > 1 ? int16_t(1) : version;
    return rc;
}

int32_t DunkaPict2::Load(int32_t key) {
    SQLAccess *access = m_connector ? m_connector->GetSQLAccess() : nullptr;
    // A record read without the session's access would be cached empty as the asset.
    if (!access)
        return ZTErr::ERR_SUBSYS;
    m_key = key;
    int32_t rc = 0;
    // The last digit is the type: key 1233 is image 123 of type 3. GetBitmap builds the same form
    // again for its thumbnails.
    if (key <= kHighestImageKey) {
        m_type = int16_t(key % 10);
        m_imageId = key / 10;
        rc = OneRow(access, "SELECT glbimgdisp, glbimgsrch, vlnum, reftype FROM wfs_imgmgt WHERE glbimgid = :1",
                    m_imageId, {}, [&](SQLAccess *cursor) {
                        int32_t got = 0;
                        m_row.displayName = Widened(cursor, 0, got);
                        m_row.searchName = Widened(cursor, 1, got);
                        return got != 0 ? got : cursor->GetValue(2, m_row.versionList);
                    });
        // An image the table does not list keeps empty names.
        if (rc == 1)
            rc = 0;
    } else {
        rc = LoadProcess(key);
        ZTWString path;
        if (rc == 0)
            rc = ReadPath(key, 1, path);
        if (rc == 0) {
            // Only process keys set the server path; for image keys it stays empty. Its file name
            // stands in for a missing display name.
            m_serverPath = ZTWPath(path, ZTWPath::PLATFORM_PATH_TYPE);
            if (m_row.displayName.IsEmpty())
                m_row.displayName = m_serverPath.GetName();
        }
    }
    ZTWString path;
    // Asked by image id, not by key. An image without a table row still needs both paths,
    // otherwise the load fails.
    if (rc == 0)
        rc = ReadPath(m_imageId, 2, path);
    if (rc == 0)
        m_highResText = ZTWideToString(path, 0);
    if (rc == 0)
        rc = ReadPath(m_imageId, 3, path);
    if (rc == 0)
        m_fpoText = ZTWideToString(path, 0);
    // Written on failure too, so the trace shows the code with which the load ended.
    ZTString line(") ");
    line += std::to_string(rc).c_str();
    line += "=DunkaPict2::Load() _aMacServerPath=";
    line += ZTWideToString(m_serverPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    Trace(line);
    return rc;
}
