/*
 * Runs the rebuild of feature-point frames as document commands; the rebuild itself lies in the
 * feature-point module, and the commands check only their preconditions. The single-frame command
 * needs SetFrame before it runs, while the whole-document command also asks for the user's rights.
 * A refused precondition answers 0, so a caller cannot tell it from a rebuild that answered 0.
 */
#include "modules/fields/CmdFeaturePoints.h"

#include "app/contracts/IModFeaturePoint.h"
#include "app/core/ModFeaturePointPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdUtils.h"
#include "datamodel/dokData.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/ModFeaturePoint.h"

#include <new>

namespace cmd_feature_points {

// A module handed in wins over the registered one. The pointer is used after the local
// ModFeaturePointPtr has gone, so the module has to live on without it.
IModFeaturePoint *Module(IModFeaturePoint *given) {
    if (given)
        return given;
    ModFeaturePointPtr points;
    return points.Get();
}

} // namespace cmd_feature_points

CmdInsertFeaturePoints::CmdInsertFeaturePoints(IModFeaturePoint *points)
    : IxCommand(ZTWString(u"Update feature point component"), kCommandId), m_points(points) {}

int32_t CmdInsertFeaturePoints::Do() {
    IModFeaturePoint *points = cmd_feature_points::Module(m_points);
    if (!points || m_frame.IsNull())
        return 0;
    return points->UpdateFeaturePoints(GetTarget(), m_frame);
}

CmdUpdateFeaturePoints::CmdUpdateFeaturePoints(IModuleApp *app, IModFeaturePoint *points)
    : IxCommand(ZTWString(u"Update all feature points"), kCommandId), m_app(app), m_points(points) {}

int32_t CmdUpdateFeaturePoints::Do() {
    IModFeaturePoint *points = cmd_feature_points::Module(m_points);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    dokKeyObj key;
    // The order matters: the factory is checked before the rights manager is built on it, and the
    // rights are asked only for a key that was read (answer 1) and whose dokkeyi is not 0.
    if (!points || !factory || ReadDocKeyFromDokSlug(GetTarget(), key) != 1 || key.dokkeyi == 0 ||
        ComponentRightsMgr(factory).MayModifyTextContent(key, nullptr) == 0)
        return 0;
    return points->UpdateAllFeaturePoints(GetTarget());
}

int32_t ModFeaturePoint::RunUpdateFeaturePoints(const IxUIDRef &document) {
    auto *command = new (std::nothrow) CmdUpdateFeaturePoints(GetApp(), this);
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from the call on, also when it fails.
    return IxCmdUtils::ProcessCommand(document, command, 1);
}
