// The node keys of the two logo trees, as the shared tree controller and loader read them: the
// standard tree numbers each place of a logo (a logo may hang below several) and may show a level
// of clusters; the customer edition's tree has one place per logo, so its plain keys are nodes.
#pragma once

#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"
#include "datamodel/cltData.h"
#include "datamodel/lvaData.h"
#include "managers/objects/DunkaLogoKeyObj.h"

#include <cstdint>

struct StandardLogoNodes {
    using Logo = LogoTreeLogoKey;
    using Variant = LogoTreeLvaKey;
    static constexpr int32_t kRoot = 2;
    static constexpr int32_t kLogo = LogoTreeLogoKey::kClassId;
    static constexpr int32_t kVariant = LogoTreeLvaKey::kClassId;
    static constexpr bool kClusters = true;
    static constexpr int32_t kCluster = cltKeyObj::kClassId;
    // Logo 0 stands for the root item.
    static constexpr bool kNoLogoIsRoot = true;

    [[nodiscard]] static int32_t LogoOf(const Logo &key) { return key.lgokeyi; }
    static bool IsVariant(const Variant &key, const lvaKeyObj &variant) {
        return key.lvakeyi == variant.lvakeyi && key.lvakvtkeyi == variant.lvakvtkeyi;
    }
};

struct DunkaLogoNodes {
    using Logo = DunkaLogoKeyObj;
    using Variant = lvaKeyObj;
    static constexpr int32_t kRoot = 2;
    static constexpr int32_t kLogo = DunkaLogoKeyObj::kClassId;
    static constexpr int32_t kVariant = lvaKeyObj::kClassId;
    static constexpr bool kClusters = false;
    static constexpr int32_t kCluster = 0;
    static constexpr bool kNoLogoIsRoot = false;

    [[nodiscard]] static int32_t LogoOf(const Logo &key) { return key.nCatID; }
    static bool IsVariant(const Variant &key, const lvaKeyObj &variant) { return key.IsEqual(variant); }
};
