/*
 * Turns JSON objects into a tree of ObjectDescription, with template copies filled in and
 * overrides laid over them. read does one object: it counts it, or has copyTemplate count and copy
 * the template, then applies the plain fields, the transform, the components and the children,
 * which go through read again. The object count and overBudget_ last across calls, so all trees
 * read by one reader share one budget.
 */
#include "engine/content/ObjectDescriptionReader.h"

#include "engine/content/ContentLimits.h"
#include "engine/content/JsonFields.h"
#include "engine/content/TemplateCopy.h"

#include <algorithm>

namespace engine {

namespace {

std::string knownFields(const BehaviourClass& cls) {
    std::string out;
    for (const auto& [name, info] : cls.fields) {
        out += (out.empty() ? "" : ", ") + name;
    }
    return out.empty() ? "none" : out;
}

std::optional<Vec3> readVec3(const nlohmann::json& value, std::string_view key, float z,
                             LoadContext& ctx) {
    const std::string where = ctx.where;
    ctx.where += ": \"" + std::string(key) + "\"";
    auto f = decodeFloats(value, 2, 3, ctx);
    ctx.where = where;
    if (!f) {
        return std::nullopt;
    }
    // Two numbers take z from the caller: position [3, 4] becomes (3, 4, 0), scale [2, 2] becomes
    // (2, 2, 1).
    return Vec3{(*f)[0], (*f)[1], f->size() > 2 ? (*f)[2] : z};
}

// Levels of objects below desc; only called on trees already held within the limit.
std::size_t levelsBelow(const ObjectDescription& desc) {
    // An object without children gives 0; one with a child and a grandchild gives 2.
    std::size_t deepest = 0;
    for (const auto& child : desc.children) {
        deepest = std::max(deepest, 1 + levelsBelow(child));
    }
    return deepest;
}

const std::string tooDeep =
    "objects nested deeper than " + std::to_string(ContentLimits::MaxObjectDepth) + " levels";

// Counts one level of read() for as long as it runs.
struct LevelGuard {
    // Refers to the reader's level_, so the destructor brings it back on every way out of read,
    // early returns included. A copied guard would count down twice.
    std::size_t& level;
    explicit LevelGuard(std::size_t& l) : level(l) { ++level; }
    ~LevelGuard() { --level; }
    LevelGuard(const LevelGuard&) = delete;
    LevelGuard& operator=(const LevelGuard&) = delete;
};

} // namespace

// Runs its checks before copying: the template must be found, fit the depth at this spot and fit
// the budget. A refused copy adds nothing to objects_.
std::optional<ObjectDescription> ObjectDescriptionReader::copyTemplate(const std::string& name,
                                                                       const std::string& place) {
    if (overBudget_) {
        return std::nullopt;
    }
    LoadContext ctx = contextAt(place);
    const ObjectDescription* root = library_->rootToCopy(name, ctx);
    if (root == nullptr) {
        return std::nullopt;
    }
    // level_ counts the running read too, so the object being read sits at level_ - 1; outside
    // read the copy is a root at 0. For a child of the root level_ is 2, and a template with two
    // levels below it reaches 1 + 2 = 3.
    const std::size_t level = level_ == 0 ? 0 : level_ - 1;
    if (level + levelsBelow(*root) > ContentLimits::MaxObjectDepth) {
        ctx.error("a copy of '" + name + "' here makes " + tooDeep);
        return std::nullopt;
    }
    const std::size_t copied = library_->objectsIn(name);
    if (objects_ + copied > budget_.most) {
        // Stays set, so later calls stop without adding another budget fault.
        overBudget_ = true;
        ctx.error("a copy of '" + name + "' (" + std::to_string(copied) +
                  (copied == 1 ? " object: " : " objects: ") + library_->heaviestChainOf(name) +
                  ") makes this " + budget_.holder + " hold more than " +
                  std::to_string(budget_.most) + " objects");
        return std::nullopt;
    }
    objects_ += copied;
    return copyOfTemplate(*root);
}

// Adds the count only when all of it fits, and a total of exactly budget_.most still does. Once
// the budget has run out it returns false without a new fault.
bool ObjectDescriptionReader::countObjects(std::size_t count, LoadContext& ctx) {
    if (overBudget_) {
        return false;
    }
    if (objects_ + count > budget_.most) {
        overBudget_ = true;
        ctx.error("makes this " + std::string(budget_.holder) + " hold more than " +
                  std::to_string(budget_.most) + " objects");
        return false;
    }
    objects_ += count;
    return true;
}

// Gives a description even after a fault, if need be an empty or partly filled one, so the result
// alone does not show success.
ObjectDescription ObjectDescriptionReader::read(const nlohmann::json& value,
                                                const std::string& place,
                                                const std::optional<std::string>& defaultName) {
    const LevelGuard guard(level_);
    LoadContext ctx = contextAt(place);
    ObjectDescription desc;
    if (!expectObject(value, ctx, "an object")) {
        return desc;
    }
    // The guard has already raised level_ to at least 1, so this does not wrap; the root is level
    // 0.
    if (level_ - 1 > ContentLimits::MaxObjectDepth) {
        ctx.error(tooDeep);
        return desc;
    }
    const bool copy = value.contains("template");
    // copyTemplate counts a copy with its root included; counting it here too would charge that
    // root twice.
    if (overBudget_ || (!copy && !countObjects(1, ctx))) {
        return desc;
    }
    if (copy) {
        auto name = readString(value, "template", ctx);
        if (name) {
            desc = copyTemplate(*name, place).value_or(ObjectDescription());
        }
    }
    checkKeys(value,
              {"template", "name", "tag", "active", "position", "rotation", "scale", "components",
               "children"},
              ctx);
    // A copy falls back on the template's name even when defaultName is given. Otherwise
    // defaultName serves, and with neither a missing name is a fault.
    const std::optional<std::string> name =
        copy || defaultName ? readString(value, "name", ctx, copy ? desc.name : *defaultName)
                            : readString(value, "name", ctx);
    desc.name = name.value_or(desc.name);
    desc.tag = readString(value, "tag", ctx, desc.tag).value_or(desc.tag);
    desc.active = readBool(value, "active", ctx, desc.active).value_or(desc.active);
    readTransform(value, desc, ctx);
    readComponents(value, desc, place);
    readChildren(value, desc, place);
    return desc;
}

void ObjectDescriptionReader::readTransform(const nlohmann::json& value, ObjectDescription& desc,
                                            LoadContext& ctx) {
    if (value.contains("position")) {
        desc.position = readVec3(value["position"], "position", 0, ctx).value_or(desc.position);
    }
    desc.rotation = readNumber(value, "rotation", ctx, desc.rotation).value_or(desc.rotation);
    if (value.contains("scale")) {
        const auto& scale = value["scale"];
        if (scale.is_number()) {
            // One number scales x and y and leaves z at 1, so 2 becomes (2, 2, 1).
            const float s = readNumber(value, "scale", ctx).value_or(1);
            desc.scale = {s, s, 1};
        } else {
            desc.scale = readVec3(scale, "scale", 1, ctx).value_or(desc.scale);
        }
    }
}

bool ObjectDescriptionReader::setField(ComponentDescription& component, const std::string& field,
                                       const nlohmann::json& value, const std::string& place) {
    const BehaviourClass& cls = *component.type;
    auto info = cls.fields.find(field);
    if (info == cls.fields.end()) {
        LoadContext ctx = contextAt(place + ": " + cls.name);
        ctx.error("field '" + field + "': unknown field (known: " + knownFields(cls) + ")");
        return false;
    }
    LoadContext ctx = contextAt(place + ": " + cls.name + ": field '" + field + "'");
    FieldApplier apply = info->second.decode(value, ctx);
    if (!apply) {
        return false;
    }
    component.fields.push_back(std::move(apply));
    // Only list values leave a size, under the field's name; setting the field to another list
    // overwrites it.
    if (value.is_array()) {
        component.listSizes[field] = value.size();
    }
    return true;
}

// Appends to whatever a template copy brought, so a component listed here does not replace one of
// the same type in the description.
void ObjectDescriptionReader::readComponents(const nlohmann::json& value, ObjectDescription& desc,
                                             const std::string& place) {
    const auto list = value.find("components");
    if (list == value.end()) {
        return;
    }
    LoadContext ctx = contextAt(place);
    if (!list->is_array()) {
        ctx.error("\"components\": expected a list, found " + describe(*list));
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const auto type = item.is_object() ? item.find("type") : item.end();
        if (!item.is_object() || type == item.end() || !type->is_string()) {
            ctx.error("components[" + std::to_string(i) +
                      "]: expected {\"type\": \"<behaviour>\", ...}, found " + describe(item));
            continue;
        }
        const std::string typeName = type->get<std::string>();
        const BehaviourClass* cls = session_->registry.find(typeName);
        if (cls == nullptr) {
            ctx.error("component '" + typeName + "': unknown behaviour");
            continue;
        }
        ComponentDescription component{cls, {}, {}};
        for (const auto& field : item.items()) {
            if (field.key() != "type") {
                setField(component, field.key(), field.value(), place);
            }
        }
        desc.components.push_back(std::move(component));
    }
}

// Sends each entry through read, one level further down, and appends it after the children a
// template copy brought.
void ObjectDescriptionReader::readChildren(const nlohmann::json& value, ObjectDescription& desc,
                                           const std::string& place) {
    const auto list = value.find("children");
    if (list == value.end()) {
        return;
    }
    if (!list->is_array()) {
        contextAt(place).error("\"children\": expected a list, found " + describe(*list));
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        std::string childPlace = place + "/children[" + std::to_string(i) + "]";
        if (item.is_object()) {
            // name comes second and so wins: {"template": "Enemy", "name": "Boss"} under Level
            // gives Level/Boss. With template alone it is Level/Enemy, and with neither the index
            // form stays, such as Level/children[2].
            for (const char* key : {"template", "name"}) {
                const auto name = item.find(key);
                if (name != item.end() && name->is_string()) {
                    childPlace = place + "/" + name->get<std::string>();
                }
            }
        }
        desc.children.push_back(read(item, childPlace));
    }
}

} // namespace engine
