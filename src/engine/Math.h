#pragma once

#include "engine/PortableMath.h"

#include <cmath>

namespace engine {

constexpr float DegToRad = 0.017453292f;
constexpr float RadToDeg = 57.29578f;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
};

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(Rgba a, Rgba b) = default;
};

// Rotates (x, y) by the angle whose cosine and sine are given; z is left alone.
inline Vec3 rotateZ(Vec3 v, float cosine, float sine) {
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

// The cosine and sine rotateZ turns by for an angle in degrees; objects keep them.
struct Turn {
    float cosine = 1;
    float sine = 0;

    static Turn of(float degrees) {
        const float r = degrees * DegToRad;
        return {engine::portable::cos(r), engine::portable::sin(r)};
    }
};

// Rotates (x, y) counterclockwise by degrees; z is left alone.
inline Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const Turn turn = Turn::of(degrees);
    return rotateZ(v, turn.cosine, turn.sine);
}

inline Vec3 scaled(Vec3 v, Vec3 s) {
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}

} // namespace engine
