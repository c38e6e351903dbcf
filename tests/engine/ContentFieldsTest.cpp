#include "ComponentFixture.h"
#include "engine/AudioChannel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

// Values that content gives go through the same limits as the setters.
TEST_F(ComponentFixture, ContentFieldsReachTheComponents) {
    ObjectDescription desc;
    desc.name = "Settings";
    desc.components.push_back(
        component("Slider", {{"minValue", 1}, {"maxValue", 10}, {"value", 42}}));
    desc.components.push_back(component("AudioChannel", {{"volume", 0.25}, {"loop", true}}));
    desc.components.push_back(
        component("Text", {{"text", "OK"}, {"align", "Right"}, {"scale", 2}}));
    GameObject& o = build(desc);
    EXPECT_FLOAT_EQ(o.getComponent<Slider>()->value(), 10);
    EXPECT_FLOAT_EQ(o.getComponent<AudioChannel>()->volume(), 0.25f);
    EXPECT_TRUE(o.getComponent<AudioChannel>()->loop);
    EXPECT_EQ(o.getComponent<Text>()->align, Text::Align::Right);
    EXPECT_EQ(o.getComponent<Text>()->scale, 2);

    // Content may not give a volume above 1 (the loader refuses it); set in code, it is held.
    desc.components = {component("AudioChannel", {{"volume", 1}})};
    AudioChannel* channel = build(desc).getComponent<AudioChannel>();
    channel->setVolume(3);
    EXPECT_FLOAT_EQ(channel->volume(), 1);
}
