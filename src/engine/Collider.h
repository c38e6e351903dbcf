#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/SharedList.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// A trigger area of its object. Colliders whose layers ignore each other never touch.
class Collider : public Behaviour {
  public:
    enum class Shape { Circle, Box };

    explicit Collider(Shape shape) : shape_(shape) {}

    void onCreated() override;
    void onDestroyed() override;

    Shape shape() const { return shape_; }
    std::uint32_t serial() const { return serial_; }
    std::uint32_t layerBit() const { return layerBit_; }
    std::uint32_t ignoreMask() const { return ignoreMask_; }

    // Changes the layer and the layers ignored after creation (content sets the fields below).
    void setLayers(std::string newLayer, NameList newIgnores);

    Vec2 offset;
    std::string layer = "Default";
    NameList ignores;

  private:
    friend class ContactSystem;
    void resolveLayers();

    Shape shape_;
    std::uint32_t serial_ = 0;
    std::size_t slot_ = 0;
    // Its place in the contact system's x order last frame (NotPlaced before its first).
    std::size_t place_ = static_cast<std::size_t>(-1);
    std::uint32_t layerBit_ = 0;
    std::uint32_t ignoreMask_ = 0;
};

class CircleCollider : public Collider {
  public:
    CircleCollider() : Collider(Shape::Circle) {}
    float radius = 0.5f;
};

class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(Shape::Box) {}
    Vec2 size{1, 1};
};

} // namespace engine
