// The attribute selection's tree controller: the tree is built for a language, catalogue type and
// article type, and the selected attribute rows give the chosen field types.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"
#include "datamodel/atyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"

#include <cstdint>

class AttributeTreeCtrlLoader;
class ZTObjArr;
class ZTObjHashTable;

class AttributeTreeCtrl : public ZTObjTreeCtrl {
public:
    // Neither the node table nor the loader is owned.
    AttributeTreeCtrl(ZTObjHashTable *nodes, AttributeTreeCtrlLoader *loader);
    ~AttributeTreeCtrl() override = default;

    // Rebuilds the tree for the keys unless they are the current ones and force is 0. A failed
    // rebuild forgets the catalogue and article types, so that the same keys rebuild next time.
    [[nodiscard]] int32_t SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType,
                                     const atyKeyObj &articleType, int32_t force);
    // Copies of the field-type keys of the selected attribute rows, in selection order (a field
    // type selected under two categories twice); 1 when there is one.
    [[nodiscard]] int32_t GetSelectedAttributes(ZTObjArr &out) const;

private:
    AttributeTreeCtrlLoader *m_loader;
    lanKeyObj m_language;
    ktyKeyObj m_catalogType;
    atyKeyObj m_articleType;
};
