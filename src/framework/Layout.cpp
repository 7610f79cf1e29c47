/*
 * Reads a binary layout file and places its contents on the canvas. LoadLayout parses the whole
 * file into a LayoutFile and checks it before it drops the old contents. It then fits the guide
 * positions, loads the pictures and places the elements, in that order, since elements find their
 * pictures by name among those loaded. Elements and the list of named images point into mImages,
 * so all are cleared together. An element without a picture stays in the layout but draws nothing.
 */
#include "framework/Layout.h"

#include "engine/Log.h"
#include "framework/Board.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "framework/Graphics.h"
#include "platform/Utilities.h"

namespace {

constexpr int kLongestImageName = 511;
constexpr int kLongestElementName = 63;
constexpr int kLongestElementText = 70;
constexpr size_t kLongestImagePath = 255;
// Far beyond any screen, and small enough that fitting and moving a position can't overflow.
constexpr int kFarthest = 1 << 20;

// The file as it is stored, in reference units. It is read and checked whole before anything is replaced.
class LayoutFile {
public:
    // Keeps the picture's name beside the element, as the pointer in LayoutElement can be set only
    // once the pictures are loaded.
    struct Element {
        std::string imageName;
        LayoutElement placed;
    };

    // Each read moves the reader on, so these statements must stay in the order in which the file
    // stores its parts.
    explicit LayoutFile(std::span<const std::uint8_t> bytes) : mReader(bytes)
    {
        width = ReadInt();
        height = ReadInt();
        xPositions = ReadList([this] { return ReadPosition(); });
        yPositions = ReadList([this] { return ReadPosition(); });
        images = ReadList([this] { return ReadText(kLongestImageName); });
        elements = ReadList([this] { return ReadElement(); });
    }

    // Width and height must be above zero because the fits divide by them.
    bool IsSound() const
    {
        return mReader.Ok() && mLengthsFit && mPositionsFit && width > 0 && height > 0 && width <= kFarthest &&
               height <= kFarthest;
    }

    int width = 0;
    int height = 0;
    std::vector<int> xPositions;
    std::vector<int> yPositions;
    std::vector<std::string> images;
    std::vector<Element> elements;

private:
    int ReadInt()
    {
        int value = 0;
        mReader.Int32(value);
        return value;
    }

    int ReadPosition()
    {
        const int position = ReadInt();
        // One position out of range marks the whole file as unsound, even if later ones are good.
        mPositionsFit = mPositionsFit && position >= -kFarthest && position <= kFarthest;
        return position;
    }

    size_t ReadLength(size_t most)
    {
        const int length = ReadInt();
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        // After one bad length this and all later ones count as 0, so a damaged file can't ask for
        // a huge allocation.
        mLengthsFit = mLengthsFit && length >= 0 && size_t(length) <= most;
        return mLengthsFit ? size_t(length) : 0;
    }

    std::string ReadText(size_t longest)
    {
        std::string text(ReadLength(longest), '\0');
        for (char& character : text)
            mReader.Byte(character);
        return text;
    }

    // The limit is worked out before the count itself is read: with 40 bytes left, a count above
    // 10 is refused.
    template <typename Read>
    std::vector<std::invoke_result_t<Read>> ReadList(Read read)
    {
        // No entry is shorter than one number.
        std::vector<std::invoke_result_t<Read>> list(ReadLength(mReader.Remaining() / sizeof(std::int32_t)));
        std::generate(list.begin(), list.end(), read);
        return list;
    }

    Element ReadElement()
    {
        Element element;
        element.imageName = ReadText(kLongestImageName);
        element.placed.x = ReadPosition();
        element.placed.y = ReadPosition();
        element.placed.name = ReadText(kLongestElementName);
        element.placed.unnamed = element.placed.name.empty();
        element.placed.text = ReadText(kLongestElementText);
        return element;
    }

    ByteReader mReader;
    bool mLengthsFit = true;
    bool mPositionsFit = true;
};

// From reference units to the canvas, along one axis.
struct Fit {
    // Multiplies before it divides, to keep the precision, and in 64 bits, as a position of 2^20
    // on a canvas of 2048 already gives 2^31. Position 100 with canvas 1280 and reference 640
    // becomes 200, plus the shift.
    int operator()(int position) const { return int(std::int64_t{position} * canvas / reference + shift); }

    // The defaults leave a position unchanged.
    std::int64_t canvas = 1;
    std::int64_t reference = 1;
    std::int64_t shift = 0;
};

Fit FitAcross(const LayoutFile& file, int flags)
{
    if (flags & LAYOUT_SCALE_X)
        return {Board::GetWidth(), file.width};
    // A 960 wide layout on a 1280 wide canvas shifts by 160; a layout wider than the canvas shifts
    // to the left.
    return {.shift = flags & LAYOUT_CENTER_X ? (Board::GetWidth() - file.width) / 2 : 0};
}

Fit FitDown(const LayoutFile& file, int flags)
{
    if (flags & LAYOUT_SCALE_Y)
        return {Board::GetHeight(), file.height};
    if (!(flags & LAYOUT_CENTER_Y))
        return {};
    // For a 640 x 480 layout on a 1280 x 1000 canvas the scaled height is 960 and the shift 20, so
    // y = 100 lands at 220.
    const std::int64_t scaledHeight = std::int64_t{file.height} * Board::GetWidth() / file.width;
    return {Board::GetWidth(), file.width, (Board::GetHeight() - scaledHeight) / 2};
}

std::vector<int> Fitted(std::vector<int> positions, Fit fit)
{
    std::transform(positions.begin(), positions.end(), positions.begin(), fit);
    return positions;
}

bool ResourceExists(const std::string& path)
{
    return GameFileCheckExists((Board::GetResourceFolder() + path).c_str());
}

void DrawElement(Graphics* g, const LayoutElement& element)
{
    if (element.image)
        g->DrawImage(element.image->image.get(), element.x, element.y);
}

} // namespace

