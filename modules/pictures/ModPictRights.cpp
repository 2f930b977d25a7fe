// The pictures module's one-line answers whether the user may do a thing with an image: the
// image's flags as the picture connector answers them, asked of the image-rights manager.
#include "modules/pictures/ModPict.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "managers/objects/ImageUsageArr.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ZTPictCon2.h"

namespace mod_pict_rights {

constexpr int32_t kOwnFlag = 13;
constexpr int32_t kProtectedFlag = 14;
constexpr int32_t kLockedFlag = 15;

struct Flags {
    int32_t own = 0, isProtected = 0, locked = 0;
};

// False means that nothing was read, which differs from an image whose flags are all 0, so callers
// test it before they use flags. Each answer is folded to 0 or 1.
bool ReadFlags(ZTPictCon2 *connector, int32_t key, Flags &flags) {
    if (!connector)
        return false;
    flags.own = connector->HasPictureFlag(key, kOwnFlag) ? 1 : 0;
    flags.isProtected = connector->HasPictureFlag(key, kProtectedFlag) ? 1 : 0;
    flags.locked = connector->HasPictureFlag(key, kLockedFlag) ? 1 : 0;
    return true;
}

// The manager's answer; a reason it left 0 counts as allowed.
int32_t Answer(int32_t answer, const int32_t *reason) {
    // The reason outranks the answer: answer 0 with *reason 0 gives 1, answer 0 with *reason 7
    // gives 0, and answer 1 with *reason 7 gives 1. With a null reason the answer decides alone.
    if (reason && *reason == 0)
        return 1;
    return answer != 0 ? 1 : 0;
}

} // namespace mod_pict_rights

namespace mod_pict_rights {

// A missing application gives a null factory, which the rights questions hand on to ImageRightsMgr
// as it is; MarkComponentsOfImage stops on it instead.
DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// Without a connector there are no image flags to judge by: the right is refused rather than
// granted on a reason nobody set.
template <typename Call>
int32_t AskWithFlags(ZTPictCon2 *connector, IModuleApp *app, int32_t key, const int32_t *reason, Call call) {
    Flags flags;
    // On this path call is not made and *reason is not written, so the caller sees 0 together with
    // whatever *reason held before.
    if (!ReadFlags(connector, key, flags))
        return 0;
    ImageRightsMgr rights(FactoryOf(app));
    // call runs before Answer is entered, and reason goes in as a pointer, so Answer reads the
    // value as the manager left it. Reading *reason any earlier would judge by the caller's
    // starting value.
    return Answer(call(rights, flags), reason);
}

} // namespace mod_pict_rights

using mod_pict_rights::Flags;

// Of the three flags only isProtected is passed on. The lambda captures by reference, which holds
// because AskWithFlags runs it before returning.
int32_t ModPict::MayAddImageVariant(int32_t imageKey, int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        return r.MayAddImageVariant(f.isProtected, reason);
    });
}

int32_t ModPict::MayCheckinImage(int32_t imageKey, int32_t overExisting, int32_t firstCheck, int32_t secondCheck,
                                 int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        // Flags and checks are all int32_t, so two arguments in the wrong order still compile:
        // first isProtected, locked and own, then the caller's values unchanged.
        return r.MayCheckinImage(f.isProtected, f.locked, f.own, overExisting, firstCheck, secondCheck, reason);
    });
}

int32_t ModPict::MayCheckoutImage(int32_t imageKey, int32_t firstCheck, int32_t secondCheck, int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        return r.MayCheckoutImage(f.isProtected, f.locked, f.own, firstCheck, secondCheck, reason);
    });
}

int32_t ModPict::MayCopyImage(int32_t imageKey, int32_t *reason) {
    // Copying is judged by own alone; the other two flags are read but not passed to the manager.
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason,
                                         [&](ImageRightsMgr &r, const Flags &f) { return r.MayCopyImage(f.own, reason); });
}

int32_t ModPict::MayDeleteImage(int32_t imageKey, int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        return r.MayDeleteImage(f.isProtected, f.locked, f.own, reason);
    });
}

int32_t ModPict::MayExportImage(int32_t imageKey, int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        return r.MayExportImage(f.isProtected, f.own, reason);
    });
}

int32_t ModPict::MayUpdateImage(int32_t imageKey, int32_t *reason) {
    return mod_pict_rights::AskWithFlags(GetPictCon(), GetApp(), imageKey, reason, [&](ImageRightsMgr &r, const Flags &f) {
        return r.MayUpdateImage(f.isProtected, f.locked, f.own, reason);
    });
}

