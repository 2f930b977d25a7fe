// The document template manager: finds the templates loaded in the read (4645) and editing
// (4646) template stores, lists the templates of a catalogue, catalogue type or cluster for the
// template dialogs and creates new templates. It works on the object model over the factory it
// is made with; its clone is a new manager over the same factory with nothing of its own state.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IDocTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class vgbData;

class DocTemplateMgrImpl : public MgrImplBase<IDocTemplateMgr> {
public:
    explicit DocTemplateMgrImpl(ZTUnknown *context);
    // Releases no template: the factory empties the stores at logout.
    ~DocTemplateMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocTemplateMgrImpl(Registry()); }

    DocTemplate *FindTemplate(const vgbKeyObj &key, int32_t edit) override;
    int32_t GetCatalogTemplateKeys(const katKeyObj &catalog, ZTObjArr &keys) override;
    int32_t GetClusterTemplateKeys(const ktyKeyObj &catalogType, const cltKeyObj &cluster, ZTObjArr &keys) override;
    int32_t GetCatalogTypeTemplateKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    int32_t ListCatalogTemplates(const katKeyObj &catalog, LBArray2 &names) override;
    int32_t ListClusterTemplates(const ktyKeyObj &catalogType, const cltKeyObj &cluster, LBArray2 &names,
                                 int32_t excludeSpecial, ZTObjArr *special) override;
    int32_t ListCatalogTypeTemplates(const ktyKeyObj &catalogType, LBArray2 &names, int32_t excludeSpecial,
                                     ZTObjArr *special) override;
    int32_t CreateTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTWString &name,
                           int32_t makeDefault, vgbKeyObj &key) override;
    int32_t CreateAndLoadTemplate(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTWString &name,
                                  int32_t makeDefault, DocTemplate **loaded) override;

    // Completes the component templates of a template for every variant type; only loading
    // calls it. Not built yet.
    virtual int32_t CompleteCompTemplateVariants(const vgbKeyObj &key);

    int32_t GetCurrentReadOnlyTemplate() const { return m_currentReadOnly; }
    const ZTObjArr &GetSynchronisedTemplates() const { return m_synchronised; }

private:
    // The row of a listed template: the read store's copy when the template is loaded there,
    // else the database's.
    int32_t ReadRow(int32_t key, vgbData &row);
    // The entries of the templates of the keys, in order; general: the catalogue type's own.
    int32_t ListTemplates(const ZTObjArr &keys, int32_t general, LBArray2 &names, int32_t excludeSpecial,
                          ZTObjArr *special);

    ZTObjArr m_synchronised;      // vgbKeyObj of the templates completed for all variant types
    int32_t m_currentReadOnly = 0; // the template held loaded read-only, 0 for none
};
