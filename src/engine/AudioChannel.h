#pragma once

#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"
#include "engine/SmallBlocks.h"

#include <vector>

namespace engine {

class Registry;
struct SoundClip;

// A sound channel on a scene object: a clip with a loop flag and a volume, plus one-shots
// mixed over whatever it plays. Its sounds end with the object.
class AudioChannel : public Behaviour {
  public:
    const SoundClip* clip = nullptr;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);
    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const SoundClip& oneShot, float volumeScale);

    // The player's level for everything the channel plays, 0 to 1: multiplies the volume on
    // its way to the device, so the volume the game sets and reads stays its own.
    float gain() const { return gain_; }
    void setGain(float gain);

    // Content's volume goes through the same clamp as setVolume.
    void onCreated() override { setVolume(volume_); }
    void onDestroyed() override;

  private:
    friend void registerEngineBehaviours(Registry& registry);
    float volume_ = 1;
    float gain_ = 1;
    AudioDevice::Voice voice_ = 0;
    // Every unit has a channel; its first sound reuses freed memory.
    std::vector<AudioDevice::Voice, SmallBlockAllocator<AudioDevice::Voice>> oneShots_;
};

} // namespace engine
