// A screen's arrangement, read from a layout file that was made for some reference size: guide positions, pictures and
// placed elements. The screen that loads it owns it, and it owns the pictures and elements that it hands out.
#pragma once

#include "framework/LinkedList.h"
#include "framework/PCImage.h"

#include <deque>
#include <string>

enum LayoutFlags {
    LAYOUT_SCALE_X = 1,
    LAYOUT_SCALE_Y = 2,
    LAYOUT_CENTER_X = 4, // gives way to LAYOUT_SCALE_X
    LAYOUT_CENTER_Y = 8, // scales y as the width is scaled, then centres; gives way to LAYOUT_SCALE_Y
};

struct LayoutImage {
    std::unique_ptr<PCImage> image;
    const LayoutImage* atlas = nullptr; // for a piece, the file that it was cut from
    std::string name;                   // a file's path, or a piece's name
};

struct LayoutElement {
    LayoutImage* image = nullptr;
    int x = 0;
    int y = 0;
    std::string name;
    bool unnamed = true;
    std::string text;
};

class Layout {
public:
    Layout() = default;
    Layout(const char* name, int flags, bool loadImages) { mLoaded = LoadLayout(name, flags, loadImages); }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // False for a file that is missing or damaged; the layout then stays as it was.
    bool LoadLayout(const char* name, int flags, bool loadImages);
    void DisposeLayout();
    // A picture with a piece list beside it gives one named image for each piece.
    bool LoadImage(const char* path);
    // How the constructor's load went.
    bool IsLoaded() const { return mLoaded; }

    LayoutImage* FindImageInfoWithName(std::string_view name) const;
    PCImage* FindImageWithName(const char* name) const;
    LayoutElement* GetElement(const char* name);
    LayoutElement* GetElement(int index);
    void GetUnnamedElements(LinkedList<LayoutElement*>& list);
    const std::vector<int>& XPositions() const { return mXPositions; }
    const std::vector<int>& YPositions() const { return mYPositions; }

    void Translate(int dx, int dy);
    void Draw(Graphics* g) const;
    void DrawUnnamed(Graphics* g) const;

private:
    std::deque<LayoutImage> mImages; // files and pieces; a deque, since others point into it while it grows
    std::vector<LayoutImage*> mNamedImages;
    std::vector<LayoutElement> mElements;
    std::vector<int> mXPositions;
    std::vector<int> mYPositions;
    bool mLoaded = false;
};
