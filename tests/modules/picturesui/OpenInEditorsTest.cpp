// Starting the editors of checked-out files: files of the image editor's classes and those
// whose first bytes name it go to one start of it with all their paths, the drawing program's
// class to its program, other image files to the opener, and a file of no image type nowhere;
// a file that vanished starts nothing.
#include "modules/picturesui/ModPictUI.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTMediaFileType.h"
#include "platform/sys/Process.h"
#include "platform/sys/Registry.h"
#include "platform/sys/Settings.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace open_in_editors_test {

using testsupport::W;

// Writes each argument it gets as one line "<argument>" to the file beside it named ".out".
const char kRecorder[] = "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>\\n' \"$a\"; done > \"$0.out.part\"\n"
                         "mv \"$0.out.part\" \"$0.out\"\n";

class OpenInEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + m_temp.Path());
        Recorder("ps13/Photoshop.exe");
        Recorder("ai/ai.sh");
        Recorder("opener.sh");
        m_temp.Write("registry.reg", "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=\"T:\\\\ps13\\\\\"\n"
                                     "[HKCR\\Adobe.Illustrator\\CurVer]\n@=\"Adobe.Illustrator.16\"\n"
                                     "[HKCR\\Adobe.Illustrator.16\\shell\\edit\\command]\n@=\"T:\\\\ai\\\\ai.sh\"\n");
        psys::SetSettingOverride("REGISTRY_FILE", m_temp.Local("registry.reg"));
        psys::RegistryReload();
        psys::SetSettingOverride("SHELL_OPEN", m_temp.Local("opener.sh"));
    }
    void TearDown() override {
        psys::ClearSettingOverride("DRIVES");
        psys::ClearSettingOverride("REGISTRY_FILE");
        psys::ClearSettingOverride("SHELL_OPEN");
        psys::RegistryReload();
    }
    void Recorder(const std::string &rel) {
        if (const size_t slash = rel.find('/'); slash != std::string::npos)
            mkdir(m_temp.Local(rel.substr(0, slash)).c_str(), 0777);
        m_temp.Write(rel, kRecorder);
        ASSERT_EQ(chmod(m_temp.Local(rel).c_str(), 0755), 0);
    }
    // The lines the recorder wrote once every started program has ended.
    std::vector<std::string> Recorded(const std::string &rel) {
        for (int i = 0; i < 2000 && psys::CollectStartedPrograms() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::string> lines;
        const std::string text = m_temp.Read(rel + ".out");
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    CheckoutData Entry(int32_t key, int16_t editorClass, const std::string &name, const std::string &bytes) {
        m_temp.Write(name, bytes);
        CheckoutData data;
        data.key = key;
        data.editorClass = editorClass;
        data.path = ZTWPath(W("T:\\" + name), ZTWPath::PLATFORM_PATH_TYPE);
        return data;
    }

    testsupport::TempFolder m_temp{"vesk-pict-editors"};
    testsupport::ScopedSlot<ZTMediaFileTypeDetector> m_detection{MediaFileTypeSlot, &FileTypeDetect};
};

TEST_F(OpenInEditorsTest, EachFileGoesToItsEditorOnceAndUnknownTypesNowhere) {
    const std::string pad(3000, 'x');
    CheckoutDataArr list;
    list.push_back(Entry(1, 1, "C1.jpg", "\xFF\xD8\xFF\xE0 jpeg"));
    list.push_back(Entry(2, 0, "C2.psd", std::string("8BPS\0\0 Adobe Photoshop", 22) + pad));
    list.push_back(Entry(3, 5, "C3.ai", "%PDF-1.4 drawing"));
    list.push_back(Entry(4, 0, "C4.png", "\x89PNG\r\n\x1A\n picture"));
    list.push_back(Entry(5, 0, "C5.sh", "#!/bin/sh\necho unsafe\n"));
    list.push_back(Entry(6, 0, "C6.desktop", "[Desktop Entry]\nExec=x\n"));
    ModPictUI module;
    ASSERT_EQ(module.OpenInEditors(list), 0);
    EXPECT_EQ(Recorded("ps13/Photoshop.exe"), (std::vector<std::string>{"<T:\\C1.jpg>", "<T:\\C2.psd>"}));
    EXPECT_EQ(Recorded("ai/ai.sh"), std::vector<std::string>{"<T:\\C3.ai>"});
    EXPECT_EQ(Recorded("opener.sh"), std::vector<std::string>{"<" + m_temp.Local("C4.png") + ">"});
}

TEST_F(OpenInEditorsTest, AVanishedFileStartsNothingAndAFailingEditorIsReported) {
    CheckoutDataArr list;
    list.push_back(Entry(1, 1, "C1.jpg", "\xFF\xD8\xFF\xE0 jpeg"));
    CheckoutData gone = Entry(2, 5, "C2.ai", "x");
    ASSERT_EQ(unlink(m_temp.Local("C2.ai").c_str()), 0);
    list.push_back(gone);
    ModPictUI module;
    EXPECT_EQ(module.OpenInEditors(list), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(Recorded("ps13/Photoshop.exe").empty());

    // Without a registered drawing program its files report the start failure, after the image
    // editor has its files.
    m_temp.Write("registry.reg", "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=\"T:\\\\ps13\\\\\"\n");
    psys::RegistryReload();
    list.pop_back();
    list.push_back(Entry(3, 4, "C3.fh", "x"));
    EXPECT_EQ(module.OpenInEditors(list), ZTErr::FREEHAND_START_ERROR);
    EXPECT_EQ(Recorded("ps13/Photoshop.exe"), std::vector<std::string>{"<T:\\C1.jpg>"});
}

} // namespace open_in_editors_test
