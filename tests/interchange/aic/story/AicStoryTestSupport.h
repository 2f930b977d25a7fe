// What the aic story tests share: a story writer over a UTF-16 text output, and the text it wrote.
#pragma once

#include <string>

#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "tests/support/TestText.h"

namespace aicstorytest {

// One UTF-16 output with its XML writer.
struct TextOut {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer{&output};

    std::u16string Text() {
        ZTWString text;
        output.GetText(text, false);
        return testsupport::U(text);
    }
};

// A story writer in normal mode over its own text output.
struct StoryText {
    TextOut out;
    InXMLStoryWriteDriver driver{&out.writer};

    std::u16string Text() { return out.Text(); }
};

} // namespace aicstorytest
