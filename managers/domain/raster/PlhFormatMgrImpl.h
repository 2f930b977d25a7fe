// The placeholder formats (plf) of document and component templates in the object caches:
// lookups, selections by master, and changes that the object saver writes later.
#pragma once

#include "managers/impl/IPlhFormatMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

// Declared here only by name, which is enough because RowsOf takes its selector by reference.
class ZTSelector2;

// Holds no fields of its own: the context given to the constructor is its whole state, so two
// managers on the same context can stand in for each other.
class PlhFormatMgrImpl : public MgrImplBase<IPlhFormatMgr> {
public:
    explicit PlhFormatMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~PlhFormatMgrImpl() override = default;

    // The caller receives a new manager on the same registry and has nothing else to copy, because
    // the class adds no state.
    ZTObject *Clone() const override { return new PlhFormatMgrImpl(Registry()); }

    PlhFormat *GetPlhFormat(const plfKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t SelectPlhFormatsOfComponentTemplate(const kypKeyObj &compTemplate, int32_t edit,
                                                              ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectPlhFormatsOfDocumentTemplate(const vgbKeyObj &docTemplate, int32_t edit,
                                                             ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetPlhFormatRowsOfComponentTemplate(const kypKeyObj &compTemplate, int32_t edit,
                                                              ZTObjArr &rows) override;
    [[nodiscard]] int32_t GetPlhFormatRowsOfDocumentTemplate(const vgbKeyObj &docTemplate, int32_t edit,
                                                             ZTObjArr &rows) override;
    [[nodiscard]] int32_t SetPlhFormat(const plfKeyObj &key, const plfData &row) override;
    [[nodiscard]] int32_t UpdatePlhFormat(const plfKeyObj &key, const plfData &row) override;
    [[nodiscard]] int32_t DeletePlhFormat(const plfKeyObj &key) override;

private:
    // The one helper outside the interface; its result code has to be checked like those of the
    // public calls, as rows may be incomplete after an error.
    [[nodiscard]] int32_t RowsOf(const ZTSelector2 &selector, int32_t edit, ZTObjArr &rows);
};
