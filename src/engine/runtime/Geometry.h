#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr double PI = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

/// Cuts toward zero. Unlike a cast it is defined for all input: it saturates, and NaN gives 0.
constexpr int toInt(double value) {
    return value != value ? 0 : static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

/// As `toInt`, within what an unsigned count holds.
constexpr unsigned toUnsigned(double value) {
    return value != value ? 0 : static_cast<unsigned>(std::clamp(value, 0.0, 4294967295.0));
}

/// A place or a vector. y points down.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator-(Point a) { return {-a.x, -a.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    /// The point inside or on the edge that lies nearest to `p`.
    Point nearestTo(Point p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())}; }

    Rect united(const Rect& other) const {
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
    /// `empty()` when the two do not overlap.
    Rect intersected(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    /// Scales and turns (clockwise, radians) about `pivot`, which ends up at `position`.
    static Matrix compose(Point position, Point scale, double rotation, Point pivot = {}) {
        const double cos = rotation == 0 ? 1 : std::cos(rotation);
        const double sin = rotation == 0 ? 0 : std::sin(rotation);
        Matrix m{scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
        m.tx = position.x - m.a * pivot.x - m.c * pivot.y;
        m.ty = position.y - m.b * pivot.x - m.d * pivot.y;
        return m;
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& r) const {
        const Point corner = apply(Point{r.x, r.y});
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    }

    double determinant() const { return a * d - b * c; }

    /// A matrix that flattens everything has no inverse; it gives one that maps all to the origin.
    Matrix inverted() const {
        const double det = determinant();
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace engine
