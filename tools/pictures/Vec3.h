#pragma once

#include <cmath>

// A point or direction in 3D, with the few operations the drawings need.
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 p, Vec3 q) {
    return {p.x + q.x, p.y + q.y, p.z + q.z};
}
inline Vec3 operator-(Vec3 p, Vec3 q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}
inline Vec3 operator*(double s, Vec3 p) {
    return {s * p.x, s * p.y, s * p.z};
}
inline double Dot(Vec3 p, Vec3 q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}
inline Vec3 Cross(Vec3 p, Vec3 q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
inline double Length(Vec3 p) {
    return std::sqrt(Dot(p, p));
}
inline Vec3 Normalized(Vec3 p) {
    const double length = Length(p);
    return length > 0 ? (1.0 / length) * p : p;
}

// Turns about the vertical axis (yaw), then tips towards the viewer about the
// horizontal one (pitch); angles in degrees. Screen axes: x right, y up, z out.
inline Vec3 Turned(Vec3 p, double yawDegrees, double pitchDegrees) {
    const double pi = 3.14159265358979323846;
    const double yaw = yawDegrees * pi / 180, pitch = pitchDegrees * pi / 180;
    const Vec3 q{p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y,
                 -p.x * std::sin(yaw) + p.z * std::cos(yaw)};
    return {q.x, q.y * std::cos(pitch) - q.z * std::sin(pitch),
            q.y * std::sin(pitch) + q.z * std::cos(pitch)};
}
