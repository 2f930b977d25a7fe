// The command host with more of the plug-in's class resource applied: the classes (and additions to
// host classes) the output tests need, as the plug-in's load would apply them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/host/HostCommandFixture.h"

namespace hosttest {

class OutputHost : public CommandHost {
public:
    explicit OutputHost(std::initializer_list<ClassID> classes) {
        std::vector<hostsim::ClassEdit> edits;
        std::string error;
        EXPECT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
        for (const hostsim::ClassEdit &edit : edits) {
            for (ClassID cls : classes) {
                if (edit.cls == cls)
                    driver.Host().Classes().Apply(edit, 0xAD200);
            }
        }
    }
};

} // namespace hosttest
