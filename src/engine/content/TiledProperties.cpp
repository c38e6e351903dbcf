/*
 * Writes custom properties from the map editor into the component fields of one object. Each
 * property's value is turned into content JSON, its name picks the component, and the reader's
 * setField stores the result. Properties are applied in list order, and one that fails is reported
 * and skipped without stopping the others. No components are created here, so they must be on the
 * object before the call.
 */
#include "engine/content/TiledProperties.h"

#include "engine/content/JsonFields.h"
#include "engine/content/TemplateCopy.h"

#include <cstdlib>

namespace engine {

namespace {

// "#AARRGGBB" or "#RRGGBB" as the [r, g, b, a] list a colour field reads.
std::optional<nlohmann::json> colourValue(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    // The lengths include the '#'. The search starts after it, so only hex digits reach strtoul
    // below.
    if ((text.size() != 9 && text.size() != 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return std::nullopt;
    }
    // Six digits get a full alpha in front: "#336699" becomes "ff336699" and then [0.2, 0.4, 0.6,
    // 1].
    const std::string hex = text.size() == 7 ? "ff" + text.substr(1) : text.substr(1);
    auto channel = [&hex](std::size_t i) {
        return static_cast<double>(std::strtoul(hex.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0;
    };
    // Alpha comes first in the text but last in the list.
    return nlohmann::json::array({channel(1), channel(2), channel(3), channel(0)});
}

// The property's value as content JSON; the field it goes to checks its type.
std::optional<nlohmann::json> propertyValue(const nlohmann::json& property, LoadContext& ctx) {
    // A property without a type is treated as a string.
    const std::string type = property.value("type", std::string("string"));
    const auto value = property.find("value");
    if (value == property.end()) {
        ctx.error("missing \"value\"");
        return std::nullopt;
    }
    if (type == "color") {
        auto colour = colourValue(*value);
        if (!colour) {
            ctx.error("expected a colour \"#AARRGGBB\", found " + describe(*value));
        }
        return colour;
    }
    if (type == "object") {
        ctx.error("object references are not supported; name the object by its path instead");
        return std::nullopt;
    }
    return *value;
}

// Tiled has no list properties, so a list field takes a string of items separated by commas.
nlohmann::json listFromText(const std::string& text) {
    // Only spaces around an item are trimmed, and empty items are kept: "a, b,,c" gives "a", "b",
    // "" and "c". An empty text gives one empty item, not an empty list.
    nlohmann::json items = nlohmann::json::array();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = item.find_first_not_of(' ');
        item = first == std::string::npos
                   ? ""
                   : item.substr(first, item.find_last_not_of(' ') - first + 1);
        items.push_back(std::move(item));
        if (comma == std::string::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// An empty className matches any component. The first match wins, and the pointer goes into
// desc.components, so it holds only until that list changes.
ComponentDescription* componentFor(ObjectDescription& desc, const std::string& className,
                                   const std::string& field) {
    for (auto& component : desc.components) {
        const bool classMatches = className.empty() || component.type->name == className;
        if (classMatches && component.type->fields.count(field) != 0) {
            return &component;
        }
    }
    return nullptr;
}

void applyProperty(ObjectDescription& desc, const nlohmann::json& property,
                   ObjectDescriptionReader& reader, const std::string& place) {
    LoadContext ctx = reader.contextAt(place);
    if (!expectObject(property, ctx, "a property")) {
        return;
    }
    auto name = readString(property, "name", ctx);
    if (!name) {
        return;
    }
    // From here on, faults reported through ctx name the property as well as the object.
    ctx.where += ": property '" + *name + "'";
    auto value = propertyValue(property, ctx);
    if (!value) {
        return;
    }
    // Splits at the first dot: "TileLayer.order" is the field "order" of TileLayer, and "a.b.c" is
    // the field "b.c" of "a". Without a dot the whole name is the field.
    const auto dot = name->find('.');
    const std::string className = dot == std::string::npos ? "" : name->substr(0, dot);
    const std::string field = dot == std::string::npos ? *name : name->substr(dot + 1);
    ComponentDescription* component = componentFor(desc, className, field);
    if (component == nullptr) {
        ctx.error(className.empty()
                      ? "no component of this object has a field '" + field + "'"
                      : "this object has no " + className + " with a field '" + field + "'");
        return;
    }
    // The lookup with at() cannot fail, because componentFor returned a component that has this
    // field. A value that is not a string is passed on unsplit.
    const bool isList = component->type->fields.at(field).typeName.starts_with("list of ");
    if (isList && value->is_string()) {
        value = listFromText(value->get<std::string>());
    }
    // Relies on setField leaving the new value at the back of fields. After a failure the back
    // could be some other field, or there could be none, so it must not be touched.
    if (reader.setField(*component, field, *value, place)) {
        component->fields.back() = resolvingFromAncestor(std::move(component->fields.back()), 0);
    }
}

} // namespace

void applyTiledProperties(ObjectDescription& desc, const nlohmann::json& properties,
                          ObjectDescriptionReader& reader, const std::string& place) {
    // A null value counts as having no properties; anything else that is not a list is a fault.
    if (properties.is_null()) {
        return;
    }
    if (!properties.is_array()) {
        reader.contextAt(place).error("\"properties\": expected a list, found " +
                                      describe(properties));
        return;
    }
    for (const auto& property : properties) {
        applyProperty(desc, property, reader, place);
    }
}

} // namespace engine
