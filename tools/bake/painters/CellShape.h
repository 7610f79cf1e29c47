// The outline of a cell of either lattice, in the pixels of its cel, with the game's bits for its sides and corners.
#pragma once

#include "bake/painters/Shading.h"

#include <vector>

namespace bake {

enum class Lattice { Triangles, Kites };

constexpr int OrientationCount(Lattice lattice)
{
    return lattice == Lattice::Triangles ? 2 : 6;
}

constexpr int kAllSides = 15;

// Where a point lies in relation to the nearest of some sides or corners.
struct Edge {
    double depth = 1e9; // negative outside
    Point outward;
    int index = 0;

    // From -1 for an edge turned away from the light to 1 for one that faces it.
    double Facing() const { return outward.Dot(kTowardsLight); }
};

class CellShape {
public:
    // The side is the one that runs clockwise from the vertex.
    struct Vertex {
        Point at;
        int cornerBit = 0;
        int sideBit = 0;
    };

    CellShape(Lattice lattice, int orientation);

    Edge NearestSide(Point point, int sides = kAllSides) const;
    Edge NearestCorner(Point point, int corners) const;
    // From the outline, rounding its corners; negative inside.
    double Distance(Point point) const;

    const std::vector<Vertex>& Vertices() const { return mVertices; }
    int Orientation() const { return mOrientation; }
    // Of the circle that touches every side.
    Point Centre() const { return mCentre; }
    double Radius() const { return mRadius; }
    Point PearlCentre() const { return mPearlCentre; }

private:
    std::vector<Vertex> mVertices;
    std::vector<Point> mOutward;
    int mOrientation = 0;
    Point mCentre;
    double mRadius = 0;
    Point mPearlCentre;
};

} // namespace bake