bool Layout::LoadLayout(const char* name, int flags, bool loadImages)
{
    const auto bytes = ReadWholeFile(Board::GetResourceFolder() + std::string(name));
    const LayoutFile file(bytes);
    if (!file.IsSound())
        return false;

    // Nothing below makes the load return false, so the old contents can go now.
    DisposeLayout();
    // The guide positions get the scale flags only. With a 960 wide layout centred on 1280, a
    // guide at 100 stays at 100 while an element at 100 moves to 260.
    mXPositions = Fitted(file.xPositions, FitAcross(file, flags & LAYOUT_SCALE_X));
    mYPositions = Fitted(file.yPositions, FitDown(file, flags & LAYOUT_SCALE_Y));

    char folder[kLongestImagePath + 1];
    GetPath(folder, name);
    if (loadImages) {
        // A picture that can't be loaded doesn't fail the layout; elements that name it get a null
        // image.
        for (const std::string& image : file.images)
            LoadImage((folder + image).c_str());
    }

    for (const LayoutFile::Element& stored : file.elements) {
        LayoutElement& element = mElements.emplace_back(stored.placed);
        // Without loadImages there are no named images at this point, so every element starts with
        // a null image.
        element.image = FindImageInfoWithName(stored.imageName);
        element.x = FitAcross(file, flags)(element.x);
        element.y = FitDown(file, flags)(element.y);
    }
    return true;
}

// Pointers to images and elements that were handed out earlier dangle after this.
void Layout::DisposeLayout()
{
    mElements.clear();
    mNamedImages.clear();
    mImages.clear();
    mXPositions.clear();
    mYPositions.clear();
}

bool Layout::LoadImage(const char* path)
{
    const std::string name = path;
    if (!ResourceExists(name))
        return false;
    LayoutImage& file = mImages.emplace_back(LayoutImage{std::make_unique<PCImage>(path, 0u, true), nullptr, name});

    // "menu/a.png" looks for "menu/a.xml".
    const std::string pieceList = name.substr(0, name.rfind('.') + 1) + "xml";
    if (!ResourceExists(pieceList)) {
        // Without a piece list the file itself is the named image, found by its path. With one,
        // only the pieces can be found by name.
        mNamedImages.push_back(&file);
        return true;
    }
    file.image->LoadAtlas(pieceList.c_str(), true);
    int index = 0;
    for (const AtlasPiece& piece : file.image->AtlasPieces()) {
        // The index must advance with the loop, as it tells the new image which piece of the atlas
        // it is. The reference to the atlas stays valid because a deque doesn't move its entries
        // when it grows at the end.
        mImages.push_back({std::make_unique<PCImage>(file.image.get(), index++), &file, piece.name});
        mNamedImages.push_back(&mImages.back());
    }
    return true;
}

// Searches in load order, so the first of several images with the same name wins.
LayoutImage* Layout::FindImageInfoWithName(std::string_view name) const
{
    for (LayoutImage* image : mNamedImages) {
        if (image->name == name)
            return image;
    }
    return nullptr;
}

PCImage* Layout::FindImageWithName(const char* name) const
{
    if (const LayoutImage* found = FindImageInfoWithName(name))
        return found->image.get();
    engine::Log("ERROR: Image %s not found", name);
    return nullptr;
}

// The first match wins. The pointer holds until the next successful LoadLayout or DisposeLayout. A
// miss in an empty layout isn't logged.
LayoutElement* Layout::GetElement(const char* name)
{
    for (LayoutElement& element : mElements) {
        if (element.name == name)
            return &element;
    }
    if (!mElements.empty())
        engine::Log("ERROR: Layout element %s not found", name);
    return nullptr;
}

LayoutElement* Layout::GetElement(int index)
{
    return index >= 0 && index < std::ssize(mElements) ? &mElements[size_t(index)] : nullptr;
}

// Adds to whatever the list already holds; the items remain the layout's own elements.
void Layout::GetUnnamedElements(LinkedList<LayoutElement*>& list)
{
    for (LayoutElement& element : mElements) {
        if (element.unnamed)
            list.Append(&element);
    }
}

// Moves the elements only, not the guide positions, and repeated calls add up.
void Layout::Translate(int dx, int dy)
{
    for (LayoutElement& element : mElements) {
        element.x += dx;
        element.y += dy;
    }
}

// Draws in the file's order, so later elements cover earlier ones.
void Layout::Draw(Graphics* g) const
{
    for (const LayoutElement& element : mElements)
        DrawElement(g, element);
}

void Layout::DrawUnnamed(Graphics* g) const
{
    for (const LayoutElement& element : mElements) {
        if (element.unnamed)
            DrawElement(g, element);
    }
}
