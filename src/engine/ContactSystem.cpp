#include "engine/ContactSystem.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PortableMath.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) {
        std::swap(a, b);
    }
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

void tell(Collider& self, GameObject& other) {
    GameObject& object = self.gameObject();
    // Handlers may add behaviours; walk by index over the ones present now.
    const std::size_t count = object.behaviours().size();
    for (std::size_t i = 0; i < count && i < object.behaviours().size(); ++i) {
        Behaviour& b = *object.behaviours()[i];
        if (!b.removeRequested()) {
            b.onContact(other);
        }
    }
}
} // namespace

// A game names a handful of layers, and every collider made asks for its own: a short list in
// the order first seen, searched from the front, beats a tree of strings.
std::uint32_t ContactSystem::layerBit(const std::string& name) {
    static std::vector<std::string> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return 1u << (i % 32);
        }
    }
    names.push_back(name);
    return 1u << ((names.size() - 1) % 32);
}

// The scratch lists start with room for a busy stage (about 130 colliders, 60 overlaps at its
// most), so that a frame beating the record so far does not grow them.
ContactSystem::ContactSystem() {
    constexpr std::size_t Bodies = 256;
    constexpr std::size_t Pairs = 128;
    colliders_.reserve(Bodies);
    bodies_.reserve(Bodies);
    sorted_.reserve(Bodies);
    for (auto* list : {&order_, &lastOrder_, &newcomers_}) {
        list->reserve(Bodies);
    }
    for (LayerGroup& group : layers_) {
        group.bodies.reserve(Pairs);
    }
    found_.reserve(Pairs);
    overlapping_.reserve(Pairs);
    next_.reserve(Pairs);
    begun_.reserve(Pairs);
}

void ContactSystem::add(Collider& collider) {
    collider.serial_ = nextSerial_++;
    collider.slot_ = colliders_.size();
    colliders_.emplace_back(&collider);
}

// Serials are never reused, so a removed collider's pairs simply drop out at the next step.
void ContactSystem::remove(Collider& collider) {
    const std::size_t slot = collider.slot_;
    if (slot >= colliders_.size() || colliders_[slot].get() != &collider) {
        return;
    }
    colliders_[slot] = colliders_.back();
    if (Collider* moved = colliders_[slot].get()) {
        moved->slot_ = slot;
    }
    colliders_.pop_back();
}

bool ContactSystem::touches(const Body& a, const Body& b) {
    const Collider::Shape sa = a.collider->shape();
    const Collider::Shape sb = b.collider->shape();
    if (sa == Collider::Shape::Circle && sb == Collider::Shape::Circle) {
        const float dx = a.cx - b.cx;
        const float dy = a.cy - b.cy;
        const float r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (sa == Collider::Shape::Box && sb == Collider::Shape::Circle) {
        return touches(b, a);
    }
    if (sa == Collider::Shape::Circle) {
        // The circle's centre in the box's own frame, clamped to the box.
        const float dx = a.cx - b.cx;
        const float dy = a.cy - b.cy;
        const float lx = dx * b.cos + dy * b.sin;
        const float ly = -dx * b.sin + dy * b.cos;
        const float qx = std::clamp(lx, -b.hx, b.hx);
        const float qy = std::clamp(ly, -b.hy, b.hy);
        const float ex = lx - qx;
        const float ey = ly - qy;
        return ex * ex + ey * ey <= a.radius * a.radius;
    }
    // Two boxes: separating axes along both boxes' edges.
    const float dx = b.cx - a.cx;
    const float dy = b.cy - a.cy;
    const float axes[4][2] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    for (const auto& axis : axes) {
        const float distance = std::abs(dx * axis[0] + dy * axis[1]);
        const float ra = a.hx * std::abs(a.cos * axis[0] + a.sin * axis[1]) +
                         a.hy * std::abs(-a.sin * axis[0] + a.cos * axis[1]);
        const float rb = b.hx * std::abs(b.cos * axis[0] + b.sin * axis[1]) +
                         b.hy * std::abs(-b.sin * axis[0] + b.cos * axis[1]);
        if (distance > ra + rb) {
            return false;
        }
    }
    return true;
}

std::uint32_t ContactSystem::layerOf(std::size_t group) {
    return group < 32 ? 1u << group : ~0u;
}

void ContactSystem::test(std::size_t i, std::size_t j) {
    const Body& a = bodies_[i];
    const Body& b = bodies_[j];
    if (b.minY > a.maxY || b.maxY < a.minY) {
        return;
    }
    const Collider& ca = *a.collider;
    const Collider& cb = *b.collider;
    if (&ca.gameObject() == &cb.gameObject() || (ca.ignoreMask() & cb.layerBit()) != 0 ||
        (cb.ignoreMask() & ca.layerBit()) != 0 || !touches(a, b)) {
        return;
    }
    found_.emplace_back(std::min(i, j), std::max(i, j));
}

void ContactSystem::sweep(const std::vector<std::size_t>& group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        const float maxX = bodies_[group[i]].maxX;
        for (std::size_t j = i + 1; j < group.size() && bodies_[group[j]].minX <= maxX; ++j) {
            test(group[i], group[j]);
        }
    }
}

