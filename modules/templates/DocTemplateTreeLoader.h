// The navigation tree of the template-opening dialog: catalogue types, their clusters of the
// login user (the Global entry first) and their template folders; no templates. Every new node
// is registered in the controller's node table.
#pragma once

#include "modules/templates/TemplateTreeLoader.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"

#include <cstdint>

class hirKeyObj;

class DocTemplateTreeLoader : public TemplateTreeLoader {
public:
    // Owner kinds of template folders, and the folders' content kind.
    static constexpr int16_t kCatalogTypeOwner = 3, kClusterOwner = 5, kTemplateFolders = 17;

    // Neither is owned.
    DocTemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes);

    // The root: the user's catalogue types (all when none is assigned); the one catalogue type
    // of a user who has exactly one stands for the root and is not shown. A catalogue type: its
    // clusters, else its top folders; a cluster: its top folders (the Global entry: those of
    // its catalogue type); a folder: its child folders. The first error, the children made so
    // far adopted.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    // The language catalogue types are named in.
    void SetLanguage(const lanKeyObj &language) { m_language = language.lankeyi; }
    // The user's only catalogue type after the root was loaded; key 0 otherwise.
    ktyKeyObj GetCatalogType() const { return ktyKeyObj(m_catalogType); }

    // The user's clusters of the catalogue type by name, the Global entry "<Global>" with key 0
    // in front when there is any; emptied on an error.
    [[nodiscard]] int32_t LoadClusters(const ktyKeyObj &catalogType, LBObjArr &clusters);
    // The owner's template folders without parent, by name.
    [[nodiscard]] static int32_t LoadTopFolders(DataModelFactory *factory, int32_t owner, int16_t ownerKind,
                                                LBObjArr &folders);
    // The folder's child folders, by name.
    [[nodiscard]] static int32_t LoadChildFolders(DataModelFactory *factory, const hirKeyObj &folder, LBObjArr &folders);

private:
    [[nodiscard]] int32_t LoadRoot(LBObjArr &children);
    [[nodiscard]] int32_t LoadCatalogType(const ktyKeyObj &catalogType, LBObjArr &children);
    // The catalogue type a cluster node belongs to: its parent, else the user's only one.
    ktyKeyObj CatalogTypeOf(const ZTObjGroup &group) const;

    int32_t m_language = 0;
    int32_t m_catalogType = 0;
};
