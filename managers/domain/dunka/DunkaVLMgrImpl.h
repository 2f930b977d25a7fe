// The VL manager of the Dunka edition: the VLs the user may work with and the catalogue groups
// (WTRs) of their catalogue types, loaded at login into stores 4692 and 4693, and the catalogue
// infos of a group, loaded on demand into store 4694. It answers lookups and fills the lists of
// the edition's palettes and dialogs.
#pragma once

#include "managers/impl/IDunkaVLMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class SQLAccess;
class ZTString;

class DunkaVLMgrImpl : public MgrImplBase<IDunkaVLMgr> {
public:
    // context: the object-model factory the stores are reached on.
    explicit DunkaVLMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DunkaVLMgrImpl() override;

    ZTObject *Clone() const override { return new DunkaVLMgrImpl(Registry()); }

    DunkaVL *FindVLOfCatalogType(const ktyKeyObj &catalogType) override;
    DunkaVL *FindVL(const mvlKeyObj &key) override;
    ktyKeyObj GetCatalogTypeOfVL(const mvlKeyObj &key) override;
    mvlKeyObj GetVLKeyOfCatalogType(const ktyKeyObj &catalogType) override;
    DunkaWtr *FindWtrOfVL(const mvlKeyObj &key, const ZTWString &name) override;
    DunkaWtr *FindWtrByName(const ktyKeyObj &catalogType, const ZTWString &name) override;
    DunkaWtr *FindWtr(const DunkaWtrKeyObj &key) override;
    DunkaCatInfo *FindCatInfo(const katKeyObj &key) override;
    [[nodiscard]] int32_t GetVLKeys(ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetVLs(ZTObjArr &vls) override;
    [[nodiscard]] int32_t FillVLList(LBArray2 &names, int32_t byCatalogType) override;
    [[nodiscard]] int32_t GetWtrKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetWtrs(const ktyKeyObj &catalogType, ZTObjArr &wtrs) override;
    [[nodiscard]] int32_t FillWtrList(const ktyKeyObj &catalogType, LBArray2 &names) override;
    [[nodiscard]] int32_t GetWtrNumbers(const DunkaWtrKeyObj &wtr, ZTKeyArr &numbers) override;
    [[nodiscard]] int32_t GetCatInfoKeys(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict, ZTObjArr &keys,
                                         int32_t reload) override;
    [[nodiscard]] int32_t FillCatInfoList(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict, LBArray2 &names,
                                          int32_t reload) override;
    int32_t IsUserRestricted() override;
    [[nodiscard]] int32_t LoadAll(int32_t restrict) override;
    void ClearAll() override;

    // The cached catalogue infos of the group and number (of every number of the cached group
    // for 0), as keys.
    [[nodiscard]] int32_t SelectCatInfoKeys(const DunkaWtrKeyObj &wtr, int32_t number, ZTObjArr &keys);
    // Replaces the cached groups of a catalogue type by those the database holds.
    [[nodiscard]] int32_t LoadWtrs(const ktyKeyObj &catalogType, int32_t restrict);
    // Replaces the cached catalogue infos of a group and number (all numbers for 0).
    [[nodiscard]] int32_t LoadCatInfos(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict);

private:
    // Compiles sql, extended by the user's catalogue restriction when asked, and binds the
    // user name to marker userMarker of the restriction.
    [[nodiscard]] int32_t CompileRestricted(SQLAccess *cursor, const char *sql, int32_t restrict, int16_t userMarker,
                                            const ZTWString &user);
};