// Both lists in x order: each body meets the other list's bodies that start within its span.
void ContactSystem::sweep(const std::vector<std::size_t>& first,
                          const std::vector<std::size_t>& second) {
    std::size_t f = 0;
    std::size_t s = 0;
    while (f < first.size() && s < second.size()) {
        if (first[f] < second[s]) {
            const float maxX = bodies_[first[f]].maxX;
            for (std::size_t j = s; j < second.size() && bodies_[second[j]].minX <= maxX; ++j) {
                test(first[f], second[j]);
            }
            ++f;
        } else {
            const float maxX = bodies_[second[s]].maxX;
            for (std::size_t j = f; j < first.size() && bodies_[first[j]].minX <= maxX; ++j) {
                test(second[s], first[j]);
            }
            ++s;
        }
    }
}

// Sorting indices keeps the bodies where they are; ties keep the order of creation. Bodies
// move little between frames, so last frame's order, with newcomers after it, needs few steps
// of an insertion sort; no two bodies compare equal, so the order that comes out is the one a
// full sort gives, which takes over when the bodies have moved about too much.
void ContactSystem::sortByX() {
    const auto before = [this](std::size_t a, std::size_t b) {
        return bodies_[a].minX < bodies_[b].minX || (bodies_[a].minX == bodies_[b].minX && a < b);
    };
    constexpr std::size_t NoBody = static_cast<std::size_t>(-1);
    lastOrder_.assign(lastOrder_.size(), NoBody);
    newcomers_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const std::size_t place = bodies_[i].collider->place_;
        if (place < lastOrder_.size() && lastOrder_[place] == NoBody) {
            lastOrder_[place] = i;
        } else {
            newcomers_.push_back(i);
        }
    }
    order_.clear();
    for (const std::size_t body : lastOrder_) {
        if (body != NoBody) {
            order_.push_back(body);
        }
    }
    order_.insert(order_.end(), newcomers_.begin(), newcomers_.end());
    lastOrder_.resize(bodies_.size());

    const std::size_t mostSteps = 8 * order_.size() + 64;
    std::size_t steps = 0;
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const std::size_t moving = order_[i];
        std::size_t j = i;
        for (; j > 0 && before(moving, order_[j - 1]); --j) {
            order_[j] = order_[j - 1];
        }
        order_[j] = moving;
        steps += i - j;
        if (steps > mostSteps) {
            std::sort(order_.begin(), order_.end(), before);
            return;
        }
    }
}

