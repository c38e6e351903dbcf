/*
 * Checks and decodes JSON content values for component fields, in two stages. At load, the checks
 * and decoders report faults through the LoadContext and answer false, nullopt or a binding
 * without a method. At instantiate, what depends on the new object tree is resolved: decodeAction
 * keeps only a path and queues a PathCheck for it, and UiAction::bind later finds the object and
 * behaviour that the action will call.
 */
#include "engine/FieldCodec.h"

#include "engine/NumberText.h"
#include "engine/Registry.h"
#include "engine/content/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

GameObject* resolvePath(const InstantiateContext& ctx, const std::string& path) {
    if (path.empty() || path == ".") {
        return &ctx.templateRoot;
    }
    return ctx.templateRoot.find(path);
}

// Lets code that knows Registry only by its forward declaration, as FieldCodec.h does, look up a
// class.
const BehaviourClass* findClass(const Registry& registry, std::string_view name) {
    return registry.find(name);
}

std::string describe(const nlohmann::json& value) {
    // Bytes that are not UTF-8 would make the dump throw; the fault line escapes the rest.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Cut to 37 bytes so that the three dots bring it back to 40.
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}

std::optional<float> asFloat(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double d = value.get<double>();
    // Tested before the cast, since converting a double beyond float's range is undefined: 1e39 is
    // finite but refused.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

namespace {

FieldCheck rangeCheck(double min, double max, bool minExclusive) {
    const std::string wanted =
        minExclusive ? "a number above " + numberText(min) + ", up to " + numberText(max)
                     : "a number from " + numberText(min) + " to " + numberText(max);
    const auto holds = [=](const nlohmann::json& v) {
        if (!v.is_number()) {
            return true;
        }
        // Compared as a double, before the field's decoding narrows it, so rounding to float
        // cannot move a value across a limit.
        const double d = v.get<double>();
        return (minExclusive ? d > min : d >= min) && d <= max;
    };
    // Everything is captured by copy because the check outlives this call. A list is reported up
    // to its first bad number only: with limits 0 to 1, [0, 5, 9] gives one fault, at [1].
    return [=](const nlohmann::json& value, LoadContext& ctx) {
        if (!value.is_array()) {
            if (holds(value)) {
                return true;
            }
            ctx.error("expected " + wanted + ", found " + describe(value));
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!holds(value[i])) {
                ctx.error("[" + std::to_string(i) + "]: expected " + wanted + ", found " +
                          describe(value[i]));
                return false;
            }
        }
        return true;
    };
}

} // namespace

FieldCheck inRange(double min, double max) {
    return rangeCheck(min, max, false);
}

FieldCheck above(double min, double max) {
    return rangeCheck(min, max, true);
}

FieldCheck colliderLayer() {
    return [](const nlohmann::json& value, LoadContext& ctx) {
        const auto& known = ctx.registry.colliderLayers();
        const auto check = [&](const nlohmann::json& name) {
            // A value that is not a string passes here, so that its wrong type is reported once,
            // by the field's decoding.
            if (!name.is_string() ||
                std::find(known.begin(), known.end(), name.get<std::string>()) != known.end()) {
                return true;
            }
            std::string list;
            for (const auto& k : known) {
                list += (list.empty() ? "" : ", ") + k;
            }
            ctx.error("unknown collider layer " + describe(name) + " (known: " + list + ")");
            return false;
        };
        if (!value.is_array()) {
            return check(value);
        }
        for (const auto& name : value) {
            if (!check(name)) {
                return false;
            }
        }
        return true;
    };
}

std::optional<int> decodeEnum(const nlohmann::json& value, const std::vector<std::string>& names,
                              LoadContext& ctx) {
    if (value.is_number_integer()) {
        // A whole number is taken as the position itself: with three names 0 to 2 are accepted,
        // and 3 is a fault that does not go on to the name search.
        const auto index = asInt(value, 0, static_cast<int>(names.size()) - 1);
        if (!index) {
            ctx.error("value " + describe(value) + " is out of range 0.." +
                      std::to_string(names.size() - 1));
        }
        return index;
    }
    if (value.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == value.get<std::string>()) {
                return static_cast<int>(i);
            }
        }
    }
    // Reached by a string that matches no name exactly, case included, and by values that are
    // neither string nor whole number.
    std::string known;
    for (const auto& n : names) {
        known += (known.empty() ? "" : ", ") + n;
    }
    ctx.error("expected one of " + known + ", found " + describe(value));
    return std::nullopt;
}

