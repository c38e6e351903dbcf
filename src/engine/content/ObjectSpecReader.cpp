/*
 * Builds ObjectSpec trees from JSON, either from scratch or by copying a template and laying the
 * given keys over it. read drives the rest: it fetches a copy when asked, then handles plain
 * fields, transform, components and children in turn, and readChildren calls read for each child.
 * Reading goes on after a faulty value, so one run can report many faults, and the returned tree
 * may lack what was refused.
 */
#include "engine/content/ObjectSpecReader.h"

#include "engine/content/JsonFields.h"
#include "engine/content/TemplateCopy.h"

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
    // Widened for decodeFloats alone and then put back, because the caller goes on using ctx for
    // other keys.
    const std::string where = ctx.where;
    ctx.where += ": \"" + std::string(key) + "\"";
    auto f = decodeFloats(value, 2, 3, ctx);
    ctx.where = where;
    if (!f) {
        return std::nullopt;
    }
    return Vec3{(*f)[0], (*f)[1], f->size() > 2 ? (*f)[2] : z};
}

} // namespace

// Gives nothing when rootToCopy yields no template; read then carries on with an empty spec and
// still checks the overrides.
std::optional<ObjectSpec> ObjectSpecReader::copyTemplate(const std::string& name,
                                                         const std::string& place) {
    LoadContext ctx = contextAt(place);
    const ObjectSpec* root = library_->rootToCopy(name, ctx);
    if (root == nullptr) {
        return std::nullopt;
    }
    return copyOfTemplate(*root);
}

ObjectSpec ObjectSpecReader::read(const nlohmann::json& value, const std::string& place,
                                  const std::optional<std::string>& defaultName) {
    LoadContext ctx = contextAt(place);
    ObjectSpec spec;
    if (!expectObject(value, ctx, "an object")) {
        return spec;
    }
    const bool copy = value.contains("template");
    // The copy comes first because everything after it overrides: an optional key left out keeps
    // the template's value, or the ObjectSpec default where there is no copy.
    if (copy) {
        auto name = readString(value, "template", ctx);
        if (name) {
            spec = copyTemplate(*name, place).value_or(ObjectSpec());
        }
    }
    checkKeys(value,
              {"template", "name", "tag", "active", "position", "rotation", "scale", "components",
               "children"},
              ctx);
    // *defaultName is reached only when there is no copy, and then the condition has found it set.
    const std::optional<std::string> name =
        copy || defaultName ? readString(value, "name", ctx, copy ? spec.name : *defaultName)
                            : readString(value, "name", ctx);
    spec.name = name.value_or(spec.name);
    // spec.tag stands in twice: as the fallback for a missing key and, through value_or, for a
    // value of the wrong type.
    spec.tag = readString(value, "tag", ctx, spec.tag).value_or(spec.tag);
    spec.active = readBool(value, "active", ctx, spec.active).value_or(spec.active);
    readTransform(value, spec, ctx);
    readComponents(value, spec, place);
    readChildren(value, spec, place);
    return spec;
}

void ObjectSpecReader::readTransform(const nlohmann::json& value, ObjectSpec& spec,
                                     LoadContext& ctx) {
    if (value.contains("position")) {
        spec.position = readVec3(value["position"], "position", 0, ctx).value_or(spec.position);
    }
    spec.rotation = readNumber(value, "rotation", ctx, spec.rotation).value_or(spec.rotation);
    if (value.contains("scale")) {
        const auto& scale = value["scale"];
        if (scale.is_number()) {
            // value_or(1) covers a number that readNumber refuses for its size; a good one such as
            // 3 gives (3, 3, 1).
            const float s = readNumber(value, "scale", ctx).value_or(1);
            spec.scale = {s, s, 1};
        } else {
            spec.scale = readVec3(scale, "scale", 1, ctx).value_or(spec.scale);
        }
    }
}

// Returns true only once an applier is stored; on false the component is unchanged, and
// readComponents simply goes on to the next field.
bool ObjectSpecReader::setField(ComponentSpec& component, const std::string& field,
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
    return true;
}

void ObjectSpecReader::readComponents(const nlohmann::json& value, ObjectSpec& spec,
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
        // The tests run left to right, so type is looked into only once item is known to be an
        // object that has the key.
        if (!item.is_object() || type == item.end() || !type->is_string()) {
            ctx.error("components[" + std::to_string(i) +
                      "]: expected {\"type\": \"<behaviour>\", ...}, found " + describe(item));
            // Only this entry is dropped; the loop goes on with the next.
            continue;
        }
        const std::string typeName = type->get<std::string>();
        const BehaviourClass* cls = session_->registry.find(typeName);
        if (cls == nullptr) {
            ctx.error("component '" + typeName + "': unknown behaviour");
            continue;
        }
        ComponentSpec component{cls, {}};
        for (const auto& field : item.items()) {
            if (field.key() != "type") {
                setField(component, field.key(), field.value(), place);
            }
        }
        // Added even when some of its fields were refused.
        spec.components.push_back(std::move(component));
    }
}

void ObjectSpecReader::readChildren(const nlohmann::json& value, ObjectSpec& spec,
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
            // Both keys are tried and the later match stays, so an entry with template "Door" and
            // name "Exit" has a place ending in /Exit.
            for (const char* key : {"template", "name"}) {
                const auto name = item.find(key);
                if (name != item.end() && name->is_string()) {
                    childPlace = place + "/" + name->get<std::string>();
                }
            }
        }
        // No defaultName is passed, so a child that is not a copy must carry a name. An entry that
        // is no object is still added, as an empty spec.
        spec.children.push_back(read(item, childPlace));
    }
}

} // namespace engine
