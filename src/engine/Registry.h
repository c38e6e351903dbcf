#pragma once

#include "engine/BehaviourKind.h"
#include "engine/FieldCodec.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;

// A field of a behaviour class that content may set by name.
struct FieldInfo {
    std::string name;
    std::string typeName;
    // An enum field's member names in value order, as content spells them; empty otherwise.
    std::vector<std::string> enumNames;
    // Checks a content value and returns what sets it, or nullptr after adding to ctx.errors.
    std::function<FieldApplier(const nlohmann::json&, LoadContext&)> decode;
};

// A method that a UI control may call: void(), void(int) with a stored argument, or
// void(float) with the control's value.
struct MethodInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Behaviour&, int, float)> invoke;
};

struct BehaviourClass {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    // True when objects of this class are a kind of the named class.
    std::function<bool(const Behaviour&)> isInstance;
    // The BehaviourKind number of what create makes.
    std::uint32_t kind = 0;
};

template <class C> class ClassBuilder;

// The behaviour classes that content may name, with their fields and methods.
class Registry {
  public:
    template <class C> ClassBuilder<C> add(std::string name);
    const BehaviourClass* find(std::string_view name) const {
        auto it = classes_.find(name);
        return it == classes_.end() ? nullptr : it->second.get();
    }
    const std::map<std::string, std::unique_ptr<BehaviourClass>, std::less<>>& classes() const {
        return classes_;
    }
    // The collider layers content may name; a name not among them is a fault, not a new
    // layer (a misspelt one would silently never touch anything).
    void addColliderLayers(std::initializer_list<std::string> names) {
        colliderLayers_.insert(colliderLayers_.end(), names);
    }
    const std::vector<std::string>& colliderLayers() const { return colliderLayers_; }
    // A check across content files, made once everything has loaded: one fault a line, each
    // naming the file and the place.
    using ContentCheck = std::function<void(const Content&, std::vector<std::string>& faults)>;
    void addContentCheck(ContentCheck check) { contentChecks_.push_back(std::move(check)); }
    const std::vector<ContentCheck>& contentChecks() const { return contentChecks_; }

  private:
    std::map<std::string, std::unique_ptr<BehaviourClass>, std::less<>> classes_;
    std::vector<std::string> colliderLayers_;
    std::vector<ContentCheck> contentChecks_;
};

template <class C> class ClassBuilder {
  public:
    explicit ClassBuilder(BehaviourClass& c) : class_(&c) {}

    // A data member of C or of one of its bases.
    template <class B, class T> ClassBuilder& field(std::string name, T B::*member) {
        return field(std::move(name), member, FieldCheck());
    }
    // The same, with what content may set it to held by check (inRange, above, ...). Every
    // numeric field takes a range that says what the game means by it.
    template <class B, class T>
    ClassBuilder& field(std::string name, T B::*member, FieldCheck check) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo info;
        info.name = name;
        info.typeName = FieldCodec<T>::typeName();
        info.decode = [member, check](const nlohmann::json& value,
                                      LoadContext& ctx) -> FieldApplier {
            if (check && !check(value, ctx)) {
                return nullptr;
            }
            auto get = FieldCodec<T>::decode(value, ctx);
            if (!get) {
                return nullptr;
            }
            return [member, get](Behaviour& b, const InstantiateContext& ic) {
                static_cast<C&>(b).*member = get(ic);
            };
        };
        class_->fields[std::move(name)] = std::move(info);
        return *this;
    }
    // An enum member that content may give as a number or by one of its names, in value order.
    template <class B, class E>
    ClassBuilder& enumField(std::string name, E B::*member, std::vector<std::string> names) {
        static_assert(std::is_base_of_v<B, C> && std::is_enum_v<E>);
        FieldInfo info;
        info.name = name;
        info.typeName = "enum";
        info.enumNames = names;
        info.decode = [member, names](const nlohmann::json& value,
                                      LoadContext& ctx) -> FieldApplier {
            const auto index = decodeEnum(value, names, ctx);
            if (!index) {
                return nullptr;
            }
            const E e = static_cast<E>(*index);
            return [member, e](Behaviour& b, const InstantiateContext&) {
                static_cast<C&>(b).*member = e;
            };
        };
        class_->fields[std::move(name)] = std::move(info);
        return *this;
    }
    template <class B> ClassBuilder& method(std::string name, void (B::*m)()) {
        class_->methods[name] = {name, false,
                                 [m](Behaviour& b, int, float) { (static_cast<C&>(b).*m)(); }};
        return *this;
    }
    template <class B> ClassBuilder& method(std::string name, void (B::*m)(int)) {
        class_->methods[name] = {
            name, true, [m](Behaviour& b, int arg, float) { (static_cast<C&>(b).*m)(arg); }};
        return *this;
    }
    template <class B> ClassBuilder& method(std::string name, void (B::*m)(float)) {
        class_->methods[name] = {
            name, false, [m](Behaviour& b, int, float value) { (static_cast<C&>(b).*m)(value); }};
        return *this;
    }

  private:
    BehaviourClass* class_;
};

template <class C> ClassBuilder<C> Registry::add(std::string name) {
    auto c = std::make_unique<BehaviourClass>();
    c->name = name;
    c->create = [] { return std::make_unique<C>(); };
    c->isInstance = [](const Behaviour& b) { return dynamic_cast<const C*>(&b) != nullptr; };
    // Numbered now, so that play never grows the kind tables for a class seen late.
    c->kind = BehaviourKind::numberFor<C>();
    auto& slot = classes_[std::move(name)];
    slot = std::move(c);
    return ClassBuilder<C>(*slot);
}

} // namespace engine
