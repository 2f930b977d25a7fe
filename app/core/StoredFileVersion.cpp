#include "app/core/StoredFileVersion.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"

int32_t WriteStoredFileVersion(DataModelFactory *factory, const dvfKeyObj &file, int16_t version) {
    if (!factory || file.dvfkeyi == 0)
        return 0;
    ClientDvfMgr files(factory);
    dvfData row;
    // Read past the cache: the lock and the stamps are the database's, only the version moves.
    int32_t rc = files.LoadByKey(file, row, 1);
    if (rc != 0 || row.dvfvnrs == version)
        return rc;
    row.dvfvnrs = version;
    return files.Update(0, row);
}
