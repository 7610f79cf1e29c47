// The libFuzzer entry points; scripts/fuzz runs them. ORMALIS_READER names the reader, and its sample goes into the
// folder given as the first argument, with its seeds.
#include "framework/GameFile.h"
#include "fuzz/Readers.h"

#include <filesystem>

namespace {

GameDriver* sGame = nullptr;
const Reader* sReader = nullptr;

} // namespace

#pragma GCC visibility push(default)

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    const char* name = std::getenv("ORMALIS_READER");
    sReader = FindReader(name ? name : "");
    sGame = new GameDriver;
    if (!sReader || !sGame->Start()) {
        std::fputs("ORMALIS_READER must name a reader, and the game must start\n", stderr);
        std::exit(1);
    }
    if (*count > 1 && std::filesystem::is_directory((*arguments)[1])) {
        const std::filesystem::path corpus = std::filesystem::absolute((*arguments)[1]);
        WriteWholeFile(corpus / "sample", sReader->sample());
        int number = 0;
        for (const auto& seed : sReader->seeds(*sGame))
            WriteWholeFile(corpus / ("seed-" + std::to_string(++number)), seed);
    }
    std::atexit([] { delete sGame; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size)
{
    sReader->readAndUse(*sGame, {bytes, size});
    return 0;
}

#pragma GCC visibility pop
