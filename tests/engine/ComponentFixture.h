#pragma once

#include "engine/Content.h"
#include "engine/EngineBehaviours.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A headless engine on the reference 1280 x 2280 screen (a 128 x 228 canvas, ten screen pixels
// to one canvas pixel), the engine's components registered and content filled in by hand.
struct ComponentFixture : ::testing::Test {
    engine::Content content;
    engine::Registry registry = [] {
        engine::Registry r;
        engine::registerEngineBehaviours(r);
        return r;
    }();
    engine::HeadlessEngine headless{content, registry};
    engine::Scene& scene = headless->startEmptyScene("Test");
    engine::SpriteSheet& sheet =
        add(content.sheets, "sheet", engine::SpriteSheet{"sheet", "", 256, 256});

    template <class T>
    static T& add(engine::Content::Table<T>& table, const std::string& name, T item) {
        auto& slot = table[name];
        slot = std::make_unique<T>(std::move(item));
        return *slot;
    }

    const engine::SpriteFrame& frame(const std::string& name, int w, int h,
                                     engine::Vec2 pivot = {0.5f, 0.5f}) {
        return add(content.sprites, name, engine::SpriteFrame{name, &sheet, 0, 0, w, h, pivot});
    }

    // A component as content describes it: fields by name, decoded through the registry.
    engine::ComponentDescription
    component(const std::string& type, const nlohmann::json& fields = nlohmann::json::object()) {
        engine::ComponentDescription desc;
        desc.type = registry.find(type);
        EXPECT_NE(desc.type, nullptr) << type;
        std::vector<std::string> errors;
        std::vector<engine::PathCheck> checks;
        engine::LoadContext ctx{content, registry, errors, checks, type};
        for (const auto& [name, value] : fields.items()) {
            auto applier = desc.type->fields.at(name).decode(value, ctx);
            EXPECT_TRUE(applier) << name;
            desc.fields.push_back(applier);
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        return desc;
    }

    engine::GameObject& build(const engine::ObjectDescription& desc,
                              engine::GameObject* parent = nullptr) {
        engine::Template t;
        t.name = desc.name;
        t.root = desc;
        return scene.instantiate(t, parent);
    }

    engine::GameObject& canvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject& object = scene.createObject(name);
        object.addComponent<engine::Canvas>().sortOrder = sortOrder;
        return object;
    }

    // A UI object of size w x h whose centre sits at canvas (x, y) inside a canvas.
    engine::GameObject& uiBox(const std::string& name, engine::GameObject& parent, float x, float y,
                              float w, float h) {
        engine::GameObject& object = scene.createObject(name, &parent);
        auto& rect = object.addComponent<engine::UiRect>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.size = {w, h};
        object.setLocalPosition({x, y, 0});
        return object;
    }

    // Screen pixels of a canvas point on the reference screen.
    static engine::Vec2 screenOf(float canvasX, float canvasY) {
        return {canvasX * 10, canvasY * 10};
    }
};
