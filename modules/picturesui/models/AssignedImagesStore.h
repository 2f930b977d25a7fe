// The assigned images' source over the session: the element, article and tag managers, the
// central configuration and the pictures module's connector.
#pragma once

#include "base/core/container/LBArray2.h"
#include "modules/picturesui/models/AssignImagesImageListData.h"

class IModuleApp;
class ZentPictCon2;

namespace vesk::modPict {

class AssignedImagesStore final : public AssignedImagesSource {
public:
    explicit AssignedImagesStore(IModuleApp &app) : m_app(app) {}

    bool IsLoggedIn() override;
    bool IsCustomerEdition() override;
    [[nodiscard]] int32_t ReadVisibleMediaTypes(ZTWString &text) override;
    bool HasConnector() override { return Connector() != nullptr; }
    [[nodiscard]] int32_t Collect(const proKeyObj &element, const artKeyObj &article,
                                  AssignmentCollection &out) override;
    bool GetMediaTypeName(int32_t image, ZTWString &name) override;
    [[nodiscard]] int32_t FilterVisible(const ZTKeyArr &keys, ZTKeyArr &permitted) override;
    [[nodiscard]] int32_t LoadRows(const ZTKeyArr &keys) override;
    bool MaySeeAllImages() override;
    [[nodiscard]] int32_t ReadImage(int32_t image, AssignedImageFacts &facts) override;
    int16_t GetAssignmentNumber(const bozKeyObj &assignment) override;

private:
    ZentPictCon2 *Connector();

    IModuleApp &m_app;
    // The type names, read once per session of the list.
    LBArray2 m_typeNames;
    bool m_typeNamesRead = false;
};

} // namespace vesk::modPict
