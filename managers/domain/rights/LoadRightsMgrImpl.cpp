/*
 * Collects the rows behind the rights model of one or more users into one flat list. LoadObjects
 * empties the list and calls LoadUserRows for each user key, which reads the user row first and
 * then one table after another through Append. The first nonzero code stops the run. The position
 * of the rows matters, so a new read must not be slipped in between the existing ones without
 * checking the consumer of the list.
 */
#include "managers/domain/rights/LoadRightsMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "datamodel/obzData.h"
#include "managers/impl/IBczMgr.h"
#include "managers/impl/IBnuMgr.h"
#include "managers/impl/IBrzMgr.h"
#include "managers/impl/ICluMgr.h"
#include "managers/impl/IKatMgr.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/impl/IKvtMgr.h"
#include "managers/impl/IObzMgr.h"
#include "managers/impl/IRolMgr.h"
#include "managers/impl/ISrzMgr.h"
#include "managers/impl/IStaMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <functional>

namespace load_rights_mgr_impl {

// Object types of the rights rows read at login, in the order they are bound.
constexpr int32_t kRightTypes[] = {0, 2, 1, 220, 230, 240, 250};

// Runs one read of a table manager into a scratch list and moves its rows, in order, to the end
// of rows.
template <class Mgr>
int32_t Append(ZTUnknown *context, ZTObjArr &rows, const std::function<int32_t(Mgr &, ZTObjArr &)> &read) {
    // The read fills a scratch list, so a failing table adds none of its rows to the result.
    MgrRef<Mgr> mgr(context);
    if (!mgr)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjArr scratch;
    if (const int32_t rc = read(*static_cast<Mgr *>(mgr.operator->()), scratch))
        return rc;
    // Rows a, b, c become c, b, a here; taking them from the back then appends a, b, c.
    scratch.Reverse(); // taken from the back
    return rows.TakeAll(scratch);
}

} // namespace load_rights_mgr_impl

using namespace load_rights_mgr_impl;

int32_t LoadRightsMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *user = dynamic_cast<const bnuKeyObj *>(keys.GetAt(i));
        if (!user)
            continue;
        // Rows of users already finished are dropped as well, so a caller never sees part of the
        // list after a failure.
        if (const int32_t rc = LoadUserRows(*user, rows)) {
            rows.Reset(0);
            return rc;
        }
    }
    return 0;
}

int32_t LoadRightsMgrImpl::LoadUserRows(const bnuKeyObj &user, ZTObjArr &rows) {
    ZTUnknown *context = Registry();
    int32_t rc = 0;
    {
        MgrRef<IBnuMgr> users(context);
        if (!users)
            return VESKNGERR_MGR_NOT_AVAILABLE;
        bnuData row;
        if ((rc = users->LoadByKey(user, row)) != 0)
            return rc;
        // A read may return 0 and still leave the row without a name; that counts as an unknown
        // user.
        if (row.bnunamc.GetLength() == 0)
            return VESKNGERR_BNU_NOT_IN_DB;
        if ((rc = rows.Add(row)) != 0)
            return rc;
    }
    // Each assignment yields its return code, and the || chain stops at the first nonzero one,
    // which is then returned.
    if ((rc = Append<IBrzMgr>(context, rows, [&](IBrzMgr &m, ZTObjArr &o) { return m.LoadByUser(user, o); })) ||
        (rc = Append<IKatMgr>(context, rows, [](IKatMgr &m, ZTObjArr &o) { return m.LoadAll(o); })) ||
        (rc = Append<IKtyMgr>(context, rows, [](IKtyMgr &m, ZTObjArr &o) { return m.LoadAll(o); })) ||
        (rc = Append<IKvtMgr>(context, rows, [](IKvtMgr &m, ZTObjArr &o) { return m.LoadAll(o); })))
        return rc;
    rc = Append<IObzMgr>(context, rows, [&](IObzMgr &m, ZTObjArr &o) {
        ZTKeyArr types;
        for (const int32_t type : kRightTypes)
            if (const int32_t added = types.Add(type))
                return added;
        return m.LoadByUserTypes(user, types, o);
    });
    if (rc)
        return rc;
    // Catalogues that carry no catalogue right of their own are the user's through an implicit
    // right of the user.
    {
        MgrRef<IKatMgr> catalogs(context);
        if (!catalogs)
            return VESKNGERR_MGR_NOT_AVAILABLE;
        ZTObjArr unrestricted;
        if ((rc = catalogs->KeysWithoutOwnRights(user, unrestricted)) != 0)
            return rc;
        // For each such catalogue a right row is made up in memory. Catalogue key 12, for example,
        // gives a row with object 12, type 2 and the user's name, placed right after the stored
        // rights. Type 2 is also among the types read above, so both kinds of row look alike to
        // the reader.
        for (int32_t i = 0; i < unrestricted.GetCount(); ++i) {
            const auto *catalog = dynamic_cast<const katKeyObj *>(unrestricted.GetAt(i));
            if (!catalog)
                continue;
            obzData right;
            right.obzobjkeyi = catalog->katkeyi;
            right.obztyps = 2;
            right.obzbnunamc = user.bnunamc;
            if ((rc = rows.Add(right)) != 0)
                return rc;
        }
    }
    if ((rc = Append<IRolMgr>(context, rows, [](IRolMgr &m, ZTObjArr &o) { return m.LoadAll(o); })) ||
        (rc = Append<ISrzMgr>(context, rows, [](ISrzMgr &m, ZTObjArr &o) { return m.LoadValid(o); })) ||
        (rc = Append<IStaMgr>(context, rows, [](IStaMgr &m, ZTObjArr &o) { return m.LoadAll(o); })) ||
        (rc = Append<ICluMgr>(context, rows, [](ICluMgr &m, ZTObjArr &o) { return m.LoadAll(o); })) ||
        (rc = Append<IBczMgr>(context, rows, [&](IBczMgr &m, ZTObjArr &o) { return m.LoadByUser(user, o); })))
        return rc;
    return 0;
}
