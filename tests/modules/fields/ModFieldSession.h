// The fields module made in an editor's session on a copy of the demo database, with the element
// documents of the flyer's template opened as the element editor opens them.
#pragma once

#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/fields/ModField.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace fieldtest {

class ModFieldSession : public demosession::EditorSession {
protected:
    // The flyer's template, its catalogue variant and the fruit stand on it.
    static constexpr int32_t kFlyerTemplate = 7700001;
    static constexpr int32_t kFlyerVariant = 18900200;
    static constexpr int32_t kFlyerStand = 18901000;

    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        fields = std::make_unique<ModField>(factory);
    }
    void TearDown() override {
        fields.reset();
        EditorSession::TearDown();
    }

    // The element document of the element (the stand unless named) on the flyer's template.
    Document *OpenStand(int32_t element = kFlyerStand, int32_t variant = kFlyerVariant) {
        Document *loaded = nullptr;
        EXPECT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kFlyerTemplate), proKeyObj(element, variant),
                                                           nullptr, &loaded, 2, 63),
                  0)
            << log.All();
        return loaded;
    }

    // The flyer's template as the template editor opens it: loaded for editing, its fields show
    // samples.
    DocTemplate *EditFlyerTemplate() {
        DocTemplate *edited = nullptr;
        EXPECT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kFlyerTemplate), 1, nullptr, &edited), 0) << log.All();
        return edited;
    }

    std::unique_ptr<ModField> fields;
};

} // namespace fieldtest
