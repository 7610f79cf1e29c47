/*
 * Asks the machine's fontconfig once for the files of a fixed list of families and serves both
 * public functions from that set. UseOnlyOurTypefaces then makes a new configuration, holding just
 * those files, the current one for the process.
 */
#include "bake/pictures/Typefaces.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <set>

namespace bake {
namespace {

constexpr const char* kFamilies[] = {"Vollkorn",           "EB Garamond", "Gentium Basic",
                                     "Gentium Book Basic", "Lato",        "TeX Gyre Chorus"};

std::set<Path> InstalledFiles(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, wanted);
    std::set<Path> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name) != FcResultMatch)
            continue;
        // The string belongs to the font set, so it is copied into a Path before the set is
        // destroyed.
        const Path file = reinterpret_cast<const char*>(name);
        if (file.extension() == ".ttf" || file.extension() == ".otf")
            files.insert(file);
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

// The first call fills the set, and other threads wait for it. If a family is missing, the
// exception leaves the set unbuilt and the next call looks again.
const std::set<Path>& OurFiles()
{
    static const std::set<Path> files = [] {
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> machine(FcInitLoadConfigAndFonts(),
                                                                            FcConfigDestroy);
        std::set<Path> all;
        for (const char* family : kFamilies) {
            std::set<Path> found = InstalledFiles(machine.get(), family);
            if (found.empty())
                throw std::runtime_error(std::string("the typeface ") + family + " is not installed");
            all.merge(found);
        }
        return all;
    }();
    return files;
}

} // namespace

void UseOnlyOurTypefaces()
{
    const std::set<Path>& files = OurFiles();
    static std::once_flag once;
    std::call_once(once, [&] {
        FcConfig* config = FcConfigCreate();
        for (const Path& file : files)
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        FcConfigSetCurrent(config);
        // The current configuration keeps its own reference; this gives up only ours.
        FcConfigDestroy(config);
    });
}

// Compares whole file names, extension and case included. If two folders hold the same name, the
// first path in sorted order is returned.
std::optional<Path> FindTypeface(const std::string& fileName)
{
    for (const Path& file : OurFiles()) {
        if (file.filename() == fileName)
            return file;
    }
    return std::nullopt;
}

} // namespace bake
