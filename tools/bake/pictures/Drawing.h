// An SVG source together with the definitions of the kit and of the files that it includes, ready to be rendered.
#pragma once

#include "bake/pictures/Image.h"
#include "bake/pictures/SvgFile.h"

#include <memory>
#include <set>

namespace bake {

// Which part of a drawing becomes a picture.
struct View {
    Size size;
    double left = 0; // the point of the drawing that lands on the picture's top-left corner
    double top = 0;
    double scale = 1;
};

class Drawing {
public:
    // Refuses an id that is defined twice and a reference to an unknown one.
    Drawing(const SvgFile& file, const std::vector<const SvgFile*>& included);

    const std::string& Key() const { return mKey; }
    bool Has(const std::string& id) const { return mIds.contains(id); }
    // The size that the root element asks for, or else the game's canvas.
    Size PageSize() const;

    Image RenderPage(const View& view) const;
    // One picture for each id. An empty id gives an empty picture.
    std::vector<Image> RenderElements(const std::vector<std::string>& ids, const View& view) const;

private:
    void CheckNames(const SvgFile& file, const std::vector<const SvgFile*>& included);
    std::string Document(const View& view, bool keepViewBox, const std::string& content) const;

    Path mPath;
    std::map<std::string, std::string> mRootAttributes;
    std::string mContent;
    std::set<std::string> mIds;
    std::string mKey;
};

// Reads each file of the art folder once, however many pieces use it.
class ArtFolder {
public:
    explicit ArtFolder(Path folder) : mFolder(std::move(folder)) {}

    // A missing file is blamed on the place that asks for it.
    std::shared_ptr<const Drawing> Open(const std::string& name, const Place& askedAt);

private:
    const SvgFile& File(const std::string& name, const Place& askedAt);

    Path mFolder;
    std::map<Path, SvgFile> mFiles;
    std::map<std::string, std::shared_ptr<const Drawing>> mDrawings;
};

} // namespace bake
