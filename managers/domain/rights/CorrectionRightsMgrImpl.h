// Whether the user may create, modify and process corrections; the author of a correction and whether it stands for all variants take part.
#pragma once

#include "managers/impl/ICorrectionRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class CorrectionRightsMgrImpl : public MgrImplBase<ICorrectionRightsMgr> {
public:
    explicit CorrectionRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~CorrectionRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new CorrectionRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MayCreateCorrection(const proKeyObj &element, int32_t *out) override;
    [[nodiscard]] int32_t MayCreateCorrection(const dvfKeyObj &file, int32_t *out) override;
    [[nodiscard]] int32_t MayModifyCorrection(const proKeyObj &element, const korKeyObj &correction,
                                              int32_t *out) override;
    [[nodiscard]] int32_t MayModifyCorrection(const dvfKeyObj &file, const korKeyObj &correction,
                                              int32_t *out) override;
    [[nodiscard]] int32_t MayProcessCorrection(const proKeyObj &element, const korKeyObj &correction) override;
    [[nodiscard]] int32_t MayProcessCorrection(const dvfKeyObj &file, const korKeyObj &correction) override;

private:
    // Whether the login user wrote the correction and whether it stands for all variants; 0
    // when the correction can be neither found nor read.
    [[nodiscard]] int32_t DescribeCorrection(const korKeyObj &correction, int32_t &author, bool &allVariants);
    // The check with the author flag as user data; an all-variants correction needs the
    // whole-catalogue answer too.
    template <class Check>
    [[nodiscard]] int32_t CorrectionCheck(const korKeyObj &correction, int32_t *out, Check check);
};