std::optional<std::vector<float>> decodeFloats(const nlohmann::json& v, std::size_t minCount,
                                               std::size_t maxCount, LoadContext& ctx) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
        ctx.error("expected a list of " + std::to_string(minCount) +
                  (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                  " numbers, found " + describe(v));
        return std::nullopt;
    }
    std::vector<float> out;
    for (const auto& item : v) {
        const auto f = asFloat(item);
        if (!f) {
            ctx.error("expected a number, found " + describe(item));
            return std::nullopt;
        }
        out.push_back(*f);
    }
    return out;
}

// {"target": "Path/To/Object", "component": "Class", "method": "Name", "argument": 2}
UiAction::Binding decodeAction(const nlohmann::json& value, LoadContext& ctx) {
    // Each early return hands this back with no method set. The caller tells a fault from a
    // deliberate null by looking at the value again.
    UiAction::Binding binding;
    if (value.is_null()) {
        return binding;
    }
    if (!value.is_object() || !value.contains("component") || !value.contains("method") ||
        !value["component"].is_string() || !value["method"].is_string()) {
        ctx.error("expected {\"target\", \"component\", \"method\"}, found " + describe(value));
        return binding;
    }
    const BehaviourClass* cls = ctx.registry.find(value["component"].get<std::string>());
    if (cls == nullptr) {
        ctx.error("unknown behaviour '" + value["component"].get<std::string>() + "'");
        return binding;
    }
    auto m = cls->methods.find(value["method"].get<std::string>());
    if (m == cls->methods.end()) {
        ctx.error(cls->name + " has no method '" + value["method"].get<std::string>() + "'");
        return binding;
    }
    if (value.contains("target") && !value["target"].is_string()) {
        ctx.error("target must be an object path, found " + describe(value["target"]));
        return binding;
    }
    // Only a method that takes a whole number insists on an argument; for others a missing one
    // becomes 0 below.
    if (m->second.takesInt &&
        !(value.contains("argument") && value["argument"].is_number_integer())) {
        ctx.error(cls->name + "." + m->second.name + " needs a whole-number \"argument\"");
        return binding;
    }
    binding.targetPath = value.value("target", std::string());
    binding.targetClass = cls;
    binding.argument = value.value("argument", 0);
    // Whether the target exists and carries the class can only be told once the whole tree is
    // known, so the check is queued. Without a "target" the path is empty and means the template's
    // root.
    ctx.pathChecks.push_back({ctx.where, binding.targetPath, cls});
    // A set method marks the binding as complete, which is what FieldCodec<UiAction> and bind
    // test. It points into the class's own method table, so that table must outlive the binding.
    binding.method = &m->second;
    return binding;
}

UiAction UiAction::bind(const Binding& binding, const InstantiateContext& ctx) {
    UiAction action;
    if (binding.method == nullptr) {
        return action;
    }
    if (GameObject* target = resolvePath(ctx, binding.targetPath)) {
        // Takes the first behaviour of the class on that object. If there is none, target_ stays
        // as it was made and the method is still set.
        for (const auto& b : target->behaviours()) {
            if (binding.targetClass->isInstance(*b)) {
                action.target_ = b.get();
                break;
            }
        }
    }
    action.method_ = binding.method;
    action.argument_ = binding.argument;
    return action;
}

void UiAction::operator()(float value) const {
    // A handler takes precedence: when one is set, the bound method is not called.
    if (handler_) {
        handler_(value);
        return;
    }
    // The target is asked for at each call, and the action does nothing if the answer is null. The
    // method is given both the fixed argument from content and the caller's value.
    if (Behaviour* target = target_.get(); target != nullptr && method_ != nullptr) {
        method_->invoke(*target, argument_, value);
    }
}

} // namespace engine
