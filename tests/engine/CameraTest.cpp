/*
 * Checks how a Camera is found in a scene and how it maps between screen, viewport and world. The
 * fixture puts a tagged camera at (2, 10, -10) on the 1280 x 2280 screen, and the expected points
 * follow from that position and the half sizes 4 and 7.125.
 */
#include "engine/Camera.h"

#include "ComponentFixture.h"

using namespace engine;

namespace {

struct CameraTest : ComponentFixture {
    GameObject& cameraObject = scene.createObject("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();

    CameraTest() {
        cameraObject.setTag("MainCamera");
        cameraObject.setPosition({2, 10, -10});
    }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(CameraTest, MainIsTheFirstCameraOnAMainCameraObject) {
    GameObject& untagged = scene.createObject("Other");
    untagged.addComponent<Camera>();
    scene.createObject("Tagged, no camera").setTag("MainCamera");
    EXPECT_EQ(Camera::main(scene), &camera);
    // The untagged camera is still there afterwards, yet it does not stand in as the main one. The
    // removal needs a frame to take effect.
    scene.destroy(cameraObject);
    headless.frames(1);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

// The reference 9:16 screen shows 8 x 14.25 units; a wider one shows more sideways.
TEST_F(CameraTest, HalfWidthFollowsTheScreensAspect) {
    EXPECT_NEAR(camera.halfWidth(), 4.0f, 1e-5f);
    headless->display().setScreenSize(2280, 2280);
    EXPECT_NEAR(camera.halfWidth(), 7.125f, 1e-5f);
}

TEST_F(CameraTest, MappingsAboutTheCameraPosition) {
    expectNear(camera.screenToViewport({640, 570, 3}), {0.5f, 0.25f, 3});
    expectNear(camera.viewportToWorld({0.5f, 0.5f, 10}), {2, 10, 0});
    // Left edge 2 - 4 = -2, top edge 10 + 7.125 = 17.125; z is the distance in front of the
    // camera, so 0 gives the camera's own -10.
    expectNear(camera.viewportToWorld({0, 1, 0}), {-2, 17.125f, -10});
    expectNear(camera.worldToViewport({6, 2.875f, 0}), {1, 0, 10});
    expectNear(camera.worldToScreen({2, 10, 0}), {640, 1140, 10});
    expectNear(camera.screenToWorld({1280, 0, 10}), {6, 2.875f, 0});
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    for (const Vec3 screen : {Vec3{0, 0, 10}, Vec3{123, 1999, 10}, Vec3{1280, 2280, 4}}) {
        expectNear(camera.worldToScreen(camera.screenToWorld(screen)), screen);
    }
}
