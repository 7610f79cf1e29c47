/*
 * Packs rectangles by trying several layouts and keeping the one with the smallest area. Pack goes
 * through two sort orders and a range of widths; PackInto places the sizes one after another in a
 * FreeSpace and gives up when one finds no room. Boxes are stored by the index of their size, not
 * by the order of placing, so that Assemble can match them to the images.
 */
#include "bake/pictures/Packing.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kWidthStep = 256;

// The room that is left, as the largest empty boxes. They may overlap each other.
class FreeSpace {
public:
    explicit FreeSpace(Size size) : mGaps{{0, 0, size.width, size.height}} {}

    // Takes the topmost place that is large enough.
    std::optional<Box> Take(Size size)
    {
        std::optional<Box> best;
        for (const Box& gap : mGaps) {
            const Box place{gap.x, gap.y, size.width, size.height};
            if (gap.Holds(place) && (!best || std::pair(place.y, place.x) < std::pair(best->y, best->x)))
                best = place;
        }
        if (best)
            Remove(*best);
        return best;
    }

private:
    void Remove(const Box& taken)
    {
        std::vector<Box> remains;
        for (const Box& gap : mGaps) {
            if (!gap.Overlaps(taken))
                continue;
            // Up to four strips remain around the taken box, as long as the gap allows, so they
            // can overlap. Taking 30x20 from the top-left corner of a 100x100 gap leaves 70x100 on
            // the right and 100x80 below; Add drops the empty strips.
            remains.push_back({gap.x, gap.y, taken.x - gap.x, gap.height});
            remains.push_back({gap.x, gap.y, gap.width, taken.y - gap.y});
            remains.push_back({taken.Right(), gap.y, gap.Right() - taken.Right(), gap.height});
            remains.push_back({gap.x, taken.Bottom(), gap.width, gap.Bottom() - taken.Bottom()});
        }
        // The cut gaps must go before the remains are added, since Add would find a remainder held
        // by its old gap and drop it.
        std::erase_if(mGaps, [&](const Box& gap) { return gap.Overlaps(taken); });
        for (const Box& remainder : remains)
            Add(remainder);
    }

    void Add(const Box& box)
    {
        if (box.width <= 0 || box.height <= 0 ||
            std::any_of(mGaps.begin(), mGaps.end(), [&](const Box& gap) { return gap.Holds(box); }))
            return;
        std::erase_if(mGaps, [&](const Box& gap) { return box.Holds(gap); });
        mGaps.push_back(box);
    }

    std::vector<Box> mGaps;
};

std::optional<Packing> PackInto(Size room, const std::vector<Size>& sizes, const std::vector<size_t>& order)
{
    FreeSpace space(room);
    // Starting at 1x1 keeps the texture from being empty when there are no sizes.
    Packing packing{{1, 1}, std::vector<Box>(sizes.size())};
    for (const size_t i : order) {
        const auto place = space.Take({sizes[i].width + 2, sizes[i].height + 2});
        if (!place)
            return std::nullopt;
        packing.boxes[i] = {place->x + 1, place->y + 1, sizes[i].width, sizes[i].height};
        packing.size = {std::max(packing.size.width, place->Right()), std::max(packing.size.height, place->Bottom())};
    }
    return packing;
}

} // namespace

std::optional<Packing> Pack(const std::vector<Size>& sizes, int maxSide)
{
    const auto area = [](const Packing& packing) { return packing.size.width * packing.size.height; };
    std::optional<Packing> best;
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // The second sort starts from the first one's result and is stable, so equal widths stay
    // ordered by height.
    for (const auto side : {&Size::height, &Size::width}) {
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return sizes[a].*side > sizes[b].*side; });
        // For a side of 2048 this tries eight widths, from 2048 down to 256. A later layout wins
        // only with a strictly smaller used area.
        for (int width = maxSide; width > 0; width -= kWidthStep) {
            const auto packing = PackInto({width, maxSide}, sizes, order);
            if (packing && (!best || area(*packing) < area(*best)))
                best = packing;
        }
    }
    return best;
}

Image Assemble(const Packing& packing, const std::vector<Image>& images)
{
    Image texture(packing.size);
    for (size_t i = 0; i < images.size(); ++i)
        texture.Paste(images[i].Extruded(), packing.boxes[i].x - 1, packing.boxes[i].y - 1);
    return texture;
}

} // namespace bake
