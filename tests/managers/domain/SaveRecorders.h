// Doubles of the object-save (4840) and cache-update (4841) managers for the savers' tests: a
// writer that records the sizes of the change sets that reach it and answers as told, and a
// merge helper that always overwrites.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/lifecycle/IMergeObjectHelper.h"
#include "managers/impl/ISaveObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <string>
#include <vector>

namespace saverecorders {

// Each call as "<id> new/changed/base/deleted", " merge" when a merge helper came along.
template <int32_t Id> class Writer : public MgrImplBase<GivenIdInterface<ISaveObjectMgr, Id>> {
public:
    Writer(ZTUnknown *context, std::vector<std::string> *calls)
        : MgrImplBase<GivenIdInterface<ISaveObjectMgr, Id>>(context), calls(calls) {}
    ZTObject *Clone() const override { return nullptr; }
    int32_t SaveObjects(ZTObjArr &, ZTObjArr &, ZTObjArr &) override {
        calls->push_back(std::to_string(Id) + " plain");
        return answer;
    }
    int32_t SaveObjectsChecked(ZTObjArr &n, ZTObjArr &c, const ZTObjArr &b, IMergeObjectHelper *m,
                               ZTObjArr &r) override {
        calls->push_back(std::to_string(Id) + " " + std::to_string(n.GetCount()) + "/" + std::to_string(c.GetCount()) +
                         "/" + std::to_string(b.GetCount()) + "/" + std::to_string(r.GetCount()) + (m ? " merge" : ""));
        return answer;
    }
    void SetNotify(ZTNotify *) override {}
    std::vector<std::string> *calls;
    int32_t answer = 0;
};

class Merge : public IMergeObjectHelper {
public:
    int32_t AskOverwrite(const ZTDataSet2 &, const ZTDataSet2 &) override { return kOverwrite; }
};

} // namespace saverecorders
