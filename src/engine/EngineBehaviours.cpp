#include "engine/EngineBehaviours.h"

#include "engine/Animator.h"
#include "engine/AudioChannel.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Registry.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelPlacement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

void registerEngineBehaviours(Registry& registry) {
    registry.add<Sprite>("Sprite")
        .field("sprite", &Sprite::sprite)
        .field("color", &Sprite::color)
        .field("order", &Sprite::order)
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY);
    registry.add<CircleCollider>("CircleCollider")
        .field("radius", &CircleCollider::radius)
        .field("offset", &Collider::offset)
        .field("layer", &Collider::layer)
        .field("ignores", &Collider::ignores);
    registry.add<BoxCollider>("BoxCollider")
        .field("size", &BoxCollider::size)
        .field("offset", &Collider::offset)
        .field("layer", &Collider::layer)
        .field("ignores", &Collider::ignores);
    registry.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("destroyWhenDone", &Animator::destroyWhenDone);
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("background", &Camera::background);
    registry.add<TileLayer>("TileLayer")
        .field("tileset", &TileLayer::tileset)
        .field("width", &TileLayer::width)
        .field("height", &TileLayer::height)
        .field("tiles", &TileLayer::tiles)
        .field("order", &TileLayer::order);
    registry.add<AudioChannel>("AudioChannel")
        .field("clip", &AudioChannel::clip)
        .field("loop", &AudioChannel::loop)
        .field("volume", &AudioChannel::volume_);
    registry.add<Canvas>("Canvas").field("sortOrder", &Canvas::sortOrder);
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("size", &UiRect::size)
        .enumField("area", &UiRect::area, {"Canvas", "Band", "LeftPanel", "RightPanel"});
    registry.add<PanelPlacement>("PanelPlacement")
        .enumField("panel", &PanelPlacement::panel, {"Left", "Right"})
        .field("anchorMin", &PanelPlacement::anchorMin)
        .field("anchorMax", &PanelPlacement::anchorMax)
        .field("pivot", &PanelPlacement::pivot)
        .field("offset", &PanelPlacement::offset)
        .field("minimumPanelWidth", &PanelPlacement::minimumPanelWidth)
        .field("onlyInPanel", &PanelPlacement::onlyInPanel);
    registry.add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("tiled", &Image::tiled)
        .field("blocksPointer", &Image::blocksPointer);
    registry.add<Text>("Text")
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("color", &Text::color)
        .enumField("align", &Text::align, {"Left", "Center", "Right"})
        .field("scale", &Text::scale)
        .field("shadowColor", &Text::shadowColor);
    registry.add<Button>("Button")
        .field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable);
    registry.add<Slider>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("trackSprite", &Slider::trackSprite)
        .field("fillSprite", &Slider::fillSprite)
        .field("handleSprite", &Slider::handleSprite);
}

} // namespace engine
