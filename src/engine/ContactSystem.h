#pragma once

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Collider;

// Finds the collider pairs that began to overlap this frame and tells both objects, once per
// overlap. Objects waiting for removal at the end of the frame still take part.
class ContactSystem {
  public:
    ContactSystem();
    void add(Collider& collider);
    void remove(Collider& collider);
    void step();

    // Layers are named in content; each name gets one of 32 bits.
    static std::uint32_t layerBit(const std::string& name);

  private:
    struct Body {
        Collider* collider;
        float minX, minY, maxX, maxY;
        float cx, cy, radius;   // circle
        float hx, hy, cos, sin; // box half extents and rotation
    };
    // The bodies of one layer (indices into bodies_, in x order) and the layers any of them
    // accepts.
    struct LayerGroup {
        std::vector<std::size_t> bodies;
        std::uint32_t accepts = 0;
    };
    static bool touches(const Body& a, const Body& b);
    // The layer bits of a group; the last group holds colliders without a layer yet.
    static std::uint32_t layerOf(std::size_t group);
    void test(std::size_t i, std::size_t j);
    void sweep(const std::vector<std::size_t>& group);
    void sweep(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second);

    // Puts order_ in x order, starting from last frame's, which is nearly right already.
    void sortByX();

    std::vector<Ref<Collider>> colliders_;
    std::vector<Body> bodies_;
    std::vector<Body> sorted_;
    std::vector<std::size_t> order_;
    // Last frame's order, by place: the body there (or NoBody), for putting this frame's back.
    std::vector<std::size_t> lastOrder_;
    std::vector<std::size_t> newcomers_;
    // One group per layer bit and one for colliders without a layer yet.
    static constexpr std::size_t Groups = 33;
    std::array<LayerGroup, Groups> layers_;
    std::vector<std::pair<std::size_t, std::size_t>> found_;
    // The pairs overlapping last frame and this frame, as sorted keys.
    std::vector<std::uint64_t> overlapping_;
    std::vector<std::uint64_t> next_;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> begun_;
    std::uint32_t nextSerial_ = 1;
};

} // namespace engine
