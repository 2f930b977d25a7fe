/*
 * Forwards group release and node insertion to ZTObjGroup, passing the node table m_nodes that
 * both work on.
 */
#include "modules/templates/TemplateTreeLoader.h"

#include "base/core/list/ZTObjGroup.h"

int32_t TemplateTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    return ZTObjGroup::ReleaseChildNodes(m_nodes, group);
}

int32_t TemplateTreeLoader::AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key) {
    return ZTObjGroup::AddChildNode(m_nodes, children, name, key);
}
