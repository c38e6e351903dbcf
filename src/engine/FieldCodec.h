#pragma once

#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/SharedList.h"
#include "engine/Template.h"
#include "engine/UiAction.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Registry;
struct BehaviourClass;

// An object path that a field names, checked once its template's whole tree is known.
struct PathCheck {
    std::string where;
    std::string path;
    // The object must carry a behaviour of this class (nullptr: any object will do).
    const BehaviourClass* requiredClass = nullptr;
};

// What decoding a content value may consult and where it reports faults.
struct LoadContext {
    const Content& content;
    const Registry& registry;
    std::vector<std::string>& errors;
    std::vector<PathCheck>& pathChecks;
    // Names the file and the place in it, e.g. "templates/Enemy1.json: Enemy1/Body: Sprite".
    std::string where;

    void error(const std::string& message) { errors.push_back(where + ": " + message); }
};

// Resolves a path relative to the instantiated template root: "" or "." is the root itself.
GameObject* resolvePath(const InstantiateContext& ctx, const std::string& path);
const BehaviourClass* findClass(const Registry& registry, std::string_view name);
std::optional<int> decodeEnum(const nlohmann::json& value, const std::vector<std::string>& names,
                              LoadContext& ctx);
UiAction::Binding decodeAction(const nlohmann::json& value, LoadContext& ctx);

std::string describe(const nlohmann::json& value);
// A JSON number that a float holds (finite, within float's range), converted; nothing else.
std::optional<float> asFloat(const nlohmann::json& value);

// A check of a content value beyond its type: true when fine, else false after a fault in ctx.
using FieldCheck = std::function<bool(const nlohmann::json&, LoadContext&)>;
// A number, or each number of a list (a vector, a colour, a list of whole numbers), within
// [min, max]; values of another type are left for the field's own decoding to report.
FieldCheck inRange(double min, double max);
// The same with min itself refused: an interval that must be longer than 0.
FieldCheck above(double min, double max);
// A collider layer name, or a list of them, that the registry knows.
FieldCheck colliderLayer();

template <class T> using Getter = std::function<T(const InstantiateContext&)>;

template <class T> Getter<T> constant(T value) {
    return [value](const InstantiateContext&) { return value; };
}

template <class T, class Enable = void> struct FieldCodec;

// A codec whose values are the same at every instantiate reads them at load (read, which
// reports a fault and answers nullopt); its getter hands out the value read.
template <class T, class Codec> struct PlainCodec {
    static Getter<T> decode(const nlohmann::json& v, LoadContext& ctx) {
        std::optional<T> value = Codec::read(v, ctx);
        return value ? constant(std::move(*value)) : nullptr;
    }
};

template <> struct FieldCodec<bool> : PlainCodec<bool, FieldCodec<bool>> {
    static std::string typeName() { return "bool"; }
    static std::optional<bool> read(const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_boolean()) {
            ctx.error("expected true or false, found " + describe(v));
            return std::nullopt;
        }
        return v.get<bool>();
    }
};

template <> struct FieldCodec<int> : PlainCodec<int, FieldCodec<int>> {
    static std::string typeName() { return "int"; }
    static std::optional<int> read(const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_number_integer()) {
            ctx.error("expected a whole number, found " + describe(v));
            return std::nullopt;
        }
        const bool fits = v.is_number_unsigned()
                              ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            ctx.error("whole number " + describe(v) + " is out of range");
            return std::nullopt;
        }
        return v.get<int>();
    }
};

template <> struct FieldCodec<float> : PlainCodec<float, FieldCodec<float>> {
    static std::string typeName() { return "float"; }
    static std::optional<float> read(const nlohmann::json& v, LoadContext& ctx) {
        const auto f = asFloat(v);
        if (!f) {
            ctx.error("expected a number, found " + describe(v));
        }
        return f;
    }
};

template <> struct FieldCodec<std::string> : PlainCodec<std::string, FieldCodec<std::string>> {
    static std::string typeName() { return "string"; }
    static std::optional<std::string> read(const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_string()) {
            ctx.error("expected a string, found " + describe(v));
            return std::nullopt;
        }
        return v.get<std::string>();
    }
};

std::optional<std::vector<float>> decodeFloats(const nlohmann::json& v, std::size_t minCount,
                                               std::size_t maxCount, LoadContext& ctx);

