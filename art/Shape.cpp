// Signed distances of the primitives (after the well-known closed forms) and their combinations.
#include "art/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <utility>

namespace art {

namespace {

using eng::Vector2;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Projects p onto the segment from a to b, clamps the foot to its ends, and takes the distance to
// that foot less r, which gives round caps at both ends.
float SdCapsule(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    float l2 = Dot(ba, ba);
    // When a and b coincide, l2 is 0; h then stays 0 and the capsule becomes a circle at a instead
    // of a division by zero.
    float h = l2 > 0 ? Clamp01(Dot(pa, ba) / l2) : 0.0f;
    return (pa - ba * h).Length() - r;
}

// Round cone between two circles (radius r1 at a, r2 at b).
float SdTapered(Vector2 p, Vector2 a, Vector2 b, float r1, float r2) {
    // Works in lengths scaled by l2 so that one division, il2, serves every branch: y is the
    // position along the axis (0 at a, l2 at b), z the same measured from b, and x2 the squared
    // sideways offset.
    Vector2 ba = b - a;
    float l2 = Dot(ba, ba);
    if (l2 < 1e-12f) return (p - a).Length() - std::max(r1, r2);
    float rr = r1 - r2;
    float a2 = l2 - rr * rr;
    if (a2 <= 0) {  // one circle contains the other
        return std::min((p - a).Length() - r1, (p - b).Length() - r2);
    }
    float il2 = 1.0f / l2;
    Vector2 pa = p - a;
    float y = Dot(pa, ba);
    float z = y - l2;
    Vector2 xv = pa * l2 - ba * y;
    float x2 = Dot(xv, xv);
    float y2 = y * y * l2;
    float z2 = z * z * l2;
    float k = (rr > 0 ? 1.0f : (rr < 0 ? -1.0f : 0.0f)) * rr * rr * x2;
    float sz = z > 0 ? 1.0f : (z < 0 ? -1.0f : 0.0f);
    float sy = y > 0 ? 1.0f : (y < 0 ? -1.0f : 0.0f);
    // Picks the part nearest to p: the cap at b, the cap at a, or else the slanted side. With a =
    // (0, 0), b = (10, 0), radii 3 and 1 and p = (5, 4), both cap tests fail and the side gives
    // about 4.92 - 3 = 1.92.
    if (sz * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
    if (sy * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

// Measures against the box shrunk by the corner radius, then takes r off again, which rounds the
// corners without moving the sides. For half size (10, 5), r = 2 and p 13 to the right of the
// centre, q = (5, -3) and the result is 5 - 2 = 3. At the centre, q = (-8, -3) gives -5.
float SdBox(Vector2 p, Vector2 centre, Vector2 half, float r) {
    Vector2 q{std::fabs(p.x - centre.x) - half.x + r, std::fabs(p.y - centre.y) - half.y + r};
    Vector2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return m.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Close approximation of the distance to an ellipse; exact on the axes.
float SdEllipse(Vector2 p, Vector2 c, Vector2 r) {
    // Both radii are divisors and must not be zero. k0 is below 1 inside the ellipse and above 1
    // outside, so it sets the sign of the result.
    Vector2 q = p - c;
    float k0 = Vector2{q.x / r.x, q.y / r.y}.Length();
    float k1 = Vector2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Length();
    // At the centre k0 and k1 are both 0, so the quotient is undefined; the depth there is the
    // smaller radius.
    if (k1 < 1e-9f) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Distance from p to a box (0 inside): a lower bound of the distance to anything inside it.
float BoxDistance(const Bounds& b, Vector2 p) {
    float dx = std::max({b.minX - p.x, 0.0f, p.x - b.maxX});
    float dy = std::max({b.minY - p.y, 0.0f, p.y - b.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

// Keeps the smallest squared distance to any edge in d and takes one root at the end, while s
// flips at each edge crossed by a ray from p. The vertex order, clockwise or not, does not matter,
// and a region wound twice counts as outside.
float SdPolygon(Vector2 p, const std::vector<Vector2>& v) {
    size_t n = v.size();
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i and starts at the last vertex, so the closing edge is covered without repeating
    // the first point.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vector2 e = v[j] - v[i];
        Vector2 w = p - v[i];
        float ee = Dot(e, e);
        Vector2 b = w - e * (ee > 0 ? Clamp01(Dot(w, e) / ee) : 0.0f);
        d = std::min(d, Dot(b, b));
        // The height test is half-open (>= at one end, < at the other), so a ray through a shared
        // vertex does not count both of its edges as crossings where the outline passes straight
        // on.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

// --- Bounds ---

void Bounds::Add(Vector2 p) {
    // Bounds grown from nothing need a start value with min above and max below every point, or
    // that start value would remain in the result.
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

void Bounds::Add(const Bounds& b) {
    // The corners of an empty box are not real points, and adding them would spoil the box.
    if (b.empty()) return;
    Add(Vector2{b.minX, b.minY});
    Add(Vector2{b.maxX, b.maxY});
}

Bounds Bounds::Inflated(float by) const {
    if (empty()) return *this;
    return {minX - by, minY - by, maxX + by, maxY + by};
}

// --- primitives ---

Shape Shape::Leaf(Node n) {
    Shape s;
    s.nodes_.push_back(std::move(n));
    s.root_ = 0;
    return s;
}

// Like the other primitives, packs its parameters into p in the order Eval reads them back,
// together with a box around the shape; the two places must change together.
Shape Shape::Circle(Vector2 c, float r) {
    Node n{Kind::Circle};
    n.p[0] = c.x, n.p[1] = c.y, n.p[2] = r;
    n.box = {c.x - r, c.y - r, c.x + r, c.y + r};
    return Leaf(std::move(n));
}

Shape Shape::Ellipse(Vector2 c, Vector2 r) {
    Node n{Kind::Ellipse};
    n.p[0] = c.x, n.p[1] = c.y, n.p[2] = r.x, n.p[3] = r.y;
    n.box = {c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y};
    return Leaf(std::move(n));
}

Shape Shape::Box(Vector2 min, Vector2 max, float radius) {
    Node n{Kind::Box};
    Vector2 lo{std::min(min.x, max.x), std::min(min.y, max.y)};
    Vector2 hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    // The radius is limited to half the shorter side: a 10 x 4 box asked for radius 5 gets 2. A
    // negative radius becomes 0 below.
    float r = std::min({radius, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
    n.p[0] = (lo.x + hi.x) * 0.5f, n.p[1] = (lo.y + hi.y) * 0.5f;
    n.p[2] = (hi.x - lo.x) * 0.5f, n.p[3] = (hi.y - lo.y) * 0.5f, n.p[4] = std::max(r, 0.0f);
    n.box = {lo.x, lo.y, hi.x, hi.y};
    return Leaf(std::move(n));
}

Shape Shape::OrientedBox(Vector2 centre, Vector2 size, float degrees, float radius) {
    Node n{Kind::OrientedBox};
    float rad = degrees * eng::kPi / 180.0f;
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    n.p[0] = centre.x, n.p[1] = centre.y, n.p[2] = hx, n.p[3] = hy;
    n.p[4] = std::max(0.0f, std::min({radius, hx, hy}));
    // Cosine and sine are stored so that Eval needs no trigonometry per point.
    n.p[5] = std::cos(rad), n.p[6] = std::sin(rad);
    // Half extents of the upright box around the turned one: size (4, 2) turned 90 degrees gives
    // ex = 1 and ey = 2.
    float ex = std::fabs(n.p[5]) * hx + std::fabs(n.p[6]) * hy;
    float ey = std::fabs(n.p[6]) * hx + std::fabs(n.p[5]) * hy;
    n.box = {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
    return Leaf(std::move(n));
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float r) {
    Node n{Kind::Capsule};
    n.p[0] = a.x, n.p[1] = a.y, n.p[2] = b.x, n.p[3] = b.y, n.p[4] = r;
    n.box = {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
             std::max(a.y, b.y) + r};
    return Leaf(std::move(n));
}

Shape Shape::Tapered(Vector2 a, Vector2 b, float ra, float rb) {
    Node n{Kind::Tapered};
    n.p[0] = a.x, n.p[1] = a.y, n.p[2] = b.x, n.p[3] = b.y, n.p[4] = ra, n.p[5] = rb;
    n.box.Add(Bounds{a.x - ra, a.y - ra, a.x + ra, a.y + ra});
    n.box.Add(Bounds{b.x - rb, b.y - rb, b.x + rb, b.y + rb});
    return Leaf(std::move(n));
}

Shape Shape::Star(Vector2 c, float outer, float inner, int points, float turn) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the +y direction and alternates outer and inner vertices, so 5 points make 10
        // vertices 36 degrees apart.
        float a = eng::kPi / 2 + turn + eng::kPi * float(i) / float(points);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return Shape::Polygon(std::move(pts));
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    assert(points.size() >= 3);
    Node n{Kind::Polygon};
    // The box has to be built before the points are moved into the node.
    for (Vector2 p : points) n.box.Add(p);
    n.points = std::move(points);
    return Leaf(std::move(n));
}

Shape Shape::Polyline(const std::vector<Vector2>& points, float radius) {
    assert(!points.empty());
    if (points.size() == 1) return Circle(points[0], radius);
    Shape s = Capsule(points[0], points[1], radius);
    // Each segment nests the tree one level deeper, unlike the balanced tree of UnionAll, so Eval
    // recurses deeply on a long line.
    for (size_t i = 2; i < points.size(); ++i) s.Union(Capsule(points[i - 1], points[i], radius));
    return s;
}

// r is the middle of the band: r = 10 with width 4 covers radii 8 to 12.
Shape Shape::Ring(Vector2 c, float r, float width) {
    Node n{Kind::Ring};
    n.p[0] = c.x, n.p[1] = c.y, n.p[2] = r, n.p[3] = width * 0.5f;
    float o = r + width * 0.5f;
    n.box = {c.x - o, c.y - o, c.x + o, c.y + o};
    return Leaf(std::move(n));
}

Shape Shape::Terrain(float x0, float step, std::vector<float> heights, float bottom) {
    assert(heights.size() >= 2 && step > 0);
    Node n{Kind::Terrain};
    n.p[0] = x0, n.p[1] = step, n.p[2] = bottom;
    // Starting from bottom keeps the box from turning inside out when every height lies below it.
    float top = bottom;
    for (float h : heights) top = std::max(top, h);
    n.box = {x0, bottom, x0 + step * float(heights.size() - 1), top};
    n.heights = std::move(heights);
    return Leaf(std::move(n));
}

// --- combination ---

Shape& Shape::Combine(Kind kind, const Shape& other, float k) {
    // An empty operand leaves this shape unchanged, whatever the kind.
    if (other.empty()) return *this;
    if (empty()) {
        if (kind == Kind::Union || kind == Kind::SmoothUnion) *this = other;
        return *this;
    }
    int offset = int(nodes_.size());
    for (Node n : other.nodes_) {
        // Child indices count from the start of their own node list, so they move by the nodes
        // already here: with 3 nodes present, child 1 becomes 4. Negative means no child and stays
        // as it is.
        if (n.a >= 0) n.a += offset;
        if (n.b >= 0) n.b += offset;
        nodes_.push_back(std::move(n));
    }
    Node op{kind};
    op.a = root_;
    op.b = other.root_ + offset;
    op.p[0] = k;
    // Subtract and Intersect can only remove from the left operand, so its box still encloses the
    // result.
    op.box = nodes_[size_t(root_)].box;
    if (kind == Kind::Union || kind == Kind::SmoothUnion) op.box.Add(nodes_[size_t(op.b)].box);
    nodes_.push_back(std::move(op));
    root_ = int(nodes_.size()) - 1;
    return *this;
}

Shape& Shape::Union(const Shape& other) {
    return Combine(Kind::Union, other, 0);
}

Shape Shape::UnionAll(std::vector<Shape> shapes) {
    shapes.erase(
        std::remove_if(shapes.begin(), shapes.end(), [](const Shape& s) { return s.empty(); }),
        shapes.end());
    // join never reaches its one-shape case on an empty range and would recurse without end.
    if (shapes.empty()) return {};
    // Sort along the wider axis of the whole set, then join halves recursively.
    Bounds all;
    for (const Shape& s : shapes) all.Add(s.bounds());
    bool alongX = all.width() >= all.height();
    std::stable_sort(shapes.begin(), shapes.end(), [alongX](const Shape& a, const Shape& b) {
        // Compares min + max, twice the centre, which orders the same as the centre. Neighbours
        // end up in the same half, so the boxes of the halves overlap little and Eval can skip
        // more of them.
        Bounds ba = a.bounds(), bb = b.bounds();
        return alongX ? ba.minX + ba.maxX < bb.minX + bb.maxX
                      : ba.minY + ba.maxY < bb.minY + bb.maxY;
    });
    std::function<Shape(size_t, size_t)> join = [&](size_t lo, size_t hi) -> Shape {
        if (hi - lo == 1) return shapes[lo];
        size_t mid = (lo + hi) / 2;
        // Halving keeps the tree shallow: 8 shapes nest 3 unions deep rather than 7.
        Shape left = join(lo, mid);
        return left.Union(join(mid, hi));
    };
    return join(0, shapes.size());
}
Shape& Shape::SmoothUnion(const Shape& other, float k) {
    // Eval divides by k, so it is kept above zero.
    return Combine(Kind::SmoothUnion, other, std::max(k, 1e-4f));
}
Shape& Shape::Subtract(const Shape& other) {
    return Combine(Kind::Subtract, other, 0);
}
Shape& Shape::Intersect(const Shape& other) {
    return Combine(Kind::Intersect, other, 0);
}

Shape& Shape::Inflate(float r) {
    if (empty()) return *this;
    Node op{Kind::Inflate};
    op.a = root_;
    op.p[0] = r;
    // A negative r shrinks the shape but keeps the old box, which is larger than needed yet still
    // encloses it.
    op.box = nodes_[size_t(root_)].box.Inflated(std::max(r, 0.0f));
    nodes_.push_back(std::move(op));
    root_ = int(nodes_.size()) - 1;
    return *this;
}

// --- queries ---

float Shape::Distance(Vector2 p) const {
    // An empty shape reads as very far away from every point, so nothing counts as inside it.
    if (root_ < 0) return 1e30f;
    return Eval(root_, p);
}

Bounds Shape::bounds() const {
    return root_ < 0 ? Bounds{} : nodes_[size_t(root_)].box;
}

// Walks the tree from the given node; a negative result means p is inside.
float Shape::Eval(int index, Vector2 p) const {
    const Node& n = nodes_[size_t(index)];
    switch (n.kind) {
        case Kind::Circle:
            return (p - Vector2{n.p[0], n.p[1]}).Length() - n.p[2];
        case Kind::Ellipse:
            return SdEllipse(p, {n.p[0], n.p[1]}, {n.p[2], n.p[3]});
        case Kind::Box:
            return SdBox(p, {n.p[0], n.p[1]}, {n.p[2], n.p[3]}, n.p[4]);
        case Kind::OrientedBox: {
            Vector2 d = p - Vector2{n.p[0], n.p[1]};
            // Turns the offset back by the box's angle, so the upright box formula applies.
            Vector2 local{d.x * n.p[5] + d.y * n.p[6], -d.x * n.p[6] + d.y * n.p[5]};
            return SdBox(local, {0, 0}, {n.p[2], n.p[3]}, n.p[4]);
        }
        case Kind::Capsule:
            return SdCapsule(p, {n.p[0], n.p[1]}, {n.p[2], n.p[3]}, n.p[4]);
        case Kind::Tapered:
            return SdTapered(p, {n.p[0], n.p[1]}, {n.p[2], n.p[3]}, n.p[4], n.p[5]);
        case Kind::Polygon:
            return SdPolygon(p, n.points);
        case Kind::Ring:
            // For radius 10 and half width 2, a point 9 from the centre gives 1 - 2 = -1, inside
            // the band; the centre itself gives 8, in the hole.
            return std::fabs((p - Vector2{n.p[0], n.p[1]}).Length() - n.p[2]) - n.p[3];
        case Kind::Terrain: {
            const std::vector<float>& h = n.heights;
            float u = (p.x - n.p[0]) / n.p[1];
            int last = int(h.size()) - 1;
            // Past the first or last sample there is no height to read, so the box distance stands
            // in; the small addition keeps it above zero right at the edge.
            if (u < 0 || u > float(last)) return BoxDistance(n.box, p) + 1e-3f;
            // At the last sample u equals last, and i + 1 would run past the array. With 5
            // samples, u = 4 gives i = 3 and f = 1.
            int i = std::min(int(u), last - 1);
            float f = u - float(i);
            float height = h[size_t(i)] + (h[size_t(i) + 1] - h[size_t(i)]) * f;
            float slope = (h[size_t(i) + 1] - h[size_t(i)]) / n.p[1];
            // Turns the vertical gap into the distance to the sloped line: with slope 0.75, a gap
            // of 5 becomes 5 / 1.25 = 4.
            float d = (p.y - height) / std::sqrt(1 + slope * slope);
            return std::max(d, n.p[2] - p.y);
        }
        case Kind::Union: {
            // A child's distance is at least the distance to its bounds: measure the nearer child
            // first and skip the other when its bounds are farther than that.
            float boxA = BoxDistance(nodes_[size_t(n.a)].box, p);
            float boxB = BoxDistance(nodes_[size_t(n.b)].box, p);
            int first = n.a, second = n.b;
            float secondBox = boxB;
            // With boxA = 6 and boxB = 2, b is measured first; if it returns 3, a is not
            // evaluated, as 6 >= 3.
            if (boxB < boxA) first = n.b, second = n.a, secondBox = boxA;
            float d = Eval(first, p);
            if (secondBox >= d) return d;
            return std::min(d, Eval(second, p));
        }
        case Kind::SmoothUnion: {
            float a = Eval(n.a, p), b = Eval(n.b, p), k = n.p[0];
            // h is 1 where a is smaller by k or more and 0 where b is, which leaves the smaller
            // distance untouched. In between the surfaces melt together, most where they are
            // equal: a = b = 2 with k = 4 gives 2 - 4 * 0.25 = 1.
            float h = Clamp01(0.5f + 0.5f * (b - a) / k);
            return b + (a - b) * h - k * h * (1.0f - h);
        }
        case Kind::Subtract:
            // Negating b swaps its inside and outside, so the maximum is negative only inside a
            // and outside b.
            return std::max(Eval(n.a, p), -Eval(n.b, p));
        case Kind::Intersect:
            return std::max(Eval(n.a, p), Eval(n.b, p));
        case Kind::Inflate:
            // Lowering every distance by the radius moves the zero line outwards: a point 3 away
            // from the shape is 2 away after inflating by 1.
            return Eval(n.a, p) - n.p[0];
    }
    return 1e30f;
}

}  // namespace art
