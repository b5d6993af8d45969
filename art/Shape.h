#pragma once
// Shape: a 2D outline described by a signed distance (negative inside, in shape units). Primitives
// combine by union, smooth union, subtraction and intersection, so a limb made of a tapered
// capsule and a hand circle gets one outline around the whole, with no seam between the pieces.
// The Painter turns the distance into antialiased fill, outline and shading bands.
#include <vector>

#include "engine/core/Math.h"

namespace art {

/// Axis-aligned bounds in shape units (empty when min > max).
struct Bounds {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool empty() const { return minX > maxX || minY > maxY; }
    void Add(eng::Vector2 p);
    void Add(const Bounds& b);
    Bounds Inflated(float by) const;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

class Shape {
public:
    Shape() = default;

    // --- primitives ---
    static Shape Circle(eng::Vector2 centre, float radius);
    static Shape Ellipse(eng::Vector2 centre, eng::Vector2 radii);
    /// Axis-aligned box between two corners, corners rounded by `radius`.
    static Shape Box(eng::Vector2 min, eng::Vector2 max, float radius = 0);
    /// A box of `size` centred on `centre` and turned by `degrees`, corners rounded by `radius`.
    static Shape OrientedBox(eng::Vector2 centre, eng::Vector2 size, float degrees,
                             float radius = 0);
    /// Segment a-b widened by `radius` (round ends).
    static Shape Capsule(eng::Vector2 a, eng::Vector2 b, float radius);
    /// Segment a-b whose width tapers from radius ra at a to rb at b (limbs, blades' tips).
    static Shape Tapered(eng::Vector2 a, eng::Vector2 b, float ra, float rb);
    /// Any simple polygon, in either winding.
    static Shape Polygon(std::vector<eng::Vector2> points);
    /// A star of `points` tips between radii `outer` and `inner`, the first tip up, turned by
    /// `turn` radians counter-clockwise.
    static Shape Star(eng::Vector2 centre, float outer, float inner, int points, float turn = 0);
    /// A chain of capsules through the points (strokes, hair strands).
    static Shape Polyline(const std::vector<eng::Vector2>& points, float radius);
    /// Ring: the band between radius r - width/2 and r + width/2.
    static Shape Ring(eng::Vector2 centre, float radius, float width);
    /// Ground under a height line: heights sampled every `step` units from x0, filled down to
    /// `bottom`. Cheap at any length (backdrop ridges); the distance is close for gentle slopes.
    static Shape Terrain(float x0, float step, std::vector<float> heights, float bottom);

    /// The union of many shapes as a balanced tree: a point far from most of them measures only
    /// the few nearby (use it for rows of circles, bricks, battlements).
    static Shape UnionAll(std::vector<Shape> shapes);

    // --- combination (each returns *this for chaining) ---
    Shape& Union(const Shape& other);
    /// Union that blends the joint over about `k` shape units (organic joins: hair, clouds).
    Shape& SmoothUnion(const Shape& other, float k);
    Shape& Subtract(const Shape& other);
    Shape& Intersect(const Shape& other);
    /// Grows the shape by `r` (negative shrinks).
    Shape& Inflate(float r);

    // --- queries ---
    /// Signed distance at p, shape units (exact for primitives, close for combinations).
    float Distance(eng::Vector2 p) const;
    /// Bounds of the inside (subtractions and intersections do not shrink them).
    Bounds bounds() const;
    bool empty() const { return nodes_.empty(); }

private:
    enum class Kind {
        Circle,
        Ellipse,
        Box,
        OrientedBox,
        Capsule,
        Tapered,
        Polygon,
        Ring,
        Terrain,
        Union,
        SmoothUnion,
        Subtract,
        Intersect,
        Inflate
    };
    struct Node {
        explicit Node(Kind k) : kind(k) {}
        Kind kind;
        float p[8] = {};
        int a = -1, b = -1;                // child nodes of combinations
        std::vector<eng::Vector2> points;  // polygon corners
        std::vector<float> heights;        // terrain samples
        Bounds box;                        // bounds of the inside
    };
    static Shape Leaf(Node n);
    Shape& Combine(Kind kind, const Shape& other, float k);
    float Eval(int node, eng::Vector2 p) const;

    std::vector<Node> nodes_;
    int root_ = -1;
};

}  // namespace art