template <> struct FieldCodec<Vec2> {
    static std::string typeName() { return "vec2"; }
    static Getter<Vec2> decode(const nlohmann::json& v, LoadContext& ctx) {
        auto f = decodeFloats(v, 2, 2, ctx);
        return f ? constant(Vec2{(*f)[0], (*f)[1]}) : nullptr;
    }
};

template <> struct FieldCodec<Vec3> {
    static std::string typeName() { return "vec3"; }
    static Getter<Vec3> decode(const nlohmann::json& v, LoadContext& ctx) {
        auto f = decodeFloats(v, 2, 3, ctx);
        return f ? constant(Vec3{(*f)[0], (*f)[1], f->size() > 2 ? (*f)[2] : 0.0f}) : nullptr;
    }
};

template <> struct FieldCodec<Rgba> {
    static std::string typeName() { return "colour"; }
    static Getter<Rgba> decode(const nlohmann::json& v, LoadContext& ctx) {
        auto f = decodeFloats(v, 3, 4, ctx);
        return f ? constant(Rgba{(*f)[0], (*f)[1], (*f)[2], f->size() > 3 ? (*f)[3] : 1.0f})
                 : nullptr;
    }
};

// A content item looked up by name in one of the content tables; null names none.
template <class T> struct NamedCodec {
    static std::optional<const T*> read(const nlohmann::json& v, LoadContext& ctx,
                                        const Content::Table<T>& table, const char* kind) {
        if (v.is_null()) {
            return static_cast<const T*>(nullptr);
        }
        if (!v.is_string()) {
            ctx.error(std::string("expected the name of a ") + kind + ", found " + describe(v));
            return std::nullopt;
        }
        const T* item = Content::lookup(table, v.get<std::string>());
        if (item == nullptr) {
            ctx.error(std::string("no ") + kind + " named '" + v.get<std::string>() + "'");
            return std::nullopt;
        }
        return item;
    }
};

template <>
struct FieldCodec<const Template*> : PlainCodec<const Template*, FieldCodec<const Template*>> {
    static std::string typeName() { return "template"; }
    static std::optional<const Template*> read(const nlohmann::json& v, LoadContext& ctx) {
        return NamedCodec<Template>::read(v, ctx, ctx.content.templates, "template");
    }
};
template <>
struct FieldCodec<const SoundClip*> : PlainCodec<const SoundClip*, FieldCodec<const SoundClip*>> {
    static std::string typeName() { return "sound"; }
    static std::optional<const SoundClip*> read(const nlohmann::json& v, LoadContext& ctx) {
        return NamedCodec<SoundClip>::read(v, ctx, ctx.content.sounds, "sound");
    }
};
template <>
struct FieldCodec<const SpriteFrame*>
    : PlainCodec<const SpriteFrame*, FieldCodec<const SpriteFrame*>> {
    static std::string typeName() { return "sprite"; }
    static std::optional<const SpriteFrame*> read(const nlohmann::json& v, LoadContext& ctx) {
        return NamedCodec<SpriteFrame>::read(v, ctx, ctx.content.sprites, "sprite");
    }
};
template <>
struct FieldCodec<const AnimationController*>
    : PlainCodec<const AnimationController*, FieldCodec<const AnimationController*>> {
    static std::string typeName() { return "animation"; }
    static std::optional<const AnimationController*> read(const nlohmann::json& v,
                                                          LoadContext& ctx) {
        return NamedCodec<AnimationController>::read(v, ctx, ctx.content.animations,
                                                     "animation controller");
    }
};
template <> struct FieldCodec<const Font*> : PlainCodec<const Font*, FieldCodec<const Font*>> {
    static std::string typeName() { return "font"; }
    static std::optional<const Font*> read(const nlohmann::json& v, LoadContext& ctx) {
        return NamedCodec<Font>::read(v, ctx, ctx.content.fonts, "font");
    }
};
template <>
struct FieldCodec<const Tileset*> : PlainCodec<const Tileset*, FieldCodec<const Tileset*>> {
    static std::string typeName() { return "tileset"; }
    static std::optional<const Tileset*> read(const nlohmann::json& v, LoadContext& ctx) {
        return NamedCodec<Tileset>::read(v, ctx, ctx.content.tilesets, "tileset");
    }
};

