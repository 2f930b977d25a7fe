// Which document a job opens next when its settings ask for every document variant of the
// document, or for every project variant in which the document is used: one fetch of the job a
// variant, until the last one has been worked.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"

#include <cstdio>

namespace automat_doc_variants {

int32_t KavAt(const ZTObjArr &keys, int32_t i) {
    const auto *key = i >= 0 && i < keys.GetCount() ? dynamic_cast<const kavKeyObj *>(keys.GetAt(i)) : nullptr;
    return key ? key->kavkeyi : 0;
}

bool Listed(const ZTObjArr &keys, int32_t variant) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (KavAt(keys, i) == variant)
            return true;
    return false;
}

} // namespace automat_doc_variants

using namespace automat_doc_variants;

int32_t ModAutomatOld::ChooseJobVariant(int32_t &nothingLeft) {
    nothingLeft = 0;
    DocParam &param = _aCurrDocParam;
    if (!_bAllDocVariants && !_bAllProjectVariants) {
        _nDocCount = _nDocDone = 1;
        return 0;
    }
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return AutomatJobCodes::kErrNoDocument;

    if (_bAllDocVariants) {
        // The first document of the job starts a new list of worked variants.
        if (_nDocDone == 0)
            _aDoneDvaKeys.FreeBlock();
        dvaData pattern;
        pattern.Clear();
        pattern.dvadokkeyi = param._nDokKey;
        pattern.dvakavkeyi = param._nKavKey;
        ZTObjArr variants;
        int32_t rc = ClientDvaMgr(factory).LoadMatching(pattern, variants);
        if (rc != 0)
            return rc;
        _nDocCount = variants.GetCount();
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const auto *variant = dynamic_cast<const dvaData *>(variants.GetAt(i));
            if (!variant || _aDoneDvaKeys.Find(variant->dvakeyi) >= 0)
                continue;
            rc = _aDoneDvaKeys.Add(variant->dvakeyi);
            if (rc != 0)
                return rc;
            _nDocDone = _aDoneDvaKeys.GetCount();
            param._nDvaKey = variant->dvakeyi;
            dvfData file;
            rc = ClientDvfMgr(factory).LoadOne(variant->dvakeyi, param._nKavKey, file);
            if (rc == 0)
                param._nDvfKey = file.dvfkeyi;
            return rc;
        }
        // A document without variants in the project variant has nothing to work.
        if (_nDocCount == 0)
            return VESKNGERR_DVA_NOTFOUND;
        nothingLeft = 1;
        return 0;
    }

    // Every project variant: the list is made at the job's first document and kept for the
    // later fetches of the job.
    ClientDveMgr equivalents(factory);
    if (_nDocCount < 2) {
        _aKavKeys.Reset(0);
        _aContentKavKeys.Reset(0);
        // The layout's own variant, then each variant that takes its layout from it.
        ZTObjArr variants;
        int32_t rc = variants.Add(kavKeyObj(param._nKavKey));
        ZTObjArr rows;
        if (rc == 0)
            rc = equivalents.LoadByDocumentLevel(dokKeyObj(param._nDokKey, param._nKavKey), 0, rows);
        if (rc == VESKNGERR_DVE_NOT_IN_DB)
            rc = 0;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const dveData *>(rows.GetAt(i));
            if (row && row->dvekvekeyi != 0 && !Listed(variants, row->dvekvekeyi))
                rc = variants.Add(kavKeyObj(row->dvekvekeyi));
        }
        for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
            const int32_t variant = KavAt(variants, i);
            // Its content: the level-1 equivalent when it has one of another variant.
            kavKeyObj content;
            rc = equivalents.EquivalentVariant(param._nDokKey, kavKeyObj(variant), 1, content);
            if (rc == VESKNGERR_DVE_NOT_IN_DB) {
                rc = 0;
                content.kavkeyi = 0;
            }
            if (rc == 0)
                rc = _aKavKeys.Add(kavKeyObj(variant));
            if (rc == 0)
                rc = _aContentKavKeys.Add(kavKeyObj(content.kavkeyi != variant ? content.kavkeyi : 0));
        }
        if (rc != 0) {
            _aKavKeys.Reset(0);
            _aContentKavKeys.Reset(0);
            return rc;
        }
        _nDocCount = _aKavKeys.GetCount();
        if (_nDocCount == 0)
            return VESKNGERR_KAV_NOTFOUND;
    }
    if (_nDocDone >= _nDocCount) {
        nothingLeft = 1;
        return 0;
    }
    // One project variant a fetch: its pages come from the layout the document has in it.
    const int32_t variant = KavAt(_aKavKeys, _nDocDone);
    const int32_t content = KavAt(_aContentKavKeys, _nDocDone);
    ++_nDocDone;
    kavKeyObj layout(variant);
    int32_t rc = equivalents.EquivalentVariant(param._nDokKey, kavKeyObj(variant), 0, layout);
    if (rc == VESKNGERR_DVE_NOT_IN_DB || (rc == 0 && layout.kavkeyi == 0)) {
        rc = 0;
        layout.kavkeyi = variant;
    }
    if (rc != 0)
        return rc;
    param._nAquKavKey = variant;
    param._nKavKey = variant;
    param._nContentKavKey = content;
    char line[160];
    std::snprintf(line, sizeof line, " Doc %ld/%ld: KavKey=%ld, ContentKavKey=%ld", static_cast<long>(_nDocDone),
                  static_cast<long>(_nDocCount), static_cast<long>(param._nKavKey),
                  static_cast<long>(param._nContentKavKey));
    Log(line, 2, 1);
    // The file of the variant's content when it has one, else the file of its layout.
    dvfData file;
    rc = ClientDvfMgr(factory).LoadOne(param._nDvaKey, content ? content : variant, file);
    if ((rc != 0 || file.dvfkeyi == 0) && layout.kavkeyi != variant) {
        file.Clear();
        rc = ClientDvfMgr(factory).LoadOne(param._nDvaKey, layout.kavkeyi, file);
    }
    if (rc == 0 && file.dvfkeyi == 0)
        rc = VESKNGERR_DVF_NOTFOUND;
    if (rc == 0)
        param._nDvfKey = file.dvfkeyi;
    return rc;
}
