#include "modules/automation/AutomatLogPath.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Clock.h"

int32_t AutomatLogPath::Make(ZTWPath &out) {
    if (const int32_t rc = out.SetLocalAppDataFolder(); rc != 0)
        return rc;
    out.InsertPart(ZTWString(u"zentavia"), INT32_MAX);
    out.InsertPart(ZTWString(u"CS"), INT32_MAX);
    if (!out.Exists())
        if (const int32_t rc = out.CreateFolders(); rc != 0)
            return rc;
    psys::LocalClockTime now;
    psys::GetLocalClockTime(now);
    ZTString name;
    name.Format("%s_Automat_%ld%02u%02u_%02u%02u.log", "ZI6", static_cast<long>(now.year),
                static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), static_cast<unsigned>(now.hour),
                static_cast<unsigned>(now.minute));
    ZTWString wide;
    wide.AssignFromString(name, 0);
    out.InsertPart(wide, INT32_MAX);
    return 0;
}
