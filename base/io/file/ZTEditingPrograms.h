// Opening image files in their editing programs: the image editor found in the registry, the
// programs registered for the file classes of two drawing programs, or the shell's opener. A
// program is started with one argument per file, so that no file name can change what the
// program is asked to do.
#pragma once

#include <cstdint>

class ZTWPath;
class ZTWPathArr;
class ZTWStrArr;
class ZTWString;

// The files in the image editor; any failure gives 0x7009D.
int32_t ZTEditWithPhotoshop(const ZTWPathArr &paths);
// The files in the program of file class "Adobe.Illustrator"; any failure gives 0x700A4.
int32_t ZTEditWithIllustrator(const ZTWPathArr &paths);
// The files in the program of file class "Freehand.Doc"; any failure gives 0x700A5.
int32_t ZTEditWithFreehand(const ZTWPathArr &paths);
// The file with the configured opener: 0, the translated system error (0x7000D when the file
// does not exist), or the translated "no association" when its media type is not recognised.
int32_t ZTShellOpen(const ZTWPath &path);

// The arguments for the files: the Windows text of each, one argument per file.
void ZTEditorArguments(const ZTWPathArr &paths, ZTWStrArr &arguments);
// Starts the program (Windows path text) with the arguments without waiting: 0 or the translated
// system error.
int32_t ZTStartProgram(const ZTWString &program, const ZTWStrArr &arguments);
// The program of the file class's current version, from its "edit" command or else its "open"
// command; 0 or the translated registry error. The program is empty after a failure.
int32_t ZTEditorOfClass(const ZTWString &fileClass, ZTWString &program);
// The program path in a registered command: the quoted text, else the text before an option or
// before the arguments.
ZTWString ZTProgramOfCommand(const ZTWString &command);
// The image editor: the program of its file class when it exists, else the one of its highest
// installed version with an existing application path; 0 or the translated registry error.
int32_t ZTFindPhotoshop(ZTWString &program);