void ContactSystem::step() {
    bodies_.clear();
    for (const auto& ref : colliders_) {
        Collider* c = ref.get();
        if (c == nullptr || c->removeRequested() || !c->gameObject().activeInHierarchy()) {
            continue;
        }
        const GameObject& o = c->gameObject();
        // Without an offset the kept world position (the same but maybe for a zero's sign).
        const Vec3 centre = c->offset.x == 0 && c->offset.y == 0
                                ? o.position()
                                : o.transformPoint({c->offset.x, c->offset.y, 0});
        const Vec3 scale = o.lossyScale();
        Body body{};
        body.collider = c;
        body.cx = centre.x;
        body.cy = centre.y;
        if (c->shape() == Collider::Shape::Circle) {
            body.radius = static_cast<const CircleCollider*>(c)->radius *
                          std::max(std::abs(scale.x), std::abs(scale.y));
            body.minX = body.cx - body.radius;
            body.maxX = body.cx + body.radius;
            body.minY = body.cy - body.radius;
            body.maxY = body.cy + body.radius;
        } else {
            const Vec2 size = static_cast<const BoxCollider*>(c)->size;
            body.hx = size.x * 0.5f * std::abs(scale.x);
            body.hy = size.y * 0.5f * std::abs(scale.y);
            const Turn turn = o.worldTurn();
            body.cos = turn.cosine;
            body.sin = turn.sine;
            const float ex = std::abs(body.hx * body.cos) + std::abs(body.hy * body.sin);
            const float ey = std::abs(body.hx * body.sin) + std::abs(body.hy * body.cos);
            body.minX = body.cx - ex;
            body.maxX = body.cx + ex;
            body.minY = body.cy - ey;
            body.maxY = body.cy + ey;
        }
        bodies_.push_back(body);
    }
    sortByX();
    sorted_.resize(bodies_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        sorted_[i] = bodies_[order_[i]];
        sorted_[i].collider->place_ = i;
    }
    std::swap(bodies_, sorted_);

    // Bodies by layer, each list in x order, so that layers that ignore each other (a swarm
    // of bullets among themselves) are never swept against each other at all.
    for (auto& group : layers_) {
        group.bodies.clear();
        group.accepts = 0;
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const Collider& c = *bodies_[i].collider;
        LayerGroup& group = layers_[static_cast<std::size_t>(std::countr_zero(c.layerBit()))];
        group.bodies.push_back(i);
        group.accepts |= ~c.ignoreMask();
    }
    found_.clear();
    // A handful of the groups hold bodies in any frame.
    std::array<std::size_t, Groups> used{};
    std::size_t usedCount = 0;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        if (!layers_[l].bodies.empty()) {
            used[usedCount++] = l;
        }
    }
    for (std::size_t a = 0; a < usedCount; ++a) {
        for (std::size_t b = a; b < usedCount; ++b) {
            const std::size_t l = used[a];
            const std::size_t m = used[b];
            if ((layers_[l].accepts & layerOf(m)) == 0 || (layers_[m].accepts & layerOf(l)) == 0) {
                continue;
            }
            if (l == m) {
                sweep(layers_[l].bodies);
            } else {
                sweep(layers_[l].bodies, layers_[m].bodies);
            }
        }
    }
    // Contacts are told in the order of one sweep over all bodies in x order.
    std::sort(found_.begin(), found_.end());
    begun_.clear();
    next_.clear();
    for (const auto& [i, j] : found_) {
        Collider& ca = *bodies_[i].collider;
        Collider& cb = *bodies_[j].collider;
        const std::uint64_t key = pairKey(ca.serial(), cb.serial());
        next_.push_back(key);
        if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key)) {
            begun_.emplace_back(&ca, &cb);
        }
    }
    std::sort(next_.begin(), next_.end());
    std::swap(overlapping_, next_);

    for (auto& [ra, rb] : begun_) {
        Collider* a = ra.get();
        Collider* b = rb.get();
        if (a == nullptr || b == nullptr) {
            continue;
        }
        tell(*a, b->gameObject());
        if (Collider* a2 = ra.get(); a2 != nullptr && rb.get() != nullptr) {
            tell(*b, a2->gameObject());
        }
    }
}

} // namespace engine