// There is no reason to weigh here, so Answer is not used and the manager's value decides. The
// connector is still needed: without one the result is 0.
int32_t ModPict::MayEditImage(int32_t imageKey) {
    mod_pict_rights::Flags f;
    if (!mod_pict_rights::ReadFlags(GetPictCon(), imageKey, f))
        return 0;
    return ImageRightsMgr(mod_pict_rights::FactoryOf(GetApp())).MayEditImage(f.isProtected, f.locked, f.own) != 0 ? 1 : 0;
}

int32_t ModPict::MayUseProtectedImageType() {
    return ImageRightsMgr(mod_pict_rights::FactoryOf(GetApp())).MayUseProtectedImageType() != 0 ? 1 : 0;
}

// The question names no image, so no flags are read and a missing connector does not refuse it.
// Answer still applies: a reason of 0 grants the import.
int32_t ModPict::MayImportImage(int32_t *reason) {
    ImageRightsMgr rights(mod_pict_rights::FactoryOf(GetApp()));
    return mod_pict_rights::Answer(rights.MayImportImage(reason), reason);
}

int32_t ModPict::MaySeeAllImages() {
    return ImageRightsMgr(mod_pict_rights::FactoryOf(GetApp())).MaySeeAllImages() != 0 ? 1 : 0;
}

// Marks the components that use the image, both as objects in a local manager and in their rows.
// The way goes from usages to distinct key pairs, to rows, to objects; a failing call ends the
// method with its code, so the rows are marked only if all before it succeeded.
int32_t ModPict::MarkComponentsOfImage(int32_t imageKey) {
    DataModelFactory *factory = mod_pict_rights::FactoryOf(GetApp());
    if (!factory)
        return ZTErr::SQL_DISCON;
    ZTKeyArr images;
    if (const int32_t rc = images.Add(imageKey))
        return rc;
    ImageUsageArr usages;
    if (const int32_t rc = ClientImageUsageMgr(factory).GetComponentUsages(images, usages))
        return rc;
    ZTObjArr components;
    for (int32_t i = 0; i < usages.GetCount(); ++i) {
        // A component is listed once per pair of component key and catalog variant key: usages
        // (5,1), (5,2), (5,1) leave (5,1) and (5,2) in components.
        const komKeyObj key(usages[i].componentKey, usages[i].catalogVariantKey);
        bool listed = false;
        for (int32_t k = 0; k < components.GetCount() && !listed; ++k) {
            const auto *seen = static_cast<const komKeyObj *>(components.GetAt(k));
            listed = seen->komkeyi == key.komkeyi && seen->komkavkeyi == key.komkavkeyi;
        }
        if (!listed)
            if (const int32_t rc = components.Add(key))
                return rc;
    }
    if (components.GetCount() == 0)
        return 0;
    // All of them loaded in one request; a usage whose component is gone finds no row.
    ZTKeyArr componentKeys;
    for (int32_t k = 0; k < components.GetCount(); ++k) {
        const int32_t key = static_cast<const komKeyObj *>(components.GetAt(k))->komkeyi;
        // The load takes component keys without the variant, so (5,1) and (5,2) ask for 5 just
        // once.
        if (componentKeys.Find(key) < 0)
            if (const int32_t rc = componentKeys.Add(key))
                return rc;
    }
    ZTObjArr rows, wanted;
    if (const int32_t rc = ClientKomMgr(factory).LoadByKeyList(componentKeys, 0, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const komData *>(rows.GetAt(i));
        // Because the request went by component key alone, rows of variants that do not use the
        // image may come back; only those matching a full pair go on to wanted.
        for (int32_t k = 0; k < components.GetCount(); ++k) {
            const auto *key = static_cast<const komKeyObj *>(components.GetAt(k));
            if (key->komkeyi == row->komkeyi && key->komkavkeyi == row->komkavkeyi)
                if (const int32_t rc = wanted.Add(*row))
                    return rc;
        }
    }
    ClientComponentMgr loaded(factory);
    if (const int32_t rc = loaded.RegisterComponentObjects(wanted))
        return rc;
    // A pair without a loaded object is passed over, and a component that already has the mark is
    // not set again.
    for (int32_t k = 0; k < components.GetCount(); ++k)
        if (LComponent *component = loaded.FindComponent(*static_cast<const komKeyObj *>(components.GetAt(k)), 0);
            component && !component->IsIrfsSet())
            component->SetIrfs(1);
    // The rows carry the mark as well: a component loaded here only to be marked is saved by no
    // one in this session, and its next reader still has to refresh its images.
    return ClientKomMgr(factory).SetIrfs(components, 1);
}
