/*
 * Builds the outline of a triangle or kite cell from fixed vertices and answers how deep a point
 * lies inside its sides or corners. The constructor derives the outward normals, the inscribed
 * circle and its radius from the vertices, and the queries rely on those. Depth is positive
 * inside, while Distance has the opposite sign.
 */
#include "bake/painters/CellShape.h"

namespace bake {
namespace {

constexpr CellShape::Vertex kTriangles[2][3] = {
    {{{16, 0}, 1, 1}, {{32, 28}, 2, 2}, {{0, 28}, 4, 4}},
    {{{16, 28}, 2, 4}, {{0, 0}, 4, 2}, {{32, 0}, 1, 1}},
};

// Clockwise from the sharp tip, where six kites meet.
constexpr Point kKites[6][4] = {
    {{29.5, 24.5}, {1.5, 24.5}, {1.5, 8.5}, {15.5, 0.5}},    {{14.5, 32.5}, {0.5, 8.5}, {14.5, 0.5}, {28.5, 8.5}},
    {{0.5, 24.5}, {14.5, 0.5}, {28.5, 8.5}, {28.5, 24.5}},   {{-0.5, 1.5}, {27.5, 1.5}, {27.5, 17.5}, {13.5, 25.5}},
    {{14.5, -0.5}, {28.5, 23.5}, {14.5, 31.5}, {0.5, 23.5}}, {{29.5, 1.5}, {15.5, 25.5}, {1.5, 17.5}, {1.5, 1.5}},
};
// Counted from the sharp tip, so one list serves all six orientations. The blunt corner opposite
// the tip has 0, so no mask ever selects it.
constexpr int kKiteCornerBits[] = {2, 4, 0, 1};
constexpr int kKiteSideBits[] = {4, 8, 1, 2};

// How far the inscribed circle's centre lies from the first vertex, as a share of the way across the cell.
constexpr double kTriangleCentre = 0.668;
constexpr double kKiteCentre = 0.634;

// The game places loose pearls and their sparkles by these.
constexpr Point kTrianglePearls[] = {{16, 18}, {16, 8}};
constexpr Point kKitePearls[] = {{13, 15}, {14, 13}, {17, 15}, {16, 11}, {14, 19}, {13, 11}};

} // namespace

CellShape::CellShape(Lattice lattice, int orientation) : mOrientation(orientation)
{
    if (lattice == Lattice::Triangles) {
        mVertices.assign(std::begin(kTriangles[orientation]), std::end(kTriangles[orientation]));
        const Point base = (mVertices[1].at + mVertices[2].at) * 0.5;
        mCentre = mVertices[0].at + (base - mVertices[0].at) * kTriangleCentre;
        mPearlCentre = kTrianglePearls[orientation];
    } else {
        for (int i = 0; i < 4; ++i)
            mVertices.push_back({kKites[orientation][i], kKiteCornerBits[i], kKiteSideBits[i]});
        mCentre = mVertices[0].at + (mVertices[2].at - mVertices[0].at) * kKiteCentre;
        mPearlCentre = kKitePearls[orientation];
    }
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const Point along = (mVertices[(i + 1) % mVertices.size()].at - mVertices[i].at).Unit();
        // Points outward only because the vertices run clockwise with y growing downwards: the
        // base from (32, 28) to (0, 28) runs along (-1, 0) and gives (0, 1), which is down.
        mOutward.push_back({along.y, -along.x});
    }
    // Needs both the centre and all the normals, so it comes last.
    mRadius = NearestSide(mCentre).depth;
}

Edge CellShape::NearestSide(Point point, int sides) const
{
    // If the mask selects no side, the depth stays at 1e9, so a caller that tests against a limit
    // finds the point far inside.
    Edge nearest;
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const double depth = (mVertices[i].at - point).Dot(mOutward[i]);
        if (mVertices[i].sideBit & sides && depth < nearest.depth)
            nearest = {depth, mOutward[i], static_cast<int>(i)};
    }
    return nearest;
}

Edge CellShape::NearestCorner(Point point, int corners) const
{
    Edge nearest;
    for (size_t i = 0; i < mVertices.size(); ++i) {
        // Cut straight across, which continues a straight rim and chamfers a bent one.
        const Point outward = (mVertices[i].at - mCentre).Unit();
        const double depth = (mVertices[i].at - point).Dot(outward);
        if (mVertices[i].cornerBit & corners && depth < nearest.depth)
            nearest = {depth, outward, static_cast<int>(i)};
    }
    return nearest;
}

double CellShape::Distance(Point point) const
{
    if (const double depth = NearestSide(point).depth; depth >= 0)
        return -depth;
    // Beyond a corner, the depth to a side's line is too small. For the upright triangle, (16,
    // -10) is only 5 from the nearest line but 10 from the tip, so the distance is measured to the
    // segments instead.
    double distance = 1e9;
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const Point next = mVertices[(i + 1) % mVertices.size()].at;
        distance = std::min(distance, DistanceToSegment(point, mVertices[i].at, next));
    }
    return distance;
}

} // namespace bake
