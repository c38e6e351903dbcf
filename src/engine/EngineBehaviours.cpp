/*
 * Builds the table through which content can name engine components and set their members. Each
 * add call opens an entry for one class under its content name, and the calls chained to it tie a
 * content key to a member pointer, with a check where the member's type alone would let too much
 * through. The checks come from FieldCodec: inRange accepts both of its ends, above refuses the
 * lower one, and colliderLayer looks names up in the registry. The keys are what content files
 * spell, so a member can be renamed freely but a key cannot.
 */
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
#include "engine/ui/KeepInSafeArea.h"
#include "engine/ui/PanelPlacement.h"
#include "engine/ui/PictureSurround.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// What content may set the engine's numbers to: far past any real scene, short of what would
// overflow the arithmetic built on them. Colours, anchors and volumes are fractions.
constexpr int SortLimit = 100000;
// World units; the view is 8 wide.
constexpr double ColliderLimit = 64;
// Canvas pixels; the canvas is 128 to a few hundred a side.
constexpr double UiLimit = 1000000;

} // namespace

void registerEngineBehaviours(Registry& registry) {
    // colliderLayer() compares against the registry's list when a value is checked, not when the
    // field is registered, so layers added after this call are accepted as well.
    registry.addColliderLayers({"Default"});
    // A range on a list is tested number by number: a colour of [1, 0.5, 2] is refused at its
    // third number.
    registry.add<Sprite>("Sprite")
        .field("sprite", &Sprite::sprite)
        .field("color", &Sprite::color, inRange(0, 1))
        .field("order", &Sprite::order, inRange(-SortLimit, SortLimit))
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY);
    // offset, layer and ignores are members of the base class Collider, so each collider class has
    // to list them for itself. A radius of exactly 0 passes.
    registry.add<CircleCollider>("CircleCollider")
        .field("radius", &CircleCollider::radius, inRange(0, ColliderLimit))
        .field("offset", &Collider::offset, inRange(-ColliderLimit, ColliderLimit))
        .field("layer", &Collider::layer, colliderLayer())
        .field("ignores", &Collider::ignores, colliderLayer());
    // The limit holds for each number of the size, so 64 by 64 is the largest box content can ask
    // for.
    registry.add<BoxCollider>("BoxCollider")
        .field("size", &BoxCollider::size, inRange(0, ColliderLimit))
        .field("offset", &Collider::offset, inRange(-ColliderLimit, ColliderLimit))
        .field("layer", &Collider::layer, colliderLayer())
        .field("ignores", &Collider::ignores, colliderLayer());
    registry.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("destroyWhenDone", &Animator::destroyWhenDone);
    // above refuses 0 itself, which inRange(0, 1000) would let through: 0 is a fault, while 0.01
    // and 1000 are fine.
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize, above(0, 1000))
        .field("background", &Camera::background, inRange(0, 1));
    // Sides start at 1, so content cannot ask for a layer without cells, and their upper limit
    // follows the class's own constant. Tile numbers run from -1 to 1048576, both included.
    registry.add<TileLayer>("TileLayer")
        .field("tileset", &TileLayer::tileset)
        .field("width", &TileLayer::width, inRange(1, TileLayer::MaxSide))
        .field("height", &TileLayer::height, inRange(1, TileLayer::MaxSide))
        .field("tiles", &TileLayer::tiles, inRange(-1, 1 << 20))
        .field("order", &TileLayer::order, inRange(-SortLimit, SortLimit));
    registry.add<AudioChannel>("AudioChannel")
        .field("clip", &AudioChannel::clip)
        .field("loop", &AudioChannel::loop)
        .field("volume", &AudioChannel::volume_, inRange(0, 1));
    registry.add<Canvas>("Canvas").field("sortOrder", &Canvas::sortOrder,
                                         inRange(-SortLimit, SortLimit));
    // The names must stand in the order of the enum's values, since decodeEnum answers a name's
    // position in its list: "Band" is 1. Unlike the anchors, the pivot may lie outside 0 to 1, and
    // sizes may be negative.
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin, inRange(0, 1))
        .field("anchorMax", &UiRect::anchorMax, inRange(0, 1))
        .field("pivot", &UiRect::pivot, inRange(-16, 16))
        .field("size", &UiRect::size, inRange(-UiLimit, UiLimit))
        .enumField("area", &UiRect::area, {"Canvas", "Band", "LeftPanel", "RightPanel"});
    // It has no fields to set, but must still be added for content to be able to name it.
    registry.add<KeepInSafeArea>("KeepInSafeArea");
    registry.add<PanelPlacement>("PanelPlacement")
        .enumField("panel", &PanelPlacement::panel, {"Left", "Right"})
        .field("anchorMin", &PanelPlacement::anchorMin, inRange(0, 1))
        .field("anchorMax", &PanelPlacement::anchorMax, inRange(0, 1))
        .field("pivot", &PanelPlacement::pivot, inRange(-16, 16))
        .field("offset", &PanelPlacement::offset, inRange(-UiLimit, UiLimit))
        .field("minimumPanelWidth", &PanelPlacement::minimumPanelWidth, inRange(0, UiLimit))
        .field("onlyInPanel", &PanelPlacement::onlyInPanel);
    registry.add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color, inRange(0, 1))
        .field("tiled", &Image::tiled)
        .field("blocksPointer", &Image::blocksPointer);
    // Here too the order of the align names carries their values: "Left" is 0 and "Right" is 2.
    registry.add<Text>("Text")
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("color", &Text::color, inRange(0, 1))
        .enumField("align", &Text::align, {"Left", "Center", "Right"})
        .field("scale", &Text::scale, inRange(1, 64))
        .field("shadowColor", &Text::shadowColor, inRange(0, 1))
        .field("outlineColor", &Text::outlineColor, inRange(0, 1));
    registry.add<Button>("Button")
        .field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable);
    registry.add<Slider>("Slider")
        .field("minValue", &Slider::minValue, inRange(-UiLimit, UiLimit))
        .field("maxValue", &Slider::maxValue, inRange(-UiLimit, UiLimit))
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_, inRange(-UiLimit, UiLimit))
        .field("onValueChanged", &Slider::onValueChanged)
        .field("trackSprite", &Slider::trackSprite)
        .field("fillSprite", &Slider::fillSprite)
        .field("handleSprite", &Slider::handleSprite);
    registry.add<PictureSurround>("PictureSurround")
        .field("panel", &PictureSurround::panel)
        .field("leftRail", &PictureSurround::leftRail)
        .field("rightRail", &PictureSurround::rightRail);
}

} // namespace engine