// An object of the template's own tree, named by its path from the template's root.
template <> struct FieldCodec<Ref<GameObject>> {
    static std::string typeName() { return "object"; }
    static Getter<Ref<GameObject>> decode(const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            return constant(Ref<GameObject>());
        }
        if (!v.is_string()) {
            ctx.error("expected an object path, found " + describe(v));
            return nullptr;
        }
        const std::string path = v.get<std::string>();
        ctx.pathChecks.push_back({ctx.where, path, nullptr});
        return
            [path](const InstantiateContext& ic) { return Ref<GameObject>(resolvePath(ic, path)); };
    }
};

// A behaviour on an object of the template's tree: the object's path; the behaviour is the
// first one on that object of the field's class.
template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
    static std::string typeName() { return "behaviour"; }
    static Getter<Ref<T>> decode(const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            return constant(Ref<T>());
        }
        if (!v.is_string()) {
            ctx.error("expected an object path, found " + describe(v));
            return nullptr;
        }
        const std::string path = v.get<std::string>();
        ctx.pathChecks.push_back({ctx.where, path, nullptr});
        return [path](const InstantiateContext& ic) {
            GameObject* o = resolvePath(ic, path);
            return Ref<T>(o != nullptr ? o->getComponent<T>() : nullptr);
        };
    }
};

template <> struct FieldCodec<UiAction> {
    static std::string typeName() { return "action"; }
    static Getter<UiAction> decode(const nlohmann::json& v, LoadContext& ctx) {
        auto binding = decodeAction(v, ctx);
        if (!binding.method && !v.is_null()) {
            return nullptr;
        }
        return [binding](const InstantiateContext& ic) { return UiAction::bind(binding, ic); };
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static std::string typeName() { return "list of " + FieldCodec<T>::typeName(); }
    static Getter<std::vector<T>> decode(const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.error("expected a list, found " + describe(v));
            return nullptr;
        }
        if constexpr (requires { FieldCodec<T>::read(v, ctx); }) {
            return readAll(v, ctx);
        } else {
            return getAll(v, ctx);
        }
    }

    // Values that depend on the instantiate (object paths) are got item by item.
    static Getter<std::vector<T>> getAll(const nlohmann::json& v, LoadContext& ctx) {
        std::vector<Getter<T>> items;
        const std::string where = ctx.where;
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            auto g = FieldCodec<T>::decode(v[i], ctx);
            ok = ok && g != nullptr;
            items.push_back(std::move(g));
        }
        ctx.where = where;
        if (!ok) {
            return nullptr;
        }
        return [items](const InstantiateContext& ic) {
            std::vector<T> out;
            out.reserve(items.size());
            for (const auto& g : items) {
                out.push_back(g(ic));
            }
            return out;
        };
    }

    // Plain values are read once, into the list every instantiate copies (a stage's tile
    // layers hold thousands); a fault's place, with its index, is only made for a fault.
    static Getter<std::vector<T>> readAll(const nlohmann::json& v, LoadContext& ctx) {
        std::optional<std::vector<T>> values = readValues(v, ctx);
        return values ? constant(std::move(*values)) : nullptr;
    }

    static std::optional<std::vector<T>> readValues(const nlohmann::json& v, LoadContext& ctx) {
        std::vector<T> values;
        values.reserve(v.size());
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::size_t faults = ctx.errors.size();
            if (std::optional<T> value = FieldCodec<T>::read(v[i], ctx)) {
                values.push_back(std::move(*value));
                continue;
            }
            ok = false;
            ctx.errors.resize(faults);
            const std::string where = ctx.where;
            ctx.where = where + "[" + std::to_string(i) + "]";
            FieldCodec<T>::read(v[i], ctx);
            ctx.where = where;
        }
        return ok ? std::optional(std::move(values)) : std::nullopt;
    }
};

// A list of plain values that every instantiate shares rather than copies.
template <class T>
struct FieldCodec<SharedList<T>> : PlainCodec<SharedList<T>, FieldCodec<SharedList<T>>> {
    static std::string typeName() { return FieldCodec<std::vector<T>>::typeName(); }
    static std::optional<SharedList<T>> read(const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.error("expected a list, found " + describe(v));
            return std::nullopt;
        }
        auto items = FieldCodec<std::vector<T>>::readValues(v, ctx);
        return items ? std::optional(SharedList<T>(std::move(*items))) : std::nullopt;
    }
};

} // namespace engine
